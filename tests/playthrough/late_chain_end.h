// The end of the later chapters' row: from the cave below the island, where 蛇骨's wall drops her
// into the cedar forest, to 迅's last form on the road beyond the strange orb, 雷蔵's duel in the
// shore town, the blade in the far rooms behind the outer works, 青嵐 past the
// chained gate and the two wardens, 紅蓮 and 白露, beyond the castle's market and gallery.
// Read at the foot of late_chain.h, whose stretches and ways it goes on from.
#pragma once
#include <vector>

#include "late_chain_fox.h"  // 蒼月 in the far hall, after the wardens

namespace late_chain {

// Where the row before stands after 蛇骨: dropped into the cedar forest from the caves, level 65,
// weapons 0 to 5, the spirit orb grown by the side fights, no medicine left and the money the
// fights have brought in.
inline later_chapters::Start AfterTheCave() {
    later_chapters::Start s = StartOf("Ev54_TheRivalsLastForm");
    s.map = 54;
    s.scroll = -2488;
    s.gear.level = 65;
    s.gear.lastWeapon = 5;
    s.gear.money = 135000;
    s.gear.medicine = 0;
    return s;
}

constexpr int kRivalsRoadSaveColumn = 15;

// From the cedar forest back over the island's road and its village to the mountain road, the
// strange orb's road and on to the road beyond it, where 迅 waits in his last form.
// A night at the castle town's inn and its medicine and blue herbs, from the strange orb's road
// (up over the hills) and back to it.
inline std::vector<Goal> RestockInTheCastleTown(std::int32_t blueHerbs = kBlueHerbStock) {
    const Act left = WalkOn(kLeft);
    return {To(70, UpAtDoor(-2352)),
            To(72, WalkOn(kRight)),
            Inn("a night in the castle town", kMap72InnDoor),
            Shop("medicine and blue herbs bought in the castle town", kMap72ShopDoor,
                 {{2, later_fights::kMedicine, kMedicineStock}, {7, later_fights::kBlueHerb, blueHerbs}}),
            To("back over the hills", 70, left),
            To("back on the strange orb's road", 66, left)};
}

// From the cedar forest back over the island's road and its village to the mountain road and the
// strange orb's road, up to the castle town for the medicine 迅 will take (a full bag of the plain
// one: his last form outlasts sixty), and on to the road beyond the orb, where he waits in his last form.
inline std::vector<Goal> FromTheCaveToTheRival() {
    std::vector<Goal> road = {To("back on the island's road", 52, WalkOn(kLeft, true)), To(50, WalkOn(kLeft, true)),
                              To(62, UpAtDoor(kMap50MountainDoor)), To(66, UpAtDoor(kMap62ShrineDoor))};
    road = Then(road, RestockInTheCastleTown());
    road.insert(After(road, "medicine and blue herbs bought in the castle town"),
                Shop("a full bag of medicine bought in the castle town", kMap72ShopDoor,
                     {{2, later_fights::kMedicine, kMostOfAnItemCarried}}));
    road.push_back(To(68, WalkOn(kRight)));
    return Then(Then(road, playthrough::SaveQuitAndLoad(places::Name(68), SaveSpot(kRivalsRoadSaveColumn), 0)),
                {Medicine("whole again for 迅", 10)});
}

// What lies past the shore town (its far rooms, the chained gate's guardian) takes a full stock
// of its goods, more than she has, and a few levels, and the castle's market's medicine after the
// wardens, for 黒曜 and the works' soldiers on the way down after him, the rest of the money: she
// fights the hill road's soldiers for them, sleeping in the hamlet, and restocks there.
constexpr std::int32_t kMoneyForTheCastle = 230000;
constexpr int kLevelForTheCastle = 69;
constexpr int kFramesForTheMoney = 600000;
inline std::vector<Goal> HillRoadMoney() {
    return Then(GrindCarefully(kHillRoadsEnd,
                               {.fromLevel = kLevelForTheCastle,
                                .level = kLevelForTheCastle,
                                .money = kMoneyForTheCastle,
                                .patience = kFramesForTheMoney},
                               "money and levels for the castle on the hill road"),
                RestockInTheHamlet());
}

// With 赤刃刀 in hand: up to the castle town again, back over the orb's road and the mountain road to the island, round
// by the island's road, the fields (run through) and the post town (a night and medicine there) to the hill road, and
// by its hidden way down to the lower road and the shore town, where 雷蔵 waits.
inline std::vector<Goal> FromTheRivalToTheShoreTown() {
    const Act left = WalkOn(kLeft), right = WalkOn(kRight);
    // 迅 takes what medicine she carries: the castle town again first, for the plain medicine
    // only (the far rooms beyond the shore town will want what money she has left).
    std::vector<Goal> g = {playthrough::TakeWeapon(6), To("back on the strange orb's road", 66, left)};
    g = Then(g, RestockInTheCastleTown(0));
    g = Then(g, {To(62, left), To(50, left), To(52, right)});
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(52), SaveSpot(kMap52SaveColumn), 1));
    g = Then(g,
             {To(94, UpAtDoor(-4916)), To(14, UpAtDoor(-7254)), To(16, RunOn(kRight)),
              Inn("a night in the post town", kMap16InnDoor),
              Shop("medicine bought in the post town", kMap16ShopDoor, {{2, later_fights::kMedicine, kMedicineStock}}),
              To(18, right)});
    g = Then(g, ToTheFortressRoad());
    g = Then(g, HillRoadMoney());
    g = Then(g, {To("back on the fortress road", 4, WalkOn(kLeft)), To("the hill road again", 96, left),
                 To(106, UpAtExactly(kMap96HiddenWay)),
                 // 雷蔵 meets her as she comes into the town.
                 Medicine("whole again for 雷蔵", 10), To(108, right)});
    return g;
}

