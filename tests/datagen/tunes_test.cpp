// The tunes as a player tells them apart, and the ending song as it carries through its six minutes:
// no two tunes are one arrangement moved to another key and tempo, each has a second section, and
// the song never sinks far below its own loudness between the fade-in and the fade-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "../../tools/datagen/manifest.h"
#include "engine/data_files.h"
#include "menus/music_room.h"
#include "support/midi_facts.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(QUORRIN_BINARY_DIR) / "DATA";
constexpr int kLeadChannel = 0, kPadChannel = 1, kBassChannel = 2, kDrumChannel = 9;
constexpr int kStepsABar = 16, kPhraseBars = 8;

fixtures::MidiFacts ReadTune(const std::string& file) {
    std::ifstream in(kData / file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fixtures::MidiFacts f = fixtures::ReadMidi(bytes);
    EXPECT_GT(f.seconds, 0) << file;
    return f;
}

using Bar = std::vector<std::pair<int, int>>;  // (key, sixteenth) of each note struck in a bar

// One phrase of eight bars: its melody as (tick from the phrase's start, key) and its chords (the
// bass's lowest key on each downbeat).
struct Phrase {
    std::vector<std::pair<std::uint32_t, int>> melody;
    std::vector<int> chords;
    auto operator<=>(const Phrase&) const = default;
};

// What sets one tune's arrangement apart from another's besides its key, its tempo and its melody's
// notes: its instruments, its chords over its first two phrases (against the first), the bars of its
// drums, the rhythms of its bass and of its pad, and the bars it plays before the melody comes in.
// And its phrases, eight bars each after that opening.
struct Tune {
    std::vector<std::pair<int, int>> programs;
    std::vector<int> chords;
    std::set<Bar> drumBars;
    std::set<std::vector<int>> bassRhythms, padRhythms;
    int openingBars = 0;
    std::vector<Phrase> phrases;
};

Tune TuneOf(const std::string& file) {
    fixtures::MidiFacts f = ReadTune(file);
    Tune s;
    s.programs.assign(f.programs.begin(), f.programs.end());
    const std::uint32_t bar = f.division * 4, step = bar / kStepsABar;
    std::uint32_t firstLead = UINT32_MAX, last = 0;
    for (const auto& n : f.noteOns) {
        if (n.channel == kLeadChannel) firstLead = std::min(firstLead, n.tick);
        last = std::max(last, n.tick);
    }
    if (bar == 0 || firstLead == UINT32_MAX) return s;
    s.openingBars = static_cast<int>(firstLead / bar);
    const std::uint32_t bars = last / bar + 1, opening = s.openingBars;
    std::vector<Bar> drums(bars);
    std::vector<std::set<int>> bass(bars), pad(bars);
    std::vector<int> lowestBass(bars, 128);
    s.phrases.resize((bars - opening) / kPhraseBars);
    for (const auto& n : f.noteOns) {
        std::uint32_t b = n.tick / bar;
        int at = static_cast<int>(n.tick % bar / step);
        if (n.channel == kDrumChannel) drums[b].push_back({n.key, at});
        if (n.channel == kBassChannel) bass[b].insert(at);
        if (n.channel == kPadChannel) pad[b].insert(at);
        if (n.channel == kBassChannel && at == 0) lowestBass[b] = std::min(lowestBass[b], n.key);
        std::uint32_t phrase = (b - opening) / kPhraseBars;
        if (n.channel == kLeadChannel && b >= opening && phrase < s.phrases.size())
            s.phrases[phrase].melody.push_back({n.tick - (opening + phrase * kPhraseBars) * bar, n.key});
    }
    for (std::uint32_t b = opening; b < bars; ++b) {
        std::sort(drums[b].begin(), drums[b].end());
        s.drumBars.insert(drums[b]);
        s.bassRhythms.insert({bass[b].begin(), bass[b].end()});
        s.padRhythms.insert({pad[b].begin(), pad[b].end()});
        std::uint32_t phrase = (b - opening) / kPhraseBars;
        if (phrase < s.phrases.size()) s.phrases[phrase].chords.push_back(lowestBass[b]);
    }
    for (std::uint32_t b = opening; b < std::min<std::uint32_t>(bars, opening + 2 * kPhraseBars); ++b)
        s.chords.push_back(((lowestBass[b] - lowestBass[opening]) % 12 + 12) % 12);
    return s;
}

int Differences(const Tune& a, const Tune& b) {
    return (a.programs != b.programs) + (a.chords != b.chords) + (a.drumBars != b.drumBars) +
           (a.bassRhythms != b.bassRhythms) + (a.padRhythms != b.padRhythms) + (a.openingBars != b.openingBars);
}

std::vector<std::string> TuneFiles() {
    std::vector<std::string> files;
    for (const datagen::Entry& e : datagen::kManifest)
        if (e.kind == datagen::Kind::Tune) files.emplace_back(e.file);
    return files;
}

// No two tunes share one arrangement: each pair differs in at least two of its instruments, its
// chords, its drums, its bass's and its pad's rhythms and its opening, not only in key and tempo.
// The music room's thirteen are among them.
TEST(Tunes, NoTwoShareOneArrangement) {
    const std::vector<std::string> files = TuneFiles();
    EXPECT_EQ(files.size(), 44u);
    for (int k = 0; k < kMusicRoomEntries; ++k) {
        std::string room = std::string(MusicRoomEntryOf(k).tune).substr(5);
        EXPECT_NE(std::find(files.begin(), files.end(), room), files.end()) << room;
    }
    std::vector<Tune> tunes;
    for (const std::string& f : files) tunes.push_back(TuneOf(f));
    // The table a composer reads: each tune's phrases past its opening and what its arrangement is.
    std::printf("%-6s %7s %8s  %-20s %6s %5s %4s\n", "tune", "opening", "phrases", "programs (ch:prog)", "drums",
                "bass", "pad");
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string programs;
        for (const auto& [channel, program] : tunes[i].programs)
            programs += std::to_string(channel) + ":" + std::to_string(program) + " ";
        std::printf("%-6s %7d %8zu  %-20s %6zu %5zu %4zu\n", files[i].substr(0, files[i].find('.')).c_str(),
                    tunes[i].openingBars, tunes[i].phrases.size(), programs.c_str(), tunes[i].drumBars.size(),
                    tunes[i].bassRhythms.size(), tunes[i].padRhythms.size());
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            EXPECT_GE(Differences(tunes[i], tunes[j]), 2) << files[i] << " and " << files[j] << " sound alike";
}

// The eight-bar progressions a tune plays past its opening: each phrase's chords as steps in
// semitones from the tune's home chord (its first phrase's first bar).
std::set<std::vector<int>> ProgressionsOf(const Tune& t) {
    std::set<std::vector<int>> progressions;
    if (t.phrases.empty() || t.phrases[0].chords.empty()) return progressions;
    const int home = t.phrases[0].chords[0];
    for (const Phrase& p : t.phrases) {
        std::vector<int> steps;
        for (int chord : p.chords) steps.push_back(((chord - home) % 12 + 12) % 12);
        progressions.insert(steps);
    }
    return progressions;
}

// No two tunes are one band's line-up (lead, pad and bass), nor play the same plan of
// progressions, and together they draw on a wide stock of progressions: a player who hears two
// places' tunes hears two pieces.
TEST(Tunes, EachHasItsOwnBandAndItsOwnPlan) {
    constexpr std::size_t kLeastProgressions = 20;
    const std::vector<std::string> files = TuneFiles();
    std::vector<Tune> tunes;
    std::vector<std::set<std::vector<int>>> plans;
    std::set<std::vector<int>> stock;
    for (const std::string& f : files) {
        tunes.push_back(TuneOf(f));
        plans.push_back(ProgressionsOf(tunes.back()));
        EXPECT_GE(plans.back().size(), 2u) << f;
        stock.insert(plans.back().begin(), plans.back().end());
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            EXPECT_NE(tunes[i].programs, tunes[j].programs) << files[i] << " and " << files[j] << " play one band";
            EXPECT_NE(plans[i], plans[j]) << files[i] << " and " << files[j] << " play one plan of chords";
        }
    }
    EXPECT_GE(stock.size(), kLeastProgressions) << "the tunes draw on few progressions";
}

