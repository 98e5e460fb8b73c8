// The boss test's fights through the fight harness: the preset heroine on the arena, the end of a
// fight either way, and what a fight must leave of the game as it was.
#include "support/boss_fight.h"

#include <gtest/gtest.h>

#include "engine/sound.h"
#include "field/status_hud.h"
#include "state/event_flags.h"
#include "state/story_state.h"

namespace {

using testing_support::BossFight;

struct Preset {
    int boss;
    std::int32_t level, lastWeapon, orbLevel, controlMode, startHp;
    int plateColumn, plateRow;
    std::int32_t held;  // the weapon in her hand: the hardest-hitting she owns and can strike with
};
const Preset kPresets[] = {
    {0, 5, 0, 0, 0, 2000, 0, 4, 0},        {1, 9, 0, 0, 0, 4000, 0, 5, 0},     {2, 20, 0, 1, 0, 40000, 0, 13, 0},
    {3, 20, 5, 1, 0, 5000, 0, 6, 2},       {12, 41, 4, 6, 2, 58000, 0, 14, 2}, {18, 41, 4, 6, 2, 55000, 1, 2, 2},
    {28, 90, 8, 10, 2, 1000000, 1, 15, 8},
};

class PresetFight : public BossFight, public ::testing::WithParamInterface<Preset> {};

TEST_P(PresetFight, StartsOnTheArenaWithTheFightsHeroine) {
    const Preset& p = GetParam();
    g_WeaponOwned[kWeaponTwinBloodDrinkers] = 1;  // the presets own exactly their weapons
    g_Weapon = kWeaponBloodDrinker;               // the game's weapon, which the preset may not own
    StartFight(p.boss);
    ASSERT_TRUE(Fighting());
    EXPECT_EQ(g_Level, p.level) << "the first status step raises her back to the preset";
    EXPECT_EQ(g_Hp, g_MaxHp);
    for (int w = 0; w < kWeaponCount; ++w) EXPECT_EQ(g_WeaponOwned[w], w <= p.lastWeapon ? 1 : 0) << w;
    EXPECT_EQ(g_Weapon, p.held);
    EXPECT_EQ(g_SpiritOrbLevel, p.orbLevel);
    EXPECT_EQ(g_ControlMode, p.controlMode);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g_ItemCount[i], 30);
    EXPECT_EQ(g_BossTestStartHp, p.startHp);
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_EventFlags[kFlagVillageTalked], p.boss >= 3 ? 1 : 0);
    EXPECT_EQ(g_EventFlags[kFlagPrologueDone], p.boss == 0 ? 0 : 1);
    EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].x, 300);
    EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].y, 320);
    // The name plate shows the boss's cell and is drawn over the HUD frame.
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].u, p.plateColumn * 0.5f);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, p.plateRow / 16.0f);
    int plates = 0;
    for (const auto& f : Draws())
        if (f.texture == g_PlateTexture && f.corners[0].x == 365 && f.corners[0].y == 445) ++plates;
    EXPECT_EQ(plates, 1) << "the name plate over the HUD frame";
}
INSTANTIATE_TEST_SUITE_P(Bosses, PresetFight, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.boss); });

TEST_F(BossFight, AWonFightRestoresTheBossAndReturnsToTheGrid) {
    for (int boss : {3, 12}) {
        StartFight(boss);
        SetBossHp(0);
        Tick();
        EXPECT_EQ(g_GameFrameNo, kSelectGrid) << boss;
        EXPECT_EQ(Stats().hp, g_BossTestStartHp) << boss;
    }
}

TEST_F(BossFight, ALostFightLeavesTheHeroineWithOneHitPoint) {
    StartFight(3);
    g_Hp = 0;
    Tick();
    EXPECT_EQ(g_GameFrameNo, kSelectGrid);
    EXPECT_EQ(g_Hp, 1);
    EXPECT_EQ(Stats().hp, 5000) << "a lost fight leaves the boss as it stands";
}

}  // namespace
