// The replay tool: scripts, checksums, and the stored runs that pin whole scenes.
#include "replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bosses/boss_table.h"
#include "enemies/field_enemies.h"
#include "engine/reset.h"
#include "script.h"
#include "state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A game folder of its own for each run, with the build's DATA, so no saved file of another run
// can change what the title reads.
class ReplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-replay-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
        options_.gameFolder = folder_;
        options_.outFolder = folder_;
    }
    void TearDown() override { fs::remove_all(folder_); }

    ReplayScript Script(const std::string& path) { return Parsed(ReadFile(path)); }
    ReplayScript Parsed(const std::string& text) {
        ReplayScript script;
        std::string error;
        EXPECT_TRUE(ParseReplayScript(text, &script, &error)) << error;
        return script;
    }

    std::string folder_;
    ReplayOptions options_;
};

}  // namespace

TEST(ReplayScript, ReadsEveryCommand) {
    ReplayScript s;
    std::string error;
    ASSERT_TRUE(
        ParseReplayScript("answer yes\nframes 50  # short\nhold 3 X Left\nrelease 9 X\ntap 4 F1\n"
                          "pad 5 0x1020\nshot 7 a.png\nstep 6 30 13\nuntil frameno 11\n"
                          "bosshp 8 13B 0\nbosshp 9 10 25\n\n",
                          &s, &error))
        << error;
    EXPECT_EQ(s.answers, (std::vector<bool>{true}));
    EXPECT_EQ(s.frames, 50);
    ASSERT_EQ(s.keys.size(), 5u);
    EXPECT_EQ(s.keys[1].vk, 0x25);
    EXPECT_FALSE(s.keys[2].held);
    EXPECT_EQ(s.keys[4].frame, 5) << "a tap lets go the frame after";
    EXPECT_EQ(s.pad[0].mask, 0x1020u);
    EXPECT_EQ(s.shots[0].file, "a.png");
    ASSERT_EQ(s.steps.size(), 1u);
    EXPECT_EQ(s.steps[0].frame, 6);
    EXPECT_EQ(s.steps[0].event, 30);
    EXPECT_EQ(s.steps[0].step, 13);
    EXPECT_EQ(s.stops[0].value, 11);
    ASSERT_EQ(s.bossHp.size(), 2u);
    EXPECT_EQ(s.bossHp[0].boss, kBoss13B);
    EXPECT_EQ(s.bossHp[1].boss, 10);
    EXPECT_EQ(s.bossHp[1].hp, 25);
    EXPECT_EQ(s.bossHp[1].frame, 9);
}

