// The records' stats by level band, the floor test, the update window of a set, the life states
// and the shared contact cooldowns.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "enemies/charger.h"
#include "enemies/gunner.h"
#include "enemies/patroller.h"
#include "enemies/slow_guard.h"
#include "enemies/swordsman.h"
#include "state/event_flags.h"
#include "support/enemy_fixture.h"

using testing_support::EnemyTest;

namespace {

using StatsOf = EnemyStats (*)();
// The comma operator runs the init first and then yields a copy of the stats it left in the shared
// record. The level and the event flag are read inside the init, so both must be set before the
// call.
EnemyStats FootSoldierStats() { return InitFootSoldier(g_FootSoldiers[0], g_Window), g_FootSoldiers[0].stats; }
EnemyStats GunnerStats() { return InitGunner(g_FootSoldiers[0], g_Window), g_FootSoldiers[0].stats; }
EnemyStats PatrollerStats() { return InitPatroller(g_Patrollers[0], g_Window), g_Patrollers[0].stats; }
EnemyStats ByLevelStats() { return InitPatrollerByLevel(g_Patrollers[0], g_Window), g_Patrollers[0].stats; }
EnemyStats ChargerStats() { return InitCharger(g_Patrollers[0], g_Window), g_Patrollers[0].stats; }
EnemyStats SlowGuardStats() { return InitSlowGuard(g_SlowGuards[0], g_Window), g_SlowGuards[0].stats; }
// Unlike its neighbours, this init looks at the record's texture, so the field is non-zero only
// for the length of the call and back at zero before the stats are read.
EnemyStats K09Stats() {
    g_FootSoldiers[0].bodyTexture = 1;  // no picture load for the table
    InitFootSoldierK09(g_FootSoldiers[0], g_Window);
    g_FootSoldiers[0].bodyTexture = 0;
    return g_FootSoldiers[0].stats;
}

// One row of the table. The expected numbers run hp, attack, defence, experience, money.
struct StatCase {
    const char* init;
    // A function and not a value: the table is built before the test sets a level, so the init has
    // to run later, inside the loop.
    StatsOf stats;
    std::int32_t level;
    // Written to the event flag before the init. At level 5 it lifts the K09 swordsman, gunner,
    // by-level patroller and slow guard to high stats, while the plain foot soldier stays at 800
    // hp.
    bool tough;
    EnemyStats expected;
};

// Band edges exactly as the tables give them (< or <=), and the tough flag's reach.
const StatCase kStatCases[] = {
    {"InitFootSoldier", FootSoldierStats, 19, false, {800, 50, 5, 250, 8}},
    {"InitFootSoldier", FootSoldierStats, 20, false, {1500, 100, 50, 350, 10}},
    {"InitFootSoldier", FootSoldierStats, 29, false, {1500, 100, 50, 350, 10}},
    {"InitFootSoldier", FootSoldierStats, 30, false, {8000, 360, 50, 450, 15}},
    {"InitFootSoldier", FootSoldierStats, 5, true, {800, 50, 5, 250, 8}},
    {"InitFootSoldierK09", K09Stats, 29, false, {1500, 100, 50, 350, 60}},
    {"InitFootSoldierK09", K09Stats, 30, false, {8000, 360, 50, 450, 130}},
    {"InitFootSoldierK09", K09Stats, 79, false, {13000, 560, 550, 850, 200}},
    {"InitFootSoldierK09", K09Stats, 99, false, {25000, 860, 750, 952, 268}},
    {"InitFootSoldierK09", K09Stats, 100, false, {55000, 1160, 1250, 1052, 468}},
    {"InitFootSoldierK09", K09Stats, 5, true, {55000, 1160, 1250, 1052, 468}},
    {"InitGunner", GunnerStats, 59, false, {8000, 360, 50, 450, 30}},
    {"InitGunner", GunnerStats, 80, false, {25000, 860, 750, 952, 70}},
    {"InitGunner", GunnerStats, 5, true, {65000, 1160, 750, 1052, 370}},
    {"InitPatroller", PatrollerStats, 130, true, {1500, 80, 10, 250, 60}},
    {"InitPatrollerByLevel", ByLevelStats, 30, false, {1800, 120, 80, 350, 65}},
    {"InitPatrollerByLevel", ByLevelStats, 31, false, {9000, 380, 100, 500, 125}},
    {"InitPatrollerByLevel", ByLevelStats, 100, false, {22000, 1280, 620, 1080, 295}},
    {"InitPatrollerByLevel", ByLevelStats, 101, false, {42000, 1680, 1020, 1180, 395}},
    {"InitPatrollerByLevel", ByLevelStats, 5, true, {42000, 1680, 1020, 1180, 395}},
    {"InitCharger", ChargerStats, 60, false, {9000, 580, 300, 800, 100}},
    {"InitCharger", ChargerStats, 61, false, {12000, 700, 800, 900, 175}},
    {"InitCharger", ChargerStats, 101, false, {42000, 1080, 1020, 1180, 395}},
    {"InitSlowGuard", SlowGuardStats, 30, false, {3000, 100, 100, 450, 70}},
    {"InitSlowGuard", SlowGuardStats, 65, false, {10000, 400, 100, 550, 130}},
    {"InitSlowGuard", SlowGuardStats, 66, false, {13000, 800, 600, 1050, 210}},
    {"InitSlowGuard", SlowGuardStats, 80, false, {25000, 1500, 1200, 1050, 290}},
    {"InitSlowGuard", SlowGuardStats, 100, false, {55000, 2500, 1500, 1150, 390}},
    {"InitSlowGuard", SlowGuardStats, 5, true, {55000, 2500, 1500, 1150, 390}},
};

}  // namespace

