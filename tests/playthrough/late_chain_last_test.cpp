// The last chapters of the later row (late_chain_last.h) played by keys alone from where 蒼月's
// fight leaves her to the carry-over's new game, through the whole program: the ways back through
// the castle and round by the island, the levels earned on field enemies, the inns, the shops, a
// save in each chapter, 黒曜 and the 虚 beaten, the ending and the screens after it.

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

TEST(LateChainLast, PlaysFromTheFoxMaskToTheCarryOversNewGame) {
    char pattern[] = "/tmp/quorrin-late-chain-last-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder + "/DATA");
    std::vector<playthrough::Chapter> route = {
        {"the start", later_chapters::PreparedStart(late_chain::AfterTheFoxMask())}};
    const std::vector<playthrough::Chapter> last = late_chain::TheLastChapters();
    route.insert(route.end(), last.begin(), last.end());
    const auto began = std::chrono::steady_clock::now();
    const playthrough::Outcome out = playthrough::Play(route, folder, 9000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s%d frames in %.2f s; at the end level %d, %d/%d hit points, %d medicine, %d money\n",
                out.Report().c_str(), out.frame, wall, g_Level, g_Hp, g_MaxHp, g_ItemCount[later_fights::kMedicine],
                g_Money);
    EXPECT_TRUE(out.done) << out.Report();
    EXPECT_EQ(out.lastPassed, last.back().name + ": the new game with what was kept");
    fs::remove_all(folder);
}

}  // namespace
