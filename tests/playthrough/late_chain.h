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

inline Goal G(std::string name, std::function<bool()> reached, Act act = nullptr) {
    return Goal{std::move(name), std::move(reached), std::move(act)};
}

template <typename T>
std::vector<T> Then(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Just after the goal of that name.
inline std::vector<Goal>::iterator After(std::vector<Goal>& goals, const std::string& name) {
    auto at = std::find_if(goals.begin(), goals.end(), [&name](const Goal& g) { return g.name == name; });
    return at == goals.end() ? at : at + 1;
}

// A later chapter's own goals, by its id; `upTo` keeps them only up to the goal of that name.
inline std::vector<Goal> EventGoals(const std::string& id, const std::string& upTo = "") {
    for (const later_chapters::LaterChapter& c : later_chapters::LaterChapters()) {
        if (c.id != id) continue;
        std::vector<Goal> goals;
        for (const Goal& g : c.route.goals) {
            goals.push_back(g);
            if (g.fight) goals.back().patience = c.frameBudget;  // a fight may take the chapter's whole budget
            if (g.name == upTo) break;
        }
        return goals;
    }
    return {};
}

inline later_chapters::Start StartOf(const std::string& id) {
    for (const later_chapters::LaterChapter& c : later_chapters::LaterChapters())
        if (c.id == id) return c.start;
    return {};
}

// Where the row starts: the bout's start, with the spirit orb as she has it at the beach fort next (her orb
// only grows, and the fort's chapter starts at this one).
inline later_chapters::Start TheBoutsStart() {
    later_chapters::Start s = StartOf("Ev35_TheBout");
    s.gear.orbLevel = StartOf("Ev37_TheOverseerAndTheRival").gear.orbLevel;
    return s;
}

inline bool OnMap(int m) { return playthrough::OnMap(m); }
inline std::function<bool()> On(int m) {
    return [m] { return OnMap(m); };
}

// ---- On the road ----
using playthrough::act::WalkOn;

// Walks on with the boost held: she runs.
inline Act RunOn(std::uint8_t way) {
    const Act walk = WalkOn(way);
    return [walk](int frame) {
        walk(frame);
        playthrough::Press(vk::kA);
    };
}

// ---- Medicine from the pause menu ----
constexpr int kHurtTenths = 6;  // below six tenths of her hit points she takes medicine

// What heals her, the most first: the blue herb, the plain medicine, then what food and herbs she
// was given on the way.
constexpr int kHealingItems[] = {later_fights::kBlueHerb, later_fights::kMedicine, later_fights::kRiceBall,
                                 later_fights::kHerb};
inline int BestHealingItem() {
    for (int item : kHealingItems)
        if (g_ItemCount[item] > 0) return item;
    return -1;
}
inline bool CarriesMedicine() { return BestHealingItem() >= 0; }
inline bool InPauseMenu() { return g_FrameNo == kGameRunScene && g_GameFrameNo == kPauseMenuRunState; }
inline bool OnFieldTick() {
    return g_FrameNo == kGameRunScene && g_GameFrameNo % 2 == 1 && g_GameFrameNo > kPauseMenuRunState;
}

// The keys of taking medicine until her hit points stand at `tenths` of the full: the pause menu
// opened, the item page, the best she has of what heals, and the menu closed.
// False when there is nothing to do.
inline bool HealKeys(int frame, int tenths) {
    const bool healed = g_Hp * 10 >= g_MaxHp * tenths || !CarriesMedicine();
    if (!InPauseMenu()) {
        if (healed || !OnFieldTick() || g_EventActive != 0 || g_OverlayMode != kOverlayNone) return false;
        if (g_PauseKeyDelay == 0 && frame % 4 == 0) playthrough::Press(vk::kSpace);
        return true;
    }
    if (frame % 2 == 1) return true;  // a press, then let go
    if (g_MenuPage == kTopList) {
        playthrough::Press(healed ? vk::kSpace : g_MenuCursor != 0 ? vk::kUp : vk::kX);
        return true;
    }
    if (healed) {
        playthrough::Press(vk::kC);
        return true;
    }
    const int item = BestHealingItem();
    playthrough::Press(g_ItemCursor != item ? (g_ItemCursor < item ? vk::kRight : vk::kLeft) : vk::kX);
    return true;
}

// Hurt, she takes medicine until her hit points stand at `tenths` of the full.
inline Goal Medicine(std::string name, int tenths = 9) {
    auto reached = [tenths] { return OnFieldTick() && (g_Hp * 10 >= g_MaxHp * tenths || !CarriesMedicine()); };
    return Goal{std::move(name), reached, [tenths](int frame) { HealKeys(frame, tenths); }, true};
}

// The goal played as before, and whenever she falls below six tenths of her hit points on the
// way, medicine first (to nine tenths). The goal's act takes every frame then: the lines and the
// inn's question are read on as the driver does.
inline Goal Careful(Goal g, int hurtTenths = kHurtTenths) {
    Act act = g.act;
    auto healing = std::make_shared<bool>(false);
    g.act = [act, healing, hurtTenths](int frame) {
        const bool hurt = g_Hp * 10 < g_MaxHp * hurtTenths && CarriesMedicine();
        if (hurt || *healing || InPauseMenu()) {
            *healing = HealKeys(frame, 9);
            if (*healing) return;
        }
        if (!OnFieldTick() || g_GameOverTimer > 0) return;
        if (g_OverlayMode != kOverlayNone || g_EventActive == 1) {
            if (frame % 2 == 0) playthrough::Press(vk::kX);
            return;
        }
        if (act) act(frame);
    };
    g.takesOver = true;
    return g;
}
inline std::vector<Goal> Careful(std::vector<Goal> goals, int hurtTenths = kHurtTenths) {
    for (Goal& g : goals) g = Careful(std::move(g), hurtTenths);
    return goals;
}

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
    void operator()(int frame) {
        const Sprite& me = g_HeroineSprite;
        const float left = playthrough::Left(me) - g_ScrollX, right = playthrough::Right(me) - g_ScrollX;
        // Still for two frames: at the top of a jump she is still for one.
        const bool standing = g_VelocityY == 0 && lastVy_ == 0;
        lastVy_ = g_VelocityY;
        const std::size_t count = s_.ledges.size();
        if (standing) {
            next_ = 0;
            while (next_ < count && playthrough::Top(me) <= (s_.ledges[next_].row - 1) * 32 + 4) ++next_;
        }
        if (next_ == count) {
            if (!standing) return Press(vk::kC);
            const float to = s_.exitScroll;
            if (to != Stair::kAnywhere && std::fabs(g_ScrollX - to) > 4)
                return Press(g_ScrollX > to ? vk::kRight : vk::kLeft);
            if (frame % 2 == 0) Press(vk::kC);  // up and out
            return;
        }
        const Ledge& l = s_.ledges[next_];
        const float ledgeLeft = static_cast<float>(l.from * 32), ledgeRight = static_cast<float>((l.to + 1) * 32);
        const bool rightward = ledgeLeft >= right - 4 || (ledgeRight > right && ledgeLeft > left);
        if (standing) {
            // From just short of its near edge.
            const float at = rightward ? right : left;
            const float from = rightward ? ledgeLeft - l.takeOff : ledgeRight + l.takeOff;
            if (at < from - 4)
                Press(vk::kRight);
            else if (at > from + 4)
                Press(vk::kLeft);
            else if (frame % 2 == 0)
                Press(vk::kC), Press(rightward ? vk::kRight : vk::kLeft);
            return;
        }
        Press(vk::kC);
        const bool steer = rightward ? left < ledgeLeft + 8 : right > ledgeRight - 8;
        if (steer) Press(rightward ? vk::kRight : vk::kLeft);
        if (steer && s_.boost) Press(vk::kA);
    }

private:
    static void Press(std::uint8_t k) { playthrough::Press(k); }
    Stair s_;
    std::size_t next_ = 0;
    float lastVy_ = 0;
};

