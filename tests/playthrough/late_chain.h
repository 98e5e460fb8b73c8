// The later chapters played in a row, as a player plays them after 小夜's watch: each chapter starts
// from what the one before left, with the ways between them walked (exits, towers, doors), the
// levels the next fight asks earned on field enemies, nights at inns, goods bought in a shop,
// the story's new weapons taken in hand and a save at a save spot in each chapter. The events'
// own goals come from the later chapters' routes (later_chapters_routes.h); what lies between
// them is here.
//
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "later_chapters_routes.h"
#include "menus/pause_menu.h"
#include "places.h"
#include "scene/game_over.h"
#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/overlays/shop.h"
#include "support/chain_ways.h"
#include "support/playthrough_driver.h"

namespace late_chain {

using namespace places;

using playthrough::Act;
using playthrough::Chapter;
using playthrough::Goal;

Goal G(std::string name, std::function<bool()> reached, Act act = nullptr);

template <typename T>
std::vector<T> Then(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Just after the goal of that name.
std::vector<Goal>::iterator After(std::vector<Goal>& goals, const std::string& name);

// A later chapter's own goals, by its id; `upTo` keeps them only up to the goal of that name.
std::vector<Goal> EventGoals(const std::string& id, const std::string& upTo = "");

later_chapters::Start StartOf(const std::string& id);

// Where the row starts: the bout's start, with the spirit orb as she has it at the beach fort next (her orb
// only grows, and the fort's chapter starts at this one).
later_chapters::Start TheBoutsStart();

bool OnMap(int m);
std::function<bool()> On(int m);

// ---- On the road ----
using playthrough::act::WalkOn;

// Walks on with the boost held: she runs.
Act RunOn(std::uint8_t way);

// Runs on, and walks the last steps once past `walkFrom` (a scroll) to a way out that a run would
// carry her past.
Act RunThenWalk(std::uint8_t way, float walkFrom);

// ---- Medicine from the pause menu ----
constexpr int kHurtTenths = 6;  // below six tenths of her hit points she takes medicine

// Hurt, she takes medicine until her hit points stand at `tenths` of the full.
Goal Medicine(std::string name, int tenths = 9);

// The goal played as before, and whenever she falls below six tenths of her hit points on the
// way, medicine first (to nine tenths). The goal's act takes every frame then: the lines and the
// inn's question are read on as the driver does.
Goal Careful(Goal g, int hurtTenths = kHurtTenths);
std::vector<Goal> Careful(std::vector<Goal> goals, int hurtTenths = kHurtTenths);

// ---- Climbing a tower's stair of ledges ----
// The towers end in a stair of ledges, each two rows above the one before, to the right or back to
// the left of it; above the last, the way up is open. She jumps at each from just short of it,
// steers over it in the air and drops onto it; from the last she walks to `exitScroll` (where the
// way out lies in a window of the scroll) and jumps up out of the map.
struct Ledge {
    int from, to, row;   // its columns and its row
    float takeOff = 48;  // how far short of it she jumps
};
struct Stair {
    std::vector<Ledge> ledges;  // lowest first
    float exitScroll = kAnywhere;
    bool boost = false;                    // steered over in the air with the boost, out from under the rock above
    static constexpr float kAnywhere = 1;  // no scroll is positive on these maps
};

class Climb {
public:
    explicit Climb(Stair s) : s_(std::move(s)) {}
    void operator()(int frame);

private:
    static void Press(std::uint8_t k) { playthrough::Press(k); }
    Stair s_;
    std::size_t next_ = 0;
    float lastVy_ = 0;
};

// The last climb to the chained gate (map 122).
inline const Stair kGateClimb = {{{224, 225, 10},
                                  {226, 229, 9},
                                  {230, 231, 8},
                                  {232, 233, 7},
                                  {234, 235, 6},
                                  {236, 237, 5},
                                  {238, 239, 4},
                                  {240, 241, 3}}};

// A way over stepping stones (ledges and platforms, lowest or first on the left first): from the
// floor or from the stone she stands on she runs to its right edge, leaps with the boost for
// height, and steers right only until she is over the middle of the next, where she comes down.
// From the last she walks on.
class StoneRun {
public:
    explicit StoneRun(std::vector<Ledge> stones) : stones_(std::move(stones)), on_(WalkOn(vk::kRight)) {}
    void operator()(int frame);

private:
    // The stone she stands on, -1 for the floor.
    int StoneUnder(float left, float top) const;
    std::vector<Ledge> stones_;
    Act on_;
    int next_ = 0;
    float lastVy_ = 0;
};

// The gate's approach (map 122): up the steps at its start onto the rampart's stones, along them,
// and down the steps beyond.
inline const std::vector<Ledge> kMap122Rampart = {{22, 22, 10}, {23, 24, 9}, {26, 27, 8}, {28, 29, 7},
                                                  {32, 33, 6},  {37, 40, 6}, {42, 48, 6}, {52, 53, 6},
                                                  {55, 60, 6},  {62, 63, 6}, {66, 67, 6}, {71, 71, 8}};
constexpr float kMap122PastTheRampart = ScrollAt(76 * 32);

// The works' west wing (map 118): where she leaps its rampart's pocket from, and past it.
constexpr float kMap118LeapFrom = 103 * 32, kMap118PastThePocket = ScrollAt(112 * 32);
// The save spots on the way to the chained gate: the outer works', near their left end; the west
// wing's, a few steps on past its door to the gate's approach.
constexpr int kOuterWorksSaveColumn = 19, kWestWingSaveColumn = 237;

// Walks right to world x `from` (her left edge) and there leaps with the boost held, running on
// the way through the air until she is down again past what lay ahead. Knocked down short into
// what she leapt, she climbs back out the way she came and leaps again; come down past `from` from
// a hop of her own (over a foe), she goes back too, for the leap wants its whole run-up.
Act BoostedLeapAt(float from);

// Walks right to the stair, fighting what she meets, and climbs it.
Act ClimbAtTheEnd(const Stair& s);

// A door (or a way that opens to Up) at `scroll`: she walks there as on the road, getting round
// what holds her up, and presses Up at it.
Act UpAtDoor(float scroll);

// A way down that opens to Up only at exactly this scroll, on the ground: she walks to it (off the
// step beside it) and presses Up there.
Act UpAtExactly(float scroll);

// ---- The shop, by its keys ----
// At the shop door at `door`: Up opens it; the cursor is brought to each row in turn and X pressed
// (one press a purchase, the key let go between) until she carries `count` of its goods or cannot
// pay for more; C leaves.
struct Purchase {
    int row;
    int item;
    std::int32_t count;
};

Goal Shop(std::string name, float door, std::vector<Purchase> list);

// A night at the inn whose door is at `door`, till her hit points are full (while she can pay).
Goal Inn(std::string name, float door);

// ---- The stretches ----
constexpr std::uint8_t kRight = vk::kRight, kLeft = vk::kLeft;

constexpr std::int32_t kMedicineStock = 60, kBlueHerbStock = 20;  // what she buys up to at a shop

// ---- The ways between the events ----
// A map reached, with medicine on the way when she is hurt.
// A map crossed fighting may take her a while.
constexpr int kCrossingPatience = 30000;
Goal To(std::string name, int map, Act act);
// A map reached, the milestone named for it.
Goal To(int map, Act act);

// From the edge of the town over the hill road to the fortress road.
std::vector<Goal> ToTheFortressRoad();

// From the fortress road to the hamlet, its shop's medicine and a night at its inn.
std::vector<Goal> RestockInTheHamlet();
// Fighting for experience with the driver's grinder, the medicine taken only when a fight goes
// badly; the last goal, when named, under `name`.
std::vector<Goal> GrindCarefully(const playthrough::Grind& plan, const playthrough::GrindTarget& target,
                                 std::string name = "");

// The soldiers at the hill road's end, just over the fortress road's edge; she sleeps below the
// pass, beyond the fortress road.
inline const playthrough::Grind kHillRoadsEnd = {
    .map = 96, .farScroll = -6700, .outWay = kLeft, .innMap = 6, .innDoor = kMap6InnDoor, .viaMap = 4};

// A night at the shore town's inn, and its medicine and blue herbs (a fifth of her hit points each,
// however many she has).
std::vector<Goal> RestockInTheShoreTown(std::int32_t medicine = kMedicineStock,
                                        std::int32_t blueHerbs = kBlueHerbStock);
// The pass's save spot, near its way down to the hill road.
constexpr int kPassSaveColumn = 19;
// A run ends this far short of a save spot: she is down from its last leap when she comes to it.
constexpr float kWellShort = 320;

}  // namespace late_chain

#include "late_chain_end.h"
#include "late_chain_last.h"

namespace late_chain {

// The whole row, from the bout at the edge of the town to the carry-over's new game (its prepared start is the
// caller's).
std::vector<Chapter> LaterChain();

}  // namespace late_chain