// Level and flag are both written on each pass, so no row inherits the flag from the row before
// it.
TEST_F(EnemyTest, StatsFollowTheLevelBandAndTheToughFlag) {
    for (const StatCase& c : kStatCases) {
        // The checks below share their source lines across the whole table, so the trace is what
        // tells which row failed.
        SCOPED_TRACE(std::string(c.init) + " level " + std::to_string(c.level) + (c.tough ? " tough" : ""));
        g_Level = c.level;
        g_EventFlags[kFlagFoxGiftTaken] = c.tough ? 1 : 0;
        const EnemyStats s = c.stats();
        EXPECT_EQ(s.hp, c.expected.hp);
        EXPECT_EQ(s.attack, c.expected.attack);
        EXPECT_EQ(s.defence, c.expected.defence);
        EXPECT_EQ(s.expReward, c.expected.expReward);
        EXPECT_EQ(s.moneyReward, c.expected.moneyReward);
    }
}

// The order of the two inits matters: level 25 must leave the record alive, so that its turning
// absent at level 19 can only come from the low band.
TEST_F(EnemyTest, InitsLeaveTheRecordOutOfPlayButTheLowFootSoldierBandKeepsItsState) {
    FootSoldier& f = g_FootSoldiers[0];
    f.state = kEnemyAlive;
    g_Level = 25;
    InitFootSoldier(f, g_Window);
    EXPECT_EQ(f.state, kEnemyAlive) << "the upper bands touch nothing but sprites and stats";
    g_Level = 19;
    InitFootSoldier(f, g_Window);
    EXPECT_EQ(f.state, kEnemyAbsent);
    // Reviving works through pointers to the hp and the state, so it must follow the init: here
    // 1234 replaces the 800 the low band just wrote.
    ReviveEnemy(&f.stats.hp, 1234, &f.state);
    EXPECT_EQ(f.stats.hp, 1234);
    EXPECT_EQ(f.state, kEnemyAlive);
    g_Patrollers[0].state = kEnemyAlive;
    InitPatroller(g_Patrollers[0], g_Window);
    EXPECT_EQ(g_Patrollers[0].state, kEnemyAbsent);
}

