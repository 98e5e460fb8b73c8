// The field enemies on their own maps, with a heroine who stands where she is and is never moved by
// a key: each kind alone beside her, and the crowds of the watchtower (map 78) and of the quay (map
// 46), whose records ready their blows one after another. No two of their blows fall closer together
// than her reel from a blow: she is always back on her feet, able to act, before the next one lands.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "enemies/field_enemies.h"
#include "state/heroine_state.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;

constexpr int kTicks = 12000;         // over three minutes of play
constexpr int kReelTicks = 31;        // her hurt pose: the hurt timer from 30 down to 0
constexpr std::int32_t kHp = 900000;  // enough to stand through them all

enum class Kind { Crowd, Foot, Patroller, SlowGuard };

struct ReelCase {
    const char* id;  // the test's name
    const char* name;
    int map;
    int lastFlag;  // the story's flags 0 to this are set
    float worldX;  // where she stands, on the floor of row 10
    Kind kind;     // all of the map's set, or the one record of this kind left beside her
    int record;
    int leastBlows;  // what standing there for the ticks brings at least
};

void PrintTo(const ReelCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const ReelCase kCases[] = {
    {"WatchtowerCrowd", "the watchtower's crowd", 78, 32, 3000, Kind::Crowd, 0, 100},
    {"QuayCrowd", "the quay's crowd", 46, 22, 1600, Kind::Crowd, 0, 100},
    {"Swordsman", "a swordsman", 30, 12, 4800, Kind::Foot, 3, 50},
    {"SwordsmanWhoAlwaysComes", "a swordsman who always comes", 46, 22, 1600, Kind::Foot, 0, 50},
    {"Chaser", "a chaser", 46, 22, 1600, Kind::Patroller, 0, 2},
    {"Patroller", "a patroller", 36, 12, 4200, Kind::Patroller, 0, 2},
    {"Gunner", "a gunner", 106, 50, 2500, Kind::Foot, 1, 10},
    {"SlowGuard", "a slow guard", 106, 50, 2500, Kind::SlowGuard, 0, 10},
    {"Charger", "a charger", 130, 62, 3800, Kind::Patroller, 0, 1},
};
// clang-format on

class HerReel : public FieldScene, public ::testing::WithParamInterface<ReelCase> {
protected:
    // Every record but the case's one out of play, and that one standing 48 px to her right.
    static void LeaveOnlyBesideHer(const ReelCase& c) {
        for (int i = 0; i < kEnemyRecords; ++i) {
            if (c.kind != Kind::Foot || i != c.record) g_FootSoldiers[i].state = kEnemyAbsent;
            if (c.kind != Kind::Patroller || i != c.record) g_Patrollers[i].state = kEnemyAbsent;
            if (c.kind != Kind::SlowGuard || i != c.record) g_SlowGuards[i].state = kEnemyAbsent;
        }
        const float x = c.worldX + 48;
        const float y = g_HeroineSprite.v[0].y;
        switch (c.kind) {
        case Kind::Foot: g_FootSoldiers[c.record].worldX = x, g_FootSoldiers[c.record].worldY = y; break;
        case Kind::Patroller: g_Patrollers[c.record].worldX = x, g_Patrollers[c.record].worldY = y; break;
        case Kind::SlowGuard: g_SlowGuards[c.record].worldX = x, g_SlowGuards[c.record].worldY = y; break;
        case Kind::Crowd: break;
        }
    }
};

TEST_P(HerReel, NoTwoBlowsFallWithinHerReel) {
    const ReelCase& c = GetParam();
    std::vector<int> flags;
    for (int f = 0; f <= c.lastFlag; ++f) flags.push_back(f);
    FieldStart start = testing_support::MapStartAt(c.map, {}, flags, 300 - c.worldX, 320);
    start.hp = kHp;
    Enter(start);
    if (c.kind != Kind::Crowd) LeaveOnlyBesideHer(c);
    int blows = 0, last = 0, closest = kTicks;
    for (int t = 0; t < kTicks && g_Hp > 0; ++t) {
        const std::int32_t hp = g_Hp;
        Tick();
        ASSERT_EQ(g_GameFrameNo, c.map + 1) << "she stays on the map, tick " << t;
        if (g_Hp >= hp) continue;
        if (blows > 0 && t - last < closest) closest = t - last;
        if (blows > 0) {
            EXPECT_GT(t - last, kReelTicks) << "tick " << t << ": a blow " << t - last << " ticks after the last";
        }
        ++blows;
        last = t;
    }
    EXPECT_GE(blows, c.leastBlows) << "standing there she is hit again and again";
    RecordProperty("blows", blows);
    RecordProperty("closest_blows", closest);
}
INSTANTIATE_TEST_SUITE_P(Enemies, HerReel, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