// Every tune has a form: past its opening it plays at least two phrases that differ in both their
// melody and their chords (a theme and a second section), so its loop never turns on one phrase.
TEST(Tunes, EachPlaysTwoSectionsOfItsOwn) {
    for (const std::string& file : TuneFiles()) {
        const Tune t = TuneOf(file);
        ASSERT_GE(t.phrases.size(), 2u) << file;
        bool contrast = false;
        for (const Phrase& p : t.phrases) {
            EXPECT_EQ(p.chords.size(), static_cast<std::size_t>(kPhraseBars)) << file;
            EXPECT_FALSE(p.melody.empty()) << file;
            contrast = contrast || (p.melody != t.phrases[0].melody && p.chords != t.phrases[0].chords);
        }
        EXPECT_TRUE(contrast) << file << " plays one phrase over and over";
    }
}

// The song's loudness over windows of this length, in dB of full scale.
std::vector<double> SongLoudness(double windowSeconds) {
    OggVorbis_File vf;
    std::vector<double> loudness;
    if (ov_fopen((kData / std::string(datagen::InData(kSongEnding))).c_str(), &vf) != 0) return loudness;
    const int window = static_cast<int>(windowSeconds * ov_info(&vf, -1)->rate);
    double sum = 0;
    int count = 0, section = 0;
    float** pcm = nullptr;
    for (long got; (got = ov_read_float(&vf, &pcm, 4096, &section)) > 0;) {
        for (long i = 0; i < got; ++i) {
            sum += double(pcm[0][i]) * pcm[0][i];
            if (++count == window) {
                loudness.push_back(10 * std::log10(std::max(sum / window, 1e-12)));
                sum = 0;
                count = 0;
            }
        }
    }
    ov_clear(&vf);
    return loudness;
}

// Between its three-second fade-in and its ten-second fade-out, no moment of the song falls more
// than 12 dB below the median loudness of its minute: the pads carry from chord to chord.
TEST(EndingSong, NeverSinksFarBelowItsLoudnessOfTheMinute) {
    constexpr double kWindow = 0.1, kFadeIn = 3, kFadeOut = 10, kLength = 360, kDeepest = 12;
    const std::vector<double> loudness = SongLoudness(kWindow);
    ASSERT_GE(loudness.size() * kWindow, kLength - 1);
    for (int minute = 0; minute < 6; ++minute) {
        std::vector<std::pair<double, double>> part;  // (loudness, time)
        for (std::size_t k = 0; k < loudness.size(); ++k) {
            double t = k * kWindow;
            if (t >= std::max(kFadeIn, minute * 60.0) && t < std::min(kLength - kFadeOut, minute * 60.0 + 60))
                part.push_back({loudness[k], t});
        }
        ASSERT_FALSE(part.empty());
        std::vector<std::pair<double, double>> sorted = part;
        std::sort(sorted.begin(), sorted.end());
        double median = sorted[sorted.size() / 2].first;
        EXPECT_GE(sorted.front().first, median - kDeepest)
            << "minute " << minute << ": " << sorted.front().first << " dB at " << sorted.front().second
            << " s against its median " << median << " dB";
    }
}

}  // namespace
