// Every boss fought to the end by a simple scripted player in the arena of its fight: its body
// stays inside the arena, every tick ends, her steady attack lowers its hit points, and it moves
// on from every state, until its hit points drop below 1 or the fight has lasted the tick bound.
// And every fight stood out without a key: no blow lands while she reels from the last.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "field/status_hud.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "support/boss_fight.h"
#include "support/scripted_heroine.h"
#include "support/tick_watchdog.h"

namespace {

using testing_support::BossFight;
using testing_support::HeldKeys;
using testing_support::ScriptedHeroine;
using testing_support::TickWatchdog;

constexpr int kTickBound = 80000;       // about twenty minutes of play
constexpr int kStrikeDrought = 8000;    // ticks within which her steady attack lowers the hit points
constexpr int kAttackHeldBound = 1500;  // ticks a boss may stay in one of its attack states
constexpr int kNeutralBound = 4000;     // ticks within which a boss starts an attack of its own
constexpr int kShotTick = 600;          // a frame of the fight in full swing, beside its last one
constexpr float kSinkSlack = 4;         // walks tested before the step may sink this far into a wall
constexpr float kMapRight = 250 * 32;
constexpr std::int32_t kLeastBlow = 1;  // what a blow takes when her attack is below the defence

// A fight the boss test does not hold, on the map and at the place of the story's fight, with the
// heroine of a test fight against the same boss. The story's event runs the fight from its start step.
struct MapArena {
    FieldStart start;     // the map's set-up state with the story so far, her scroll and top
    void (*placeBoss)();  // where the story's set-up puts the boss
    std::int32_t level, lastWeapon, orbLevel, controlMode;
    int event, fightStartStep;
    std::int32_t* touchCooldown;  // the counter that keeps the boss's touches on her apart
};

// The event's fight step runs the boss after her own update has put her hurtbox back, so her
// strokes are kept whole through the boss's touch counter instead: held at 0 while she strikes, it
// lets no weapon touch her.
void ShieldStrokeByTouch(const MapArena& m) {
    if (g_AttackKind != kAttackNone) *m.touchCooldown = 0;
}

// Map 124 with the story up to the chained gate: she stands at world x 4096 on the floor of row 10.
FieldStart Map124Start() {
    FieldStart start;
    start.state = 124;
    for (int f = 0; f <= 59; ++f) start.flags.push_back(f);
    start.setScroll = true;
    start.scrollX = -3796;
    start.setTop = true;
    start.heroineTop = 288;
    return start;
}

const MapArena kMap124 = {Map124Start(),
                          [] {
                              g_BossRec13.worldX = 4352;
                              g_BossRec13.worldY = 288;
                          },
                          65,
                          4,
                          6,
                          2,  // boss 13's test heroine
                          47,
                          15,  // 与市 at the chained gate
                          &g_BossHitTimers[kBoss13BTouchCooldown]};

// What the sweep reads of a boss besides its table entry.
struct SweepCase {
    int boss;
    const char* name;
    std::int32_t (*state)();             // the behaviour state, 0 neutral; none where the record keeps several
    const Sprite* secondBody = nullptr;  // the other twin
    const MapArena* map = nullptr;       // none: the boss test's fight on its arena
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << "boss " << c.name; }

const SweepCase kCases[] = {
    {0, "0", [] { return g_Boss00.slashing; }, nullptr},
    {1, "1", [] { return g_Boss01.state; }, nullptr},
    {2, "2", [] { return g_BossRec02.state; }, nullptr},
    {3, "3", [] { return g_BossRec03.aiState; }, nullptr},
    {4, "4", [] { return g_BossRec04.aiState; }, nullptr},
    {5, "5", [] { return g_BossRec05.state; }, nullptr},
    {6, "6", [] { return g_BossRec06.aiState; }, nullptr},
    {7, "7", [] { return g_BossRec07.state; }, nullptr},
    {8, "8", [] { return g_BossRec08.aiState; }, nullptr},
    {9, "9", [] { return g_BossRec09.aiState; }, nullptr},
    {10, "10", [] { return g_BossRec10.aiState; }, nullptr},
    {11, "11", [] { return g_BossRec11.state; }, nullptr},
    {12, "12", [] { return g_BossRec02.state; }},
    {13, "13", [] { return g_BossRec13.aiState; }, nullptr},
    {14, "14", [] { return g_BossRec09.aiState; }, nullptr},
    {15, "15", [] { return g_BossRec15.state; }},
    {16, "16", [] { return g_BossRec16.gunnerState; }, &g_BossRec16.brawlerBody},
    {17, "17", [] { return g_BossRec05.state; }, nullptr},
    {18, "18", [] { return g_BossRec18.aiState; }, nullptr},
    {19, "19", [] { return g_BossRec19.aiState; }, nullptr},
    {20, "20", [] { return g_BossRec20.aiState; }, nullptr},
    {21, "21", [] { return g_BossRec06.aiState; }, nullptr},
    {22, "22", [] { return g_BossRec08.aiState; }, nullptr},
    {23, "23", [] { return g_BossRec04.aiState; }, nullptr},
    {24, "24", [] { return g_BossRec20.aiState; }, nullptr},
    {25, "25", [] { return g_BossRec25.aiState; }, nullptr},
    {26, "26", [] { return g_BossRec25.aiState; }, nullptr},
    {27, "27", [] { return g_BossRec25.aiState; }, nullptr},
    {28, "28", [] { return g_BossRec28.state; }},
    {kBoss13B, "13B", [] { return g_BossRec13.aiState; }, nullptr, &kMap124},
};

enum class Place { Inside, InWall, BeyondTheEnds, AboveTheView };
const char* const kPlaceNames[] = {"inside the arena", "inside a wall", "beyond the map's ends", "above the view"};
// How long a body may stay in each place: a move may end in a wall that the next tick pushes it
// out of; boss 0 climbs a wall it is pressed into over the top of the view and drops back.
const int kAllowedTicks[] = {kTickBound, 2, 0, 120};

// Where a body in screen pixels, placed with `scroll`, stands.
Place PlaceOf(const Sprite& body, float scroll) {
    if (BoxLeft(body) - scroll < 0 || BoxRight(body) - scroll > kMapRight) return Place::BeyondTheEnds;
    if (BoxBottom(body) <= 0) return Place::AboveTheView;
    Sprite inner = body;
    SetSpriteRect(inner, BoxLeft(body) + kSinkSlack, BoxRight(body) - kSinkSlack, BoxTop(body) + kSinkSlack,
                  BoxBottom(body) - kSinkSlack);
    const float kept = g_ScrollX;
    g_ScrollX = scroll;
    const bool inWall = SpriteHitsWall(inner);
    g_ScrollX = kept;
    return inWall ? Place::InWall : Place::Inside;
}

// What one tick of a fight must keep, checked and counted over the whole fight.
class FightWatch {
public:
    explicit FightWatch(const SweepCase& c) : c_(c), hp_(FindBoss(c.boss)->stats->hp), state_(State()) {}

