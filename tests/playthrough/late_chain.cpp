// The ways and stretches of the later chapters' row (late_chain.h): how she gets from one event
// to the next, and the chapters they make.
#include "late_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace late_chain {

namespace {

// What heals her, the most first: the blue herb, the plain medicine, then what food and herbs she
// was given on the way.
constexpr int kHealingItems[] = {later_fights::kBlueHerb, later_fights::kMedicine, later_fights::kRiceBall,
                                 later_fights::kHerb};

// The stairs at the right ends of the towers up to the beach fort (maps 100 and 102), of the watchtower up to
// the checkpoint (78) and of the temple path up from the forest road (90); at the left part of the tower by
// the shore town (110).
const Stair kFortTowerStair = {{{224, 226, 9}, {228, 230, 7}, {232, 234, 5}, {236, 241, 3}}, -7300};
const Stair kWatchtowerStair = {{{229, 231, 9}, {233, 235, 7}, {237, 240, 5}, {233, 235, 3}}};
const Stair kForestClimb = {{{225, 227, 9}, {229, 231, 7}, {233, 235, 5}, {229, 231, 3}}};
const Stair kShoreTowerStair = {{{70, 72, 9}, {74, 76, 7}, {78, 80, 5}, {81, 84, 3}}};

// The save spots of the roads between (the mountain road's, the island's road's near one and the
// forest road's stand with the places): the castle town's on the ledge by its far end (she hops up
// from that side), the island's road's far one short of the cedar forest.
const chain_ways::Ledge kMap72SaveLedge{191, 207, 9, 1};
constexpr int kCastleTownSaveColumn = 206, kIslandsRoadFarSaveColumn = 224;
// The checkpoint's; the fortress road's, past its middle; the hamlet's, by its way in from that road.
constexpr int kCheckpointSaveColumn = 72, kFortressRoadSaveColumn = 167, kHamletSaveColumn = 20;

// A boosted leap: the frames she may stand knocked down in what she leapt before she climbs back out.
constexpr int kHeldInThePocket = 90;
constexpr float kLeapWindow = 12, kRunUpEnds = 64;  // past `from`: where she leaps, where the ground ends

// Map 6, 風見の里, the hamlet: its shop and inn (with the places), and its statue, which raises the
// spirit orb to its sixth skill (the shorter wind-up).
constexpr int kMap6StatueSlot = 0, kOrbSkillFromTheStatue = 5;
constexpr int kFood = 1;  // おにぎり

constexpr int kFramesPerLevel = 150000;
// 疾風 is beaten at 48, but with the medicine his fight takes there she would come down the towers
// through the road's full set of soldiers with none left: she goes to him at 50.
constexpr int kLevelForTheSwift = 50;
// While she fights for experience the inn heals her: medicine only when the fight goes badly.
constexpr int kGrindingHurtTenths = 3;

// The shore town's tower: in at its door, up its nineteen floors to the upper hall.
constexpr int kShoreTowerFloors = 18;                          // from the next climb on she comes out in the upper hall
constexpr int kMap108MedicineRow = 0, kMap108BlueHerbRow = 5;  // its goods start at the medicine

// The forest road's save spot lies on the ledge at the top of the steps by its far end: she comes
// in below it, goes on past the steps' foot and climbs them back to it.
const std::vector<chain_ways::Ledge> kMap88Steps = {{214, 215, 10}, {218, 219, 9}, {222, 242, 8}};
constexpr float kMap88PastTheSteps = 211 * 32;

}  // namespace

void Climb::operator()(int frame) {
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
        else if (frame % 2 == 0) {
            Press(vk::kC);
            Press(rightward ? vk::kRight : vk::kLeft);
        }
        return;
    }
    Press(vk::kC);
    const bool steer = rightward ? left < ledgeLeft + 8 : right > ledgeRight - 8;
    if (steer) Press(rightward ? vk::kRight : vk::kLeft);
    if (steer && s_.boost) Press(vk::kA);
}

void StoneRun::operator()(int frame) {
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
        if (frame % 2 == 0) {
            playthrough::Press(vk::kC);
            playthrough::Press(vk::kA);
            playthrough::Press(vk::kRight);
        }
        return;
    }
    playthrough::Press(vk::kC);
    if (left + 16 < middle) {
        playthrough::Press(vk::kRight);
        playthrough::Press(vk::kA);
    }
}