// Enemies and the general wall test read the same tiles differently: kinds 6 and 7 stop an enemy
// but not SpriteHitsWall, while 0 and 12 stop both, and 4 and 5 stop neither.
TEST_F(EnemyTest, KindsSixAndSevenHoldEnemiesUpAndNoPointReadsOffTheLayer) {
    Sprite s = StartingSprite();
    const int column = HerColumn() + 3;
    // Screen x is map x plus the scroll, so the box lines up with the chosen column whatever the
    // scroll is.
    const float x = column * 32 + g_ScrollX;
    struct Case {
        std::uint8_t floor;
        bool solid;
    } cases[] = {{4, false}, {5, false}, {6, true}, {7, true}, {0, true}, {12, true}};
    for (const Case& c : cases) {
        // The same cell is rewritten for each case, so one case's floor can't affect the next.
        g_GroundMap[10][column] = c.floor;
        SetSpriteRect(s, x, x + 32, 310, 342);  // its bottom points in row 10
        EXPECT_EQ(EnemyHitsSolidTile(s), c.solid) << int(c.floor);
        EXPECT_EQ(SpriteHitsWall(s), c.solid && c.floor != 6 && c.floor != 7) << int(c.floor);
    }
    // Off the layer: above and below read open, past either end of the map a wall.
    struct Off {
        float worldX, top;
        bool solid;
    } off[] = {{2000, -400, false},        {2000, 600, false}, {-200, 100, true},
               {250 * 32 + 50, 100, true}, {1e9f, 100, true},  {-1e9f, 100, true}};
    for (const Off& o : off) {
        // At 1e9 neighbouring floats are 64 apart, so the 32 pixels of width can be rounded away.
        // The verdict doesn't depend on them: the whole box is far past the map's end.
        SetSpriteRect(s, o.worldX + g_ScrollX, o.worldX + g_ScrollX + 32, o.top, o.top + 32);
        EXPECT_EQ(EnemyHitsSolidTile(s), o.solid) << o.worldX << "," << o.top;
    }
}

namespace {

// Ignores its argument, so whichever row is asked for, the set holds the plain swordsman and two
// empty slots. Update and draw are given the same function and so agree on the kinds.
EnemySetRow SwordsmenOnly(int) { return {&kSwordsmanPlain, nullptr, nullptr}; }

}  // namespace

// With a body 32 wide, left edge -95 gives right edge -63, just inside, and -96 gives -64, just
// outside.
TEST_F(EnemyTest, OnlyRecordsInsideTheWidenedViewAreUpdatedAndDrawn) {
    // Bodies at left edges 703 / 704 and right edges -63 / -64: the window is strict on both sides.
    const float lefts[] = {703, 704, -95, -96};
    const bool inside[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        FootSoldier& f = g_FootSoldiers[i];
        InitFootSoldier(f, g_Window);
        // The position is set after the init, so the body reaches its screen place only through
        // the update. The two records outside the window are placed as well, though they don't
        // act.
        f.worldX = WorldX(lefts[i]);
        f.worldY = 320;
        f.hitTimer = -1;
        f.wanderTimer = 0;
        ReviveEnemy(&f.stats.hp, 800, &f.state);
    }
    headless::ClearCalls();
    UpdateEnemySetWindowed(g_Window, 0, 3, SwordsmenOnly);
    // The step is compared by size because the directions differ: the record at 703 walks left to
    // her and the one at -95 walks right.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lefts[i]);
        // Placed, then a step toward her for those that ran.
        EXPECT_FLOAT_EQ(std::abs(g_FootSoldiers[i].body.v[0].x - lefts[i]), inside[i] ? 2 : 0);
        // A record that ran its tick has counted its animation and wander on.
        EXPECT_EQ(g_FootSoldiers[i].frameTick, inside[i] ? 1 : 0);
    }
    GfxBeginScene();
    // The fan list keeps growing, so the drawing is measured as a difference. Two fans mean one
    // for each record inside, which after their steps stand at 701 and -93, still in the window.
    const std::size_t before = headless::Fans().size();
    DrawEnemySetWindowed(g_Window, 0, 3, SwordsmenOnly);
    EXPECT_EQ(headless::Fans().size() - before, 2u);
    GfxEndScene();
}