    // After tick `tick`, whose boss update began with `scroll`.
    void After(int tick, float scroll) {
        const BossEntry& b = *FindBoss(c_.boss);
        const Sprite* bodies[2] = {b.body, c_.secondBody};
        for (int i = 0; i < 2; ++i) {
            if (!bodies[i]) continue;
            // The update may move the scroll itself (a push, a knock-back) after placing the body.
            Place place = PlaceOf(*bodies[i], scroll);
            if (place != Place::Inside) place = PlaceOf(*bodies[i], g_ScrollX);
            outFor_[i] = place == Place::Inside ? 0 : outFor_[i] + 1;
            ASSERT_LE(outFor_[i], kAllowedTicks[static_cast<int>(place)])
                << "boss " << c_.name << " is " << kPlaceNames[static_cast<int>(place)] << " at tick " << tick
                << ": world x " << BoxLeft(*bodies[i]) - scroll << ", y " << BoxTop(*bodies[i]) << ", state "
                << State();
        }
        if (b.stats->hp < hp_) {
            lastHpDrop_ = tick;
            if (hp_ - b.stats->hp > largestBlow_) largestBlow_ = hp_ - b.stats->hp;
        }
        hp_ = b.stats->hp;
        ASSERT_LT(tick - lastHpDrop_, kStrikeDrought) << "boss " << c_.name << ": no blow has lowered its hit points ("
                                                      << hp_ << ") since tick " << lastHpDrop_ << ", state " << State();
        if (!c_.state) return;
        if (State() != state_) stateSince_ = tick;
        state_ = State();
        const int held = tick - stateSince_;
        ASSERT_LT(held, state_ == 0 ? kNeutralBound : kAttackHeldBound)
            << "boss " << c_.name << " has stayed in state " << state_ << " since tick " << stateSince_;
    }

    // The most hit points one tick took from the boss.
    std::int32_t LargestBlow() const { return largestBlow_; }

private:
    std::int32_t State() const { return c_.state ? c_.state() : 0; }
    const SweepCase& c_;
    std::int32_t hp_;
    std::int32_t state_;
    std::int32_t largestBlow_ = 0;
    int lastHpDrop_ = 0, stateSince_ = 0;
    int outFor_[2] = {0, 0};  // ticks each body has been out of the arena's room
};

class BossSweep : public BossFight, public ::testing::WithParamInterface<SweepCase> {
protected:
    // The fight from its first tick to its end or the bound; the ticks it lasted.
    int Fight(const SweepCase& c, FightWatch& watch) {
        const BossEntry& b = *FindBoss(c.boss);
        ScriptedHeroine heroine;
        TickWatchdog watchdog("boss " + std::string(c.name));
        for (int tick = 0; tick < kTickBound; ++tick) {
            watchdog.Beat(tick);
            g_Hp = g_MaxHp;  // she drinks what she needs: the sweep asks whether the boss can be beaten
            const HeldKeys keys = heroine.NextTick(*b.body, c.state && c.state() != 0);
            const float scroll = g_ScrollX;
            if (c.map) {
                ShieldStrokeByTouch(*c.map);
                Tick(keys);
            } else {
                ScriptedHeroine::ShieldStroke();  // the boss test updates the boss first in its tick
                Tick(keys);
            }
            const bool over = c.map ? b.stats->hp < 1 : !Fighting();
            if (over || tick == kShotTick) Shoot(c, tick);
            if (over) return tick + 1;
            watch.After(tick, scroll);
            if (HasFatalFailure()) return tick + 1;
        }
        return kTickBound;
    }