// The stairs at the right ends of the towers up to the beach fort (maps 100 and 102), of the watchtower up to
// the checkpoint (78), of the temple path up from the forest road (90) and of the last climb to the chained
// gate (122); at the left part of the tower by the shore town (110).
inline const Stair kFortTowerStair = {{{224, 226, 9}, {228, 230, 7}, {232, 234, 5}, {236, 241, 3}}, -7300};
inline const Stair kWatchtowerStair = {{{229, 231, 9}, {233, 235, 7}, {237, 240, 5}, {233, 235, 3}}};
inline const Stair kForestClimb = {{{225, 227, 9}, {229, 231, 7}, {233, 235, 5}, {229, 231, 3}}};
inline const Stair kShoreTowerStair = {{{70, 72, 9}, {74, 76, 7}, {78, 80, 5}, {81, 84, 3}}};
inline const Stair kGateClimb = {{{227, 232, 9}, {234, 237, 7}, {230, 232, 5, 24}, {236, 240, 3, 96}}, -7300, true};
// The island's cliffs (maps 56 and 58): two-tile ledges three columns apart from `column`, the last
// jumped at from the very edge of the one below, and straight up through the gap above it.
// A way over stepping stones (ledges and platforms, lowest or first on the left first): from the
// floor or from the stone she stands on she runs to its right edge, leaps with the boost for
// height, and steers right only until she is over the middle of the next, where she comes down.
// From the last she walks on.
class StoneRun {
public:
    explicit StoneRun(std::vector<Ledge> stones) : stones_(std::move(stones)), on_(WalkOn(vk::kRight)) {}
    void operator()(int frame) {
        const Sprite& me = g_HeroineSprite;
        const float left = playthrough::Left(me) - g_ScrollX, right = left + 32, top = playthrough::Top(me);
        const bool standing = g_VelocityY == 0 && lastVy_ == 0;
        lastVy_ = g_VelocityY;
        if (standing) next_ = StoneUnder(left, top) + 1;
        if (next_ >= static_cast<int>(stones_.size())) return on_(frame);
        const Ledge& to = stones_[next_];
        const float middle = (to.from + to.to + 1) * 16.0f;
        if (standing) {
            const float edge = next_ == 0 ? to.from * 32.0f - 40 : (stones_[next_ - 1].to + 1) * 32.0f - 2;
            if (right < edge - 4) return playthrough::Press(vk::kRight);
            if (frame % 2 == 0) playthrough::Press(vk::kC), playthrough::Press(vk::kA), playthrough::Press(vk::kRight);
            return;
        }
        playthrough::Press(vk::kC);
        if (left + 16 < middle) playthrough::Press(vk::kRight), playthrough::Press(vk::kA);
    }

private:
    // The stone she stands on, -1 for the floor.
    int StoneUnder(float left, float top) const {
        for (int i = static_cast<int>(stones_.size()) - 1; i >= 0; --i) {
            const Ledge& l = stones_[i];
            if (top == (l.row - 1) * 32.0f && left > l.from * 32.0f - 32 && left < (l.to + 1) * 32.0f) return i;
        }
        return -1;
    }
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
// The save spots of the roads between (the mountain road's, the island's road's near one and the
// forest road's stand with the places): the castle town's on the ledge by its far end (she hops up
// from that side), the island's road's far one short of the cedar forest.
inline const chain_ways::Ledge kMap72SaveLedge{191, 207, 9, 1};
constexpr int kCastleTownSaveColumn = 206, kIslandsRoadFarSaveColumn = 224;
// The checkpoint's; the fortress road's, past its middle; the hamlet's, by its way in from that road.
constexpr int kCheckpointSaveColumn = 72, kFortressRoadSaveColumn = 167, kHamletSaveColumn = 20;

// Walks right to world x `from` (her left edge) and there leaps with the boost held, running on
// the way through the air until she is down again past what lay ahead. Knocked down short into
// what she leapt, she climbs back out the way she came and leaps again.
constexpr int kHeldInThePocket = 90;
inline Act BoostedLeapAt(float from) {
    const Act walk = WalkOn(vk::kRight), back = WalkOn(vk::kLeft);
    auto held = std::make_shared<int>(0);
    auto out = std::make_shared<bool>(false);
    return [walk, back, from, held, out](int frame) {
        const float left = playthrough::Left(g_HeroineSprite) - g_ScrollX;
        const bool standing = g_VelocityY == 0;
        if (standing && left < from - 4) {
            *out = false, *held = 0;
            return walk(frame);
        }
        if (*out) return back(frame);
        if (standing && left > from + 40 && left < from + 200) return walk(frame);  // down past it
        *held = standing ? *held + 1 : 0;
        if (*held > kHeldInThePocket) *out = true;
        playthrough::Press(vk::kRight), playthrough::Press(vk::kA);
        if (standing && frame % 2 == 0) playthrough::Press(vk::kC);
    };
}
inline Stair CliffAt(int column) {
    return {{{column, column + 1, 9},
             {column + 3, column + 4, 7},
             {column + 6, column + 7, 5},
             {column + 9, column + 10, 3, 36}},
            Stair::kAnywhere,
            true};
}

// Walks right to the stair, fighting what she meets, and climbs it.
inline Act ClimbAtTheEnd(const Stair& s) {
    auto climb = std::make_shared<Climb>(s);
    auto walk = std::make_shared<Act>(WalkOn(vk::kRight));
    const float foot = ScrollAt(static_cast<float>(s.ledges.front().from * 32 - 160));
    return [climb, walk, foot](int frame) {
        if (g_ScrollX > foot) return (*walk)(frame);
        (*climb)(frame);
    };
}

// A door (or a way that opens to Up) at `scroll`: she walks there as on the road, getting round
// what holds her up, and presses Up at it.
inline Act UpAtDoor(float scroll) {
    const Act right = WalkOn(vk::kRight), left = WalkOn(vk::kLeft), up = playthrough::act::UpAt(scroll);
    return [right, left, up, scroll](int frame) {
        constexpr float kNear = 64;
        if (std::fabs(g_ScrollX - scroll) <= kNear) return up(frame);
        (g_ScrollX > scroll ? right : left)(frame);
    };
}

// A way down that opens to Up only at exactly this scroll, on the ground: she walks to it (off the
// step beside it) and presses Up there.
inline Act UpAtExactly(float scroll) {
    const Act to = later_chapters::ToTheScroll(scroll);
    return [to, scroll](int frame) {
        if (g_ScrollX != scroll || g_VelocityY != 0) return to(frame);
        if (frame % 2 == 0) playthrough::Press(vk::kUp);
    };
}

// ---- The shop, by its keys ----
// At the shop door at `door`: Up opens it; the cursor is brought to each row in turn and X pressed
// (one press a purchase, the key let go between) until she carries `count` of its goods or cannot
// pay for more; C leaves.
struct Purchase {
    int row;
    int item;
    std::int32_t count;
};

inline Goal Shop(std::string name, float door, std::vector<Purchase> list) {
    // Done with a row once she carries enough of it, or cannot pay for one more.
    auto enough = [](const Purchase& p) { return g_ItemCount[p.item] >= p.count || g_Money < ShopPrice(p.item); };
    auto bought = [list, enough] {
        for (const Purchase& p : list)
            if (!enough(p)) return false;
        return true;
    };
    auto reached = [bought] {
        return bought() && g_OverlayMode == kOverlayNone && g_FrameNo == kGameRunScene && g_EventActive == 0;
    };
    Act upAt = UpAtDoor(door);
    auto keys = [list, bought, upAt, enough](int frame) {
        if (g_OverlayMode == kOverlayNone) {
            if (!bought() && g_EventActive == 0) upAt(frame);
            return;
        }
        if (g_OverlayMode != kOverlayShop || frame % 2 != 0) return;  // one press, then let go
        for (const Purchase& p : list) {
            if (enough(p)) continue;
            if (g_ShopCursor != p.row) return playthrough::Press(g_ShopCursor < p.row ? vk::kDown : vk::kUp);
            return playthrough::Press(vk::kX);
        }
        playthrough::Press(vk::kC);
    };
    return Goal{std::move(name), reached, keys, true};
}

// A night at the inn whose door is at `door`, till her hit points are full (while she can pay).
inline Goal Inn(std::string name, float door) {
    auto rested = [] {
        return (g_Hp == g_MaxHp || g_Money < g_InnPrice) && OnFieldTick() && g_OverlayMode == kOverlayNone;
    };
    return Careful(G(std::move(name), rested, UpAtDoor(door)));
}

// ---- The stretches ----
constexpr std::uint8_t kRight = vk::kRight, kLeft = vk::kLeft;

// Map 6, 風見の里, the hamlet: its shop and inn (with the places), and its statue, which raises the
// spirit orb to its sixth skill (the shorter wind-up).
constexpr int kMap6StatueSlot = 0, kOrbSkillFromTheStatue = 5;
constexpr int kFood = 1;                                          // おにぎり
constexpr std::int32_t kMedicineStock = 60, kBlueHerbStock = 20;  // what she buys up to at a shop

// ---- The ways between the events ----
// A map reached (or a tower's floor), with medicine on the way when she is hurt.
// A map crossed fighting may take her a while.
constexpr int kCrossingPatience = 30000;
inline Goal To(std::string name, int map, Act act) {
    Goal g = Careful(G(std::move(name), On(map), std::move(act)));
    g.patience = kCrossingPatience;
    return g;
}
// A map reached, the milestone named for it.
inline Goal To(int map, Act act) { return To(places::Name(map), map, std::move(act)); }
inline Goal OnFloor(std::string name, int map, int floor, Act act) {
    return Careful(G(
        std::move(name), [map, floor] { return OnMap(map) && g_TowerFloor == floor; }, std::move(act)));
}

// Down the towers from the beach fort's yard (she comes out on the top floor's stair) to the road below.
// The road below the towers holds the fortress's full set of soldiers once 疾風 has come: she
// runs through with the boost, the less to be struck on the way.
inline std::vector<Goal> DownFromTheFort() {
    const Act left = WalkOn(kLeft), run = RunOn(kLeft);
    return {OnFloor("down a floor of the tower", 102, 3, left), OnFloor("down another", 102, 2, left), To(100, run),
            To(98, run)};
}
// From the road below the towers back through the hamlet and the fortress road
// to the hill road and the edge of the town.
inline std::vector<Goal> BackToTheTown() {
    const Act left = WalkOn(kLeft);
    return {To(6, left),
            Inn("a night in the hamlet", kMap6InnDoor),
            Shop("medicine bought in the hamlet", kMap6ShopDoor, {{2, later_fights::kMedicine, kMedicineStock}}),
            To(4, left),
            To(96, left),
            To(18, left)};
}
// From the edge of the town through the post town and the strange fields to the coast path and the island's road.
inline std::vector<Goal> TheTownToTheIslandsRoad() {
    const Act left = WalkOn(kLeft);
    // The far road's soldiers stand on its steps: she fights her way through them.
    return {To(16, left),
            Inn("a night in the post town", kMap16InnDoor),
            Shop("medicine bought in the post town", kMap16ShopDoor, {{2, later_fights::kMedicine, kMedicineStock}}),
            To(14, left),
            To(94, left),
            To(52, WalkOn(kLeft, true))};
}
// From the edge of the town on over the sea road to the island and its harbour, where the door to the
// mainland's mountain road is.
inline std::vector<Goal> TheTownToTheIsland() {
    return Then(TheTownToTheIslandsRoad(), {To(50, WalkOn(kLeft, true)), To(62, UpAtDoor(kMap50MountainDoor))});
}
// From the edge of the town over the hill road to the fortress road.
inline std::vector<Goal> ToTheFortressRoad() {
    const Act right = WalkOn(kRight);
    return {To(96, right), To(4, right)};
}
constexpr int kFramesPerLevel = 150000;
// 疾風 is beaten at 48, but with the medicine his fight takes there she would come down the towers
// through the road's full set of soldiers with none left: she goes to him at 50.
constexpr int kLevelForTheSwift = 50;
// While she fights for experience the inn heals her: medicine only when the fight goes badly.
constexpr int kGrindingHurtTenths = 3;

// From the fortress road to the hamlet, its shop's medicine and a night at its inn.
inline std::vector<Goal> RestockInTheHamlet() {
    return {To(6, WalkOn(kRight)), Inn("a night in the hamlet", kMap6InnDoor),
            Shop("medicine bought in the hamlet", kMap6ShopDoor, {{2, later_fights::kMedicine, kMedicineStock}})};
}
// Fighting for experience with the driver's grinder, the medicine taken only when a fight goes
// badly; the last goal, when named, under `name`.
inline std::vector<Goal> GrindCarefully(const playthrough::Grind& plan, const playthrough::GrindTarget& target,
                                        std::string name = "") {
    std::vector<Goal> goals = Careful(playthrough::GrindUntil(plan, target), kGrindingHurtTenths);
    if (!name.empty()) goals.back().name = std::move(name);
    return goals;
}

// The soldiers at the hill road's end, just over the fortress road's edge; she sleeps below the
// pass, beyond the fortress road.
inline const playthrough::Grind kHillRoadsEnd = {
    .map = 96, .farScroll = -6700, .outWay = kLeft, .innMap = 6, .innDoor = kMap6InnDoor, .viaMap = 4};

// The hill road's soldiers fought till she stands at `level`, then a night in the hamlet and its
// medicine. From the fortress road to the hamlet.
inline std::vector<Goal> TheHillRoadsSoldiers(int fromLevel, int level) {
    return Then(GrindCarefully(kHillRoadsEnd, {.fromLevel = fromLevel, .level = level, .patience = kFramesPerLevel}),
                RestockInTheHamlet());
}

// From the hamlet to the road below the towers.
inline std::vector<Goal> ToTheTowers() { return {To(98, WalkOn(kRight))}; }
// Up the towers' stairs to the beach fort's yard.
inline std::vector<Goal> UpTheTowers() {
    return {To(100, WalkOn(kRight)),
            To("up the first tower", 102, ClimbAtTheEnd(kFortTowerStair)),
            OnFloor("the tower's next floor", 102, 3, ClimbAtTheEnd(kFortTowerStair)),
            OnFloor("the tower's last floor", 102, 4, ClimbAtTheEnd(kFortTowerStair)),
            Medicine("whole again before the yard", 10),
            To(104, ClimbAtTheEnd(kFortTowerStair))};
}

// From 宗玄's care at the edge of the town up the towers to the beach fort's yard, where the overseer waits.
inline std::vector<Chapter> ToTheFort() {
    // From 宗玄's care on to the fortress road, where she saves.
    std::vector<Goal> bout =
        Then(EventGoals("Ev35_TheBout"), {Medicine("worn down from the bout, she takes medicine")});
    bout = Then(bout, ToTheFortressRoad());
    bout = Then(bout, playthrough::SaveQuitAndLoad(places::Name(4), SaveSpot(kFortressRoadSaveColumn), 0));
    // The fort's overseer asks for more than she has; on her way to the hamlet's inn after
    // the fighting, she saves by the village's way in.
    std::vector<Goal> road = TheHillRoadsSoldiers(TheBoutsStart().gear.level, 45);
    const std::vector<Goal> save = playthrough::SaveQuitAndLoad(places::Name(6), SaveSpot(kHamletSaveColumn), 3);
    road.insert(After(road, places::Name(6)), save.begin(), save.end());
    road.push_back(Shop("food bought in the hamlet", kMap6ShopDoor, {{kFood, kFood, 5}}));
    road = Then(road, ToTheTowers());
    road = Then(road, UpTheTowers());
    return {
        {"the bout and 宗玄", bout},
        {"白砂砦: the overseer and 迅", Then(road, EventGoals("Ev37_TheOverseerAndTheRival"))},
    };
}

// From the strange orb's road over the hills and the watchtower to the checkpoint.
inline std::vector<Goal> UpToTheCheckpoint() {
    const Act right = WalkOn(kRight);
    std::vector<Goal> g = {To(70, UpAtDoor(-2352)), To(72, right), To(76, right),
                           OnFloor("the watchtower", 78, 0, right)};
    for (int floor = 1; floor <= 5; ++floor)
        g.push_back(
            OnFloor("the watchtower's floor " + std::to_string(floor), 78, floor, ClimbAtTheEnd(kWatchtowerStair)));
    g.push_back(To(80, ClimbAtTheEnd(kWatchtowerStair)));
    return g;
}
// From the checkpoint down the watchtower to the tower road.
inline std::vector<Goal> DownTheWatchtower() {
    const Act left = WalkOn(kLeft);
    std::vector<Goal> g = {OnFloor("down into the watchtower", 78, 5, left)};
    for (int floor = 4; floor >= 0; --floor)
        g.push_back(OnFloor("down to the watchtower's floor " + std::to_string(floor), 78, floor, left));
    g.push_back(To(76, left));
    return g;
}
// From the tower road through the castle town (and its shop) back over the hills to
// the island's village.
inline std::vector<Goal> OverTheHillsToTheIsland() {
    const Act left = WalkOn(kLeft);
    return {
        To(72, left), Shop("medicine bought in the castle town", kMap72ShopDoor, {{2, later_fights::kMedicine, 40}}),
        To(70, left), To(66, left),
        To(62, left), To(50, left)};
}
inline std::vector<Goal> DownFromTheCheckpoint() { return Then(DownTheWatchtower(), OverTheHillsToTheIsland()); }
// From the island's village over the island's road and the coast path to the post town.
inline std::vector<Goal> TheIslandToTheTown() {
    const Act right = WalkOn(kRight);
    return {To(52, right),
            To(94, UpAtDoor(-4916)),
            To(14, UpAtDoor(-7254)),
            Careful(G(
                "the strange fields' far end", [] { return OnMap(14) && g_ScrollX <= -7240; }, right)),
            Medicine("whole again for 鬼頭, who waits in the post town", 10),
            To(16, right)};
}

// The shore town's tower: in at its door, up its nineteen floors to the upper hall.
constexpr int kShoreTowerFloors = 18;                          // from the next climb on she comes out in the upper hall
constexpr int kMap108MedicineRow = 0, kMap108BlueHerbRow = 5;  // its goods start at the medicine
// A night at the shore town's inn, and its medicine and blue herbs (a fifth of her hit points each,
// however many she has).
inline std::vector<Goal> RestockInTheShoreTown(std::int32_t medicine = kMedicineStock,
                                               std::int32_t blueHerbs = kBlueHerbStock) {
    return {Inn("a night in the shore town", kMap108InnDoor),
            Shop("medicine bought in the shore town", kMap108ShopDoor,
                 {{kMap108MedicineRow, later_fights::kMedicine, medicine},
                  {kMap108BlueHerbRow, later_fights::kBlueHerb, blueHerbs}})};
}
// The pass's save spot, near its way down to the hill road.
constexpr int kPassSaveColumn = 19;
// A run ends this far short of a save spot: she is down from its last leap when she comes to it.
constexpr float kWellShort = 320;
// A night and the goods of the shore town, and on out of it along the lower road to its save spot (the
// nearest while the castle road is shut) and back to the town's tower.
inline std::vector<Goal> UpTheShoreTower() {
    std::vector<Goal> g = RestockInTheShoreTown();
    g.push_back(To(106, RunOn(kLeft)));
    g.push_back(To("by the lower road's save spot", 106, RunOn(kLeft)));
    g.back().reached = [] { return OnMap(106) && g_ScrollX >= SaveSpot(kPassSaveColumn) - kWellShort; };
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(106), SaveSpot(kPassSaveColumn), 0));
    g.push_back(To("back in the shore town", 108, RunOn(kRight)));
    g.push_back(To(110, UpAtDoor(kMap108TowerDoor)));
    for (int floor = 1; floor <= kShoreTowerFloors; ++floor)
        g.push_back(
            OnFloor("the shore tower's floor " + std::to_string(floor), 110, floor, ClimbAtTheEnd(kShoreTowerStair)));
    g.push_back(Medicine("whole again for 宗玄", 10));
    g.push_back(OnFloor("the tower's upper hall", 110, kShoreTowerFloors + 1, ClimbAtTheEnd(kShoreTowerStair)));
    return g;
}
// From the upper hall: the castle gate opened by the lever there, down the tower's floors, out
// through the shore town's far gate and the outer works to the chained gate.
inline std::vector<Goal> ToTheChainedGate() {
    const Act left = WalkOn(kLeft), right = WalkOn(kRight);
    std::vector<Goal> g = {Careful(G(
                               "the castle gate opened", [] { return playthrough::Flag(kFlagTowerGateOpen); },
                               playthrough::act::TalkTo([]() -> const Sprite& { return g_EventActorQuads[0]; }))),
                           OnFloor("back down from the upper hall", 110, kShoreTowerFloors, left)};
    for (int floor = kShoreTowerFloors - 1; floor >= 0; --floor)
        g.push_back(OnFloor("down to the shore tower's floor " + std::to_string(floor), 110, floor, left));
    g.push_back(To("out of the tower", 108, left));
    g = Then(g, RestockInTheShoreTown());
    g = Then(g, {To(112, right), To(114, right)});
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(114), SaveSpot(kOuterWorksSaveColumn), 2));
    return Then(g, {To(118, UpAtDoor(-2614)),
                    // A walled pocket on the wing's rampart is leapt whole, with the boost.
                    Careful(G(
                        "over the rampart's pocket", [] { return OnMap(118) && g_ScrollX <= kMap118PastThePocket; },
                        BoostedLeapAt(kMap118LeapFrom))),
                    To(122, UpAtDoor(-6932)),
                    Careful(G(
                        "along the approach's rampart", [] { return OnMap(122) && g_ScrollX <= kMap122PastTheRampart; },
                        [run = std::make_shared<StoneRun>(kMap122Rampart)](int frame) { (*run)(frame); })),
                    Medicine("whole again for the chained gate", 10), To(124, ClimbAtTheEnd(kGateClimb))});
}
// From home after the gate: down the watchtower and into the castle town from its far end.
// Coming in at its far end, she hops up onto the ledge of the castle town's save spots and saves
// at their nearest.
inline std::vector<Goal> ToTheCastleTown() {
    std::vector<Goal> g = Then(DownTheWatchtower(), {To("the castle town from its far end", 72, WalkOn(kLeft))});
    g.push_back(G(
        "on the ledge of the castle town's save spots", [] { return chain_ways::StandsOn(kMap72SaveLedge); },
        chain_ways::Climb({kMap72SaveLedge}, false)));
    return Then(g, playthrough::SaveQuitAndLoad(places::Name(72), SaveSpot(kCastleTownSaveColumn), 1));
}
// With 宗玄's sword in hand: over the hills, the mountain road's side door and the forest road to
// the way up to the temple.
inline std::vector<Goal> ToTheTemple() {
    const Act left = WalkOn(kLeft), right = WalkOn(kRight);
    std::vector<Goal> g = {
        playthrough::TakeWeapon(5),
        Inn("a night in the castle town", kMap72InnDoor),
        Shop("medicine and blue herbs bought in the castle town", kMap72ShopDoor,
             {{2, later_fights::kMedicine, kMedicineStock}, {7, later_fights::kBlueHerb, kBlueHerbStock}}),
        To(70, left),
        To(66, left),
        To(62, left)};
    // The mountain road's save spot lies on her way to its side door.
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(62), SaveSpot(kMap62SaveColumn), 0));
    return Then(g, {To(84, UpAtDoor(kMap62SideDoor)), To(86, right), To(88, right), To(90, RunOn(kRight)),
                    To(92, ClimbAtTheEnd(kForestClimb))});
}

