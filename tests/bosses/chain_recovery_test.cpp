// The chains of 宗玄's flurry, 迅 at the fort and in his last form, 藍, 蛇骨 in both his forms and
// 千草 ready their touch again stage by stage. A heroine who stands in one and never moves is caught again and
// again, but no blow lands while she still reels from the last: she is always back on her feet,
// able to jump or run, before the next one.
#include <gtest/gtest.h>

#include <string>

#include "bosses/bosses.h"
#include "state/heroine_state.h"
#include "support/boss_fight.h"

namespace {

using testing_support::BossFight;

constexpr int kTicks = 1500;
constexpr int kUpBetweenBlows = 1;  // ticks on her feet, controllable, before the next blow

class ChainRecovery : public BossFight, public ::testing::WithParamInterface<int> {};

float& WorldXOf(int boss) {
    switch (boss) {
    case 10: return g_BossRec10.worldX;
    case 12: return g_BossRec02.worldX;
    case 20: return g_BossRec20.worldX;
    case 21: return g_BossRec06.worldX;
    case 8:
    case 22: return g_BossRec08.worldX;
    default: return g_BossRec04.worldX;
    }
}

TEST_P(ChainRecovery, SheIsBackOnHerFeetBeforeTheNextBlow) {
    const int boss = GetParam();
    StartFight(boss);
    ASSERT_TRUE(Fighting());
    WorldXOf(boss) = HeroineWorldX() + 40;  // beside her, where its chain begins
    int blows = 0, upSinceLastBlow = kUpBetweenBlows, fewestUp = kTicks;
    for (int t = 0; t < kTicks && Fighting(); ++t) {
        g_Hp = g_MaxHp;
        Tick();
        if (g_Hp < g_MaxHp) {
            ++blows;
            if (blows > 1 && upSinceLastBlow < fewestUp) fewestUp = upSinceLastBlow;
            upSinceLastBlow = 0;
        } else if (g_HurtTimer < 0) {
            ++upSinceLastBlow;
        }
    }
    EXPECT_GE(blows, 3) << "boss " << boss << ": its chain should keep catching a heroine who stands still";
    EXPECT_GE(fewestUp, kUpBetweenBlows) << "boss " << boss << ": a blow landed with her only " << fewestUp
                                         << " ticks on her feet since the last";
}
INSTANTIATE_TEST_SUITE_P(Chains, ChainRecovery, ::testing::Values(8, 10, 12, 20, 21, 22, 23),
                         [](const auto& info) { return "Boss" + std::to_string(info.param); });

}  // namespace
