// The end of the later chapters' row (late_chain_end.h) played by keys alone from where 蛇骨's cave
// leaves her to the blade in the far rooms, through the whole program (the row itself goes on past
// the wardens to 蒼月: late_chain_test.cpp).
#include <gtest/gtest.h>

#include "late_chain.h"
#include "prepared_start.h"
#include "support/playthrough_driver.h"

namespace {

TEST(LateChainEnd, PlaysFromTheCaveToTheFarRooms) {
    const playthrough::Outcome out =
        later_chapters::PlayTheStretch(later_chapters::PreparedStart(late_chain::AfterTheCave()),
                                       late_chain::Then(late_chain::TheRivalAndTheDuel(), late_chain::TheFarRooms()));
    EXPECT_TRUE(out.done) << out.Report();
}

}  // namespace
