// ResetGameState gives the whole game back as the program started it, after any play.
#include "engine/reset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "replay.h"
#include "script.h"
#include "state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace {

// The watched state as main() found it, before any test ran.
struct ProgramStart : ::testing::Environment {
    void SetUp() override {
        checksum = GameStateChecksum();
        dump = GameStateDump();
    }
    std::uint64_t checksum = 0;
    std::string dump;
};
ProgramStart* const g_Start = static_cast<ProgramStart*>(::testing::AddGlobalTestEnvironment(new ProgramStart));

TEST(ResetGameState, AfterPlayTheGameIsBackAtTheProgramStart) {
    // The title into a new game, then a boss test fight: scenes, story, heroine and records all move.
    for (const char* text : {"answer no\ntap 280 X\nframes 400\n", "boss 3\nhold 2 Right\nframes 300\n"}) {
        ReplayScript script;
        std::string error;
        ASSERT_TRUE(ParseReplayScript(text, &script, &error)) << error;
        char pattern[] = "/tmp/quorrin-reset-XXXXXX";
        const std::filesystem::path folder = ::mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(QUORRIN_BINARY_DIR) / "DATA", folder / "DATA");
        ReplayOptions options;
        options.gameFolder = options.outFolder = folder.string();
        RunReplay(script, options);
        std::filesystem::remove_all(folder);
        ASSERT_NE(GameStateDump(), g_Start->dump) << "the run changed nothing:\n" << text;
        ResetGameState();
        EXPECT_EQ(GameStateDump(), g_Start->dump) << text;
        EXPECT_EQ(GameStateChecksum(), g_Start->checksum) << text;
        EXPECT_EQ(g_ScrollX, -64.0f) << "the prologue's first view";
        EXPECT_EQ(g_HeroineTickX, 0.0f);
    }
}

}  // namespace
