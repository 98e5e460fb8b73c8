// Tunes composed from a style table, effects and the ending song synthesised from a few voices.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "sheets.h"

namespace datagen {

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& b, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(v >> (k * 8)));
}
void PutVar(Bytes& b, std::uint32_t v) {
    std::uint8_t tmp[5];
    int n = 0;
    do tmp[n++] = v & 0x7F, v >>= 7;
    while (v);
    while (n--) b.push_back(static_cast<std::uint8_t>(tmp[n] | (n ? 0x80 : 0)));
}

// ---- Tunes ------------------------------------------------------------------------------------

enum class Style { Title, Village, Field, Cave, Ship, Castle, Fight, LastFight, Event, Calm };

struct StyleDef {
    bool minor;
    int bpm;
    int lead, pad, bass;  // General MIDI programs
    int drums;            // 0 none, 1 light, 2 driving
    int density;          // melody notes a bar, about
    float level;          // the style's mix level, scaling every channel's volume (1 keeps it)
};

// The levels keep the loudest tune of each style near -3 dBFS at the mixer's output, as the game's
// synthesiser plays it with its soundfont: the busy choir of the title and the driving fights sit lower.
const std::map<Style, StyleDef> kStyles = {
    {Style::Title, {false, 96, 48, 52, 32, 1, 4, 0.7f}},   {Style::Village, {false, 104, 73, 46, 32, 1, 5, 1.0f}},
    {Style::Field, {false, 120, 68, 48, 33, 1, 6, 0.85f}}, {Style::Cave, {true, 80, 11, 89, 35, 0, 3, 1.0f}},
    {Style::Ship, {false, 112, 21, 24, 32, 1, 6, 1.0f}},   {Style::Castle, {true, 100, 19, 49, 34, 1, 5, 1.0f}},
    {Style::Fight, {true, 152, 29, 48, 33, 2, 8, 0.8f}},   {Style::LastFight, {true, 168, 61, 52, 38, 2, 8, 1.0f}},
    {Style::Event, {true, 84, 0, 49, 32, 0, 3, 1.0f}},     {Style::Calm, {false, 76, 0, 49, 32, 0, 3, 1.0f}},
};

struct TuneDef {
    Style style;
    int root;  // MIDI note of the key's tonic, around middle C
    int bpmShift;
};

const std::map<std::string, TuneDef, std::less<>> kTunes = {
    {"A01", {Style::Fight, 62, 0}},     {"A02", {Style::Fight, 64, 6}},     {"A03", {Style::Fight, 57, -8}},
    {"A04", {Style::Fight, 59, 4}},     {"A05", {Style::Fight, 65, 10}},    {"A06", {Style::Fight, 60, -4}},
    {"A07", {Style::Fight, 63, 2}},     {"A08", {Style::Fight, 58, 8}},     {"A09", {Style::Fight, 61, -6}},
    {"A10", {Style::Fight, 55, -12}},   {"A11", {Style::Field, 62, 0}},     {"A12", {Style::Title, 60, 0}},
    {"G12", {Style::Event, 57, 0}},     {"G20", {Style::Castle, 55, 20}},   {"G21", {Style::Ship, 65, -4}},
    {"G22", {Style::Castle, 58, -10}},  {"G23", {Style::Village, 64, 0}},   {"G24", {Style::Event, 60, -6}},
    {"G25", {Style::Field, 67, 6}},     {"G26", {Style::Cave, 57, 0}},      {"G27", {Style::Castle, 62, 6}},
    {"G28", {Style::Cave, 60, 6}},      {"G29", {Style::Village, 60, -6}},  {"G30", {Style::Fight, 56, 0}},
    {"G31", {Style::Fight, 62, 12}},    {"G32", {Style::Ship, 62, 0}},      {"G33", {Style::Village, 67, 8}},
    {"G34", {Style::Fight, 64, -10}},   {"G35", {Style::Fight, 60, 6}},     {"G36", {Style::Field, 60, -8}},
    {"G37", {Style::Fight, 59, -2}},    {"G38", {Style::Event, 62, 20}},    {"G39", {Style::Castle, 60, 0}},
    {"G40", {Style::Fight, 63, 12}},    {"G41", {Style::Cave, 55, -6}},     {"G42", {Style::Calm, 60, 0}},
    {"G43", {Style::Castle, 57, 10}},   {"G44", {Style::Fight, 61, 4}},     {"G45", {Style::Fight, 58, -6}},
    {"G46", {Style::Fight, 65, 2}},     {"G47", {Style::LastFight, 57, 0}}, {"G48", {Style::Fight, 62, -4}},
    {"G49", {Style::Fight, 64, 0}},     {"G50", {Style::Fight, 57, 8}},
};

