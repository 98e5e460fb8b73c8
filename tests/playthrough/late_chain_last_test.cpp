// The last chapters of the later row (late_chain_last.h) played by keys alone from where 蒼月's
// fight leaves her to the carry-over's new game, through the whole program: the ways back through
// the castle and round by the island, the levels and money earned on field enemies, the inns, the
// shops, a save in each chapter, 黒曜 and the 虚 beaten, the ending and the screens after it.
#include <gtest/gtest.h>

#include <vector>

#include "late_chain.h"
#include "prepared_start.h"
#include "support/playthrough_driver.h"

namespace {

TEST(LateChainLast, PlaysFromTheFoxMaskToTheCarryOversNewGame) {
    const std::vector<playthrough::Chapter> last = late_chain::TheLastChapters();
    const playthrough::Outcome out =
        later_chapters::PlayTheStretch(later_chapters::PreparedStart(late_chain::AfterTheFoxMask()), last);
    EXPECT_TRUE(out.done) << out.Report();
    EXPECT_EQ(out.lastPassed, last.back().name + ": the new game with what was kept");
}

}  // namespace