TEST(ReplayScript, NamesTheLineItCannotRead) {
    ReplayScript s;
    std::string error;
    // Each would crash, overflow, never match or run a map that does not exist.
    for (const char* bad :
         {"jump 3\n",        "hold 3\n",         "hold x X\n",          "hold 3 NoSuchKey\n", "answer maybe\n",
          "frames -3\n",     "frames 0\n",       "frames 2147483647\n", "frames 5 6\n",       "tap 2147483647 X\n",
          "hold -1 X\n",     "shot -2 a.png\n",  "pad 3 0x1zz\n",       "until nosuch 1\n",   "map 2000000000\n",
          "map 21\n",        "flag 5000\n",      "orb 3 10\n",          "scene 33\n",         "scene 10\n",
          "bosshp 3 29 0\n", "bosshp 3 13C 0\n", "bosshp 3 -1 0\n",     "step 3 1000 0\n",    "step 3 -1 0\n",
          "step 3 30\n"}) {
        EXPECT_FALSE(ParseReplayScript(std::string("frames 5\n") + bad, &s, &error)) << bad;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

TEST(ReplayCompare, NamesTheFirstFrameThatDiffers) {
    std::vector<std::uint64_t> sums = {1, 2, 3, 4};
    std::string text = ChecksumText(sums);
    EXPECT_EQ(CompareChecksums(sums, text), "");
    std::vector<std::uint64_t> changed = {1, 2, 9, 4};
    EXPECT_EQ(CompareChecksums(changed, text), "first difference at frame 2");
    std::vector<std::uint64_t> shorter = {1, 2};
    EXPECT_NE(CompareChecksums(shorter, text), "");
    EXPECT_NE(CompareChecksums(sums, ChecksumText({1, 2, 3})), "");
}

// A stored run's file it cannot read is refused with the line named, not taken for a run that agrees.
TEST(ReplayCompare, RefusesAStoredFileItCannotRead) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0 1a\n1 zz\n", "line 2: not a"},
        {"0 1a\n1 1a 1b 1c\n", "line 2: not a"},
        {"0 frameno 1a\n", "line 1: a piece before its frame's checksum"},
        {"0 1a\n0 frameno 1b\n1 1c\n1 hp 2\n", "line 4: piece hp was not on frame 0"},
    };
    for (const Case& c : cases) {
        StoredRun run;
        std::string error;
        EXPECT_FALSE(ReadStoredRun(c.text, &run, &error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// Set against a stored run, the first frame that differs names the watched piece that differs there
// first: exactly against a pieces file, whichever run made the change; against a checksum file when
// this run changed pieces the stored run left as they were, and otherwise what this run changed.
TEST_F(ReplayRun, TheCompareNamesThePieceThatDiffersFirst) {
    const std::string plain = "boss 3\nframes 60\nhold 2 Right\n";
    struct Case {
        const char* change;  // at frame 40
        bool inStoredRun;    // else in the run set against it
        bool pieces;         // a pieces file, else a checksum file
        const char* said;
    };
    const Case cases[] = {
        {"bosshp 40 3 1234\n", false, true, ": boss03hp differs first (then bossrecord03)"},
        {"step 40 30 13\n", false, true, ": steps differs first"},
        {"step 40 30 13\n", true, true, ": steps differs first"},
        {"step 40 30 13\n", false, false, ": steps differs first: this run changed it where the stored run left it"},
        {"bosshp 40 3 1234\n", false, false, "boss03hp, bossrecord03 here and no few of them alone account for it"},
    };
    options_.recordPieces = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + (c.inStoredRun ? " stored" : " run") + (c.pieces ? " pieces" : " sums"));
        ReplayResult before = RunReplay(Parsed(plain + (c.inStoredRun ? c.change : "")), options_);
        StoredRun stored;
        std::string error;
        ASSERT_TRUE(ReadStoredRun(c.pieces ? before.pieces : ChecksumText(before.checksums), &stored, &error)) << error;
        ASSERT_EQ(CompareChecksums(before.checksums, stored, ""), "") << "the stored file holds its run's checksums";
        options_.stored = &stored;
        ReplayResult after = RunReplay(Parsed(plain + (c.inStoredRun ? "" : c.change)), options_);
        options_.stored = nullptr;
        const std::string line = CompareChecksums(after.checksums, stored, after.differingPieces);
        EXPECT_EQ(line.rfind("first difference at frame 40", 0), 0u) << line;
        EXPECT_NE(line.find(c.said), std::string::npos) << line;
    }
}

// The checksum remembers each piece it hashed the frame before; a piece changed and changed back,
// or changed in one byte among many unchanged ones, must still show, and a texture slot of an
// enemy record (a number the device hands out) must not.
TEST(ReplayChecksum, FollowsEveryChangeOfTheStateItRemembers) {
    const std::uint64_t start = GameStateChecksum();
    EXPECT_EQ(GameStateChecksum(), start);
    g_GroundMap[7][123] ^= 1;
    const std::uint64_t tile = GameStateChecksum();
    EXPECT_NE(tile, start);
    g_GroundMap[7][123] ^= 1;
    EXPECT_EQ(GameStateChecksum(), start);
    g_EventStep[kEventCount - 1] = 5;
    EXPECT_NE(GameStateChecksum(), start);
    g_EventStep[kEventCount - 1] = 0;
    g_Patrollers[kEnemyRecords - 1].stats.hp += 1;
    const std::uint64_t hp = GameStateChecksum();
    EXPECT_NE(hp, start);
    EXPECT_NE(hp, tile);
    g_Patrollers[kEnemyRecords - 1].bodyTexture += 7;
    EXPECT_EQ(GameStateChecksum(), hp);
    // The checksum follows the changes without going over every piece again: it is still the one
    // its pieces' digests make, each counted in its own place.
    std::vector<std::uint64_t> digests;
    LastChecksumPieces(&digests);
    EXPECT_EQ(ChecksumOfPieces(digests), hp);
    std::swap(digests[0], digests[1]);
    EXPECT_NE(ChecksumOfPieces(digests), hp);
}

// The stored runs: each script with the checksums of the run it gave when it was recorded.
// QUORRIN_UPDATE_REPLAYS=1 records them anew after a change of behaviour that is meant.
std::vector<std::string> StoredScripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(std::string(QUORRIN_SOURCE_DIR) + "/tests/replays")) {
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class StoredReplay : public ReplayRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoredReplay, StillPlaysTheSame) {
    const std::string base = std::string(QUORRIN_SOURCE_DIR) + "/tests/replays/" + GetParam();
    options_.recordPieces = true;
    if (std::getenv("QUORRIN_UPDATE_REPLAYS")) {
        ReplayResult result = RunReplay(Script(base + ".script"), options_);
        EXPECT_EQ(result.exitCode, 0);
        std::ofstream(base + ".sums", std::ios::binary) << result.pieces;
        return;
    }
    ASSERT_TRUE(fs::exists(base + ".sums")) << base << ".sums is missing: record it with QUORRIN_UPDATE_REPLAYS=1";
    // Played against the stored run, so that a difference names the piece of the game that moved.
    StoredRun stored;
    std::string error;
    ASSERT_TRUE(ReadStoredRun(ReadFile(base + ".sums"), &stored, &error)) << error;
    options_.stored = &stored;
    ReplayResult result = RunReplay(Script(base + ".script"), options_);
    options_.stored = nullptr;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(CompareChecksums(result.checksums, stored, result.differingPieces), "");
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredReplay, ::testing::ValuesIn(StoredScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(ReplayRun, TheTitleRunEntersANewGame) {
    ReplayResult result =
        RunReplay(Script(std::string(QUORRIN_SOURCE_DIR) + "/tests/replays/TitleToGame.script"), options_);
    EXPECT_NE(result.finalState.find("frameno 11\n"), std::string::npos) << result.finalState;
    EXPECT_NE(result.finalState.find("gameframeno 3\n"), std::string::npos);
    EXPECT_EQ(result.shotsWritten.size(), 2u);
    EXPECT_EQ(result.frames, 283) << "257 splash frames, the title until the X, then the game";
}

// The dump and `until` read fractional values as the numbers the game holds, and also show where the
// view and the heroine stand. She drops from 256 onto the road at 320; `until velocity 3` closes the
// window after the frame in which she falls at 3, and the frame already begun still runs.
TEST_F(ReplayRun, TheDumpAndUntilReadFractionalValuesTheScrollAndHerTop) {
    const std::string start = "map 4\nflag 0 1\nscroll -128\ntop 256\nframes 200\n";
    ReplayResult falling = RunReplay(Parsed(start + "until velocity 3\n"), options_);
    ReplayResult landed = RunReplay(Parsed(start + "until top 320\n"), options_);
    for (const char* line : {"velocity 4\n", "top 266\n", "scroll -128\n"})
        EXPECT_NE(falling.finalState.find(line), std::string::npos) << line << falling.finalState;
    for (const char* line : {"velocity 0\n", "top 320\n"})
        EXPECT_NE(landed.finalState.find(line), std::string::npos) << line << landed.finalState;
    EXPECT_LT(falling.frames, landed.frames);
    EXPECT_LT(landed.frames, 200);
}

// The dump shows every value to its last digit: a whole number as the game holds it, a fraction as
// the float that reads back the same, never rounded into an exponent.
TEST(ReplayDump, ShowsLargeAndFractionalValuesExactly) {
    ResetGameState();
    struct Case {
        const char* line;
        void (*set)();
    };
    // clang-format off
    const Case cases[] = {
        {"money 99999998\n", [] { g_Money = 99999998; }},
        {"money 99999999\n", [] { g_Money = 99999999; }},
        {"exp -2147483648\n", [] { g_Exp = INT32_MIN; }},
        {"hp 2147483647\n", [] { g_Hp = INT32_MAX; }},
        {"scroll -123456.5\n", [] { g_ScrollX = -123456.5f; }},
        {"scroll 100000000\n", [] { g_ScrollX = 1e8f; }},
        {"velocity -0.1\n", [] { g_VelocityY = -0.1f; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        c.set();
        const std::string dump = GameStateDump();
        EXPECT_NE(dump.find(std::string("\n") + c.line), std::string::npos) << c.line << dump;
    }
    double value = 0;
    EXPECT_TRUE(GameStateValue("money", &value));
    EXPECT_EQ(value, 99999999.0) << "until reads the same number";
    ResetGameState();
}
