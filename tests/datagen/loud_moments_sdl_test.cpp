// The game's loudest moments as the player hears them: each run is played by its keys on the
// headless game, which writes down when every tune, effect and the ending song starts and stops;
// the real sound layer then plays those cues at their moments into SDL's disk driver, and the
// mixer's own output must never reach full scale nor rise above -1 dBFS.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/sound.h"
#include "support/sound_capture.h"

namespace {

constexpr double kCeilingDbfs = -1.0;
const std::filesystem::path kSource = QUORRIN_SOURCE_DIR, kBinary = QUORRIN_BINARY_DIR;

// One run: a script of the replay tool (its shots left out), or the lines of one given here, with
// Z struck every `strikeEvery` frames from `strikeFrom` to its last frame.
struct LoudRun {
    const char* name;
    const char* scriptFile;  // from the source folder; empty: `lines` alone
    const char* lines;
    int strikeFrom, strikeEvery;
};

// Names the run in test names and failure messages instead of dumping the record's bytes.
void PrintTo(const LoudRun& run, std::ostream* out) { *out << run.name; }

// clang-format off
const LoudRun kRuns[] = {
    // The prologue from the start-up question: the guards, the explosions at the intruder's entry, his fight.
    {"Prologue", "tools/replay/shots/events_01_prologue.script", "", 0, 0},
    // The last fight of the boss test: many hits and shots at once.
    {"LastFight", "tools/replay/shots/boss28_fight.script", "", 0, 0},
    // The tower's lowest floor walked into its crowd of field enemies, striking all the way.
    {"TowerCrowd", "", "map 78\nflag 0 1 24\nscroll -52\ntop 320\nframes 2400\nhold 10 Right\n", 12, 4},
    // The ending's six minutes over the ending song, and the carry-over screens after it.
    {"Ending", "tools/replay/shots/ending.script", "", 0, 0},
};
// clang-format on

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The run's script as the replay tool takes it: no shots (they cost time and write files).
std::string ScriptOf(const LoudRun& run) {
    std::string script;
    std::istringstream lines(std::string(*run.scriptFile ? ReadText(kSource / run.scriptFile) : "") + run.lines);
    int frames = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("shot ", 0) == 0) continue;
        if (line.rfind("frames ", 0) == 0) frames = std::atoi(line.c_str() + 7);
        script += line + "\n";
    }
    for (int f = run.strikeFrom; run.strikeEvery > 0 && f < frames; f += run.strikeEvery)
        script += "tap " + std::to_string(f) + " Z\n";
    return script;
}

class LoudMoments : public ::testing::TestWithParam<LoudRun> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(capture_.Start(QUORRIN_BINARY_DIR)); }
    void TearDown() override { capture_.Stop(); }

    SoundId Sound(const std::string& kind, const std::string& file) {
        SoundId& id = loaded_[{file, kind}];
        if (!id) id = capture_.Load(file, kind == "music" ? kSoundMusic : kSoundEffect);
        return id;
    }
    // Plays one cue line of the run; false at its end. Counts the sounds started.
    bool Play(const std::string& line) {
        std::istringstream in(line);
        long ms = 0;
        std::string what, kind, file;
        in >> ms >> what;
        capture_.RunTo(ms * fixtures::kMixerRate / 1000);
        if (what == "primary" || what == "secondary") {
            in >> kind >> file;
            SoundId id = Sound(kind, file);
            EXPECT_NE(id, 0u) << file;
            if (what == "primary") SoundPlayPrimary(id, 0);
            if (what == "secondary") SoundPlaySecondary(id, capture_.Path(), 1);
            ++started_;
        } else if (what == "stop") {
            in >> file;
            for (const auto& [key, id] : loaded_)
                if (key.first == file) SoundStop(id, 0);
        } else if (what == "stopall") {
            SoundStopAll();
        } else if (what == "media") {
            in >> file;
            MediaPlay(file.c_str());
            ++started_;
        } else if (what == "mediastop") {
            MediaStop();
        }
        return what != "end";
    }

    fixtures::SoundCapture capture_;
    std::map<std::pair<std::string, std::string>, SoundId> loaded_;
    int started_ = 0;
};

TEST_P(LoudMoments, TheMixStaysBelowFullScale) {
    const LoudRun& run = GetParam();
    // A game folder of the run's own: the ending writes its cleared mark into Save/.
    const std::filesystem::path work = kBinary / "loud_moments" / run.name;
    std::filesystem::create_directories(work);
    std::error_code exists;
    std::filesystem::create_directory_symlink(kBinary / "DATA", work / "DATA", exists);
    const std::filesystem::path script = work / (std::string(run.name) + ".script");
    const std::filesystem::path cues = work / (std::string(run.name) + ".cues");
    std::ofstream(script, std::ios::binary) << ScriptOf(run);
    const std::string command = std::string(QUORRIN_REPLAY) + " " + script.string() + " --game " + work.string() +
                                " --sounds " + cues.string() + " --state /dev/null > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::istringstream lines(ReadText(cues));
    capture_.StartTimeline();
    std::string line;
    while (std::getline(lines, line) && Play(line)) continue;
    ASSERT_GT(started_, 0) << run.name << " played nothing";

    const double seconds = double(capture_.Frames()) / fixtures::kMixerRate;
    const double dbfs = fixtures::Dbfs(capture_.Peak());
    const double peakAt = double(capture_.PeakFrame()) / fixtures::kMixerRate;
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("peak_dbfs", std::to_string(dbfs));
    RecordProperty("full_scale_samples", std::to_string(capture_.FullScaleSamples()));
    std::printf("%-10s %8.1f s  peak %6.2f dBFS at %7.2f s  full-scale samples %ld\n", run.name, seconds, dbfs, peakAt,
                capture_.FullScaleSamples());
    EXPECT_EQ(capture_.FullScaleSamples(), 0) << run.name << " clips";
    EXPECT_LE(dbfs, kCeilingDbfs) << run.name << " peaks at " << dbfs << " dBFS, " << peakAt << " s in";
}

INSTANTIATE_TEST_SUITE_P(Runs, LoudMoments, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<LoudRun>& info) { return std::string(info.param.name); });

}  // namespace
