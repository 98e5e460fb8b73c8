// The enemy sets of the maps: who stands where, with which kind.
#include <gtest/gtest.h>

#include "enemies/sets/sets_62_to_112.h"
#include "state/event_flags.h"
#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

TEST_F(EnemyTest, Map62PlacesItsSetAndFootSoldierOneIsAGunnerOnlyOnceTheGunnersHaveJoined) {
    struct Case {
        std::int32_t flag;
        bool gunner;  // foot soldier 1
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        ResetEnemyState();
        g_EventFlags[50] = c.flag;
        SetupEnemies62(g_Window);
        EXPECT_FLOAT_EQ(g_FootSoldiers[1].worldX, 644);
        // A gunner's shot is an 8 by 8 quad; a swordsman's blade is 32 by 32.
        EXPECT_FLOAT_EQ(SpriteWidth(g_FootSoldiers[1].weapon), c.gunner ? 8 : 32);
        EXPECT_FLOAT_EQ(SpriteWidth(g_FootSoldiers[0].weapon), 32);
        EXPECT_FLOAT_EQ(SpriteWidth(g_FootSoldiers[3].weapon), 32);
        EXPECT_FLOAT_EQ(SpriteWidth(g_FootSoldiers[4].weapon), c.gunner ? 8 : 32);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(g_FootSoldiers[i].state, i < 7 ? kEnemyAlive : kEnemyAbsent) << i;
            EXPECT_EQ(g_Patrollers[i].state, i < 8 ? kEnemyAlive : kEnemyAbsent) << i;
            EXPECT_EQ(g_SlowGuards[i].state, i < 6 ? kEnemyAlive : kEnemyAbsent) << i;
        }
        EXPECT_EQ(g_FootSoldiers[10].stats.hp, 0) << "records past 9 untouched";
        EXPECT_EQ(g_SlowGuards[3].stats.hp, 3000) << "the band's hit points kept";
    }
}