constexpr int kTicksPerQuarter = 480, kBar = kTicksPerQuarter * 4;
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11}, kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
// Eight-bar progressions by scale degree; each ends on the dominant so the loop falls back home.
const int kProgMajor[8] = {0, 4, 5, 3, 0, 3, 1, 4}, kProgMinor[8] = {0, 5, 2, 6, 0, 3, 6, 4};

struct Ev {
    int tick, order;
    std::uint8_t a, b, c;
};

int Degree(const int* scale, int root, int degree) {
    int oct = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int d = degree - oct * 7;
    return root + scale[d] + 12 * oct;
}

}  // namespace

std::vector<std::uint8_t> MakeTune(const Entry& e) {
    std::string name(e.file.substr(0, 3));
    TuneDef tune = kTunes.at(name);
    StyleDef st = kStyles.at(tune.style);
    int bpm = st.bpm + tune.bpmShift;
    const int* scale = st.minor ? kMinor : kMajor;
    const int* prog = st.minor ? kProgMinor : kProgMajor;
    // Whole eight-bar phrases, as close to 50 seconds as they come (always within 30 to 90).
    int phrases = std::max(1, static_cast<int>(std::lround(50.0 * bpm / 240.0 / 8)));
    while (phrases * 8 * 240.0 / bpm > 88) --phrases;
    while (phrases * 8 * 240.0 / bpm < 32) ++phrases;
    int bars = phrases * 8;
    Rng rng(static_cast<std::uint32_t>(name[0] * 131 + name[1] * 17 + name[2]));

    std::vector<Ev> ev;
    auto note = [&](int ch, int key, int vel, int at, int len) {
        key = std::clamp(key, 0, 127);
        ev.push_back({at, 1, static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(vel)});
        ev.push_back({at + len, 0, static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(key), 0});
    };
    // Two motifs of two bars each, as (step offset from the chord root, length in eighths) pairs.
    struct Motif { int steps[16]; int lens[16]; int count; };
    Motif motifs[2];
    for (Motif& m : motifs) {
        m.count = 0;
        int used = 0, step = rng.Below(3) * 2;
        while (used < 16 && m.count < 16) {
            int len = st.density >= 7 ? 1 + rng.Below(2) : st.density >= 5 ? 1 + rng.Below(3) : 2 + rng.Below(3);
            len = std::min(len, 16 - used);
            step += rng.Below(5) - 2;
            step = std::clamp(step, -2, 9);
            m.steps[m.count] = step, m.lens[m.count] = len, ++m.count, used += len;
        }
    }
    const int form[4] = {0, 0, 1, 0};  // A A B A over each eight bars
    for (int bar = 0; bar < bars; ++bar) {
        int at = bar * kBar, chord = prog[bar % 8];
        // Pad: the chord held through the bar.
        for (int k = 0; k < 3; ++k) note(1, Degree(scale, tune.root - 12, chord + 2 * k), 58, at, kBar);
        // Bass: root on the beats, eighths when the tune drives.
        int bassKey = Degree(scale, tune.root - 24, chord);
        int beats = st.drums == 2 ? 8 : 4, len = kBar / beats;
        for (int k = 0; k < beats; ++k) note(2, bassKey + (k % 4 == 2 ? 7 : 0), 80, at + k * len, len - 20);
        // Melody: the phrase's motif over this chord, varied on the phrase's last pass.
        const Motif& m = motifs[form[(bar / 2) % 4]];
        if (bar % 2 == 0) {
            int t = at, eighth = kTicksPerQuarter / 2;
            for (int k = 0; k < m.count; ++k) {
                int step = m.steps[k] + ((bar % 8) >= 6 && k == m.count - 1 ? 0 : 0);
                int chordHere = prog[(bar + (t - at) / kBar) % 8];
                note(0, Degree(scale, tune.root, chordHere + step), 96, t, m.lens[k] * eighth - 30);
                t += m.lens[k] * eighth;
            }
        }
        // Drums on channel 10.
        for (int k = 0; k < 8 && st.drums; ++k) {
            int t = at + k * kTicksPerQuarter / 2;
            if (k % 4 == 0) note(9, 36, 100, t, 60);
            if (k % 4 == 2) note(9, 38, st.drums == 2 ? 100 : 70, t, 60);
            if (st.drums == 2 || k % 2 == 0) note(9, 42, 60, t, 40);
        }
        if (st.drums && bar % 8 == 7) note(9, 49, 90, at + kBar - kTicksPerQuarter / 2, 60);
    }
    int end = bars * kBar;
    for (Ev& x : ev) x.tick = std::min(x.tick, end);
    std::stable_sort(ev.begin(), ev.end(), [](const Ev& a, const Ev& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });

    Bytes track;
    int usPerQuarter = 60000000 / bpm;
    PutVar(track, 0);
    track.insert(track.end(), {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(usPerQuarter >> 16),
                               static_cast<std::uint8_t>(usPerQuarter >> 8), static_cast<std::uint8_t>(usPerQuarter)});
    const int programs[3] = {st.lead, st.pad, st.bass};
    for (int ch = 0; ch < 3; ++ch) {
        PutVar(track, 0);
        track.insert(track.end(), {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(programs[ch])});
    }
    // Channel volumes: lead over pad and bass, drums under the lead, all scaled by the style's level.
    const int volumes[4][2] = {{0, 100}, {1, 80}, {2, 80}, {9, 100}};
    for (const auto& [ch, volume] : volumes) {
        PutVar(track, 0);
        track.insert(track.end(), {static_cast<std::uint8_t>(0xB0 | ch), 7, static_cast<std::uint8_t>(std::lround(volume * st.level))});
    }
    int last = 0;
    for (const Ev& x : ev) {
        PutVar(track, static_cast<std::uint32_t>(x.tick - last));
        track.insert(track.end(), {x.a, x.b, x.c});
        last = x.tick;
    }
    PutVar(track, static_cast<std::uint32_t>(end - last));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, kTicksPerQuarter >> 8, kTicksPerQuarter & 0xFF};
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    Put32(out, static_cast<std::uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

// ---- Effects ----------------------------------------------------------------------------------

namespace {

constexpr int kRate = 22050;
constexpr float kEffectPeak = 0.7f;  // of full scale: -3 dBFS

Bytes Wav(const std::vector<float>& s) {
    auto le = [](Bytes& b, std::uint32_t v, int n) {
        for (int k = 0; k < n; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    Bytes b = {'R', 'I', 'F', 'F'};
    le(b, static_cast<std::uint32_t>(36 + s.size() * 2), 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(b, 16, 4), le(b, 1, 2), le(b, 1, 2), le(b, kRate, 4), le(b, kRate * 2, 4), le(b, 2, 2), le(b, 16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    le(b, static_cast<std::uint32_t>(s.size() * 2), 4);
    for (float v : s) le(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000))), 2);
    return b;
}

struct EffectDef {
    int ms;
    float noise, tone;        // mix of filtered noise and a swept tone
    float f0, f1;             // tone sweep, Hz
    float cutoff0, cutoff1;   // noise low-pass sweep, 0..1
    float attack;             // fraction of the length
    float gain;
};

const std::map<std::string, EffectDef, std::less<>> kEffects = {
    {"A26", {90, 0.9f, 0.2f, 1400, 500, 0.9f, 0.2f, 0.05f, 0.45f}},   // slash
    {"A25", {130, 0.8f, 0.4f, 700, 200, 0.7f, 0.1f, 0.04f, 0.5f}},    // heavy slash
    {"A27", {110, 1.0f, 0.0f, 0, 0, 0.2f, 0.6f, 0.45f, 0.4f}},        // swing
    {"A28", {60, 0.0f, 0.5f, 880, 1320, 0, 0, 0.02f, 0.3f}},          // advance blip
    {"A29", {80, 0.5f, 0.9f, 180, 55, 0.5f, 0.05f, 0.01f, 0.55f}},    // hit
    {"A24", {800, 1.0f, 0.6f, 90, 30, 0.35f, 0.02f, 0.01f, 0.6f}},    // explosion
};

}  // namespace

std::vector<std::uint8_t> MakeEffect(const Entry& e) {
    std::string name(e.file.substr(0, 3));
    const EffectDef& d = kEffects.at(name);
    int n = kRate * d.ms / 1000;
    std::vector<float> s(n);
    Rng rng(static_cast<std::uint32_t>(name[2] * 97 + name[1]));
    float phase = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / n;
        float env = t < d.attack ? t / d.attack : std::pow(1 - (t - d.attack) / (1 - d.attack), 2.0f);
        float cutoff = d.cutoff0 + (d.cutoff1 - d.cutoff0) * t;
        low += (rng.Unit() * 2 - 1 - low) * std::max(0.01f, cutoff);
        float f = d.f0 + (d.f1 - d.f0) * t;
        phase += 2 * 3.14159265f * f / kRate;
        float tone = name == "A28" ? (std::sin(phase) > 0 ? 1.0f : -1.0f) : std::sin(phase);
        s[i] = d.gain * env * (d.noise * low * 2 + d.tone * tone);
    }
    // Headroom: a loud effect is turned down whole (never cut off at full scale), so that it
    // peaks near -3 dBFS like the tunes.
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak > kEffectPeak)
        for (float& v : s) v *= kEffectPeak / peak;
    return Wav(s);
}