int StoneRun::StoneUnder(float left, float top) const {
    for (int i = static_cast<int>(stones_.size()) - 1; i >= 0; --i) {
        const Ledge& l = stones_[i];
        if (top == (l.row - 1) * 32.0f && left > l.from * 32.0f - 32 && left < (l.to + 1) * 32.0f) return i;
    }
    return -1;
}

Goal G(std::string name, std::function<bool()> reached, Act act) {
    return Goal{std::move(name), std::move(reached), std::move(act)};
}

std::vector<Goal>::iterator After(std::vector<Goal>& goals, const std::string& name) {
    auto at = std::find_if(goals.begin(), goals.end(), [&name](const Goal& g) { return g.name == name; });
    return at == goals.end() ? at : at + 1;
}

std::vector<Goal> EventGoals(const std::string& id, const std::string& upTo) {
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

later_chapters::Start StartOf(const std::string& id) {
    for (const later_chapters::LaterChapter& c : later_chapters::LaterChapters())
        if (c.id == id) return c.start;
    return {};
}

later_chapters::Start TheBoutsStart() {
    later_chapters::Start s = StartOf("Ev35_TheBout");
    s.gear.orbLevel = StartOf("Ev37_TheOverseerAndTheRival").gear.orbLevel;
    return s;
}

bool OnMap(int m) { return playthrough::OnMap(m); }

std::function<bool()> On(int m) {
    return [m] { return OnMap(m); };
}

Act RunOn(std::uint8_t way) {
    const Act walk = WalkOn(way);
    return [walk](int frame) {
        walk(frame);
        playthrough::Press(vk::kA);
    };
}

Act RunThenWalk(std::uint8_t way, float walkFrom) {
    const Act run = RunOn(way), walk = WalkOn(way);
    const bool right = way == vk::kRight;
    return [run, walk, walkFrom, right](int frame) {
        ((right ? g_ScrollX < walkFrom : g_ScrollX > walkFrom) ? walk : run)(frame);
    };
}

namespace {

int BestHealingItem() {
    for (int item : kHealingItems)
        if (g_ItemCount[item] > 0) return item;
    return -1;
}

bool CarriesMedicine() { return BestHealingItem() >= 0; }

bool InPauseMenu() { return g_FrameNo == kGameRunScene && g_GameFrameNo == kPauseMenuRunState; }

bool OnFieldTick() {
    return g_FrameNo == kGameRunScene && g_GameFrameNo % 2 == 1 && g_GameFrameNo > kPauseMenuRunState;
}

// The keys of taking medicine until her hit points stand at `tenths` of the full: the pause menu
// opened, the item page, the best she has of what heals, and the menu closed.
// False when there is nothing to do.
bool HealKeys(int frame, int tenths) {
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

}  // namespace

Goal Medicine(std::string name, int tenths) {
    auto reached = [tenths] { return OnFieldTick() && (g_Hp * 10 >= g_MaxHp * tenths || !CarriesMedicine()); };
    return Goal{std::move(name), reached, [tenths](int frame) { HealKeys(frame, tenths); }, true};
}

Goal Careful(Goal g, int hurtTenths) {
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

std::vector<Goal> Careful(std::vector<Goal> goals, int hurtTenths) {
    for (Goal& g : goals) g = Careful(std::move(g), hurtTenths);
    return goals;
}

Act BoostedLeapAt(float from) {
    const Act walk = WalkOn(vk::kRight), back = WalkOn(vk::kLeft);
    auto held = std::make_shared<int>(0);
    auto out = std::make_shared<bool>(false);
    auto floor = std::make_shared<float>(0.0f);  // her top on the run-up's ground
    return [walk, back, from, held, out, floor](int frame) {
        const float left = playthrough::Left(g_HeroineSprite) - g_ScrollX;
        const bool standing = g_VelocityY == 0;
        const float top = playthrough::Top(g_HeroineSprite);
        if (standing && left < from - 4) {
            *floor = top;
            *out = false;
            *held = 0;
            return walk(frame);
        }
        if (*out) return back(frame);
        if (standing && left > from + 40 && left < from + 200) return walk(frame);  // down past it
        if (standing && top == *floor && *held == 0 && left > from + kLeapWindow && left < from + kRunUpEnds) {
            *out = true;  // come down past the leap's place from a hop of her own: back for the run-up
            return back(frame);
        }
        *held = standing ? *held + 1 : 0;
        if (*held > kHeldInThePocket) *out = true;
        playthrough::Press(vk::kRight);
        playthrough::Press(vk::kA);
        if (standing && frame % 2 == 0) playthrough::Press(vk::kC);
    };
}

namespace {

// The island's cliffs (maps 56 and 58): two-tile ledges three columns apart from `column`, the last
// jumped at from the very edge of the one below, and straight up through the gap above it.
Stair CliffAt(int column) {
    return {{{column, column + 1, 9},
             {column + 3, column + 4, 7},
             {column + 6, column + 7, 5},
             {column + 9, column + 10, 3, 36}},
            Stair::kAnywhere,
            true};
}

}  // namespace

Act ClimbAtTheEnd(const Stair& s) {
    auto climb = std::make_shared<Climb>(s);
    auto walk = std::make_shared<Act>(WalkOn(vk::kRight));
    const float foot = ScrollAt(static_cast<float>(s.ledges.front().from * 32 - 160));
    return [climb, walk, foot](int frame) {
        if (g_ScrollX > foot) return (*walk)(frame);
        (*climb)(frame);
    };
}

Act UpAtDoor(float scroll) {
    const Act right = WalkOn(vk::kRight), left = WalkOn(vk::kLeft), up = playthrough::act::UpAt(scroll);
    return [right, left, up, scroll](int frame) {
        constexpr float kNear = 64;
        if (std::fabs(g_ScrollX - scroll) <= kNear) return up(frame);
        (g_ScrollX > scroll ? right : left)(frame);
    };
}

Act UpAtExactly(float scroll) {
    // From afar she walks on as everywhere, over what stands in her way; the last steps are exact.
    constexpr float kLastSteps = 64;
    const Act to = later_chapters::ToTheScroll(scroll), left = WalkOn(vk::kLeft), right = WalkOn(vk::kRight);
    return [to, left, right, scroll](int frame) {
        if (std::fabs(g_ScrollX - scroll) > kLastSteps) return (g_ScrollX > scroll ? right : left)(frame);
        if (g_ScrollX != scroll || g_VelocityY != 0) return to(frame);
        if (frame % 2 == 0) playthrough::Press(vk::kUp);
    };
}

Goal Shop(std::string name, float door, std::vector<Purchase> list) {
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

Goal Inn(std::string name, float door) {
    auto rested = [] {
        return (g_Hp == g_MaxHp || g_Money < g_InnPrice) && OnFieldTick() && g_OverlayMode == kOverlayNone;
    };
    return Careful(G(std::move(name), rested, UpAtDoor(door)));
}

Goal To(std::string name, int map, Act act) {
    Goal g = Careful(G(std::move(name), On(map), std::move(act)));
    g.patience = kCrossingPatience;
    return g;
}

Goal To(int map, Act act) { return To(places::Name(map), map, std::move(act)); }

namespace {

// A tower's floor reached, as a map is.
Goal OnFloor(std::string name, int map, int floor, Act act) {
    return Careful(G(
        std::move(name), [map, floor] { return OnMap(map) && g_TowerFloor == floor; }, std::move(act)));
}

// Down the towers from the beach fort's yard (she comes out on the top floor's stair) to the road below.
// The road below the towers holds the fortress's full set of soldiers once 疾風 has come: she
// runs through with the boost, the less to be struck on the way.
std::vector<Goal> DownFromTheFort() {
    const Act left = WalkOn(kLeft), run = RunOn(kLeft);
    return {OnFloor("down a floor of the tower", 102, 3, left), OnFloor("down another", 102, 2, left), To(100, run),
            To(98, run)};
}

// From the road below the towers back through the hamlet and the fortress road
// to the hill road and the edge of the town.
std::vector<Goal> BackToTheTown() {
    const Act left = WalkOn(kLeft);
    return {To(6, left),
            Inn("a night in the hamlet", kMap6InnDoor),
            Shop("medicine bought in the hamlet", kMap6ShopDoor, {{2, later_fights::kMedicine, kMedicineStock}}),
            To(4, left),
            To(96, left),
            To(18, left)};
}

// From the edge of the town through the post town and the strange fields to the coast path and the island's road.
std::vector<Goal> TheTownToTheIslandsRoad() {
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
std::vector<Goal> TheTownToTheIsland() {
    return Then(TheTownToTheIslandsRoad(), {To(50, WalkOn(kLeft, true)), To(62, UpAtDoor(kMap50MountainDoor))});
}

}  // namespace

std::vector<Goal> ToTheFortressRoad() {
    const Act right = WalkOn(kRight);
    return {To(96, right), To(4, right)};
}

std::vector<Goal> RestockInTheHamlet() {
    return {To(6, WalkOn(kRight)), Inn("a night in the hamlet", kMap6InnDoor),
            Shop("medicine bought in the hamlet", kMap6ShopDoor, {{2, later_fights::kMedicine, kMedicineStock}})};
}

std::vector<Goal> GrindCarefully(const playthrough::Grind& plan, const playthrough::GrindTarget& target,
                                 std::string name) {
    std::vector<Goal> goals = Careful(playthrough::GrindUntil(plan, target), kGrindingHurtTenths);
    if (!name.empty()) goals.back().name = std::move(name);
    return goals;
}

namespace {

// The hill road's soldiers fought till she stands at `level`, then a night in the hamlet and its
// medicine. From the fortress road to the hamlet.
std::vector<Goal> TheHillRoadsSoldiers(int fromLevel, int level) {
    return Then(GrindCarefully(kHillRoadsEnd, {.fromLevel = fromLevel, .level = level, .patience = kFramesPerLevel}),
                RestockInTheHamlet());
}

// From the hamlet to the road below the towers.
std::vector<Goal> ToTheTowers() { return {To(98, WalkOn(kRight))}; }

// Up the towers' stairs to the beach fort's yard.
std::vector<Goal> UpTheTowers() {
    return {To(100, WalkOn(kRight)),
            To("up the first tower", 102, ClimbAtTheEnd(kFortTowerStair)),
            OnFloor("the tower's next floor", 102, 3, ClimbAtTheEnd(kFortTowerStair)),
            OnFloor("the tower's last floor", 102, 4, ClimbAtTheEnd(kFortTowerStair)),
            Medicine("whole again before the yard", 10),
            To(104, ClimbAtTheEnd(kFortTowerStair))};
}

// From 宗玄's care at the edge of the town up the towers to the beach fort's yard, where the overseer waits.
std::vector<Chapter> ToTheFort() {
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
std::vector<Goal> UpToTheCheckpoint() {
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
std::vector<Goal> DownTheWatchtower() {
    const Act left = WalkOn(kLeft);
    std::vector<Goal> g = {OnFloor("down into the watchtower", 78, 5, left)};
    for (int floor = 4; floor >= 0; --floor)
        g.push_back(OnFloor("down to the watchtower's floor " + std::to_string(floor), 78, floor, left));
    g.push_back(To(76, left));
    return g;
}

// From the tower road through the castle town (and its shop) back over the hills to
// the island's village.
std::vector<Goal> OverTheHillsToTheIsland() {
    const Act left = WalkOn(kLeft);
    return {
        To(72, left), Shop("medicine bought in the castle town", kMap72ShopDoor, {{2, later_fights::kMedicine, 40}}),
        To(70, left), To(66, left),
        To(62, left), To(50, left)};
}

std::vector<Goal> DownFromTheCheckpoint() { return Then(DownTheWatchtower(), OverTheHillsToTheIsland()); }

// From the island's village over the island's road and the coast path to the post town.
std::vector<Goal> TheIslandToTheTown() {
    const Act right = WalkOn(kRight);
    return {To(52, right),
            To(94, UpAtDoor(-4916)),
            To(14, UpAtDoor(-7254)),
            Careful(G(
                "the strange fields' far end", [] { return OnMap(14) && g_ScrollX <= -7240; }, right)),
            Medicine("whole again for 鬼頭, who waits in the post town", 10),
            To(16, right)};
}

}  // namespace

std::vector<Goal> RestockInTheShoreTown(std::int32_t medicine, std::int32_t blueHerbs) {
    return {Inn("a night in the shore town", kMap108InnDoor),
            Shop("medicine bought in the shore town", kMap108ShopDoor,
                 {{kMap108MedicineRow, later_fights::kMedicine, medicine},
                  {kMap108BlueHerbRow, later_fights::kBlueHerb, blueHerbs}})};
}

namespace {

// A night and the goods of the shore town, and on out of it along the lower road to its save spot (the
// nearest while the castle road is shut) and back to the town's tower.
std::vector<Goal> UpTheShoreTower() {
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
std::vector<Goal> ToTheChainedGate() {
    const Act left = WalkOn(vk::kLeft), right = WalkOn(vk::kRight);
    std::vector<Goal> g = {Careful(G(
                               "the castle gate opened", [] { return Flag(kFlagTowerGateOpen); },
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
std::vector<Goal> ToTheCastleTown() {
    std::vector<Goal> g = Then(DownTheWatchtower(), {To("the castle town from its far end", 72, WalkOn(kLeft))});
    g.push_back(G(
        "on the ledge of the castle town's save spots", [] { return chain_ways::StandsOn(kMap72SaveLedge); },
        chain_ways::Climb({kMap72SaveLedge}, false)));
    return Then(g, playthrough::SaveQuitAndLoad(places::Name(72), SaveSpot(kCastleTownSaveColumn), 1));
}

// With 宗玄's sword in hand: over the hills, the mountain road's side door and the forest road to
// the way up to the temple.
std::vector<Goal> ToTheTemple() {
    const Act left = WalkOn(vk::kLeft), right = WalkOn(vk::kRight);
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
std::vector<Goal> DownFromTheTemple() {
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
std::vector<Goal> FromTheMarshToTheIsland() {
    const Act left = WalkOn(kLeft);
    return {Careful(G(
                "on past the marsh", [] { return Flag(kFlagMarshSideFightWon); }, left)),
            To(84, left), To(62, left), To(50, left)};
}

// From the marsh round by the island, the post town and the fortress road (medicine and a night in the
// hamlet) up the towers to the beach fort's yard, where 藍 waits.
std::vector<Goal> FromTheMarshToTheFort() {
    std::vector<Goal> g = Then(FromTheMarshToTheIsland(), TheIslandToTheTown());
    g = Then(g, {To(18, WalkOn(kRight))});
    g = Then(g, ToTheFortressRoad());
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(4), SaveSpot(kFortressRoadSaveColumn), 2));
    g = Then(g, RestockInTheHamlet());
    return Then(g, Then(ToTheTowers(), UpTheTowers()));
}

// From the yard down the towers and round by the post town and the island's road to the cedar forest, the
// cliffs and the caves, where 蛇骨 waits on the near side of the wall.
std::vector<Goal> FromTheFortToTheCave() {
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
std::vector<Chapter> FromTheFort() {
    std::vector<Goal> toTheGeneral = Then(DownFromTheFort(), BackToTheTown());
    // In the hamlet, on her way through, she wakes its statue: the orb grows a skill.
    const std::vector<Goal> statue = {
        Careful(G(
            "the hamlet's statue woken", [] { return Flag(kFlagMap6Statue); },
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
std::vector<Chapter> BeyondTheSwift() {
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
std::vector<Chapter> BeyondTheShoreTower() {
    return {
        {"与市 at the chained gate", Then(ToTheChainedGate(), EventGoals("Ev47_TheSellswordAtTheGate"))},
        {"宗玄's sword", Then(ToTheCastleTown(), EventGoals("Ev49_TheSwordsmansSword"))},
        {"千草 at the temple", Then(ToTheTemple(), EventGoals("Ev50_TheTemple"))},
    };
}

// After the temple: the three side fights, 千草 at the marsh on the way back, 藍 at the beach fort and 蛇骨 in
// the caves, the last of them raising the spirit orb.
std::vector<Chapter> TheSideFights() {
    return {
        {"千草 at the marsh", Then(DownFromTheTemple(), EventGoals("Ev53_SideFightAtTheMarsh", "千草 beaten"))},
        {"藍 in the yard", Then(FromTheMarshToTheFort(), EventGoals("Ev51_SideFightInTheYard"))},
        {"蛇骨 in the cave", Then(FromTheFortToTheCave(), EventGoals("Ev52_SideFightInTheCave"))},
    };
}

}  // namespace

std::vector<Chapter> LaterChain() {
    return Then(Then(Then(Then(Then(Then(ToTheFort(), FromTheFort()), BeyondTheSwift()), BeyondTheShoreTower()),
                          TheSideFights()),
                     TheLastStretch()),
                TheLastChapters());
}

}  // namespace late_chain
