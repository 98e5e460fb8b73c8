// The later chapters as routes for the playthrough's driver (support/playthrough_driver.h): each a
// chapter of goals, with the start a player has there (the map she comes in on, the story so far,
// her level, weapons, spirit orb, items and money as the story and its fights leave them), so that
// each can also be played on its own from that start.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bosses/boss_table.h"
#include "engine/input.h"
#include "menus/boss_test.h"
#include "menus/carry_over.h"
#include "menus/ending.h"
#include "menus/save_load.h"
#include "shell/title.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "support/later_fights.h"
#include "support/playthrough_driver.h"

namespace later_chapters {

// Her state at a chapter's start, as a player has it there.
struct Gear {
    std::int32_t level;
    std::int32_t lastWeapon;  // weapons 0 to this one owned, the last one in hand
    std::int32_t orbLevel;    // every skill it teaches switched on, as she would on the orb page
    std::int32_t medicine;    // of the plain medicine and of the blue herb each, bought in the shops
    std::int32_t money;
    std::int32_t moreMedicine = 0;  // plain medicine bought besides, its price taken from the money
};

struct Start {
    int map;       // the set-up state she comes in on
    int lastFlag;  // the story flags 0 to this one done
    float scroll;  // where the way in puts her
    float top;     // her top as she comes in
    Gear gear;
    int towerFloor = 0;
};

// The form she plays in: the early heroine until the marsh, 小夜 from her fall there until the
// heroine comes back to her on the forest road, then the heroine as she is from then on.
inline std::int32_t ControlModeAt(int lastFlag) {
    return lastFlag < kFlagMarshFought ? 0 : lastFlag < kFlagGeneralOnTheRoad ? 1 : 2;
}

struct LaterChapter {
    std::string id;  // a name for the test: letters, digits and underscores
    Start start;
    playthrough::Chapter route;
    int frameBudget;
    bool wonByThePlayer = true;    // false: the route is laid, but the player does not win its fights yet
    std::vector<int> bosses = {};  // by goal: the boss its fight is against, -1 for the other goals
};

// The level, weapons and spirit orb she has at a later fight follow the boss test's heroine made
// ready for it (the game's own reckoning of where a player stands there); her level never falls
// from one chapter to the next, so a chapter takes at least the level of the one before.
inline Gear GearFor(int boss, std::int32_t level, std::int32_t lastWeapon = -1, std::int32_t orbLevel = -1) {
    // The test's 与市 is one fight for both of his (its table has no row for the second).
    const BossTestPreset& p = BossTestPresetOf(boss == kBoss13B ? 13 : boss);
    constexpr std::int32_t kMedicine = 20, kMoney = 40000;
    return {level > p.level ? level : p.level, lastWeapon >= 0 ? lastWeapon : p.lastWeapon,
            orbLevel >= 0 ? orbLevel : p.orbLevel, kMedicine, kMoney};
}

inline std::function<bool()> FlagSet(int n) {
    return [n] { return Flag(n); };
}
inline std::function<bool()> StepAtLeast(int event, int step) {
    return [event, step] { return g_EventStep[event] >= step; };
}

// A chapter's route, goal by goal.
class Route {
public:
    Route(std::string id, std::string name, Start start, int frameBudget)
        : c_{std::move(id), start, {std::move(name), {}}, frameBudget} {}
    // The player lets the game go on (reading its lines) until `reached`.
    Route& Read(std::string name, std::function<bool()> reached) {
        return Add(std::move(name), std::move(reached), nullptr);
    }
    Route& Walk(std::string name, std::uint8_t way, std::function<bool()> reached, bool fightFoes = false) {
        return Add(std::move(name), std::move(reached), playthrough::act::Walk(way, fightFoes));
    }
    Route& UpAt(std::string name, float scroll, std::function<bool()> reached) {
        return Add(std::move(name), std::move(reached), playthrough::act::UpAt(scroll));
    }
    // A story fight: the walk or the lines up to it, then the fight won (its step passed).
    Route& Fight(const std::string& who, int event, int fightStep, int boss, playthrough::Act before = nullptr) {
        Add(
            who + "'s fight", [event, fightStep] { return g_EventStep[event] == fightStep && g_BossBattle == 1; },
            std::move(before));
        playthrough::Goal won{who + " beaten", [event, fightStep] { return g_EventStep[event] > fightStep; },
                              later_fights::FightBoss(boss), true, true};
        c_.route.goals.push_back(std::move(won));
        c_.bosses.resize(c_.route.goals.size(), -1);
        c_.bosses.back() = boss;
        return *this;
    }
    // A goal outside the field (the ending and the screens after it): its act gets every frame.
    Route& TakeOver(std::string name, std::function<bool()> reached, playthrough::Act act) {
        c_.route.goals.push_back({std::move(name), std::move(reached), std::move(act), true});
        return *this;
    }
    Route& NotYetWon() {
        c_.wonByThePlayer = false;
        return *this;
    }
    LaterChapter Done() { return c_; }

