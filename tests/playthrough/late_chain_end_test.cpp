// The end of the later chapters' row (late_chain_end.h) played by keys alone from where 蛇骨's cave
// leaves her to the blade in the far rooms, through the whole program (the row itself goes on to
// the wardens 紅蓮 and 白露: late_chain_test.cpp).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "late_chain.h"
#include "prepared_start.h"
#include "state/heroine_state.h"
#include "support/playthrough_driver.h"

namespace fs = std::filesystem;

namespace {

TEST(LateChainEnd, PlaysFromTheCaveToTheFarRooms) {
    char pattern[] = "/tmp/quorrin-late-chain-end-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder + "/DATA");
    std::vector<playthrough::Chapter> route = {
        {"the start", later_chapters::PreparedStart(late_chain::AfterTheCave())}};
    const std::vector<playthrough::Chapter> stretch =
        late_chain::Then(late_chain::TheRivalAndTheDuel(), late_chain::TheFarRooms());
    route.insert(route.end(), stretch.begin(), stretch.end());
    const auto began = std::chrono::steady_clock::now();
    const playthrough::Outcome out = playthrough::Play(route, folder, 9000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s%d frames in %.2f s; at the end level %d, %d/%d hit points, %d medicine, %d money\n",
                out.Report().c_str(), out.frame, wall, g_Level, g_Hp, g_MaxHp, g_ItemCount[later_fights::kMedicine],
                g_Money);
    EXPECT_TRUE(out.done) << out.Report();
    fs::remove_all(folder);
}

}  // namespace