// Going absent needs the whole body off the 640 pixel screen: at -31 one pixel column still shows,
// at -33 none does.
TEST_F(EnemyTest, DefeatedRecordsStayDrawnUntilOffScreenThenGoAbsent) {
    FootSoldier& f = g_FootSoldiers[0];
    InitFootSoldier(f, g_Window);
    f.worldY = 320;
    f.state = kEnemyDefeated;
    struct Case {
        float screenX;
        std::int32_t after;
    } cases[] = {{600, kEnemyDefeated}, {641, kEnemyAbsent}, {-31, kEnemyDefeated}, {-33, kEnemyAbsent}};
    for (const Case& c : cases) {
        // Both fields are set again for each case, since the one before may have ended absent and
        // has cleared the weapon. The weapon must go even in the tick the record turns absent.
        f.state = kEnemyDefeated;
        f.weaponOut = 1;
        f.worldX = WorldX(c.screenX);
        UpdateFootSoldier(f, g_Window);
        EXPECT_EQ(f.state, c.after) << c.screenX;
        EXPECT_EQ(f.weaponOut, 0);
        EXPECT_EQ(CellOf(f.body), (Cell{6, 3, false}));
    }
    // An absent record is neither moved nor drawn.
    f.worldX = WorldX(100);
    // Relies on the last case, -33, having left the record absent. At 100 it would be in view, so
    // only its state can keep it from being drawn.
    UpdateFootSoldier(f, g_Window);
    GfxBeginScene();
    const std::size_t before = headless::Fans().size();
    DrawFootSoldier(f, g_Window);
    EXPECT_EQ(headless::Fans().size(), before);
    GfxEndScene();
}

TEST_F(EnemyTest, TwoSwordsmenSwingingTogetherHurtHerOnceAndShareTheCooldown) {
    for (int i = 0; i < 2; ++i) {
        FootSoldier& f = g_FootSoldiers[i];
        InitFootSoldier(f, g_Window);
        f.worldX = WorldX(268);  // just left of her, facing right: his blade lies over her
        f.worldY = 320;
        f.facing = 1;
        f.mode = 1;
        f.attackCounter = 85;
        f.hitTimer = -1;
        ReviveEnemy(&f.stats.hp, 800, &f.state);
    }
    g_Hp = 1000;
    // The first update lands the blow and starts the lock; the second finds it running, so she
    // loses 50 and not 100.
    UpdateFootSoldier(g_FootSoldiers[0], g_Window);
    UpdateFootSoldier(g_FootSoldiers[1], g_Window);
    EXPECT_EQ(g_Hp, 1000 - 50);
    EXPECT_EQ(g_FootSoldierContactCooldown, 98) << "set to 100 by the first, counted by both";
    // The other update's cooldown is its own.
    EXPECT_EQ(g_FootSoldierPlainContactCooldown, 0);
    // Ten swordsmen run the lock down ten times as fast.
    for (int tick = 0; tick < 10; ++tick)
        for (int i = 0; i < 2; ++i) {
            // Winding the counter back before each update holds both men at the same point of the
            // swing. Twenty updates then take the lock from 98 to 78.
            g_FootSoldiers[i].attackCounter = 85;
            UpdateFootSoldier(g_FootSoldiers[i], g_Window);
        }
    EXPECT_EQ(g_FootSoldierContactCooldown, 78);
}

