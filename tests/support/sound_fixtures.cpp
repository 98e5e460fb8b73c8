/*
 * Builds MIDI and WAV files as byte vectors and writes them under a temporary folder. The small
 * helpers each append to the end of a vector: MIDI numbers go high byte first, WAV numbers low
 * byte first, and MIDI event times in a variable number of bytes. A track's events are gathered
 * before its header is written, because the header holds their length. DamagedTunes patches fixed
 * offsets, so it depends on the layout that MakeMidi puts out.
 */
#include "support/sound_fixtures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include "engine/data_files.h"

namespace fixtures {

namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kMsPerBeat = 500;  // 120 beats a minute
constexpr int kRate = 44100;

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
// Splits the value into groups of 7 bits, lowest first, then writes them back highest first with
// the top bit set on all but the last. 480 gives 0x60 then 3, and goes out as 0x83 0x60. Zero
// still gives one byte, and 32 bits need at most the five there is room for.
void PutVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = value & 0x7F;
        value >>= 7;
    } while (value);
    while (n-- > 0) out.push_back(static_cast<std::uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}
void Append(std::vector<std::uint8_t>& out, const char* tag) {
    for (const char* p = tag; *p; ++p) out.push_back(static_cast<std::uint8_t>(*p));
}

}  // namespace