// From the temple back down the temple path and the forest road to the marsh, where 千草 waits (its
// ways out are shut until she is beaten).
// The forest road's save spot lies on the ledge at the top of the steps by its far end: she comes
// in below it, goes on past the steps' foot and climbs them back to it.
inline const std::vector<chain_ways::Ledge> kMap88Steps = {{214, 215, 10}, {218, 219, 9}, {222, 242, 8}};
constexpr float kMap88PastTheSteps = 211 * 32;
inline std::vector<Goal> DownFromTheTemple() {
    const Act left = WalkOn(kLeft), run = RunOn(kLeft);
    std::vector<Goal> g = {To("down the temple path", 90, left), To(88, run),
                           To("past the forest road's steps", 88, left),
                           Careful(G(
                               "on the forest road's ledge", [] { return chain_ways::StandsOn(kMap88Steps.back()); },
                               chain_ways::Climb(kMap88Steps, false)))};
    g[2].reached = [] { return OnMap(88) && playthrough::Left(g_HeroineSprite) - g_ScrollX < kMap88PastTheSteps; };
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(88), SaveSpot(kMap88SaveColumn), 2));
    return Then(g, {Medicine("whole again for 千草", 10), To(86, run)});
}
// From the marsh on by the statues' road and the mountain road to the island's village.
inline std::vector<Goal> FromTheMarshToTheIsland() {
    const Act left = WalkOn(kLeft);
    return {Careful(G(
                "on past the marsh", [] { return playthrough::Flag(kFlagMarshSideFightWon); }, left)),
            To(84, left), To(62, left), To(50, left)};
}
// From the marsh round by the island, the post town and the fortress road (medicine and a night in the
// hamlet) up the towers to the beach fort's yard, where 藍 waits.
inline std::vector<Goal> FromTheMarshToTheFort() {
    std::vector<Goal> g = Then(FromTheMarshToTheIsland(), TheIslandToTheTown());
    g = Then(g, {To(18, WalkOn(kRight))});
    g = Then(g, ToTheFortressRoad());
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(4), SaveSpot(kFortressRoadSaveColumn), 2));
    g = Then(g, RestockInTheHamlet());
    return Then(g, Then(ToTheTowers(), UpTheTowers()));
}
// From the yard down the towers and round by the post town and the island's road to the cedar forest, the
// cliffs and the caves, where 蛇骨 waits on the near side of the wall.
inline std::vector<Goal> FromTheFortToTheCave() {
    std::vector<Goal> g = {To("out of the yard", 102, WalkOn(kLeft))};
    g = Then(g, Then(DownFromTheFort(), BackToTheTown()));
    g = Then(g, TheTownToTheIslandsRoad());
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(52), SaveSpot(kIslandsRoadFarSaveColumn), 3));
    const Act right = WalkOn(kRight, true);
    return Then(
        g, {To(54, right), To(56, right), To("up the cliff", 58, ClimbAtTheEnd(CliffAt(159))),
            Medicine("whole again for 蛇骨", 10), To("down into the twins' hall", 60, ClimbAtTheEnd(CliffAt(127)))});
}

