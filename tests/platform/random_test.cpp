#include "platform/random.h"

#include <gtest/gtest.h>

// The generator must give the runtime's classic sequence: every enemy's choice depends on it.
TEST(Random, FollowsTheClassicSequenceFromSeedOne) {
    RandSeed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandNext(), expected[i]) << "value " << i;
}

TEST(Random, StaysInFifteenBitsAndReseeds) {
    RandSeed(12345);
    int first = RandNext();
    for (int i = 0; i < 10000; ++i) {
        int v = RandNext();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRandMax);
    }
    RandSeed(12345);
    EXPECT_EQ(RandNext(), first);
}
