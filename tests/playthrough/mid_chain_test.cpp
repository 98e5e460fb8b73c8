// The middle chapters played in a row through the whole program (mid_chain.h): each stretch from
// the start a player has after a fight, every chapter after it from where the one before left her.
#include "mid_chain.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "prepared_start.h"
#include "support/playthrough_driver.h"

namespace fs = std::filesystem;

namespace {

class MidChain : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-mid-chain-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Plays the chapters from the prepared start and prints the per-chapter table and the pace.
    playthrough::Outcome PlayFrom(const later_chapters::Start& start, const std::vector<playthrough::Chapter>& chain) {
        std::vector<playthrough::Chapter> route = {{"the start", later_chapters::PreparedStart(start)}};
        route.insert(route.end(), chain.begin(), chain.end());
        const auto began = std::chrono::steady_clock::now();
        const playthrough::Outcome out = playthrough::Play(route, folder_, kStuckFrames);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("%s", out.Report().c_str());
        std::printf("%d frames, %.0f s of game time in %.2f s: %.0f times real time\n", out.frame, out.gameSeconds,
                    wall, wall > 0 ? out.gameSeconds / wall : 0.0);
        return out;
    }

    static constexpr int kStuckFrames = 9000;
    std::string folder_;
};

// From 藍's fight to the bout, the temple's two ways both played: the lost one to its notice, and
// from the save before the temple the saved one on.
TEST_F(MidChain, FromTheIslandToTheBoutWithTheTemplesLostWayFromTheSaveBeforeIt) {
    const playthrough::Outcome out = PlayFrom(mid_chain::AfterTheHerbalist(), mid_chain::TheMiddleChapters());
    EXPECT_TRUE(out.done) << out.Report();
}

}  // namespace