// After the beach fort (she comes out on the tower's top floor): from the tower's top down and all the way round to the
// road where 鬼頭 waits; on over the hills to the checkpoint and its fire; back to the post town and 鬼頭's fight
// there; up the towers again to 疾風 in the fort's yard.
inline std::vector<Chapter> FromTheFort() {
    std::vector<Goal> toTheGeneral = Then(DownFromTheFort(), BackToTheTown());
    // In the hamlet, on her way through, she wakes its statue: the orb grows a skill.
    const std::vector<Goal> statue = {
        Careful(G(
            "the hamlet's statue woken", [] { return playthrough::Flag(kFlagMap6Statue); },
            playthrough::act::TalkTo([]() -> const Sprite& { return g_EventActorQuads[kMap6StatueSlot]; }))),
        playthrough::SwitchOrbSkillOn(kOrbSkillFromTheStatue)};
    toTheGeneral.insert(After(toTheGeneral, places::Name(6)), statue.begin(), statue.end());
    toTheGeneral = Then(toTheGeneral, TheTownToTheIsland());
    const std::vector<Goal> save = playthrough::SaveQuitAndLoad(places::Name(14), SaveSpot(233), 1);
    toTheGeneral.insert(After(toTheGeneral, places::Name(14)), save.begin(), save.end());
    toTheGeneral.push_back(To(66, UpAtDoor(kMap62ShrineDoor)));
    std::vector<Goal> home = UpToTheCheckpoint();
    home = Then(home, playthrough::SaveQuitAndLoad(places::Name(80), SaveSpot(kCheckpointSaveColumn), 2));
    std::vector<Goal> toTheTown = Then(DownFromTheCheckpoint(), TheIslandToTheTown());
    const std::vector<Goal> northSave = playthrough::SaveQuitAndLoad(places::Name(62), SaveSpot(kMap62SaveColumn), 3);
    toTheTown.insert(After(toTheTown, places::Name(62)), northSave.begin(), northSave.end());
    // Out of the post town she goes back in for its shop, and for the strange fields' soldiers: 疾風 asks
    // for more than she has.
    std::vector<Goal> toTheSwift = {
        To("back in the post town", 16, WalkOn(kLeft)),
        Shop("medicine bought in the post town", kMap16ShopDoor, {{2, later_fights::kMedicine, 40}}),
    };
    toTheSwift = Then(toTheSwift, {To(18, WalkOn(kRight))});
    toTheSwift = Then(toTheSwift, ToTheFortressRoad());
    toTheSwift = Then(toTheSwift, playthrough::SaveQuitAndLoad(places::Name(4), SaveSpot(kFortressRoadSaveColumn), 3));
    toTheSwift = Then(toTheSwift, TheHillRoadsSoldiers(45, kLevelForTheSwift));
    toTheSwift = Then(toTheSwift, Then(ToTheTowers(), UpTheTowers()));
    return {
        {"to 鬼頭 on the road", Then(toTheGeneral, EventGoals("Ev38_TheGeneralOnTheRoad"))},
        {"home, and her slash", Then(home, EventGoals("Ev39_HerSlashAtHome"))},
        {"鬼頭 in 鳴瀬", Then(toTheTown, EventGoals("Ev40_TheGeneralInThePostTown"))},
        {"疾風 at 白砂砦", Then(toTheSwift, EventGoals("Ev41_TheSwiftSwordsman"))},
    };
}