std::vector<std::uint8_t> MakeMidi(const std::vector<int>& notes, int noteMs) {
    std::vector<std::uint8_t> track;
    PutVarLen(track, 0);
    track.insert(track.end(), {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // tempo: 500000 us a beat
    PutVarLen(track, 0);
    track.insert(track.end(), {0xC0, 0x00});  // piano
    // 250 ms gives 250 * 480 / 500 = 240 ticks; the division drops any fraction.
    std::uint32_t ticks = static_cast<std::uint32_t>(noteMs * kTicksPerBeat / kMsPerBeat);
    for (int note : notes) {
        PutVarLen(track, 0);
        track.insert(track.end(), {0x90, static_cast<std::uint8_t>(note), 0x7F});
        PutVarLen(track, ticks);
        track.insert(track.end(), {0x80, static_cast<std::uint8_t>(note), 0x00});
    }
    PutVarLen(track, 0);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> out;
    Append(out, "MThd");
    Put(out, 6, 4);
    Put(out, 0, 2);  // format 0
    Put(out, 1, 2);  // one track
    Put(out, kTicksPerBeat, 2);
    Append(out, "MTrk");
    Put(out, static_cast<std::uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

std::vector<std::uint8_t> MidiOfTrack(const std::vector<std::uint8_t>& track) {
    std::vector<std::uint8_t> out;
    Append(out, "MThd");
    Put(out, 6, 4);
    Put(out, 0, 2);
    Put(out, 1, 2);
    Put(out, kTicksPerBeat, 2);
    Append(out, "MTrk");
    Put(out, static_cast<std::uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

// The tune needs at least 22 bytes: a 14-byte file header, the track's tag at 14 and its length at
// 18 to 21.
std::vector<DamagedTune> DamagedTunes(const std::vector<std::uint8_t>& tune) {
    auto putBe32 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    std::vector<DamagedTune> out;
    out.push_back({"cut in half", std::vector<std::uint8_t>(tune.begin(), tune.begin() + tune.size() / 2)});
    std::vector<std::uint8_t> noise(tune.begin(), tune.begin() + 14);
    std::uint32_t seed = 12345;
    for (std::size_t i = 14; i < tune.size(); ++i) {
        // A fixed seed and wrapping unsigned arithmetic give the same noise on every run. It
        // starts at offset 14, so the track's tag is lost too.
        seed = seed * 1103515245u + 12345u;
        noise.push_back(static_cast<std::uint8_t>(seed >> 16));
    }
    out.push_back({"header kept, the rest noise", noise});
    std::vector<std::uint8_t> huge = tune;
    putBe32(huge, 18, 0x7FFFFFF0u);
    out.push_back({"a track length of 0x7FFFFFF0", huge});
    std::vector<std::uint8_t> header = tune;
    // The low byte of the header's length, normally 6: a reader that believes it starts one byte
    // into the track's tag.
    header[7] = 7;
    out.push_back({"a header of length 7", header});
    std::vector<std::uint8_t> twoTracks = tune;
    twoTracks[11] = 2;
    out.push_back({"two tracks declared, one there", twoTracks});
    out.push_back({"no tracks", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 0, 1, 0xE0}});
    out.push_back({"no end-of-track event", MidiOfTrack({0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0})});
    out.push_back(
        {"a status byte where a note belongs", MidiOfTrack({0x00, 0x90, 0x90, 0x40, 0x00, 0xFF, 0x2F, 0x00})});
    out.push_back({"data without any status", MidiOfTrack({0x00, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00})});
    // Five bytes of event time, where the MIDI format allows four.
    out.push_back({"an endless event time", MidiOfTrack({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00})});
    // The text event claims 0x7F = 127 bytes, but only four follow.
    out.push_back({"a meta event longer than its track", MidiOfTrack({0x00, 0xFF, 0x01, 0x7F, 'a', 0xFF, 0x2F, 0x00})});
    out.push_back({"nothing but its end", MidiOfTrack({0x00, 0xFF, 0x2F, 0x00})});
    std::vector<std::uint8_t> smpte = tune;
    smpte[12] = 0xE7;
    smpte[13] = 0x28;  // 25 frames a second of 40 ticks
    out.push_back({"SMPTE timing", smpte});
    // The note lasts 480 ticks, yet at zero microseconds a beat it takes no time.
    out.push_back({"a tempo of zero", MidiOfTrack({0x00, 0xFF, 0x51, 0x03, 0,  0, 0,    0x00, 0x90, 60,
                                                   100,  0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00})});
    return out;
}

std::vector<std::uint8_t> MakeWav(int hertz, int ms) {
    // 120 ms gives 5292 frames. The product is taken in 32 bits, so it wraps for lengths above
    // about 97 seconds.
    std::uint32_t frames = static_cast<std::uint32_t>(kRate) * ms / 1000;
    std::vector<std::uint8_t> out;
    Append(out, "RIFF");
    // The size of all that follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the
    // data chunk's head, and two bytes a sample.
    PutLE(out, 36 + frames * 2, 4);
    Append(out, "WAVEfmt ");
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, kRate, 4);
    PutLE(out, kRate * 2, 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    Append(out, "data");
    PutLE(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double s = std::sin(2.0 * M_PI * hertz * i / kRate) * 0.5;
        // Half scale, so peaks stay near 16383. Going through the signed type first keeps a
        // negative sample's two's complement bits.
        PutLE(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)), 2);
    }
    return out;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes what is still buffered, so a full disk may show only here. The close comes
    // first in the test so that it also runs after a short write.
    return std::fclose(f) == 0 && ok;
}

std::string MakeTempFolder(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorrin-" + name + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp replaces the X's in place, hence the writable, null-ended copy. An empty string
    // means no folder was made.
    return ::mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

const std::string& StartUpDataFolder() {
    // Built on the first call only; the reference handed out stays good until the program exits.
    static const std::string folder = [] {
        std::string root = MakeTempFolder("data");
        ::mkdir((root + "/DATA").c_str(), 0755);
        // One pitch for each effect in the list below, in the same order; a further effect needs a
        // further tone, or the index runs past the end.
        const int tones[] = {440, 523, 659, 784, 880, 988};
        int i = 0;
        for (const char* effect :
             {kEffectExplosion, kEffectHeavySlash, kEffectSlash, kEffectSwing, kEffectAdvance, kEffectHit}) {
            WriteFile(root + "/" + effect, MakeWav(tones[i++], 120));
        }
        WriteFile(root + "/" + kMusicTitle, MakeMidi({60, 64, 67, 72}, 250));
        return root;
    }();
    return folder;
}

}  // namespace fixtures
