// The tunes as a player tells them apart, and the ending song as it carries through its six minutes:
// no two fights of the music room or villages are one tune moved to another key and tempo, and the
// song never sinks far below its own loudness between the fade-in and the fade-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "../../tools/datagen/manifest.h"
#include "menus/music_room.h"
#include "support/midi_facts.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(QUORRIN_BINARY_DIR) / "DATA";
constexpr int kLeadChannel = 0, kBassChannel = 2, kDrumChannel = 9;
constexpr int kStepsABar = 16;

fixtures::MidiFacts ReadTune(const std::string& file) {
    std::ifstream in(kData / file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fixtures::MidiFacts f = fixtures::ReadMidi(bytes);
    EXPECT_GT(f.seconds, 0) << file;
    return f;
}

// What sets one tune apart from another besides its key, its tempo and its melody's notes: its
// instruments, its drums' bars, its chords (the bass's first note of each of the first eight bars
// after the opening, against the first), and the bars it plays before the melody comes in.
struct Sound {
    std::vector<std::pair<int, int>> programs;
    std::set<std::vector<std::pair<int, int>>> drumBars;
    std::vector<int> chords;
    int openingBars = 0;
};

Sound SoundOf(const std::string& file) {
    fixtures::MidiFacts f = ReadTune(file);
    Sound s;
    s.programs.assign(f.programs.begin(), f.programs.end());
    const std::uint32_t bar = f.division * 4, step = bar / kStepsABar;
    std::uint32_t firstLead = UINT32_MAX, last = 0;
    for (const auto& n : f.noteOns) {
        if (n.channel == kLeadChannel) firstLead = std::min(firstLead, n.tick);
        last = std::max(last, n.tick);
    }
    if (bar == 0 || firstLead == UINT32_MAX) return s;
    s.openingBars = static_cast<int>(firstLead / bar);
    const std::uint32_t bars = last / bar + 1;
    std::vector<std::vector<std::pair<int, int>>> drums(bars);
    std::vector<int> lowestBass(bars, 128);
    for (const auto& n : f.noteOns) {
        std::uint32_t b = n.tick / bar;
        if (n.channel == kDrumChannel) drums[b].push_back({n.key, static_cast<int>(n.tick % bar / step)});
        if (n.channel == kBassChannel && n.tick % bar == 0) lowestBass[b] = std::min(lowestBass[b], n.key);
    }
    for (std::uint32_t b = s.openingBars; b < bars; ++b) {
        std::sort(drums[b].begin(), drums[b].end());
        s.drumBars.insert(drums[b]);
    }
    for (std::uint32_t b = s.openingBars; b < std::min<std::uint32_t>(bars, s.openingBars + 8); ++b)
        s.chords.push_back(((lowestBass[b] - lowestBass[s.openingBars]) % 12 + 12) % 12);
    return s;
}

int Differences(const Sound& a, const Sound& b) {
    return (a.programs != b.programs) + (a.drumBars != b.drumBars) + (a.chords != b.chords) +
           (a.openingBars != b.openingBars);
}

void ExpectAllTellApart(const std::vector<std::string>& files) {
    std::vector<Sound> sounds;
    for (const std::string& f : files) sounds.push_back(SoundOf(f));
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            EXPECT_GE(Differences(sounds[i], sounds[j]), 2) << files[i] << " and " << files[j] << " sound alike";
}

TEST(Tunes, NoTwoFightsOfTheMusicRoomSoundAlike) {
    std::vector<std::string> room;
    for (int k = 0; k < kMusicRoomEntries; ++k) room.push_back(std::string(MusicRoomEntryOf(k).tune).substr(5));
    ExpectAllTellApart(room);
}

TEST(Tunes, NoTwoFightsAndNoTwoVillagesSoundAlike) {
    std::vector<std::string> fights, villages;
    for (const datagen::Entry& e : datagen::kManifest) {
        if (e.kind != datagen::Kind::Tune) continue;
        if (e.what.rfind("fight:", 0) == 0) fights.emplace_back(e.file);
        if (e.what.find("village") != std::string_view::npos) villages.emplace_back(e.file);
    }
    EXPECT_GE(fights.size(), 22u);
    EXPECT_GE(villages.size(), 2u);
    ExpectAllTellApart(fights);
    ExpectAllTellApart(villages);
}

// The song's loudness over windows of this length, in dB of full scale.
std::vector<double> SongLoudness(double windowSeconds) {
    OggVorbis_File vf;
    std::vector<double> loudness;
    if (ov_fopen((kData / "A13.html").c_str(), &vf) != 0) return loudness;
    const int window = static_cast<int>(windowSeconds * ov_info(&vf, -1)->rate);
    double sum = 0;
    int count = 0, section = 0;
    float** pcm = nullptr;
    for (long got; (got = ov_read_float(&vf, &pcm, 4096, &section)) > 0;) {
        for (long i = 0; i < got; ++i) {
            sum += double(pcm[0][i]) * pcm[0][i];
            if (++count == window) {
                loudness.push_back(10 * std::log10(std::max(sum / window, 1e-12)));
                sum = 0, count = 0;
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