// After 疾風 (she comes out on the tower's top floor again): home to 宗玄 and the companion, and
// on to the shore town and up its tower to 宗玄's fight.
inline std::vector<Chapter> BeyondTheSwift() {
    // From 疾風's yard the long way home again, where 宗玄 waits, and the companion beyond.
    std::vector<Goal> toTheSwordsman = Then(DownFromTheFort(), BackToTheTown());
    toTheSwordsman = Then(toTheSwordsman, TheTownToTheIsland());
    toTheSwordsman.push_back(To(66, UpAtDoor(kMap62ShrineDoor)));
    toTheSwordsman = Then(toTheSwordsman, UpToTheCheckpoint());
    toTheSwordsman =
        Then(toTheSwordsman, playthrough::SaveQuitAndLoad(places::Name(80), SaveSpot(kCheckpointSaveColumn), 0));
    // With the companion, out of the checkpoint (a save on her way) and down its tower.
    std::vector<Goal> onTheWayOut =
        Then(playthrough::SaveQuitAndLoad(places::Name(80), SaveSpot(kCheckpointSaveColumn), 1), DownTheWatchtower());
    // Over the hills and the island back to the post town, to the fortress road, where she fights for
    // 宗玄's level, and by the hill road's hidden way down to the lower road and the shore town.
    std::vector<Goal> toTheShoreTown = Then(OverTheHillsToTheIsland(), TheIslandToTheTown());
    toTheShoreTown = Then(toTheShoreTown, {To(18, WalkOn(kRight))});
    toTheShoreTown = Then(toTheShoreTown, ToTheFortressRoad());
    toTheShoreTown =
        Then(toTheShoreTown, playthrough::SaveQuitAndLoad(places::Name(4), SaveSpot(kFortressRoadSaveColumn), 1));
    toTheShoreTown =
        Then(toTheShoreTown, TheHillRoadsSoldiers(kLevelForTheSwift, 65));  // for 宗玄 (55) and 与市 (65) beyond
    toTheShoreTown = Then(toTheShoreTown, {To("back on the fortress road", 4, WalkOn(kLeft)), To(96, WalkOn(kLeft)),
                                           To(106, UpAtExactly(kMap96HiddenWay)), To(108, WalkOn(kRight))});
    return {
        {"宗玄 and the companions", Then(toTheSwordsman, EventGoals("Ev42_TheSwordsmanAndTheCompanions"))},
        {"on the way out", Then(onTheWayOut, EventGoals("Ev44_OnTheWayOut"))},
        {"宗玄 in the shore town", Then(toTheShoreTown, EventGoals("Ev45_TheSwordsmanInTheTown"))},
        {"宗玄 at the tower's top", Then(UpTheShoreTower(), EventGoals("Ev46_TheSwordsmansFight"))},
    };
}

