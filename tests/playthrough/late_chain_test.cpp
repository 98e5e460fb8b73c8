// The later chapters played in a row by keys alone (late_chain.h), each stretch from the start a
// player has where it begins, through the whole program: the ways between the events, the levels
// earned on field enemies, the shop, the inns, the saves and loads.
#include "late_chain.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "prepared_start.h"
#include "state/heroine_state.h"
#include "support/later_fights.h"
#include "support/playthrough_driver.h"

namespace fs = std::filesystem;

namespace {

class LateChain : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-late-chain-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Plays the stretch from its prepared start and prints the per-chapter table and the pace.
    void PlayFrom(const later_chapters::Start& start, const std::vector<playthrough::Chapter>& stretch) {
        std::vector<playthrough::Chapter> route = {{"the start", later_chapters::PreparedStart(start)}};
        route.insert(route.end(), stretch.begin(), stretch.end());
        const auto began = std::chrono::steady_clock::now();
        const playthrough::Outcome out = playthrough::Play(route, folder_, 9000);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("%s", out.Report().c_str());
        std::printf("%d frames, %.0f s of game time in %.2f s: %.0f times real time\n", out.frame, out.gameSeconds,
                    wall, wall > 0 ? out.gameSeconds / wall : 0.0);
        std::printf("at the end: level %d, %d/%d hit points, %d of the medicine and %d blue herbs\n", g_Level, g_Hp,
                    g_MaxHp, g_ItemCount[later_fights::kMedicine], g_ItemCount[later_fights::kBlueHerb]);
        EXPECT_TRUE(out.done) << out.Report();
    }
    std::string folder_;
};

// From the bout at the edge of the town on, chapter after chapter, to the carry-over's new game.
TEST_F(LateChain, PlaysTheLaterChaptersInARowFromTheBout) {
    PlayFrom(late_chain::TheBoutsStart(), late_chain::LaterChain());
}

}  // namespace
