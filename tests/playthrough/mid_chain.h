// The middle of the story played in a row, each chapter going on from where the one before left
// her: from the island after 藍's fight up the mountain road to the companions, the castle town
// and the ambush, the watchtower and the checkpoint's keeper, up the cliff to 鯨波 in the cove; back down and
// round by the statues' road past the rival to a save below the temple; there the way where 小夜 is
// lost, to the story's closing notice, then from that save the way where she is saved, the marsh
// and the temple's blast; the heroine's return on the forest road, the lord carried home, the
// watch at the checkpoint, and the long way back to the bout at the edge of the post town. The ways
// between the events are walked, climbed, slept and bought as a player does them; the events
// themselves are the middle chapters' own goals (mid_chapters_routes.h).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "mid_chapters_routes.h"
#include "places.h"
#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "support/chain_ways.h"
#include "support/playthrough_driver.h"

namespace mid_chain {

using namespace places;

using chain_ways::Ledge;
using playthrough::Goal;
using playthrough::OnMap;

// The goals of one of the middle chapters, by its id.
inline std::vector<Goal> EventGoals(const std::string& id) {
    for (const later_chapters::LaterChapter& c : mid_chapters::MidChapters())
        if (c.id == id) return c.route.goals;
    throw std::invalid_argument("no middle chapter " + id);
}

inline Goal G(std::string name, std::function<bool()> reached, playthrough::Act act = nullptr) {
    return Goal{std::move(name), std::move(reached), std::move(act)};
}

// A map reached, the milestone named for it.
inline Goal To(int map, playthrough::Act act = nullptr) {
    return G(
        Name(map), [map] { return OnMap(map); }, std::move(act));
}

inline std::vector<Goal> Then(std::vector<Goal> a, const std::vector<Goal>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Where things are on the way ----
constexpr int kMap72SaveColumn = 200;
// The medicine she buys in the castle town for 岩鉄 and 鯨波 at the gate and in the cove.
constexpr int kMedicineForTheGate = 30;
const Ledge kMap62SwordLedge{23, 24, 9, -1};
const Ledge kMap66OrbLedge{62, 63, 9, +1};  // the rock over its left side leaves no room to jump there
const Ledge kMap72SaveLedge{191, 207, 9, -1};
const Ledge kMap72SaveLedgeFromTheRoad{191, 207, 9, +1};  // come back into the town from the tower road
constexpr int kMap62Sword = 0, kMap66Orb = 2, kMap72Statue = 0, kMap84LowStatue = 0,
              kMap84HighStatue = 1;  // prop quads
// Up the ledges at the castle town's gate to the statue on the highest, and up the steps over the
// statues' road's end to the statue there.
inline const std::vector<Ledge> kMap72StatueWay = {{19, 20, 9}, {22, 23, 7}, {24, 25, 5}, {16, 21, 4}};
inline const std::vector<Ledge> kMap84HighStatueWay = {{200, 201, 10}, {203, 205, 8}, {207, 209, 6}, {210, 215, 4},
                                                       {207, 208, 2},  {203, 204, 2}, {198, 200, 2}};
// The watchtower's floors rise to the right: four ledges at the far end and out through the top.
inline const std::vector<Ledge> kTowerLedges = {{228, 230, 9}, {232, 234, 7}, {236, 239, 5}, {232, 234, 3}};
// Behind the checkpoint's gate the cliff up to the cove.
inline const std::vector<Ledge> kGateCliff = {{22, 24, 9}, {26, 28, 7}, {22, 24, 5}, {26, 28, 3}};
constexpr int kTowerTop = 5;

inline const Sprite& Prop(int quad) { return g_EventActorQuads[quad]; }
// Her box's left edge in the world.
inline float HerWorldX() { return playthrough::Left(g_HeroineSprite) - g_ScrollX; }

// A walk that takes over every frame, with medicine from the pause menu when she is hurt.
inline Goal Way(std::string name, std::function<bool()> reached, playthrough::Act act) {
    Goal g = G(std::move(name), std::move(reached), chain_ways::Healing(std::move(act)));
    g.takesOver = true;
    return g;
}
// A walk to a map, the milestone named for it.
inline Goal WayTo(int map, playthrough::Act act) {
    return Way(
        Name(map), [map] { return OnMap(map); }, std::move(act));
}

// Along the ledges up to the one a thing lies on, and Up at it.
inline std::vector<Goal> TakeFromLedge(std::string what, std::vector<Ledge> way, int quad,
                                       std::function<bool()> taken) {
    const Ledge last = way.back();
    return {
        Way(
            "onto the ledge of " + what, [last] { return chain_ways::StandsOn(last); }, chain_ways::Climb(way, false)),
        G(std::move(what), std::move(taken),
          playthrough::act::TalkTo([quad]() -> const Sprite& { return Prop(quad); }))};
}

// A thing of the spirits (a statue, the strange orb), woken with Up: the orb's next skill,
// switched on in the pause menu.
inline std::vector<Goal> WakeSpirit(std::string what, std::vector<Ledge> way, int quad, int skill) {
    const auto woken = [skill] { return g_SpiritOrbLevel > skill; };
    std::vector<Goal> g;
    if (way.empty())
        g.push_back(G(what, woken, playthrough::act::TalkTo([quad]() -> const Sprite& { return Prop(quad); })));
    else
        g = TakeFromLedge(what, std::move(way), quad, woken);
    g.push_back(playthrough::SwitchOrbSkillOn(skill));
    return g;
}

// Map after map the one way, each a goal named for where she comes.
struct Stage {
    std::string name;
    int map;
};
inline std::vector<Goal> Along(std::uint8_t way, std::initializer_list<Stage> stages) {
    std::vector<Goal> g;
    for (const Stage& s : stages)
        g.push_back(Way(
            s.name, [map = s.map] { return OnMap(map); }, playthrough::act::Walk(way)));
    return g;
}

inline playthrough::Act Right(bool fight = false) { return playthrough::act::Walk(vk::kRight, fight); }
inline playthrough::Act Left(bool fight = false) { return playthrough::act::Walk(vk::kLeft, fight); }

// From 藍's fight on the island up the mountain road: the sword in the shrine, the companions at
// the strange orb's road, the strange orb, and through the cave door.
inline std::vector<Goal> TheMountainRoad() {
    std::vector<Goal> g = {
        To(62, playthrough::act::UpAt(kMap50MountainDoor)),
    };
    g = Then(g, TakeFromLedge("the shrine's sword", {kMap62SwordLedge}, kMap62Sword,
                              [] { return g_WeaponOwned[kWeaponGuardless] == 1; }));
    g.push_back(playthrough::TakeWeapon(3));
    g = Then(g, playthrough::SaveQuitAndLoad(Name(62), SaveSpot(kMap62SaveColumn), 0));
    g.push_back(To(66, playthrough::act::UpAt(kMap62ShrineDoor)));
    g = Then(g, EventGoals("Ev23_ThePass"));
    g = Then(g, WakeSpirit("the strange orb", {kMap66OrbLedge}, kMap66Orb, 1));
    g.push_back(G(
        "through the cave door", [] { return OnMap(70); }, playthrough::act::UpAt(kMap66CaveDoor)));
    return g;
}

// The road to the castle town, its shop, the sixth house's room and the ambush, and on to the watchtower.
inline std::vector<Goal> TheCastleTown() {
    std::vector<Goal> g = {
        To(72, Right()),
    };
    g = Then(g, WakeSpirit("the statue on the town's ledges", kMap72StatueWay, kMap72Statue, 2));
    g = Then(g, chain_ways::Shop(Name(72), kMap72ShopDoor, {{2, 2, kMedicineForTheGate}, {1, 1, 2}}));
    g.push_back(To(74, playthrough::act::UpAt(kMap72AmbushHouse)));
    g = Then(g, EventGoals("Ev24_TheAmbush"));
    g.push_back(G(
        "back in the castle town", [] { return OnMap(72); }, Left()));
    g.push_back(G(
        "on the ledge of the town's save spots", [] { return chain_ways::StandsOn(kMap72SaveLedge); },
        chain_ways::Climb({kMap72SaveLedge}, false)));
    g = Then(g, playthrough::SaveQuitAndLoad(Name(72), SaveSpot(kMap72SaveColumn), 1));
    g.push_back(To(76, Right()));
    g.push_back(To(78, Right()));
    return g;
}

// Up the watchtower floor by floor, fighting the guards on the way, to the checkpoint and its keeper.
inline std::vector<Goal> UpTheTower() {
    std::vector<Goal> g;
    for (int floor = 1; floor <= kTowerTop + 1; ++floor) {
        const auto walk = chain_ways::HopAlong(vk::kRight);
        const auto climb = chain_ways::Climb(kTowerLedges, true);
        auto reached = floor < kTowerTop + 1
                           ? std::function<bool()>([floor] { return OnMap(78) && g_TowerFloor == floor; })
                           : std::function<bool()>([] { return OnMap(80); });
        Goal up = G(floor <= kTowerTop ? "the watchtower's floor " + std::to_string(floor) : Name(80), reached,
                    chain_ways::Healing([walk, climb](int frame) {
                        (HerWorldX() < kTowerLedges[0].first * 32.0f - 96 ? walk : climb)(frame);
                    }));
        up.takesOver = true;
        g.push_back(up);
    }
    return g;
}

// Back along the tower road to the town, the climb onto the ledge of its save spots and a save
// there, as a player going back to save does.
inline std::vector<Goal> SaveInTheCastleTown(int slot) {
    std::vector<Goal> g = {Way(
        "back in the castle town", [] { return OnMap(72); }, Left())};
    g.push_back(Way(
        "on the ledge of the town's save spots", [] { return chain_ways::StandsOn(kMap72SaveLedgeFromTheRoad); },
        chain_ways::Climb({kMap72SaveLedgeFromTheRoad}, false)));
    return Then(g, playthrough::SaveQuitAndLoad(Name(72), SaveSpot(kMap72SaveColumn), slot));
}

// The watchtower's foot has no save spot, nor its floors: she goes back to the town's to save before
// the climb, then up the watchtower.
inline std::vector<Goal> TheTower() {
    std::vector<Goal> g = {Way(
        "back out on the tower road", [] { return OnMap(76); }, Left())};
    g = Then(g, SaveInTheCastleTown(0));
    g.push_back(Way(
        "the tower road again", [] { return OnMap(76); }, Right()));
    g.push_back(Way(
        "the watchtower again", [] { return OnMap(78); }, Right()));
    return Then(g, UpTheTower());
}

// The checkpoint's keeper, a save beyond its gate's wall, and up the cliff behind it to 鯨波 in
// the cove.
constexpr float kGateWallFar = 1900, kGateWallNear = 1400;  // world x either side of the wall
constexpr int kMap80SaveColumn = 72;
inline std::vector<Goal> TheGate() {
    std::vector<Goal> g = EventGoals("Ev25_TheGatekeeper");
    g.push_back(G(
        "beyond the gate's wall", [] { return OnMap(80) && HerWorldX() > kGateWallFar; }, Right()));
    g = Then(g, playthrough::SaveQuitAndLoad(Name(80), SaveSpot(kMap80SaveColumn), 2));
    g.push_back(G(
        "back through the gate's wall", [] { return OnMap(80) && HerWorldX() < kGateWallNear; }, Left()));
    g.push_back(G(
        "up the cliff to the cove", [] { return OnMap(82); }, chain_ways::Climb(kGateCliff, true)));
    return Then(g, EventGoals("Ev26_TheCove"));
}

// ---- From the cove to the temple ----
constexpr float kCoveWayOut = -276;  // the notch in the cove's floor: she stands in it to climb out
const Ledge kMap88Steps[] = {{214, 215, 10}, {218, 219, 9}, {222, 249, 8}};
inline const std::vector<Ledge> kTempleCliff = {{224, 226, 9}, {228, 230, 7}, {232, 234, 5}, {228, 230, 3}};

// From the checkpoint down the watchtower floor by floor and out onto the tower road.
inline std::vector<Goal> DownTheTower() {
    std::vector<Goal> g = {Way(
        "back in the watchtower", [] { return OnMap(78); }, Left())};
    for (int floor = kTowerTop - 1; floor >= 0; --floor)
        g.push_back(Way(
            "down to the watchtower's floor " + std::to_string(floor),
            [floor] { return OnMap(78) && g_TowerFloor == floor; }, Left()));
    g.push_back(Way(
        "out of the watchtower", [] { return OnMap(76); }, Left()));
    return g;
}

// Out of the cove to the checkpoint, where 鯨波 comes to thank her, down the watchtower floor by floor and
// along the tower road to a save on the town's ledge.
inline std::vector<Goal> TheWayBackDown() {
    std::vector<Goal> g = {G(
        "out of the cove", [] { return OnMap(80); }, later_chapters::ToTheScroll(kCoveWayOut))};
    g = Then(g, EventGoals("Ev27_RiceBalls"));
    g = Then(g, DownTheTower());
    return Then(g, SaveInTheCastleTown(3));
}

// Back through the castle town and over the strange orb's road to the mountain road's side way,
// the statues' road where the rival waits, the marsh, and the forest road to the temple's cliff.
inline std::vector<Goal> TheRivalOnTheRoad() {
    // Hurt from the cove, she sleeps at the castle town's inn on her way through.
    std::vector<Goal> g = {
        Way(
            "back in the castle town", [] { return OnMap(72); }, Left()),
        Way(
            "a night at the castle town's inn", [] { return g_Hp == g_MaxHp; }, playthrough::act::UpAt(kMap72InnDoor))};
    g = Then(g, Along(vk::kLeft, {{"back in the hills beyond the orb", 70},
                                  {"back on the strange orb's road", 66},
                                  {"back on the mountain road", 62}}));
    g = Then(g, playthrough::SaveQuitAndLoad(Name(62), SaveSpot(kMap62SaveColumn), 0));
    g.push_back(WayTo(84, playthrough::act::UpAt(kMap62SideDoor)));
    g = Then(g, WakeSpirit("the low statue on the statues' road", {}, kMap84LowStatue, 3));
    g = Then(g, WakeSpirit("the high statue on the statues' road", kMap84HighStatueWay, kMap84HighStatue, 4));
    g.push_back(WayTo(86, Right()));
    return Then(g, EventGoals("Ev28_TheRivalOnTheRoad"));
}

// On to the forest road, a save on its ledge before the temple, and up the temple's cliff.
inline std::vector<Goal> BeforeTheTemple(int slot) {
    std::vector<Goal> g = {WayTo(88, Right())};
    std::vector<Ledge> steps(std::begin(kMap88Steps), std::end(kMap88Steps));
    const Ledge top = steps.back();
    g.push_back(Way(
        "the forest road's ledge", [top] { return chain_ways::StandsOn(top); },
        [walk = Right(), climb = chain_ways::Climb(steps, false)](int frame) {
            (HerWorldX() < kMap88Steps[0].first * 32.0f - 96 ? walk : climb)(frame);
        }));
    return Then(g, playthrough::SaveQuitAndLoad(Name(88), SaveSpot(kMap88SaveColumn), slot));
}

inline std::vector<Goal> UpToTheTemple() {
    return {WayTo(90, Right()), WayTo(92, [walk = Right(), climb = chain_ways::Climb(kTempleCliff, true)](int frame) {
                (HerWorldX() < kTempleCliff[0].first * 32.0f - 96 ? walk : climb)(frame);
            })};
}

// ---- From the temple's blast to the bout ----

// From the right end of the forest road over its steps to the temple path.
inline Goal OverTheForestRoadsSteps(std::string name, std::function<bool()> reached) {
    std::vector<Ledge> steps(std::begin(kMap88Steps), std::end(kMap88Steps));
    return Way(std::move(name), std::move(reached),
               [walk = Right(), climb = chain_ways::Climb(steps, false), top = steps.back()](int frame) {
                   const bool below = HerWorldX() < kMap88Steps[0].first * 32.0f - 96;
                   (below || chain_ways::StandsOn(top) ? walk : climb)(frame);
               });
}

// 小夜 goes back down from the temple along the forest road, where the heroine comes back to her,
// then up to the temple again to carry the lord home.
inline std::vector<Goal> TheGeneral() {
    std::vector<Goal> g = {Way(
        "back on the forest road", [] { return OnMap(88); }, Left())};
    g = Then(g, EventGoals("Ev32_TheGeneral"));
    std::vector<Ledge> steps(std::begin(kMap88Steps), std::end(kMap88Steps));
    const Ledge top = steps.back();
    g.push_back(
        OverTheForestRoadsSteps("back on the forest road's ledge", [top] { return chain_ways::StandsOn(top); }));
    g = Then(g, playthrough::SaveQuitAndLoad(Name(88), SaveSpot(kMap88SaveColumn), 2));
    g = Then(g, UpToTheTemple());
    return Then(g, EventGoals("Ev33_TheLordCarried"));
}

// The lord carried back by the forest, the statues' road and the strange orb's road, through the
// castle town and up the watchtower to the checkpoint, where 小夜 keeps watch.
inline std::vector<Goal> TheWatch() {
    std::vector<Goal> g = Along(
        vk::kLeft, {{"down from the temple", 90}, {Name(88), 88}, {Name(86), 86}, {Name(84), 84}, {Name(62), 62}});
    g = Then(g, playthrough::SaveQuitAndLoad(Name(62), SaveSpot(kMap62SaveColumn), 0));
    g = Then(g, {WayTo(66, playthrough::act::UpAt(kMap62ShrineDoor)),
                 Way(
                     "through the cave door", [] { return OnMap(70); }, playthrough::act::UpAt(kMap66CaveDoor)),
                 WayTo(72, Right()), WayTo(76, Right()), WayTo(78, Right())});
    g = Then(g, UpTheTower());
    return Then(g, EventGoals("Ev34_TheWatch"));
}

// At the checkpoint, once the lord is back, his daughter hands her the gate's blade.
constexpr int kMap80Daughter = 1, kGateBlade = 4;

// The gate's blade taken in hand; down the watchtower and back the whole way to the island, along its road to the coast
// path, over the strange fields and through the post town to its edge, where the bout waits.
inline std::vector<Goal> ToThePostTown() {
    std::vector<Goal> g = {
        G(
            "the gate's blade from the lord's daughter", [] { return g_WeaponOwned[kGateBlade] == 1; },
            playthrough::act::TalkTo([]() -> const Sprite& { return Prop(kMap80Daughter); })),
        playthrough::TakeWeapon(kGateBlade),
    };
    g = Then(g, DownTheTower());
    g = Then(g, Along(vk::kLeft, {{"back in the castle town", 72},
                                  {"back in the hills beyond the orb", 70},
                                  {"back on the strange orb's road", 66},
                                  {"back on the mountain road", 62},
                                  {"back in the island's village", 50}}));
    // Down the mountain road a foe may stand beyond the low stones she walks between: she steps
    // back and jumps again rather than wait under it.
    g.back().act = playthrough::act::WalkOn(vk::kLeft);
    g.push_back(WayTo(52, Right()));
    g = Then(g, playthrough::SaveQuitAndLoad(Name(52), SaveSpot(kMap52SaveColumn), 1));
    return Then(g,
                {WayTo(94, playthrough::act::UpAt(kMap52CoastDoor)), WayTo(14, playthrough::act::UpAt(kMap94FieldDoor)),
                 WayTo(16, Right()),
                 Way(
                     "the bout at the edge of the town", [] { return OnMap(18) && Flag(kFlagLordWoken); }, Right())});
}

// 藍's fight on the island leaves her there at the level the playthrough from program start has
// there, 45, with weapons 0 to 2, the orb's first skill, the medicine bought on the way and the
// money the island's road brought her.
constexpr std::int32_t kMoneyAfterTheHerbalist = 130000;
inline later_chapters::Start AfterTheHerbalist() {
    later_chapters::Gear gear{mid_chapters::kIslandLevel, 2, 1, mid_chapters::kMedicine, kMoneyAfterTheHerbalist};
    return later_chapters::At(50, kFlagHerbalistBeaten, -1872, 320, gear);
}

// From 藍's fight to 鯨波 beaten in the cove.
inline std::vector<playthrough::Chapter> ToTheCove() {
    return {{"the mountain road", TheMountainRoad()},
            {"the castle town", TheCastleTown()},
            {"the tower", TheTower()},
            {"the gate", TheGate()}};
}

constexpr int kTempleSaveSlot = 3;

// From the temple's blast to the bout at the post town's edge.
inline std::vector<playthrough::Chapter> ToTheBout() {
    return {{"the general", TheGeneral()}, {"the watch", TheWatch()}, {"to the post town", ToThePostTown()}};
}

// From the cove back down the watchtower and round by the statues' road to the forest road below the
// temple, saving there.
inline std::vector<playthrough::Chapter> ToTheTemple() {
    return {{"the way back down", TheWayBackDown()},
            {"the rival on the road", TheRivalOnTheRoad()},
            {"before the temple", BeforeTheTemple(kTempleSaveSlot)}};
}

// The lost way, from the save before the temple: 小夜 struck down inside the monster, back to the
// marsh, 蛇骨 beaten there, and the story's closing notice.
inline playthrough::Chapter TheLostWay() {
    return {"小夜 lost", Then(UpToTheTemple(), EventGoals("Ev29_TheLostWayToItsNotice"))};
}

// The saved way, from the save before the temple: the monster beaten with no blow on 小夜 inside
// it, 蛇骨 and the false lord at the marsh, the temple's blast and down to the forest road.
inline playthrough::Chapter TheSavedWay() {
    std::vector<Goal> g = playthrough::QuitAndLoad(Name(88), kTempleSaveSlot);
    g = Then(g, UpToTheTemple());
    g = Then(g, EventGoals("Ev29_TheHostageSaved"));
    return {"小夜 saved", Then(g, EventGoals("Ev30_TheMarshSaved"))};
}

// From 藍's fight to the forest road below the temple.
inline std::vector<playthrough::Chapter> ToTheForestRoad() {
    std::vector<playthrough::Chapter> chain = ToTheCove();
    for (playthrough::Chapter& c : ToTheTemple()) chain.push_back(std::move(c));
    return chain;
}

// The middle of the story in a row, from 藍's fight to the bout: at the temple the lost way first,
// to its closing notice, then back to the save before the temple and on along the saved way.
inline std::vector<playthrough::Chapter> TheMiddleChapters() {
    std::vector<playthrough::Chapter> chain = ToTheForestRoad();
    chain.push_back(TheLostWay());
    chain.push_back(TheSavedWay());
    for (playthrough::Chapter& c : ToTheBout()) chain.push_back(std::move(c));
    return chain;
}

}  // namespace mid_chain