// After 宗玄's fight at the shore tower's top: the outer works to the chained gate, home,
// 宗玄's sword and the temple.
inline std::vector<Chapter> BeyondTheShoreTower() {
    return {
        {"与市 at the chained gate", Then(ToTheChainedGate(), EventGoals("Ev47_TheSellswordAtTheGate"))},
        {"宗玄's sword", Then(ToTheCastleTown(), EventGoals("Ev49_TheSwordsmansSword"))},
        {"千草 at the temple", Then(ToTheTemple(), EventGoals("Ev50_TheTemple"))},
    };
}

// After the temple: the three side fights, 千草 at the marsh on the way back, 藍 at the beach fort and 蛇骨 in
// the caves, the last of them raising the spirit orb.
inline std::vector<Chapter> TheSideFights() {
    return {
        {"千草 at the marsh", Then(DownFromTheTemple(), EventGoals("Ev53_SideFightAtTheMarsh", "千草 beaten"))},
        {"藍 in the yard", Then(FromTheMarshToTheFort(), EventGoals("Ev51_SideFightInTheYard"))},
        {"蛇骨 in the cave", Then(FromTheFortToTheCave(), EventGoals("Ev52_SideFightInTheCave"))},
    };
}

}  // namespace late_chain

#include "late_chain_end.h"
#include "late_chain_last.h"

namespace late_chain {

// The whole row, from the bout at the edge of the town to the carry-over's new game (its prepared start is the
// caller's).
inline std::vector<Chapter> LaterChain() {
    return Then(Then(Then(Then(Then(Then(ToTheFort(), FromTheFort()), BeyondTheSwift()), BeyondTheShoreTower()),
                          TheSideFights()),
                     TheLastStretch()),
                TheLastChapters());
}

}  // namespace late_chain
