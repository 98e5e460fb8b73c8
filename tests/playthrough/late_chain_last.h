// The last chapters of the later row: from where 蒼月's fight leaves her, on the far side of the
// fox's hall, back through the wardens' hall and the gallery to the castle's market and the guardians'
// hall, where 蒼月 hands her his pair of blades; down the outer works to the shore town and
// 迅's say; round by the post town and the island to the strange orb's road and the burnt plain, where the
// 虚 waits; then the epilogue, the ending and its staff roll, the carry-over screens and the new
// game they hand on. Read at the foot of late_chain.h, after late_chain_end.h, whose stretches and
// ways it goes on from.
#pragma once
#include <cstdint>
#include <vector>

namespace late_chain {

// Where 蒼月's fight leaves her: past the fox's hall's broken floor, weapons 0 to 7 with 血吸刀 in
// hand, the spirit orb as the side fights left it, a little medicine and modest money.
inline later_chapters::Start AfterTheFoxMask() {
    later_chapters::Start s = StartOf("Ev60_TheFoxMask");
    s.lastFlag = kFlagFoxMaskFreed;
    s.scroll = -1524;
    s.top = 320;
    s.gear = {.level = 69, .lastWeapon = 7, .orbLevel = 7, .medicine = 0, .money = 54000};
    return s;
}

// What each fight asks: the level a player wins it at, and for the 虚 the money for a full bag of
// the plain medicine and forty blue herbs besides (the medicine's fifth stops at 2000 hit points,
// the herb's does not).
constexpr int kLevelForTheFourthGuardian = 62, kLevelForTheLastFight = 72;
constexpr std::int32_t kMoneyForTheLastFight = 190000, kBlueHerbsForTheLastFight = 40;
// And blue fish (half her hit points, up to 5000, a press of the item page each) with what money is
// left: the 虚 outlasts a hundred and forty of the others.
constexpr int kBlueFish = 4;  // its row in the castle town's shop too
constexpr std::int32_t kBlueFishForTheLastFight = 30;
constexpr int kFramesForTheGallery = 800000, kFramesForTheIslandsRoad = 800000;

// The castle's market's save spot, by its gate to the hall.
constexpr int kMarketSaveColumn = 13;
// The left end of the way from the edge of the town into the post town, which a run would carry her past.
constexpr float kMap18WayToTheTown = -292;

// Where she comes onto the gallery and the island's road; near it she fights nothing (a foe come up
// behind her there would turn her back out through it).
constexpr float kWayIn = -84, kClearOfTheWayIn = kWayIn - 256;
// The gallery's guards, next to the castle's market and its inn.
inline const playthrough::Grind kGallery = {.map = 130,
                                            .farScroll = ScrollAt(77 * 32),
                                            .outWay = kRight,
                                            .innMap = 128,
                                            .innDoor = kMap128InnDoor,
                                            .leapsTill = kClearOfTheWayIn};
// The island's road, next to the island village's free rest spot.
inline const playthrough::Grind kIslandsRoad = {.map = 52,
                                                .farScroll = -4500,
                                                .outWay = kRight,
                                                .innMap = 50,
                                                .innDoor = kMap50RestSpot,
                                                .leapsTill = kClearOfTheWayIn};

// Runs left with the boost, and walks the last steps to the way out at the map's left end.
inline Act RunToTheLeftEnd(float walkedFrom = -256) { return RunThenWalk(kLeft, walkedFrom); }

inline std::vector<Goal> RestockInTheMarket() {
    return {Inn("a night in the castle's market", kMap128InnDoor),
            Shop("medicine bought in the castle's market", kMap128ShopDoor,
                 {{kMap128MedicineRow, later_fights::kMedicine, kMostOfAnItemCarried},
                  {kMap128BlueHerbRow, later_fights::kBlueHerb, kBlueHerbStock}})};
}

// From the fox's hall back over the wardens' hall and along the gallery to the castle's market;
// the gallery's guards fought there for 黒曜's level; a night, the market's goods, a save, and on
// into the guardians' hall.
inline std::vector<Goal> FromTheFoxMaskToTheFourthGuardian() {
    const Act left = WalkOn(kLeft);
    // The boost is let go by the wardens' hall's wall: held, it keeps her from its way round.
    std::vector<Goal> g = {To("back into the wardens' hall", 132, left), To("back in the gallery", 130, left),
                           WaryCrossing("back in the castle's market", 128, RunToTheLeftEnd())};
    g = Then(g, RestockInTheMarket());
    g = Then(g, GrindCarefully(kGallery,
                               {.fromLevel = kLevelForTheFourthGuardian,
                                .level = kLevelForTheFourthGuardian,
                                .patience = kFramesForTheGallery},
                               "the level for 黒曜 in the gallery"));
    g = Then(g, RestockInTheMarket());
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(128), SaveSpot(kMarketSaveColumn), 3));
    return Then(g, {Medicine("whole again for 黒曜", 10), To(126, left)});
}