    // With QUORRIN_SWEEP_SHOTS naming a folder, frames are drawn into pictures with the build's
    // pictures, and the frame of this tick is saved there to be looked at.
    static const char* ShotFolder() { return std::getenv("QUORRIN_SWEEP_SHOTS"); }
    static void Shoot(const SweepCase& c, int tick) {
        const char* folder = ShotFolder();
        if (!folder) return;
        const std::string path = std::string(folder) + "/sweep_boss" + c.name + "_tick" + std::to_string(tick) + ".png";
        EXPECT_TRUE(headless::SavePicturePng(headless::PresentedFrame(), path)) << path;
    }

    void Start(const SweepCase& c) {
        if (!c.map) {
            StartFight(c.boss);
            ASSERT_TRUE(Fighting());
            return;
        }
        const MapArena& m = *c.map;
        StartMapFight(c.boss, m.start);
        m.placeBoss();
        g_EventStep[m.event] = m.fightStartStep;
        g_Level = m.level;
        for (int w = 0; w < kWeaponCount; ++w) g_WeaponOwned[w] = w <= m.lastWeapon ? 1 : 0;
        g_SpiritOrbLevel = m.orbLevel;
        g_ControlMode = m.controlMode;
        RecomputeLevelStats();
        g_Hp = g_MaxHp;
    }
};

TEST_P(BossSweep, TheScriptedHeroineFightsTheBossToItsEndInsideItsArena) {
    const SweepCase& c = GetParam();
    const BossEntry* b = FindBoss(c.boss);
    ASSERT_NE(b, nullptr);
    if (!b->update) GTEST_SKIP() << "boss " << c.name << ": its fight is not written yet";
    if (ShotFolder()) {
        headless::EnableSoftRender(true);
        FileSetRoot(QUORRIN_BINARY_DIR);  // the pictures the build made, to be seen in the shots
    }
    // A second fight follows the first at once, as in the boss test, from whatever the first one
    // left of the boss's record.
    for (const char* fight : {"first", "second"}) {
        SCOPED_TRACE(std::string("the ") + fight + " fight");
        Start(c);
        if (HasFatalFailure()) return;
        FightWatch watch(c);
        const int ticks = Fight(c, watch);
        if (HasFatalFailure()) return;
        if (c.map && ticks < kTickBound) {
            EXPECT_EQ(g_EventStep[c.map->event], c.map->fightStartStep + 2) << "the story's fight step took the win";
        }
        EXPECT_EQ(g_BossStepOutsUndone, 0) << "boss " << c.name << " was caught in a wall the arena should not have";
        if (ticks == kTickBound && watch.LargestBlow() == kLeastBlow) {
            // Her blows tell, but only just: the fight's heroine cannot pierce this boss's defence.
            RecordProperty("outlasts", "every blow took 1 hit point");
            return;
        }
        EXPECT_LT(ticks, kTickBound) << "boss " << c.name << " still has " << b->stats->hp << " hit points";
        RecordProperty(std::string("ticks_of_the_") + fight + "_fight", ticks);
    }
}
INSTANTIATE_TEST_SUITE_P(EveryBoss, BossSweep, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string("Boss") + info.param.name; });

// Each fight stood out: the heroine stays where the fight puts her and presses no key, and the boss
// comes to her, until she falls or ten minutes have passed. However its chains, shots and touches
// ready themselves, no blow lands while she still reels from the last: between two of them she is
// always back on her feet for at least a tick.
constexpr int kStandOutTicks = 36000;  // ten minutes of play
constexpr int kReelTicks = 31;         // her hurt pose: the hurt timer from 30 down to 0

class StoodOut : public BossSweep {};

TEST_P(StoodOut, NoTwoBlowsFallWithinHerReel) {
    const SweepCase& c = GetParam();
    Start(c);
    if (HasFatalFailure()) return;
    int blows = 0, last = 0, closest = kStandOutTicks;
    for (int t = 0; t < kStandOutTicks && g_Hp > 0 && (c.map || Fighting()); ++t) {
        const std::int32_t hp = g_Hp;
        Tick();
        if (g_Hp >= hp) continue;
        if (blows > 0 && t - last < closest) closest = t - last;
        if (blows > 0) {
            EXPECT_GT(t - last, kReelTicks)
                << "boss " << c.name << ", tick " << t << ": a blow " << t - last << " ticks after the last";
        }
        ++blows;
        last = t;
    }
    EXPECT_GE(blows, 1) << "boss " << c.name << " never reached her";
    RecordProperty("blows", blows);
    RecordProperty("closest_blows", closest);
}
INSTANTIATE_TEST_SUITE_P(EveryBoss, StoodOut, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string("Boss") + info.param.name; });

}  // namespace