constexpr int kFarRoomsHurtTenths = 8;
// The outer works' way on to the far rooms, short of the wall at the map's end.
constexpr float kMap114WayToTheFarRooms = -7300;
// The gate's approach swarms with the castle's gunners once it is taken: she heals early there.
constexpr int kRampartHurtTenths = 9;
// A crossing to a save spot ends a few steps short of it, so that she walks onto it and stands
// there to save.
constexpr float kShortOfTheSave = 128;
// A crossing where the soldiers hit hard: medicine as soon as she is a little hurt.
inline Goal WaryCrossing(std::string name, int map, Act act) {
    Goal g = Careful(G(std::move(name), On(map), std::move(act)), kFarRoomsHurtTenths);
    g.patience = kCrossingPatience;
    return g;
}
inline Goal WaryCrossing(int map, Act act) { return WaryCrossing(places::Name(map), map, std::move(act)); }
// Past the town's end onto the castle road, back into the town for a night, a full bag of its
// medicine and more blue herbs than before (the far rooms, the gate's rampart beyond them and
// 青嵐 take most of them), and along the castle road and the outer works to the far rooms.
constexpr std::int32_t kBlueHerbsForTheGate = 30;
inline std::vector<Goal> ToTheFarRooms() {
    const Act right = WalkOn(kRight);
    std::vector<Goal> g = {To(112, right)};
    g.push_back(To("back in the shore town", 108, WalkOn(kLeft)));
    // The castle road's soldiers cost her the shop's goods at a walk: she runs past them.
    g = Then(Then(g, RestockInTheShoreTown(kMostOfAnItemCarried, kBlueHerbsForTheGate)),
             {WaryCrossing("the castle road again", 112, RunOn(kRight)), WaryCrossing(114, right)});
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(114), SaveSpot(kOuterWorksSaveColumn), 3));
    return Then(
        g, {// Loaded, she has the works' soldiers all about her: she runs past them.
            WaryCrossing(116, RunThenWalk(kRight, kMap114WayToTheFarRooms + 256)),
            // Its guards hit hard: she runs through with the boost, taking medicine early.
            Careful(G(
                        "through the far rooms",
                        [] { return OnMap(116) && g_ScrollX <= later_chapters::kBladeScroll + 200; }, RunOn(kRight)),
                    kFarRoomsHurtTenths)});
}

inline std::vector<Chapter> TheRivalAndTheDuel() {
    return {
        {"迅's last form", Then(FromTheCaveToTheRival(), EventGoals("Ev54_TheRivalsLastForm"))},
        {"雷蔵's duel", Then(FromTheRivalToTheShoreTown(), EventGoals("Ev55_TheDuel"))},
    };
}

