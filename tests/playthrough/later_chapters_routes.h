// The later chapters as routes: where each chapter starts (the map she comes in on, the story so
// far, her level, weapons, spirit orb, items and money as the story and its fights leave them), and
// the goals a player follows from there, each with what the player does until it is reached and
// the sign on screen that it has been. One player plays every route (later_chapters_test.cpp).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bosses/boss_protocol.h"
#include "menus/boss_test.h"
#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"

namespace later_chapters {

// What the player does until a goal is reached. Through held scenes (lines, walks, fades) she
// reads on with X in any case.
enum class Do {
    kRead,       // nothing but read on
    kWalkRight,  // walk right (jumping where the ground stops her)
    kWalkLeft,
    kFight,      // the story's fight against `boss`: close in and strike, jump its blows
    kGoTo,       // walk until the view is at `scroll`
    kUpAt,       // walk to `scroll` and press Up there (a door, a way up)
};

struct Goal {
    std::string name;
    Do what;
    std::function<bool()> reached;
    int boss = -1;
    float scroll = 0;
};

// Her state at a chapter's start, as a player has it there.
struct Gear {
    std::int32_t level;
    std::int32_t lastWeapon;  // weapons 0 to this one owned
    std::int32_t weapon;      // in hand
    std::int32_t orbLevel;
    std::int32_t medicine;    // item 2, the medicine the swordsman leaves her and the shops sell
    std::int32_t money;
};

struct Chapter {
    std::string id;    // a name for the test: letters, digits and underscores
    std::string name;
    int map;           // the set-up state she comes in on
    int lastFlag;      // the story flags 0 to this one done
    float scroll;      // where the way in puts her
    float top;         // her top as she comes in
    Gear gear;
    std::vector<Goal> route;
    int frameBudget;
    int towerFloor = 0;
    bool wonByThePlayer = true;  // false: the route is laid, but the player does not win its fights yet
};

inline bool Flag(int n) { return g_EventFlags[n] != 0; }
inline bool OnMapTick(int map) { return g_FrameNo == kGameRunScene && g_GameFrameNo == map + 1; }
inline std::function<bool()> FlagSet(int n) {
    return [n] { return Flag(n); };
}
inline std::function<bool()> StepAtLeast(int event, int step) {
    return [event, step] { return g_EventStep[event] >= step; };
}
inline std::function<bool()> FightOn(int event, int step) {
    return [event, step] { return g_EventStep[event] == step && g_BossBattle == 1; };
}
inline std::function<bool()> FightOver(int event, int step) {
    return [event, step] { return g_EventStep[event] > step; };
}
inline std::function<bool()> OnMap(int map) {
    return [map] { return OnMapTick(map); };
}

// A story fight: the walk in and the lines up to it, the fight won, and the lines after it start.
inline void Fight(std::vector<Goal>& route, const std::string& who, int event, int fightStep, int boss, Do walk) {
    route.push_back({who + "'s fight", walk, FightOn(event, fightStep)});
    route.push_back({who + " beaten", Do::kFight, FightOver(event, fightStep), boss});
}

// The level, weapons and spirit orb she has at each later fight follow the boss test's heroine made
// ready for it (the game's own reckoning of where a player stands there); her level never falls
// from one chapter to the next, so a chapter takes at least the level of the one before.
inline Gear GearFor(int boss, std::int32_t level, std::int32_t medicine, std::int32_t money) {
    // The test's 与市 is one fight for both of his (its table has no row of its own for the second).
    const BossTestPreset& p = BossTestPresetOf(boss == kBoss13B ? 13 : boss);
    return {level > p.level ? level : p.level, p.lastWeapon, p.lastWeapon, p.orbLevel, medicine, money};
}

// A chapter from where she comes in on `map`, with the story flags 0 to `lastFlag` done.
inline Chapter Begin(std::string id, std::string name, int map, int lastFlag, float scroll, float top, Gear gear, int budget) {
    return Chapter{std::move(id), std::move(name), map, lastFlag, scroll, top, gear, {}, budget};
}
inline void Then(Chapter& c, std::string name, Do what, std::function<bool()> reached, float scroll = 0) {
    c.route.push_back({std::move(name), what, std::move(reached), -1, scroll});
}

inline std::vector<Chapter> LaterChapters() {
    std::vector<Chapter> all;
    constexpr std::int32_t kMedicine = 20;
    {
        // From the town out to 鳴瀬の外れ: 与市's bout for money, worn down, and 宗玄 finding her.
        Chapter c = Begin("Ev35_TheBout", "the bout and 宗玄", 18, 45, -352, 320, GearFor(12, 40, kMedicine, 2000), 6000);
        Fight(c.route, "与市", 35, 10, 13, Do::kWalkRight);
        Then(c, "worn down, she lies on the ground", Do::kRead, StepAtLeast(35, 12));
        Then(c, "宗玄 finds her", Do::kRead, FlagSet(47));
        all.push_back(c);
    }
    {
        // Up the tower to 白砂砦's yard: the overseer, then her rival.
        Chapter c = Begin("Ev37_TheOverseerAndTheRival", "the overseer and 迅", 104, 47, -52, 320, GearFor(14, 45, kMedicine, 52000), 20000);
        c.wonByThePlayer = false;
        Fight(c.route, "牙堂", 37, 10, 14, Do::kRead);
        Fight(c.route, "迅", 37, 42, 12, Do::kRead);
        Then(c, "back down the tower", Do::kRead, FlagSet(48));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev38_TheGeneralOnTheRoad", "the general on the road", 66, 48, -52, 320, GearFor(18, 45, kMedicine, 40000), 4000);
        Then(c, "鬼頭 walks off", Do::kRead, FlagSet(49));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev39_HerSlashAtHome", "her slash at home", 80, 49, -52, 320, GearFor(18, 45, kMedicine, 40000), 6000);
        Then(c, "the village in flames", Do::kRead, FlagSet(50));
        all.push_back(c);
    }
    {
        // 鬼頭 waits in 鳴瀬; once he is beaten she walks on to the road's end.
        Chapter c = Begin("Ev40_TheGeneralInThePostTown", "鬼頭 in the post town", 16, 50, -128, 320, GearFor(18, 45, kMedicine, 40000), 20000);
        c.wonByThePlayer = false;
        Fight(c.route, "鬼頭", 40, 7, 18, Do::kRead);
        Then(c, "out of the town", Do::kWalkRight, FlagSet(51));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev41_TheSwiftSwordsman", "疾風 in the yard", 104, 51, -52, 320, GearFor(19, 48, kMedicine, 40000), 20000);
        c.wonByThePlayer = false;
        Fight(c.route, "疾風", 41, 13, 19, Do::kRead);
        Then(c, "back down the tower", Do::kRead, FlagSet(52));
        all.push_back(c);
    }
    {
        // 宗玄 at home, then past the warp to the companions on the village's far side.
        Chapter c = Begin("Ev42_TheSwordsmanAndTheCompanions", "宗玄 and the companions", 80, 53, -52, 320, GearFor(10, 50, kMedicine, 40000), 12000);
        Then(c, "宗玄 walks off", Do::kRead, FlagSet(54));
        Then(c, "the companion joins her", Do::kWalkRight, FlagSet(55));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev44_OnTheWayOut", "on the way out", 76, 55, -84, 320, GearFor(10, 50, kMedicine, 40000), 3000);
        Then(c, "a word with the companion", Do::kRead, FlagSet(56));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev45_TheSwordsmanInTheTown", "宗玄 in the town", 108, 56, -84, 320, GearFor(10, 55, kMedicine, 40000), 8000);
        Then(c, "宗玄 met at the town's end", Do::kWalkRight, FlagSet(57));
        all.push_back(c);
    }
    {
        // At the top of the tower's climb: 宗玄's own fight.
        Chapter c = Begin("Ev46_TheSwordsmansFight", "宗玄 at the tower's top", 110, 57, -2804, 320, GearFor(10, 55, kMedicine, 40000), 20000);
        c.wonByThePlayer = false;
        c.towerFloor = 18;
        Fight(c.route, "宗玄", 46, 23, 10, Do::kRead);
        Then(c, "the companion comes back to her", Do::kRead, FlagSet(58));
        all.push_back(c);
    }
    {
        // 与市 at the chained gate, the companion lost, and home again on a black screen.
        Chapter c = Begin("Ev47_TheSellswordAtTheGate", "与市 at the chained gate", 124, 59, -84, 288, GearFor(kBoss13B, 65, kMedicine, 40000), 20000);
        Fight(c.route, "与市", 47, 16, kBoss13B, Do::kRead);
        Then(c, "home on a black screen", Do::kRead, OnMap(80));
        Then(c, "the talk at home", Do::kRead, FlagSet(61));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev49_TheSwordsmansSword", "宗玄's sword", 72, 61, -7284, 320, GearFor(kBoss13B, 65, kMedicine, 40000), 6000);
        Then(c, "宗玄 in the castle town", Do::kWalkLeft, FlagSet(62));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev50_TheTemple", "千草 at the temple", 92, 62, -84, 320, GearFor(23, 65, kMedicine, 40000), 4000);
        c.gear.lastWeapon = c.gear.weapon = 5;
        Then(c, "千草's three fights", Do::kRead, FlagSet(63));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev51_SideFightInTheYard", "藍 in the yard", 104, 63, -52, 320, GearFor(21, 65, kMedicine, 40000), 20000);
        c.wonByThePlayer = false;
        Fight(c.route, "藍", 51, 18, 21, Do::kRead);
        Then(c, "藍's fight done", Do::kRead, FlagSet(64));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev52_SideFightInTheCave", "蛇骨 in the cave", 60, 64, -156, 320, GearFor(22, 65, kMedicine, 40000), 20000);
        c.wonByThePlayer = false;
        Fight(c.route, "蛇骨", 52, 13, 22, Do::kRead);
        Then(c, "down through the opened wall", Do::kGoTo, FlagSet(65), -820);
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev53_SideFightAtTheMarsh", "千草 at the marsh", 86, 65, -52, 320, GearFor(23, 65, kMedicine, 40000), 20000);
        c.wonByThePlayer = false;
        Fight(c.route, "千草", 53, 10, 23, Do::kRead);
        Then(c, "on past the marsh", Do::kWalkRight, FlagSet(66));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev54_TheRivalsLastForm", "迅's last form", 68, 66, -84, 320, GearFor(20, 75, kMedicine, 40000), 20000);
        c.gear.orbLevel = 7;
        Fight(c.route, "迅", 54, 32, 20, Do::kWalkRight);
        Then(c, "the red blade", Do::kRead, FlagSet(67));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev55_TheDuel", "雷蔵's duel", 108, 67, -84, 320, GearFor(9, 75, kMedicine, 40000), 20000);
        c.wonByThePlayer = false;
        c.gear.lastWeapon = c.gear.weapon = 6;
        Fight(c.route, "雷蔵", 55, 10, 9, Do::kRead);
        Then(c, "on to the town's end", Do::kRead, FlagSet(68));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev56_TheChainsAndTheFirstGuardian", "the chains and 青嵐", 124, 68, -84, 288, GearFor(24, 80, kMedicine, 40000), 20000);
        Then(c, "the chained gate cut", Do::kRead, FlagSet(69));
        Fight(c.route, "青嵐", 57, 31, 24, Do::kRead);
        Then(c, "青嵐 fades", Do::kRead, FlagSet(70));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev58_TheSecondAndThirdGuardians", "紅蓮 and 白露", 132, 70, -84, 288, GearFor(25, 80, kMedicine, 40000), 30000);
        c.wonByThePlayer = false;
        c.gear.lastWeapon = c.gear.weapon = 7;
        Fight(c.route, "紅蓮", 58, 16, 25, Do::kRead);
        Then(c, "紅蓮 fades", Do::kRead, FlagSet(71));
        Fight(c.route, "白露", 59, 9, 26, Do::kWalkRight);
        Then(c, "白露 fades", Do::kRead, FlagSet(72));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev60_TheFoxMask", "蒼月 and the 虚", 134, 72, -84, 288, GearFor(15, 85, kMedicine, 40000), 30000);
        c.gear.lastWeapon = c.gear.weapon = 7;
        Fight(c.route, "蒼月", 60, 34, 15, Do::kWalkRight);
        Then(c, "the way back through the hall", Do::kRead, FlagSet(73));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev61_TheFourthGuardian", "黒曜 and 蒼月's gift", 126, 73, -7252, 320, GearFor(27, 85, kMedicine, 40000), 30000);
        c.wonByThePlayer = false;
        c.gear.lastWeapon = c.gear.weapon = 7;
        Fight(c.route, "黒曜", 61, 18, 27, Do::kRead);
        Then(c, "黒曜 fades", Do::kRead, FlagSet(74));
        Then(c, "蒼月's pair of blades", Do::kWalkLeft, FlagSet(75));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev63_TheRivalInTheShoreTown", "迅 in the shore town", 108, 75, -7244, 320, GearFor(15, 85, kMedicine, 40000), 8000);
        c.gear.lastWeapon = c.gear.weapon = 8;
        Then(c, "迅 has his say", Do::kRead, FlagSet(76));
        all.push_back(c);
    }
    {
        Chapter c = Begin("Ev64_TheLastFight", "the 虚 on 終の原", 136, 77, -84, 320, GearFor(28, 90, kMedicine, 40000), 40000);
        c.wonByThePlayer = false;
        Fight(c.route, "the 虚", 64, 33, 28, Do::kWalkRight);
        Then(c, "the silence", Do::kRead, FlagSet(78));
        Then(c, "the epilogue", Do::kRead, FlagSet(79));
        Then(c, "the ending", Do::kRead, [] { return g_FrameNo == kEndingRunScene; });
        all.push_back(c);
    }
    return all;
}

}  // namespace later_chapters