// The foot of the gate's approach's rampart (map 122), on the way back: a stone on the floor, and
// above the floor just beyond it the rampart's lowest step, two stones under which she cannot
// jump. She jumps from under the open column beside the step, steers onto it once she is above it,
// and walks on off its far side past the stone.
constexpr float kMap122StepFoot = 25 * 32, kMap122PastTheFoot = 21 * 32, kMap122FootFrom = 32 * 32;
inline Act PastTheRampartsFoot() {
    const Act run = RunToTheLeftEnd(), walk = WalkOn(kLeft);
    return [run, walk](int frame) {
        const float x = playthrough::Left(g_HeroineSprite) - g_ScrollX, top = playthrough::Top(g_HeroineSprite);
        if (x > kMap122FootFrom || x < kMap122PastTheFoot) return run(frame);
        constexpr float kFloorTop = 320, kAboveTheStep = 248;
        if (top < kFloorTop - 8 && g_VelocityY == 0) return walk(frame);  // up on the step
        if (g_VelocityY != 0) {                                           // in the air
            playthrough::Press(vk::kC);
            if (top < kAboveTheStep) playthrough::Press(vk::kLeft);
            return;
        }
        if (std::fabs(x - kMap122StepFoot) <= 4) {
            if (frame % 2 == 0) playthrough::Press(vk::kC);
            return;
        }
        playthrough::Press(x > kMap122StepFoot ? vk::kLeft : vk::kRight);
    };
}

// With 蒼月's blades in hand: out of the guardians' hall to the chained gate, down the gate's approach and
// the west wing to the outer works (a save there), the castle road and the shore town, where
// 迅 waits with the two old foes.
inline std::vector<Goal> FromTheGiftToTheShoreTown() {
    // Since the gift the works' soldiers stand at their top: she runs past them with the boost, and
    // walks the last steps to each map's way out, which a run would carry her past.
    const Act run = RunToTheLeftEnd();
    std::vector<Goal> g = {playthrough::TakeWeapon(8),
                           To(124, WalkOn(kLeft)),
                           WaryCrossing("down to the gate's approach", 122, run),
                           WaryCrossing(118, PastTheRampartsFoot()),
                           WaryCrossing(114, run),
                           WaryCrossing("by the outer works' save spot", 114, run)};
    g.back().reached = [] { return OnMap(114) && g_ScrollX >= SaveSpot(kOuterWorksSaveColumn) - kWellShort; };
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(114), SaveSpot(kOuterWorksSaveColumn), 1));
    return Then(g, {WaryCrossing(112, run), WaryCrossing(108, run)});
}

// From the shore town after 迅's say: a night and its goods, the lower road (a save), the hill road, the
// post town, the strange fields and the island's road (fought there for the last fight), the
// mountain road and the strange orb's road, up to the castle town for a full stock, and by the road
// beyond the orb to the burnt plain.
inline std::vector<Goal> FromTheShoreTownToTheEnd() {
    const Act right = WalkOn(kRight);
    // The roads' soldiers stand at their top since the gift: she runs past them with the boost.
    const Act run = RunToTheLeftEnd();
    std::vector<Goal> g = RestockInTheShoreTown();
    g.push_back(WaryCrossing(106, run));
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(106), SaveSpot(kPassSaveColumn), 2));
    g = Then(
        g, {WaryCrossing(96, run), WaryCrossing(18, run), WaryCrossing(16, RunToTheLeftEnd(kMap18WayToTheTown - 128))});
    g = Then(g,
             {Inn("a night in the post town", kMap16InnDoor),
              Shop("medicine bought in the post town", kMap16ShopDoor, {{2, later_fights::kMedicine, kMedicineStock}}),
              WaryCrossing(14, run), WaryCrossing(94, run), WaryCrossing(52, run), WaryCrossing(50, run)});
    g = Then(g, GrindCarefully(kIslandsRoad,
                               {.fromLevel = kLevelForTheLastFight,
                                .level = kLevelForTheLastFight,
                                .money = kMoneyForTheLastFight,
                                .patience = kFramesForTheIslandsRoad},
                               "levels and money for the 虚 on the island's road"));
    // Worn from the fighting, she rests at the village's free rest spot before the roads beyond.
    g = Then(g, {Inn("a rest in the island's village", kMap50RestSpot), To(62, UpAtDoor(kMap50MountainDoor)),
                 To(66, UpAtDoor(kMap62ShrineDoor))});
    g = Then(g, RestockInTheCastleTown(kBlueHerbsForTheLastFight));
    const Goal fullBag =
        Shop("a full bag of medicine bought in the castle town", kMap72ShopDoor,
             {{2, later_fights::kMedicine, kMostOfAnItemCarried}, {kBlueFish, kBlueFish, kBlueFishForTheLastFight}});
    g.insert(After(g, "medicine and blue herbs bought in the castle town"), fullBag);
    return Then(g, {To(68, right), Medicine("whole again for the 虚", 10), To(136, right)});
}

// The ending's six minutes and its staff roll play before the carry-over options show.
constexpr int kFramesForTheEnding = 40000;

inline std::vector<Chapter> TheLastChapters() {
    std::vector<Goal> gift = Then(FromTheFoxMaskToTheFourthGuardian(), EventGoals("Ev61_TheFourthGuardian"));
    std::vector<Goal> ending = EventGoals("Ev65_TheEpilogueAndTheCarryOver");
    for (Goal& g : ending) {
        g.patience = kFramesForTheEnding;
        // The start screens' fade plays once a run of the program: a second time it hands on to the
        // title at once.
        if (g.name == "the slot written: the start screens")
            g.reached = [] { return later_chapters::OnScene(kSplashRunScene) || playthrough::OnTitle(); };
    }
    return {
        {"黒曜 and 蒼月's gift", gift},
        {"迅 in the shore town", Then(FromTheGiftToTheShoreTown(), EventGoals("Ev63_TheRivalInTheShoreTown"))},
        {"the 虚 on 終の原", Then(FromTheShoreTownToTheEnd(), EventGoals("Ev64_TheLastFight", "the epilogue"))},
        {"the epilogue, the ending and the carry-over", ending},
    };
}

}  // namespace late_chain