inline std::vector<Chapter> TheFarRooms() {
    return {{"血吸刀 in the far rooms",
             Then(Then(ToTheFarRooms(), EventGoals("Ev55_TheBladeInTheFarRooms")), {playthrough::TakeWeapon(7)})}};
}

// With 血吸刀: back out of the far rooms and across the outer works, the west wing and the gate's
// approach to the chained gate, which the blade cuts; beyond it the first guardian, 青嵐.
inline std::vector<Goal> FromTheFarRoomsToTheGate() {
    std::vector<Goal> g = {
        To("back on the outer works", 114, RunOn(kLeft)), To(118, UpAtDoor(-2614)),
        Careful(G(
            "over the rampart's pocket", [] { return OnMap(118) && g_ScrollX <= kMap118PastThePocket; },
            BoostedLeapAt(kMap118LeapFrom))),
        // The wing's save spot lies a few steps on past its door to the gate's approach.
        WaryCrossing("by the west wing's save spot", 118, RunOn(kRight))};
    g.back().reached = [] { return OnMap(118) && g_ScrollX <= SaveSpot(kWestWingSaveColumn) + kShortOfTheSave; };
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(118), SaveSpot(kWestWingSaveColumn), 0));
    return Then(
        g, {To(122, UpAtDoor(-6932)),
            Careful(G(
                        "along the approach's rampart", [] { return OnMap(122) && g_ScrollX <= kMap122PastTheRampart; },
                        [run = std::make_shared<StoneRun>(kMap122Rampart)](int frame) { (*run)(frame); }),
                    kRampartHurtTenths),
            Medicine("whole again for the chained gate", 10), To(124, ClimbAtTheEnd(kGateClimb))});
}

inline std::vector<Chapter> TheFirstGuardian() {
    return {{"the chains and 青嵐", Then(FromTheFarRoomsToTheGate(), EventGoals("Ev56_TheChainsAndTheFirstGuardian"))}};
}

// The castle's market: a night at its inn and the medicine and blue herbs of its first shop
// (its goods start at the rice balls).
constexpr int kMap128MedicineRow = 1, kMap128BlueHerbRow = 6;
constexpr int kGallerySaveColumn = 233;
// From 青嵐's hall on through the castle's market, where she sleeps and restocks, and along the
// gallery to the wardens' hall; 紅蓮 meets her as she comes in.
inline std::vector<Goal> FromTheFirstGuardianToTheWardens() {
    const Act right = WalkOn(kRight);
    std::vector<Goal> g = {To(128, right), Inn("a night in the castle's market", kMap128InnDoor),
                           Shop("medicine bought in the castle's market", kMap128ShopDoor,
                                {{kMap128MedicineRow, later_fights::kMedicine, kMedicineStock},
                                 {kMap128BlueHerbRow, later_fights::kBlueHerb, kBlueHerbStock}}),
                           To(130, right),
                           // Its guards hit hard all the way to the save spot: she runs through with the boost.
                           WaryCrossing("along the gallery", 130, RunOn(kRight))};
    g.back().reached = [] { return OnMap(130) && g_ScrollX <= SaveSpot(kGallerySaveColumn) + kShortOfTheSave; };
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(130), SaveSpot(kGallerySaveColumn), 2));
    return Then(g, {Medicine("whole again for 紅蓮", 10), To(132, right)});
}

// 白露 waits further along the same hall: she takes medicine between the two.
inline std::vector<Chapter> TheWardens() {
    std::vector<Goal> g = Then(FromTheFirstGuardianToTheWardens(), EventGoals("Ev58_TheSecondAndThirdGuardians"));
    g.insert(After(g, "紅蓮 fades"), Medicine("whole again for 白露", 10));
    return {{"紅蓮 and 白露", g}};
}

// From the cave on to 蒼月 in the far hall; the last chapters (late_chain_last.h) go on from there.
inline std::vector<Chapter> TheLastStretch() {
    return Then(Then(Then(Then(TheRivalAndTheDuel(), TheFarRooms()), TheFirstGuardian()), TheWardens()), TheFoxMask());
}

}  // namespace late_chain