namespace {

// Every kind's init brings its record onto a map unstruck, whatever the record held: at program
// start (all zero) or mid-flash from the map before. Its first tick shows it untinted and acting,
// not in the hit flash, and it is not frozen in the tint while an event then holds the scene.
template <typename Record>
bool White(const Record& r) {
    // One tinted corner is enough to fail, as each vertex carries its own colour.
    for (const auto& v : r.body.v)
        if (v.diffuse != 0xFFFFFFFFu) return false;
    return true;
}
// The steps must keep this order: wipe, plant the old flash, init, revive. Planting after the init
// would hide whether the init clears it, and the timer is a parameter because the gunner is given
// 3 where swordsmen get 12.
void BringOn(FootSoldier& e, void (*init)(FootSoldier&, PlatformWindow*), bool leftover, std::int32_t hitTimer) {
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    if (leftover) {
        e.hitTimer = hitTimer;
        SetSpriteRGB(e.body, 200, 100, 100);
    }
    init(e, g_Window);
    ReviveEnemy(&e.stats.hp, 800, &e.state);
    e.worldX = 500 - g_ScrollX;
    e.worldY = 320;
}
// The same sequence for the other record type, which keeps its flash in hitFlash; one value serves
// its three inits, so there is no parameter for it.
void BringOn(Patroller& e, void (*init)(Patroller&, PlatformWindow*), bool leftover) {
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    if (leftover) {
        e.hitFlash = 12;
        SetSpriteRGB(e.body, 200, 100, 100);
    }
    init(e, g_Window);
    ReviveEnemy(&e.stats.hp, 800, &e.state);
    e.worldX = 500 - g_ScrollX;
    e.worldY = 320;
}

class UnstruckOnArrival : public testing_support::EnemyTest {};

TEST_F(UnstruckOnArrival, EveryKindStartsWithoutItsHitFlash) {
    // Hides the record type behind closures, so foot soldiers and patrollers can go through one
    // loop. They hold references to locals of the test and must not outlive it.
    struct Kind {
        const char* name;
        std::function<void(bool leftover)> bringOn;
        std::function<void()> update;
        std::function<bool()> white;
    };
    FootSoldier& f = g_FootSoldiers[0];
    Patroller& p = g_Patrollers[0];
    const Kind kinds[] = {
        {"swordsman", [&](bool l) { BringOn(f, InitFootSoldier, l, 12); }, [&] { UpdateFootSoldier(f, g_Window); },
         [&] { return White(f); }},
        {"quay swordsman", [&](bool l) { BringOn(f, InitFootSoldierK09, l, 12); },
         [&] { UpdateFootSoldier(f, g_Window); }, [&] { return White(f); }},
        {"gunner", [&](bool l) { BringOn(f, InitGunner, l, 3); }, [&] { UpdateGunner(f, g_Window); },
         [&] { return White(f); }},
        {"patroller", [&](bool l) { BringOn(p, InitPatroller, l); }, [&] { UpdatePatroller(p, g_Window); },
         [&] { return White(p); }},
        {"patroller by level", [&](bool l) { BringOn(p, InitPatrollerByLevel, l); },
         [&] { UpdatePatroller(p, g_Window); }, [&] { return White(p); }},
        {"charger", [&](bool l) { BringOn(p, InitCharger, l); }, [&] { UpdateCharger(p, g_Window); },
         [&] { return White(p); }},
    };
    for (const Kind& k : kinds) {
        for (bool leftover : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (leftover ? ", mid-flash before" : ", from program start"));
            // The previous run ended with an event active, and the first tick has to be an
            // ordinary one.
            g_EventActive = 0;
            k.bringOn(leftover);
            k.update();
            EXPECT_TRUE(k.white()) << "its first tick";
            g_EventActive = 1;  // an event's lines hold the scene from the next tick
            // Several held ticks, because a tint picked up on arrival would stay on the body while
            // the event stops the record from acting.
            for (int i = 0; i < 5; ++i) k.update();
            EXPECT_TRUE(k.white()) << "while the event holds the scene";
        }
    }
    // The flag is a global, so it is put back to zero once the loop is done.
    g_EventActive = 0;
}

}  // namespace
