// The table of every boss fight: one row a number, each naming the character it is (the boss
// test's captions show those names, and the story's names check holds them to the bible).
#include "bosses/boss_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BossTable, NumbersEveryFightOnce) {
    for (int n = 0; n < kBossEntries; ++n) {
        const BossEntry* b = FindBoss(n);
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(std::string(b->label), n == kBoss13B ? std::string("13B") : std::to_string(n));
        EXPECT_STRNE(b->name, "") << n;
        EXPECT_NE(b->stats, nullptr) << n;
        EXPECT_NE(b->body, nullptr) << n;
        EXPECT_EQ(b->updateBeforeTest, n <= 2 || n == 12) << n;
    }
    EXPECT_EQ(FindBoss(-1), nullptr);
    EXPECT_EQ(FindBoss(kBossEntries), nullptr);
    // Bosses on one record share its hit points.
    EXPECT_EQ(FindBoss(2)->stats, FindBoss(12)->stats);
    EXPECT_EQ(FindBoss(4)->stats, FindBoss(23)->stats);
    EXPECT_EQ(FindBoss(13)->stats, FindBoss(kBoss13B)->stats);
    EXPECT_EQ(FindBoss(25)->stats, FindBoss(27)->stats);
    EXPECT_STREQ(FindBoss(kBoss13B)->name, FindBoss(13)->name) << "the repeat fight is the same man";
}

}  // namespace