    // The player does `act` on the field until `reached`.
    Route& Add(std::string name, std::function<bool()> reached, playthrough::Act act) {
        c_.route.goals.push_back({std::move(name), std::move(reached), std::move(act)});
        return *this;
    }

private:
    LaterChapter c_;
};

// Where the far rooms' blade lies: world x 7648, under her box at screen x 300.
constexpr float kBladeScroll = 300 - 7648;

// The cave's opening that 蛇骨's fight leaves: she drops into it standing at exactly this scroll.
constexpr float kCaveOpeningScroll = -820;

// Walks (jumping what stops her) until the scroll is exactly `scroll`, whichever way that is, and
// lets go there.
inline playthrough::Act ToTheScroll(float scroll) {
    auto right = std::make_shared<playthrough::Act>(playthrough::act::Walk(vk::kRight));
    auto left = std::make_shared<playthrough::Act>(playthrough::act::Walk(vk::kLeft));
    return [scroll, right, left](int frame) {
        if (g_ScrollX != scroll) (g_ScrollX > scroll ? *right : *left)(frame);
    };
}

inline Start At(int map, int lastFlag, float scroll, float top, Gear gear) {
    return {map, lastFlag, scroll, top, gear};
}

// ---- The ending, the carry-over screens and the game they hand on ----

// What the finished game hands on, as it stood when she left the carry-over options.
struct Kept {
    std::int32_t level = 0, money = 0;
    std::vector<std::int32_t> items;
};

inline bool OnScene(std::uint8_t scene) { return g_FrameNo == scene; }

// The options screen: every row that keeps something switched on (its label lit), then "次へ". One
// step a press: the screen takes the arrows only after they were let go.
inline playthrough::Act KeepEverything(std::shared_ptr<Kept> kept) {
    return [kept](int frame) {
        if (!OnScene(kCarryOverRunScene) || frame % 2 != 0) return;
        const EndingScreen& s = g_EndingScreen;
        const std::int32_t rows[] = {s.carryLevel, s.carryItems, s.carryMoney};
        constexpr std::int32_t kNextRow = 3;
        if (s.cursor < kNextRow && rows[s.cursor] == 0) return playthrough::Press(vk::kRight);
        if (s.cursor != kNextRow) return playthrough::Press(s.cursor < kNextRow ? vk::kDown : vk::kUp);
        *kept = {g_Level, g_Money, {std::begin(g_ItemCount), std::end(g_ItemCount)}};
        playthrough::Press(vk::kX);
    };
}

// The slot screen: the first slot, and yes to writing over it.
inline playthrough::Act WriteTheFirstSlot() {
    return [](int frame) {
        if (!OnScene(kCarryOverSlotRunScene) || frame % 2 != 0) return;
        const EndingScreen& s = g_EndingScreen;
        const std::int32_t cursor = g_CarrySlotStep == 0 ? s.cursor : s.confirmCursor;
        playthrough::Press(cursor > 0 ? vk::kUp : vk::kX);
    };
}

// The title's second row, then the first slot on the load screen.
inline playthrough::Act LoadTheFirstSlot() {
    return [](int frame) {
        if (playthrough::OnTitle()) {
            if (frame % 10 == 0) playthrough::Press(g_TitleCursor == 0 ? vk::kDown : vk::kX);
            return;
        }
        if (g_FrameNo != kGameRunScene || g_GameFrameNo != kLoadScreenRunState || frame % 10 != 0) return;
        playthrough::Press(g_SaveSlotCursor > 0 ? vk::kUp : vk::kX);
    };
}

// The game the slot holds: a new game's prologue, with what the finished one handed on.
inline std::function<bool()> StartsWithWhatWasKept(std::shared_ptr<Kept> kept) {
    return [kept] {
        return playthrough::OnMap(kNewGameState) && !Flag(kFlagPrologueDone) && g_Level == kept->level &&
               g_Money == kept->money && std::equal(kept->items.begin(), kept->items.end(), std::begin(g_ItemCount));
    };
}

inline std::vector<LaterChapter> LaterChapters() {
    constexpr std::uint8_t kRight = vk::kRight, kLeft = vk::kLeft;
    std::vector<LaterChapter> all;
    // From the post town out to its edge: 与市's bout for money, worn down, and 宗玄 finding her.
    all.push_back(Route("Ev35_TheBout", "the bout and 宗玄", At(18, kFlagLordWoken, -352, 320, GearFor(12, 40)), 6000)
                      .Fight("与市", 35, 10, 13, playthrough::act::Walk(kRight))
                      .Read("worn down, she lies on the ground", StepAtLeast(35, 12))
                      .Read("宗玄 finds her", FlagSet(kFlagFoundByTheMaster))
                      .Done());
    // Up the tower to the beach fort's yard: the overseer, then her rival.
    all.push_back(Route("Ev37_TheOverseerAndTheRival", "the overseer and 迅",
                        At(104, kFlagFoundByTheMaster, -52, 320, GearFor(14, 45)), 24000)
                      .Fight("牙堂", 37, 10, 14)
                      .Fight("迅", 37, 42, 12)
                      .Read("back down the tower", FlagSet(kFlagFortAssaulted))
                      .Done());
    all.push_back(Route("Ev38_TheGeneralOnTheRoad", "the general on the road",
                        At(66, kFlagFortAssaulted, -52, 320, GearFor(18, 45)), 4000)
                      .Read("鬼頭 walks off", FlagSet(kFlagGeneralOnThePass))
                      .Done());
    all.push_back(Route("Ev39_HerSlashAtHome", "her slash at home",
                        At(80, kFlagGeneralOnThePass, -52, 320, GearFor(18, 45)), 6000)
                      .Read("the village in flames", FlagSet(kFlagCurseCut))
                      .Done());
    // 鬼頭 waits in the post town; once he is beaten she walks on out of the town.
    all.push_back(Route("Ev40_TheGeneralInThePostTown", "鬼頭 in the post town",
                        At(16, kFlagCurseCut, -128, 320, GearFor(18, 45)), 20000)
                      .Fight("鬼頭", 40, 7, 18)
                      .Walk("out of the town", kRight, FlagSet(kFlagGeneralInTheStreet))
                      .Done());
    all.push_back(Route("Ev41_TheSwiftSwordsman", "疾風 in the yard",
                        At(104, kFlagGeneralInTheStreet, -52, 320, GearFor(19, 48)), 20000)
                      .Fight("疾風", 41, 13, 19)
                      .Read("back down the tower", FlagSet(kFlagDuelistFallen))
                      .Done());
    // 宗玄 at home, then past the warp to the companions on the village's far side.
    all.push_back(Route("Ev42_TheSwordsmanAndTheCompanions", "宗玄 and the companions",
                        At(80, kFlagMap6Statue, -52, 320, GearFor(10, 50)), 12000)
                      .Read("宗玄 walks off", FlagSet(kFlagMasterWaited))
                      .Walk("the companion joins her", kRight, FlagSet(kFlagDaughterJoined))
                      .Done());
    all.push_back(
        Route("Ev44_OnTheWayOut", "on the way out", At(76, kFlagDaughterJoined, -84, 320, GearFor(10, 50)), 3000)
            .Read("a word with the companion", FlagSet(kFlagSetOffSouth))
            .Done());
    all.push_back(Route("Ev45_TheSwordsmanInTheTown", "宗玄 in the town",
                        At(108, kFlagSetOffSouth, -84, 320, GearFor(10, 55)), 8000)
                      .Walk("宗玄 met at the town's end", kRight, FlagSet(kFlagMasterOnTheShore))
                      .Done());
    {
        // At the top of the tower's climb: 宗玄's own fight.
        Start s = At(110, kFlagMasterOnTheShore, -2804, 320, GearFor(10, 55));
        s.towerFloor = 18;
        all.push_back(Route("Ev46_TheSwordsmansFight", "宗玄 at the tower's top", s, 20000)
                          .Fight("宗玄", 46, 23, 10)
                          .Read("the companion comes back to her", FlagSet(kFlagMasterTested))
                          .Done());
    }
    // 与市 at the chained gate, the companion lost, and home again on a black screen.
    all.push_back(Route("Ev47_TheSellswordAtTheGate", "与市 at the chained gate",
                        At(124, kFlagTowerGateOpen, -84, 288, GearFor(kBoss13B, 65)), 20000)
                      .Fight("与市", 47, 16, kBoss13B)
                      .Read("home on a black screen", [] { return playthrough::OnMap(80); })
                      .Read("the talk at home", FlagSet(kFlagWokeAtTheCheckpoint))
                      .Done());
    all.push_back(Route("Ev49_TheSwordsmansSword", "宗玄's sword",
                        At(72, kFlagWokeAtTheCheckpoint, -7284, 320, GearFor(kBoss13B, 65)), 6000)
                      .Walk("宗玄 in the castle town", kLeft, FlagSet(kFlagMastersSwordGiven))
                      .Done());
    all.push_back(Route("Ev50_TheTemple", "千草 at the temple",
                        At(92, kFlagMastersSwordGiven, -84, 320, GearFor(23, 65, 5)), 4000)
                      .Read("千草's three fights", FlagSet(kFlagSideFightsSet))
                      .Done());
    all.push_back(Route("Ev51_SideFightInTheYard", "藍 in the yard",
                        At(104, kFlagSideFightsSet, -52, 320, GearFor(21, 65)), 20000)
                      .Fight("藍", 51, 18, 21)
                      .Read("藍's fight done", FlagSet(kFlagFortressSideFightWon))
                      .Done());
    all.push_back(
        Route("Ev52_SideFightInTheCave", "蛇骨 in the cave",
              At(60, kFlagFortressSideFightWon, -156, 320, GearFor(22, 65)), 20000)
            .Fight("蛇骨", 52, 13, 22)
            .Add("down through the opened wall", FlagSet(kFlagCaveSideFightWon), ToTheScroll(kCaveOpeningScroll))
            .Done());
    all.push_back(Route("Ev53_SideFightAtTheMarsh", "千草 at the marsh",
                        At(86, kFlagCaveSideFightWon, -52, 320, GearFor(23, 65)), 20000)
                      .Fight("千草", 53, 10, 23)
                      .Walk("on past the marsh", kRight, FlagSet(kFlagMarshSideFightWon))
                      .Done());
    all.push_back(Route("Ev54_TheRivalsLastForm", "迅's last form",
                        At(68, kFlagMarshSideFightWon, -84, 320, GearFor(20, 75, 5, 7)), 20000)
                      .Fight("迅", 54, 32, 20, playthrough::act::Walk(kRight))
                      .Read("the red blade", FlagSet(kFlagRivalLastFormBeaten))
                      .Done());
    all.push_back(
        Route("Ev55_TheDuel", "雷蔵's duel", At(108, kFlagRivalLastFormBeaten, -84, 320, GearFor(9, 75, 6, 7)), 20000)
            .Fight("雷蔵", 55, 10, 9)
            .Read("on to the town's end", FlagSet(kFlagShoreDuelWon))
            .Done());
    // Behind the shore town, past the far rooms' guards, the blade 血吸刀 lies at the last room's
    // end: she takes it up with Up there.
    all.push_back(Route("Ev55_TheBladeInTheFarRooms", "血吸刀 in the far rooms",
                        At(116, kFlagShoreDuelWon, -84, 320, GearFor(9, 75, 6, 7)), 8000)
                      .Walk("the far room's end", kRight, [] { return g_ScrollX <= kBladeScroll + 200; })
                      .UpAt("血吸刀 taken up", kBladeScroll, [] { return g_WeaponOwned[kWeaponBloodDrinker] != 0; })
                      .Done());
    all.push_back(Route("Ev56_TheChainsAndTheFirstGuardian", "the chains and 青嵐",
                        At(124, kFlagShoreDuelWon, -84, 288, GearFor(24, 80)), 20000)
                      .Read("the chained gate cut", FlagSet(kFlagChainsCut))
                      .Fight("青嵐", 57, 31, 24)
                      .Read("青嵐 fades", FlagSet(kFlagFirstGuardianBeaten))
                      .Done());
    all.push_back(Route("Ev58_TheSecondAndThirdGuardians", "紅蓮 and 白露",
                        At(132, kFlagFirstGuardianBeaten, -84, 288, GearFor(25, 80, 7, 8)), 30000)
                      .Fight("紅蓮", 58, 16, 25)
                      .Read("紅蓮 fades", FlagSet(kFlagSecondGuardianBeaten))
                      .Fight("白露", 59, 9, 26, playthrough::act::Walk(kRight))
                      .Read("白露 fades", FlagSet(kFlagThirdGuardianBeaten))
                      .Done());
    all.push_back(Route("Ev60_TheFoxMask", "蒼月 and the 虚",
                        At(134, kFlagThirdGuardianBeaten, -84, 288, GearFor(15, 85, 7, 8)), 30000)
                      .Fight("蒼月", 60, 34, 15, playthrough::act::Walk(kRight))
                      .Read("the way back through the hall", FlagSet(kFlagFoxMaskFreed))
                      .Done());
    all.push_back(Route("Ev61_TheFourthGuardian", "黒曜 and 蒼月's gift",
                        At(126, kFlagFoxMaskFreed, -7252, 320, GearFor(27, 85, 7, 8)), 30000)
                      .Fight("黒曜", 61, 18, 27)
                      .Read("黒曜 fades", FlagSet(kFlagFourthGuardianBeaten))
                      .Walk("蒼月's pair of blades", kLeft, FlagSet(kFlagFoxGiftTaken))
                      .Done());
    all.push_back(Route("Ev63_TheRivalInTheShoreTown", "迅 in the shore town",
                        At(108, kFlagFoxGiftTaken, -7244, 320, GearFor(15, 85, 8, 8)), 8000)
                      .Read("迅 has his say", FlagSet(kFlagRivalAtPeace))
                      .Done());
    // Before the last fight she spends what she has on the plain medicine. Below the preset's level the
    // 虚 may take her a quarter of an hour, with the item page opened a hundred times and more.
    Gear last = GearFor(28, 90);
    last.moreMedicine = 60;
    constexpr int kFramesForTheLastFight = 60000;
    all.push_back(Route("Ev64_TheLastFight", "the 虚 on 終の原", At(136, kFlagMap68Statue, -84, 320, last),
                        kFramesForTheLastFight)
                      .Fight("the 虚", 64, 33, 28, playthrough::act::Walk(kRight))
                      .Read("the silence", FlagSet(kFlagLastFightWon))
                      .Read("the epilogue", FlagSet(kFlagEpilogueUnderWay))
                      .Read("the ending", [] { return g_FrameNo == kEndingRunScene; })
                      .Done());
    {
        // From the silence after the last fight: the epilogue's five scenes, the ending's six
        // minutes and its staff roll, the carry-over screens keeping all they may, and the game they
        // hand on, loaded from the title.
        auto kept = std::make_shared<Kept>();
        all.push_back(
            Route("Ev65_TheEpilogueAndTheCarryOver", "the epilogue and the carry-over",
                  At(136, kFlagLastFightWon, -2292, 320, GearFor(28, 90)), 30000)
                .Read("the epilogue's last scene", FlagSet(kFlagEpilogueDone))
                .TakeOver(
                    "the ending", [] { return OnScene(kEndingRunScene); }, nullptr)
                .TakeOver(
                    "the staff roll's end: the carry-over options", [] { return OnScene(kCarryOverRunScene); }, nullptr)
                .TakeOver(
                    "everything kept: the slot screen", [] { return OnScene(kCarryOverSlotRunScene); },
                    KeepEverything(kept))
                .TakeOver(
                    "the slot written: the start screens", [] { return OnScene(kSplashRunScene); }, WriteTheFirstSlot())
                .TakeOver("the new game with what was kept", StartsWithWhatWasKept(kept), LoadTheFirstSlot())
                .Done());
    }
    return all;
}

}  // namespace later_chapters