// ---- The ending song --------------------------------------------------------------------------

std::vector<std::uint8_t> MakeSong() {
    constexpr int kSeconds = 360, kSongRate = 22050;
    const int n = kSeconds * kSongRate;
    std::vector<float> s(n, 0.0f);
    const double barSec = 4 * 60.0 / 72;  // 72 beats a minute, four to the bar
    const int prog[8] = {0, 5, 3, 4, 0, 5, 1, 4};
    auto hz = [](int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); };
    Rng rng(4242);
    int bars = static_cast<int>(kSeconds / barSec) + 1;
    // Pad chords: three slow sines a bar, faded in and out so the bars blend.
    for (int bar = 0; bar < bars; ++bar) {
        int i0 = static_cast<int>(bar * barSec * kSongRate), i1 = std::min(n, static_cast<int>((bar + 1) * barSec * kSongRate));
        for (int k = 0; k < 3; ++k) {
            double f = hz(Degree(kMajor, 48, prog[bar % 8] + 2 * k)), w = 2 * 3.14159265 * f / kSongRate;
            for (int i = i0; i < i1; ++i) {
                double t = double(i - i0) / (i1 - i0);
                s[i] += static_cast<float>(0.06 * std::sin(w * i) * std::sin(3.14159265 * t));
            }
        }
        // Melody: a few plucked notes on the bar's chord.
        int notes = 2 + rng.Below(3);
        for (int k = 0; k < notes; ++k) {
            int start = i0 + (i1 - i0) * k / notes, len = std::min(n - start, kSongRate * 2);
            double f = hz(Degree(kMajor, 72, prog[bar % 8] + rng.Below(5))), w = 2 * 3.14159265 * f / kSongRate;
            for (int i = 0; i < len; ++i)
                s[start + i] += static_cast<float>(0.12 * std::exp(-3.0 * i / kSongRate) * (std::sin(w * i) + 0.3 * std::sin(2 * w * i)));
        }
    }
    for (int i = 0; i < n; ++i) {
        double t = double(i) / kSongRate;
        s[i] *= static_cast<float>(std::min({1.0, t / 3.0, (kSeconds - t) / 10.0}));
    }

    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, 1, kSongRate, 0.0f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);
    Bytes out;
    auto flush = [&](bool force) {
        ogg_page og;
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.insert(out.end(), og.header, og.header + og.header_len);
            out.insert(out.end(), og.body, og.body + og.body_len);
        }
    };
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0), ogg_stream_packetin(&os, &h1), ogg_stream_packetin(&os, &h2);
    flush(true);
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flush(false);
            }
        }
    };
    constexpr int kChunk = 4096;
    for (int at = 0; at < n; at += kChunk) {
        int len = std::min(kChunk, n - at);
        float** buf = vorbis_analysis_buffer(&vd, len);
        std::memcpy(buf[0], s.data() + at, sizeof(float) * len);
        vorbis_analysis_wrote(&vd, len);
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);
    drain();
    flush(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace datagen
