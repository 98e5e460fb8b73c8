// Every fight of the boss test, and the story's fights of 迅 at 白砂砦, 鬼頭 in 鳴瀬 and the 虚 on
// 終の原 at the level a player comes to them with, won by a heroine who only walks at the boss and
// strikes with the weapon in her hand (her special whenever the gauge is full) within ten minutes of
// play. She drinks what she needs from her items and her strokes are not cut short by the boss's
// blows (as in the sweep): the question is whether her blows end the fight, not how well she dodges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "bosses/bosses.h"
#include "field/control_modes.h"
#include "field/status_hud.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "story/event_play.h"
#include "support/boss_fight.h"
#include "support/scripted_heroine.h"

namespace {

using testing_support::BossFight;
using testing_support::EventPlay;
using testing_support::FightStyle;
using testing_support::HeldKeys;
using testing_support::ScriptedHeroine;

constexpr int kTenMinutes = 37500;  // frames of 16 ms
constexpr double kFramesASecond = 62.5;

// The body she walks at: boss 16's gunner until it is down, then its brawler.
const Sprite& TargetOf(int boss) {
    if (boss == 16 && g_BossRec16.gunnerStats.hp < 1) return g_BossRec16.brawlerBody;
    return *FindBoss(boss)->body;
}

std::int32_t HpOf(int boss) {
    if (boss == 16) return std::max(0, g_BossRec16.gunnerStats.hp) + std::max(0, g_BossRec16.brawlerStats.hp);
    return FindBoss(boss)->stats->hp;
}

// A fight's tally: the ticks it lasted and the blows that took hit points.
struct Tally {
    int ticks = 0;
    int blows = 0;
    bool won = false;
};

void Report(const std::string& name, const Tally& t) {
    const double seconds = t.ticks / kFramesASecond;
    ::testing::Test::RecordProperty(name + "_blows", t.blows);
    ::testing::Test::RecordProperty(name + "_ticks", t.ticks);
    std::printf("[ fight    ] %s: %s in %d blows, %d frames (%d:%02d of play)\n", name.c_str(),
                t.won ? "won" : "not won", t.blows, t.ticks, static_cast<int>(seconds) / 60,
                static_cast<int>(seconds) % 60);
}

// Runs ticks until `over` holds or ten minutes have passed. `tick` runs one frame with her keys.
Tally FightItOut(int boss, const std::function<bool()>& over, const std::function<void(const HeldKeys&)>& tick) {
    ScriptedHeroine heroine(FightStyle::Plain);
    Tally t;
    std::int32_t hp = HpOf(boss);
    for (; t.ticks < kTenMinutes; ++t.ticks) {
        g_Hp = g_MaxHp;
        tick(heroine.NextTick(TargetOf(boss), false));
        if (over()) {
            t.won = true;
            // The boss test may stand the boss whole again in the tick of the last blow.
            if (hp > 0) ++t.blows;
            ++t.ticks;
            return t;
        }
        const std::int32_t now = HpOf(boss);
        if (now < hp) ++t.blows;
        hp = now;
    }
    return t;
}

class BossTestWin : public BossFight, public ::testing::WithParamInterface<int> {};

TEST_P(BossTestWin, TheFightsPresetHeroineWinsItByWalkingAtItAndStriking) {
    const int boss = GetParam();
    StartFight(boss);
    ASSERT_TRUE(Fighting());
    // 宗玄 and 疾風 keep off while she winds up: against them she takes the quick blade, whose
    // stroke comes at once, from the pause menu, as a player would.
    if (boss == 10 || boss == 19) g_Weapon = 4;
    const Tally t = FightItOut(
        boss, [] { return !Fighting(); },
        [this](const HeldKeys& keys) {
            ScriptedHeroine::ShieldStroke();  // the boss test runs the boss first in its tick
            Tick(keys);
        });
    Report("boss" + std::to_string(boss), t);
    EXPECT_TRUE(t.won) << "boss " << boss << " still has " << HpOf(boss) << " hit points after ten minutes";
    EXPECT_GE(g_Hp, 1) << "she won it standing";
}
INSTANTIATE_TEST_SUITE_P(EveryBoss, BossTestWin, ::testing::Range(0, kBossTestBosses),
                         [](const auto& info) { return "Boss" + std::to_string(info.param); });

// A story fight: the map entered as a player comes to it, the event read on to the fight's step,
// then her level, form and weapons as the story gives them by then (the later form from 小夜's
// watch on), the strongest in her hand. Her level is that of the boss test's preset for the fight
// the story puts just before this one.
struct StoryFight {
    const char* name;
    int boss, map, lastFlag;
    float scroll;
    int event, fightStep;
    int earlierFightStep;  // a fight earlier in the event, won at once here; -1 none
    std::int32_t* earlierBossHp;
    std::int32_t* touchCooldown;  // the boss's: held at 0 while she strikes, so her strokes stay whole
    std::int32_t level, lastWeapon, held;
};
void PrintTo(const StoryFight& c, std::ostream* os) { *os << c.name; }

const StoryFight kStoryFights[] = {
    // 牙堂 first (level 45 in the test), then 迅; weapons 0 to 4 by then, the violet blade the best.
    {"rival_at_the_fort", 12, 104, kFlagFoundByTheMaster, -52, 37, 42, 10, &g_BossRec09.stats.hp,
     &g_BossRec02.touchCooldown, 45, 4, 2},
    // After the fort (牙堂 45, 迅 41).
    {"general_in_the_street", 18, 16, kFlagCurseCut, -128, 40, 7, -1, nullptr, &g_BossRec18.touchCooldown, 45, 4, 2},
    // After the fourth guardian (80, weapons 0 to 7), with the blade 蒼月 gives her just before.
    {"the_last_fight", 28, 136, kFlagMap68Statue, -4396, 64, 33, -1, nullptr, &g_BossRec28.touchCooldown, 80, 8, 8},
};

class StoryWin : public EventPlay, public ::testing::WithParamInterface<StoryFight> {};

TEST_P(StoryWin, SheWinsTheStoryFightAtTheLevelSheComesToItWith) {
    const StoryFight& c = GetParam();
    EnterMap(c.map, c.lastFlag, c.scroll);
    if (c.earlierFightStep >= 0) {
        ASSERT_TRUE(PlayUntil(
            c.event, [&] { return g_EventStep[c.event] == c.earlierFightStep; }, 3000));
        *c.earlierBossHp = 0;
    }
    ASSERT_TRUE(PlayUntil(
        c.event, [&] { return g_EventStep[c.event] == c.fightStep; }, 5000))
        << "held in step " << g_EventStep[c.event];
    g_Level = c.level;
    for (int w = 0; w < kWeaponCount; ++w) g_WeaponOwned[w] = w <= c.lastWeapon ? 1 : 0;
    g_Weapon = c.held;
    g_ControlMode = kControlModeLater;
    RecomputeLevelStats();
    const Tally t = FightItOut(
        c.boss, [&] { return g_EventStep[c.event] > c.fightStep; },
        [&c](const HeldKeys& keys) {
            // The event runs the boss after her own update has put her hurtbox back.
            if (g_AttackKind != kAttackNone) *c.touchCooldown = 0;
            std::memset(g_KeyState, 0, sizeof g_KeyState);
            for (int i = 0; i < keys.count; ++i) g_KeyState[keys.key[static_cast<std::size_t>(i)]] = kKeyHeld;
            Frame();
        });
    Report(c.name, t);
    EXPECT_TRUE(t.won) << c.name << ": the boss still has " << HpOf(c.boss) << " hit points after ten minutes";
}
INSTANTIATE_TEST_SUITE_P(StoryFights, StoryWin, ::testing::ValuesIn(kStoryFights),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
