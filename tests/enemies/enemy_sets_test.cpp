// The enemy sets of the maps: who stands where, with which kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/sets/set_routines.h"
#include "enemies/sets/sets_114_to_130.h"
#include "enemies/sets/sets_14_to_58.h"
#include "enemies/sets/sets_62_to_112.h"
#include "state/event_flags.h"
#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

namespace {

struct Alive {
    int foot, patrollers, guards;
    bool operator==(const Alive&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Alive& a) {
    return o << a.foot << " foot soldiers, " << a.patrollers << " patrollers, " << a.guards << " slow guards";
}
template <typename Record>
int CountAlive(const Record (&records)[kEnemyRecords]) {
    int n = 0;
    for (const Record& r : records) n += r.state == kEnemyAlive;
    return n;
}
Alive AliveNow() { return {CountAlive(g_FootSoldiers), CountAlive(g_Patrollers), CountAlive(g_SlowGuards)}; }

// What a fresh entry into a map finds: every record out of play, as the field's reset leaves it.
void EnterMap() {
    ResetEnemyState();
    for (int i = 0; i < kEnemyRecords; ++i) {
        g_FootSoldiers[i].state = kEnemyAbsent;
        g_Patrollers[i].state = kEnemyAbsent;
        g_SlowGuards[i].state = kEnemyAbsent;
    }
}

}  // namespace

// Who each early map places, with the map's own hit points; map 14's second set keeps the band's.
TEST_F(EnemyTest, TheEarlyMapsPlaceTheirSetsWithTheirOwnHitPoints) {
    struct Case {
        const char* name;
        void (*setUp)(PlatformWindow*);
        std::int32_t lordWoken;
        Alive alive;
        std::int32_t footHp, patrollerHp;  // of record 0
        SetPoint firstFoot, firstPatroller;
    } cases[] = {
        {"14", SetupEnemies14, 0, {10, 0, 0}, 800, 0, {700, 256}, {0, 0}},
        {"14 later", SetupEnemies14, 1, {10, 10, 10}, 1500, 1800, {700, 256}, {676, 256}},
        {"24", SetupEnemies24, 0, {10, 0, 0}, 800, 0, {4240, 192}, {0, 0}},
        {"30", SetupEnemies30, 0, {9, 0, 0}, 800, 0, {6644, 288}, {0, 0}},
        {"34", SetupEnemies34, 0, {10, 8, 0}, 800, 1500, {6728, 192}, {6384, 288}},
        {"36", SetupEnemies36, 0, {0, 8, 0}, 0, 1500, {0, 0}, {5288, 320}},
        {"38", SetupEnemies38, 0, {10, 10, 0}, 800, 1500, {5856, 320}, {5808, 192}},
        {"40", SetupEnemies40, 0, {10, 10, 0}, 800, 1500, {7352, 320}, {7352, 320}},
        {"44", SetupEnemies44, 0, {10, 10, 0}, 1500, 1800, {2664, 320}, {2560, 320}},
        {"52", SetupEnemies52, 0, {6, 10, 0}, 1500, 1800, {784, 320}, {1632, 256}},
        {"54", SetupEnemies54, 0, {9, 10, 0}, 1500, 1800, {836, 320}, {1160, 320}},
        {"56", SetupEnemies56, 0, {10, 10, 0}, 1500, 1800, {836, 320}, {1160, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterMap();
        g_Level = 5;
        g_EventFlags[kFlagLordWoken] = c.lordWoken;
        c.setUp(g_Window);
        EXPECT_EQ(AliveNow(), c.alive);
        if (c.alive.foot) {
            EXPECT_EQ(g_FootSoldiers[0].stats.hp, c.footHp);
            EXPECT_FLOAT_EQ(g_FootSoldiers[0].worldX, c.firstFoot.x);
            EXPECT_FLOAT_EQ(g_FootSoldiers[0].worldY, c.firstFoot.y);
        }
        if (c.alive.patrollers) {
            EXPECT_EQ(g_Patrollers[0].stats.hp, c.patrollerHp);
            EXPECT_FLOAT_EQ(g_Patrollers[0].worldX, c.firstPatroller.x);
            EXPECT_FLOAT_EQ(g_Patrollers[0].worldY, c.firstPatroller.y);
        }
        // The alive records are the first ones of each array.
        for (int i = 0; i < kEnemyRecords; ++i) {
            EXPECT_EQ(g_FootSoldiers[i].state, i < c.alive.foot ? kEnemyAlive : kEnemyAbsent) << i;
            EXPECT_EQ(g_Patrollers[i].state, i < c.alive.patrollers ? kEnemyAlive : kEnemyAbsent) << i;
            EXPECT_EQ(g_SlowGuards[i].state, i < c.alive.guards ? kEnemyAlive : kEnemyAbsent) << i;
        }
    }
    g_EventFlags[kFlagLordWoken] = 0;
}

// Entering map 30 again finds the same nine swordsmen at the same points, fresh.
TEST_F(EnemyTest, AnEarlyMapEnteredAgainIsSetUpAfresh) {
    EnterMap();
    SetupEnemies30(g_Window);
    g_FootSoldiers[2].stats.hp = 0;
    g_FootSoldiers[2].state = kEnemyDefeated;
    g_FootSoldiers[3].worldX = 100;
    EnterMap();
    SetupEnemies30(g_Window);
    EXPECT_EQ(g_FootSoldiers[2].state, kEnemyAlive);
    EXPECT_EQ(g_FootSoldiers[2].stats.hp, 800);
    EXPECT_FLOAT_EQ(g_FootSoldiers[3].worldX, 5248);
}

// The quay crowds its twenty into 1141 to 2040, somewhere else each visit; while it is held, the
// absent ones come back between 1441 and 2040 and the defeated ones wait to leave the view.
TEST_F(EnemyTest, TheQuayCrowdsItsSetAndBringsTheAbsentBackWhileItIsHeld) {
    std::vector<float> firstVisit;
    for (int visit = 0; visit < 2; ++visit) {
        EnterMap();
        SetupEnemies46(g_Window);
        EXPECT_EQ(AliveNow(), (Alive{10, 10, 0}));
        for (int i = 0; i < 10; ++i) {
            for (float x : {g_FootSoldiers[i].worldX, g_Patrollers[i].worldX}) {
                EXPECT_GE(x, 1141);
                EXPECT_LE(x, 2040);
                if (visit == 0) firstVisit.push_back(x);
            }
            EXPECT_FLOAT_EQ(g_FootSoldiers[i].worldY, 320);
            EXPECT_FLOAT_EQ(g_Patrollers[i].worldY, 320);
        }
        EXPECT_EQ(g_FootSoldiers[0].stats.hp, 1500);
        EXPECT_EQ(g_Patrollers[0].stats.hp, 1800);
    }
    EXPECT_NE(firstVisit[0], g_FootSoldiers[0].worldX);

    g_FootSoldiers[3].state = kEnemyAbsent;
    g_FootSoldiers[3].stats.hp = -20;
    g_Patrollers[5].state = kEnemyAbsent;
    g_Patrollers[6].state = kEnemyDefeated;
    g_Patrollers[6].stats.hp = 0;
    g_FootSoldiers[12].state = kEnemyAbsent;  // past the quay's ten
    ReviveQuayEnemies();
    EXPECT_EQ(g_FootSoldiers[3].state, kEnemyAlive);
    EXPECT_EQ(g_FootSoldiers[3].stats.hp, 1500);
    EXPECT_EQ(g_Patrollers[5].stats.hp, 1800);
    for (float x : {g_FootSoldiers[3].worldX, g_Patrollers[5].worldX}) {
        EXPECT_GE(x, 1441);
        EXPECT_LE(x, 2040);
    }
    EXPECT_EQ(g_Patrollers[6].state, kEnemyDefeated);
    EXPECT_EQ(g_FootSoldiers[12].state, kEnemyAbsent);
}

// On maps 56 and 58 a record that turns absent is back in the same tick, on the floor at y 320
// within the map's stretch, with the map's hit points and the rest of its record as it was.
TEST_F(EnemyTest, Maps56And58BringEveryAbsentRecordBackInTheSameTick) {
    struct Case {
        const char* name;
        void (*update)(PlatformWindow*);
        float left, right;
    } cases[] = {{"56", UpdateEnemies56, 661, 4984}, {"58", UpdateEnemies58, 705, 3668}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterMap();
        g_Level = 40;
        SetupEnemies56(g_Window);
        const std::int32_t attack = g_FootSoldiers[4].stats.attack;
        float lowest = 1e9f, highest = -1e9f;
        for (int round = 0; round < 300; ++round) {
            g_FootSoldiers[4].state = kEnemyAbsent;
            g_FootSoldiers[4].stats.hp = -5;
            g_Patrollers[7].state = kEnemyAbsent;
            c.update(g_Window);
            ASSERT_EQ(AliveNow(), (Alive{10, 10, 0}));
            for (float x : {g_FootSoldiers[4].worldX, g_Patrollers[7].worldX}) {
                lowest = std::min(lowest, x);
                highest = std::max(highest, x);
            }
        }
        EXPECT_GE(lowest, c.left);
        EXPECT_LE(highest, c.right);
        EXPECT_LT(lowest, c.left + 100) << "the stretch is used to its left end";
        EXPECT_GT(highest, c.right - 100) << "and to its right end";
        EXPECT_EQ(g_FootSoldiers[4].stats.hp, 1500);
        EXPECT_EQ(g_Patrollers[7].stats.hp, 1800);
        EXPECT_EQ(g_FootSoldiers[4].stats.attack, attack) << "no new init";
    }
}

TEST_F(EnemyTest, Map62PlacesItsSetAndFootSoldierOneIsAGunnerOnlyOnceTheGunnersHaveJoined) {
    struct Case {
        std::int32_t flag;
        bool gunner;  // foot soldier 1
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        ResetEnemyState();
        g_EventFlags[kFlagCurseCut] = c.flag;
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

// Who each later map places: the listed records alive at their band's hit points, every other
// record of the three arrays out of play, also those a set initialised and left out.
TEST_F(EnemyTest, TheLaterMapsPlaceTheirSetsAndLeaveTheRestOutOfPlay) {
    struct Case {
        const char* name;
        void (*setUp)(PlatformWindow*);
        int flag;
        std::int32_t value;
        Alive alive;
        SetPoint lastGuard;  // where the last alive slow guard stands
    } cases[] = {
        {"64", SetupEnemies64, kFlagCurseCut, 1, {10, 10, 10}, {7512, 320}},
        {"70", SetupEnemies70, kFlagCurseCut, 0, {10, 10, 10}, {6556, 96}},
        {"84", SetupEnemies84, kFlagCurseCut, 1, {10, 10, 10}, {7012, 32}},
        {"90", SetupEnemies90, kFlagPrologueDone, 0, {0, 20, 20}, {6288, 192}},
        {"94", SetupEnemies94, kFlagCurseCut, 0, {10, 10, 10}, {7280, 288}},
        {"96", SetupEnemies96, kFlagCurseCut, 1, {20, 20, 20}, {7524, 320}},
        {"98 before", SetupEnemies98, kFlagGeneralInTheStreet, 0, {0, 0, 10}, {7248, 256}},
        {"98 after", SetupEnemies98, kFlagGeneralInTheStreet, 1, {10, 20, 20}, {7556, 224}},
        {"100", SetupEnemies100, kFlagPrologueDone, 0, {10, 10, 10}, {6044, 288}},
        {"106", SetupEnemies106, kFlagPrologueDone, 0, {10, 10, 10}, {6800, 320}},
        {"112", SetupEnemies112, kFlagPrologueDone, 0, {15, 15, 16}, {7008, 192}},
        {"114", SetupEnemies114, kFlagPrologueDone, 0, {14, 14, 12}, {7096, 288}},
        {"116", SetupEnemies116, kFlagPrologueDone, 0, {20, 20, 20}, {6656, 160}},
        {"118", SetupEnemies118, kFlagPrologueDone, 0, {10, 20, 20}, {6592, 320}},
        {"120", SetupEnemies120, kFlagPrologueDone, 0, {10, 20, 20}, {6048, 192}},
        {"122", SetupEnemies122, kFlagPrologueDone, 0, {20, 20, 20}, {6728, 224}},
        {"130", SetupEnemies130, kFlagPrologueDone, 0, {20, 20, 20}, {6912, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterMap();
        g_EventFlags[c.flag] = c.value;
        c.setUp(g_Window);
        g_EventFlags[c.flag] = 0;
        EXPECT_EQ(AliveNow(), c.alive);
        for (int i = 0; i < kEnemyRecords; ++i) {
            EXPECT_EQ(g_FootSoldiers[i].state, i < c.alive.foot ? kEnemyAlive : kEnemyAbsent) << i;
            EXPECT_EQ(g_Patrollers[i].state, i < c.alive.patrollers ? kEnemyAlive : kEnemyAbsent) << i;
            EXPECT_EQ(g_SlowGuards[i].state, i < c.alive.guards ? kEnemyAlive : kEnemyAbsent) << i;
        }
        const SlowGuard& last = g_SlowGuards[c.alive.guards - 1];
        EXPECT_FLOAT_EQ(last.worldX, c.lastGuard.x);
        EXPECT_FLOAT_EQ(last.worldY, c.lastGuard.y);
        EXPECT_EQ(last.stats.hp, 3000) << "the band's hit points";
    }
}

// Map 114's gunners and chargers take their band's strength, and the top row once the enemies
// have grown tough; map 130 has every body on screen from the first frame.
TEST_F(EnemyTest, TheLastMapsTakeTheBandsStrengthAndMap130IsOnScreenAtOnce) {
    struct Case {
        std::int32_t tough;
        std::int32_t gunnerHp, chargerHp;
    } cases[] = {{0, 1500, 9000}, {1, 65000, 42000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tough);
        EnterMap();
        g_Level = 20;
        g_EventFlags[kFlagFoxGiftTaken] = c.tough;
        SetupEnemies114(g_Window);
        EXPECT_EQ(g_FootSoldiers[0].stats.hp, c.gunnerHp);
        EXPECT_EQ(g_Patrollers[0].stats.hp, c.chargerHp);
    }
    g_EventFlags[kFlagFoxGiftTaken] = 0;
    EnterMap();
    g_ScrollX = -300;
    SetupEnemies130(g_Window);
    EXPECT_FLOAT_EQ(g_FootSoldiers[19].body.v[0].x, 6516 - 300);
    EXPECT_FLOAT_EQ(g_Patrollers[0].body.v[0].x, 672 - 300);
    EXPECT_FLOAT_EQ(g_SlowGuards[5].body.v[0].y, 256);
}

// Map 78 spreads its sixty along its floor, differently each visit, and every one that goes comes
// back in the same tick with 2500 hit points whatever the band would give.
TEST_F(EnemyTest, Map78SpreadsItsSixtyAndBringsEachBackWithFixedHitPoints) {
    std::vector<float> xs;
    float firstVisitX = 0;
    for (int visit = 0; visit < 2; ++visit) {
        EnterMap();
        g_Level = 90;
        SetupEnemies78(g_Window);
        EXPECT_EQ(AliveNow(), (Alive{20, 20, 20}));
        if (visit == 0) firstVisitX = g_SlowGuards[7].worldX;
    }
    EXPECT_NE(firstVisitX, g_SlowGuards[7].worldX);
    EXPECT_GT(g_FootSoldiers[0].stats.hp, 2500) << "placed at the band's strength";
    for (int round = 0; round < 200; ++round) {
        g_FootSoldiers[round % 20].state = kEnemyAbsent;
        g_Patrollers[(round * 7) % 20].state = kEnemyAbsent;
        g_SlowGuards[19 - round % 20].state = kEnemyAbsent;
        UpdateEnemies78(g_Window);
        ASSERT_EQ(AliveNow(), (Alive{20, 20, 20}));
        xs.push_back(g_FootSoldiers[round % 20].worldX);
        EXPECT_EQ(g_FootSoldiers[round % 20].stats.hp, 2500);
        EXPECT_EQ(g_SlowGuards[19 - round % 20].stats.hp, 2500);
        EXPECT_FLOAT_EQ(g_Patrollers[(round * 7) % 20].worldY, 320);
    }
    EXPECT_GE(*std::min_element(xs.begin(), xs.end()), 357);
    EXPECT_LE(*std::max_element(xs.begin(), xs.end()), 7256);
}
