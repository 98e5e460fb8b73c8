// The game played from program start as a player plays it, by keys alone, along a route of chapters
// read by one driver (support/playthrough_driver.h): the start-up question, the splash, a new game
// and the prologue, lost on the fortress road by standing among the guards; a second game through
// the prologue again, pushed out of the hamlet, thrown from the road, the strange fields, the post
// town and お糸, the strange fields fought to level 20 with nights at the post town's inn, the masked
// man's fight at her farmhouse won and her rival's lost as it must be; back
// along the road with the pit to the sandbar village and the gated village; the lookout's pass, the
// gate, the meeting and the raid on the road; out past the lookout to the cat spirit at the far end
// of the road to the ledge, and back to win the village's trust and sleep till night; at night back
// to the road with the pit, over it after the cat spirit to the captives, 斑's fight won at the
// level she has, and back over the pit with the boost to the lord's thanks; 青葉鶴 taken in hand, the
// sage's town, the road's soldiers fought to level 28 with nights at the town's inn, herbs bought
// there, the newcomer, the harbour road, the quay's two minutes held out, the sea raider beaten on the deck and his
// sword taken up; ashore on the island, the elder's welcome and the young companion, a night at the
// rest spot, the island's road fought to level 45 with nights at the village's rest spot, the
// raider's sword taken in hand, the cedar forest, up the cliff at its end and through the cave door to
// the herbalist's gift, then back out and up the caves' cliff to the twins, beaten together with
// 青葉鶴; down through the floor they open to the cedar forest, back along the island's road, herbs
// bought at its shop, to the village and 藍's fight there; and on along the middle chapters' chain, over the mountain
// road, through the castle town and the watchtower, past the checkpoint's keeper and 鯨波 in the cove, round to a save
// before the temple, where 小夜 is lost to the story's closing notice, then from that save saved, on
// by the watch to the island's road, fought to level 45, and the bout; and on along the later
// chapters' row (late_chain.h): the fort, 鬼頭, 疾風, 宗玄, 与市 at the chained gate, the temple and the
// side fights. Each chapter saves at a save spot, quits, starts the program again and loads the
// slot from the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "enemies/roamers.h"
#include "engine/input.h"
#include "late_chain.h"
#include "mid_chain.h"
#include "places.h"
#include "platform/headless/headless.h"
#include "shell/title.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "story/areas/maps_06_16.h"
#include "story/mechanism/event_state.h"
#include "support/later_fights.h"
#include "support/playthrough_driver.h"

namespace fs = std::filesystem;
using namespace playthrough;
using namespace places;

namespace {

constexpr int kMap4SetUp = 4;

int PrologueStep() { return g_EventStep[1]; }
int FireStep() { return g_EventStep[7]; }
bool InPrologue() { return OnMap(2) && !Flag(kFlagPrologueDone); }

// ---- The fights, read from the poses on screen ----

// A guard's lunge reaches a body's width past it, farther than her blade does. Pressed onto a guard,
// she was in reach of every lunge, and the guards took most of her hit points before the
// intruder's fight; she now waits just off its lunge's reach (centre to centre) and strikes as
// its own steps bring it near.
constexpr float kGuardStandOff = 58;
constexpr float kGuardInReach = 72;  // she strikes at a guard this near

// Fights one of the fortress's guards.
void FightGuard(int frame) {
    for (const Roamer& r : g_Roamers) {
        if (r.dead) continue;
        const float dx = Centre(r.body) - Centre(g_HeroineSprite);
        const bool right = dx > 0, facing = (g_Facing == 0) == right;
        if (std::fabs(dx) > kGuardStandOff || !facing) Press(right ? vk::kRight : vk::kLeft);
        if (std::fabs(dx) < kGuardInReach && facing && frame % 2 == 0) Press(vk::kZ);
        return;
    }
}

// With the boost held she runs and jumps the way on: the leap over a pit too wide for a plain jump.
Act Leap(std::uint8_t way) {
    return [way](int) {
        Press(way);
        Press(vk::kA);
        // Off from the very edge, and the jump held to its height.
        if (!FloorAhead(way == vk::kLeft ? -12.0f : 12.0f)) Press(vk::kC);
    };
}

// The level she fights the strange fields to, for 鬼灯 at the fire and the cat spirit's swordsman at
// the captives.
constexpr int kLevelForTheCatSpirit = 20;
// The level she fights the sage's road to, for the raider on the deck and the middle chapters' fights.
constexpr int kLevelForTheRaider = 28;
// The level she fights the island's road to, for the island's fights and the middle chapters'.
constexpr int kLevelForTheIsland = 45;
constexpr int kHerbsForTheHerbalist = 45;  // herbs bought for 藍's fight, near what her bag holds
constexpr int kHerbsForTheRaider = 30;     // herbs bought in the sage's town for the deck

// ---- Where the people are ----
const Sprite& OitoOnTheStreet() {
    static Sprite s;
    SetSpriteRect(s, g_Map16Walker.x + g_ScrollX, g_Map16Walker.x + g_ScrollX + 32, g_Map16Walker.y,
                  g_Map16Walker.y + 32);
    return s;
}
const Sprite& Actor(int i) { return g_EventActorQuads[i]; }

// Rests at the inn whose door is at `door` while she is hurt, then does `then`.
Act RestFirst(float door, Act then) {
    Act rest = act::UpAt(door);
    return [rest, then](int frame) { g_Hp < g_MaxHp ? rest(frame) : then(frame); };
}

// A goal, and a map reached with the milestone named for it, as the middle chapters build them.
using mid_chain::G;
using mid_chain::To;
Goal Fight(std::string name, std::function<bool()> reached, Act act) {
    Goal g = G(std::move(name), std::move(reached), std::move(act));
    g.fight = true;
    return g;
}

// The goal's act plays every frame of the game scene: a fight that reads its own lines and opens
// the pause menu for medicine.
Goal TakesOver(Goal g) {
    g.takesOver = true;
    return g;
}

std::vector<Goal> Then(std::vector<Goal> a, const std::vector<Goal>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Goal> TheCaptives() {
    const Act right = act::Walk(vk::kRight), left = act::Walk(vk::kLeft);
    std::vector<Goal> g = {
        G(
            "out of the gate at night", [] { return Flag(kFlagNightFallen) && OnMap(24); }, left),
        G(
            "the road with the pit at night", [] { return OnMap(22); }, right),
    };
    g = Then(g, SaveQuitAndLoad("the road with the pit at night", SaveSpot(17), 1));
    return Then(g, {
                       G(
                           "the captives on the far side", [] { return g_EventStep[12] > 0; }, right),
                       // Once the cat spirit has leapt the pit she is held over it and walks across on her own.
                       G(
                           "over the pit to the captives", [] { return g_EventStep[12] > 16; }, right),
                       G(
                           "斑's fight", [] { return g_EventStep[12] == 19; }, right),
                       TakesOver(Fight(
                           "斑 beaten", [] { return g_EventStep[12] > 19; }, later_fights::FightBoss(3))),
                       G("free to bring them back", [] { return g_EventStep[12] == 33; }),
                       G(
                           "back over the pit with them", [] { return g_EventStep[12] > 33; }, Leap(vk::kLeft)),
                       G("home in the village", [] { return Flag(kFlagCaptivesFreed); }),
                       G("the lord's thanks", [] { return Flag(kFlagLordRevealed); }),
                   });
}

std::vector<Goal> TheSage() {
    const Act right = act::Walk(vk::kRight), left = act::Walk(vk::kLeft);
    std::vector<Goal> g = {
        TakeWeapon(1),  // the cat spirit's blade, 青葉鶴
        To(42, right),
        G("the sage's tale", [] { return Flag(kFlagElderMet); }),
    };
    g = Then(g, SaveQuitAndLoad(Name(42), SaveSpot(119), 3));
    // Far too weak yet for what waits at the harbour, she fights on the road she came by, sleeping
    // at the town's inn, till she has the level the raider's fight asks.
    g = Then(g, GrindUntil({.map = 40,
                            .farScroll = -7150,
                            .outWay = vk::kRight,
                            .innMap = 42,
                            .innDoor = kMap42InnDoor,
                            .restBelow = 0.6f},
                           {.fromLevel = kLevelForTheCatSpirit, .level = kLevelForTheRaider}));
    // The raider on the deck strikes hard and lifts her off her feet: with the road's money she
    // buys herbs at the town's shop (it shuts once the harbour is open to her).
    g = Then(g, chain_ways::Shop(Name(42), kMap42ShopDoor, {{0, later_fights::kHerb, kHerbsForTheRaider}}));
    g = Then(g,
             {
                 // The way back to the village is a door beside where she came into the town.
                 G(
                     "back in the gated village", [] { return OnMap(32); }, RestFirst(kMap42InnDoor, act::UpAt(-2168))),
                 G(
                     "the newcomer", [] { return Flag(kFlagLeftForPort); }, right),
                 G("the sage's town again", [] { return OnMap(42); }),
             });
    return g;
}

std::vector<Goal> TheQuay() {
    const Act left = act::Walk(vk::kLeft);
    std::vector<Goal> g = {To(44, left)};
    g = Then(g, SaveQuitAndLoad(Name(44), SaveSpot(54), 0));
    return Then(g, {
                       To(46, left),
                       // The soldiers come back wherever they fall; she holds out where she came down, clear of them.
                       G("the hold-out", [] { return g_EventStep[16] == 2; }),
                       Fight(
                           "the wall opens", [] { return g_EventStep[16] > 2; }, act::Stand()),
                       To(48),
                       G("the raider's fight", [] { return g_EventStep[17] == 32; }),
                       TakesOver(Fight(
                           "the raider beaten", [] { return g_EventStep[17] > 32; }, later_fights::FightBoss(5))),
                       G("his sword left on the deck", [] { return g_EventStep[17] == 37; }),
                       G(
                           "the sword taken up", [] { return g_EventStep[17] > 37; },
                           act::TalkTo([]() -> const Sprite& { return Actor(2); })),
                       G("ashore", [] { return OnMap(50); }),
                   });
}

// Up the cliffs of the island's far end and of the caves: two-tile ledges rising to the right, three
// columns apart and two rows up, from the first at `column`, then straight up through the gap above
// the last. She jumps at each from just short of it, steers over it in the air and drops onto it.
class ClimbTheCliff {
public:
    explicit ClimbTheCliff(int column) : column_(column) {}
    void operator()(int frame) {
        // The last is jumped at from the very edge of the one below, clear of the rock over it.
        constexpr struct {
            int column, row;
            float takeoff;
        } kLedges[] = {{0, 9, 48}, {3, 7, 48}, {6, 5, 48}, {9, 3, 36}};
        const Sprite& me = g_HeroineSprite;
        const float left = Left(me) - g_ScrollX, right = Right(me) - g_ScrollX;
        // Still for two frames: at the top of a jump she is still for one.
        const bool standing = g_VelocityY == 0 && lastVy_ == 0;
        lastVy_ = g_VelocityY;
        // The next ledge is the lowest above where she stands; knocked off, she starts again lower.
        if (standing) {
            next_ = 0;
            while (next_ < std::size(kLedges) && Top(me) <= kLedges[next_].row * 32 - 32 + 4) ++next_;
        }
        if (next_ == std::size(kLedges)) {
            if (!standing || frame % 2 == 0) Press(vk::kC);  // up through the gap
            return;
        }
        const float edge = (column_ + kLedges[next_].column) * 32.0f;
        if (standing) {
            const float from = edge - kLedges[next_].takeoff;
            if (right < from)
                Press(vk::kRight);
            else if (right > from + 8)
                Press(vk::kLeft);  // back to where she can jump from
            else if (frame % 2 == 0) {
                Press(vk::kC);
                Press(vk::kRight);
                Press(vk::kA);
            }
            return;
        }
        Press(vk::kC);
        if (left < edge + 8) {
            Press(vk::kRight);
            Press(vk::kA);
        }  // with the boost, out from under the rock
    }

private:
    int column_;
    std::size_t next_ = 0;
    float lastVy_ = 0;
};

std::vector<Goal> TheIsland() {
    const Act right = act::Walk(vk::kRight, true);
    std::vector<Goal> g = {
        G("the elder's welcome", [] { return Flag(kFlagIslandReached); }),
        G(
            "the young companion", [] { return Flag(kFlagDaughterMet); }, right),
        // Hurt from the deck, she sleeps at the island's rest spot before the road.
        To(52, RestFirst(kMap50RestSpot, right)),
    };
    // The island's foes and the middle chapters' are far beyond her: she fights the island's road
    // with 青葉鶴's quick strokes, sleeping at the village's rest spot, till she has the level they
    // ask, and takes the raider's slow sword in hand only then.
    Grind road = late_chain::kIslandsRoad;
    road.restBelow = 0.6f;
    g = Then(g, GrindUntil(road, {.fromLevel = kLevelForTheRaider, .level = kLevelForTheIsland, .patience = 100000}));
    g.push_back(G(
        "back on the island's road", [] { return OnMap(52); }, act::Walk(vk::kRight)));
    g.push_back(TakeWeapon(2));  // the raider's sword, 緑黄刀
    g = Then(g, SaveQuitAndLoad("the island's road", SaveSpot(kMap52SaveColumn), 2));
    const Act on = act::Walk(vk::kRight);
    return Then(
        g, {
               To(54, on),
               To(56, on),
               G(
                   "up the cliff", [] { return OnMap(58); }, ClimbTheCliff(159)),
               // The nearer cave door opens on the herbalist's hall.
               G(
                   "into the caves", [] { return OnMap(60); }, act::TalkTo([]() -> const Sprite& { return Actor(1); })),
               G("the herbalist's gift", [] { return Flag(kFlagHerbalistSpoken); }),
               // Their hall lies beyond the cave's wall: back out through the nearer door, and up the cave's cliff.
               G(
                   "back in the caves' mouth", [] { return OnMap(58); },
                   act::TalkTo([]() -> const Sprite& { return Actor(1); })),
               G(
                   "down into the twins' hall", [] { return OnMap(60); }, ClimbTheCliff(127)),
               G("the twins' fight", [] { return g_EventStep[21] == 17; }),
               TakesOver(Fight(
                   "the twins beaten", [] { return g_EventStep[21] > 17; }, later_fights::FightBoss(16))),
               G("the twins' rice balls", [] { return Flag(kFlagTwinsFought); }),
           });
}

// She stops on the very scroll `scroll`, walking there a step at a time (a hole she must drop
// through exactly).
Act StandOn(float scroll) {
    const Act left = act::Walk(vk::kLeft), right = act::Walk(vk::kRight);
    return [=](int frame) {
        if (g_ScrollX > scroll)
            right(frame);
        else if (g_ScrollX < scroll)
            left(frame);
    };
}

std::vector<Goal> TheHerbalist() {
    const Act left = act::Walk(vk::kLeft);
    std::vector<Goal> g = {
        // The twins open the floor beyond their wall: she drops through it into the cedar forest.
        G(
            "down through the twins' floor", [] { return OnMap(54); }, StandOn(-820)),
        G(
            "the island's road again", [] { return OnMap(52); }, left),
    };
    // 藍 fights long: she fills her bag with the herbalist's herbs on the road before the village.
    g = Then(g, chain_ways::Shop(Name(52), kMap52ShopDoor, {{0, later_fights::kHerb, kHerbsForTheHerbalist}}));
    g = Then(g, SaveQuitAndLoad("the island's road", SaveSpot(kMap52SaveColumn), 1));
    return Then(g, {
                       G(
                           "the island's village again", [] { return OnMap(50); }, left),
                       G(
                           "藍's fight", [] { return g_EventStep[22] == 24 && g_BossBattle == 1; }, left),
                       TakesOver(Fight(
                           "藍 beaten", [] { return g_EventStep[22] > 24; }, later_fights::FightBoss(6))),
                       G("藍 walks off", [] { return Flag(kFlagHerbalistBeaten); }),
                   });
}

// The title keeps its cursor where it was last left: after a game loaded from it, on the load
// row. She goes up to the new game's row before choosing it.
void NewGameFromTheTitle(int frame) {
    if (!OnTitle()) return;
    if (g_TitleCursor == 1) {
        if (frame % 10 == 0) Press(vk::kUp);
    } else if (frame % 40 == 0) {
        Press(vk::kX);
    }
}

std::vector<Goal> Prologue(bool lostOnTheRoad) {
    std::vector<Goal> g = {
        G("the title", OnTitle),
        TakesOver(G("a new game on the prologue's map", InPrologue, NewGameFromTheTitle)),
        G("the dialogue on the black screen",
          [] { return InPrologue() && PrologueStep() == 3 && g_FadeOverlay.v[0].diffuse == 0xFF000000u; }),
        G("the guards' fight", [] { return InPrologue() && PrologueStep() == 12; }),
        G(
            "one guard down", [] { return InPrologue() && (g_Roamers[0].dead || g_Roamers[1].dead); }, FightGuard),
        G(
            "both guards down", [] { return InPrologue() && PrologueStep() == 13; }, FightGuard),
        G("the camera's pan", [] { return InPrologue() && PrologueStep() == 21 && g_CameraPanX > 100; }),
        G("the intruder's fight", [] { return InPrologue() && PrologueStep() == 39; }),
        TakesOver(Fight(
            "the intruder beaten", [] { return InPrologue() && PrologueStep() == 40; }, later_fights::FightBoss(0))),
        G("his strike", [] { return InPrologue() && PrologueStep() == 55; }),
        G("the dark", [] { return InPrologue() && PrologueStep() == 70; }),
        G(Name(4), [] { return OnMap(kMap4SetUp) && g_EventActive == 0; }),
    };
    if (lostOnTheRoad) {
        // She saves on the road first, as a player does before walking into what waits there.
        g = Then(g, SaveQuitAndLoad(Name(4), SaveSpot(20), 1));
        // On into them, and back a few steps now and then: a guard that has walked onto her lunges past her.
        g.push_back(G("a game over among the guards", GameOver,
                      [](int frame) { Press(frame % 90 < 60 ? vk::kRight : vk::kLeft); }));
    }
    return g;
}

std::vector<Goal> Exile() {
    const Act right = act::Walk(vk::kRight);
    std::vector<Goal> g = {
        // Hurt from the intruder's fight, she leaps the fortress road's soldiers on her way.
        To(6, act::WalkOn(vk::kRight)),
        G(
            "pushed out of the hamlet", [] { return Flag(kFlagTurnedOutOfTheHamlet); }, right),
        G(
            "thrown away from the road", [] { return Flag(kFlagThrownOnTheRoad); }, right),
        G(
            "awake in the strange fields", [] { return Flag(kFlagAwakeInStrangeFields) && OnMap(14); }, right),
    };
    g = Then(g, SaveQuitAndLoad("the end of the strange fields", SaveSpot(233), 2));
    g = Then(g, {
                    To(16, right),
                    G(
                        "お糸's plea", [] { return Flag(kFlagVillagerTalkedTo); },
                        RestFirst(kMap16InnDoor, act::TalkTo(OitoOnTheStreet))),
                });
    // Rested, she fights the strange fields for the level the road ahead asks, sleeping at the post
    // town's inn by the fields' gate.
    g = Then(g, GrindUntil({.map = 14,
                            .farScroll = -5000,
                            .outWay = vk::kLeft,
                            .innMap = 16,
                            .innDoor = kMap16InnDoor,
                            .restBelow = 0.6f},
                           {.fromLevel = 6, .level = kLevelForTheCatSpirit}));
    return Then(g, {G(
                       "the road to her farmhouse open", [] { return Flag(kFlagPleaHeard); },
                       RestFirst(kMap16InnDoor, right))});
}

std::vector<Goal> TheFire() {
    const Act right = act::Walk(vk::kRight), left = act::Walk(vk::kLeft);
    return {
        To(18, right),
        G(
            "the night of the fire", [] { return FireStep() > 0; }, right),
        G("the masked man's fight", [] { return FireStep() == 30; }),
        TakesOver(Fight(
            "the masked man beaten", [] { return FireStep() > 30; }, later_fights::FightBoss(1))),
        G("the rival's fight", [] { return FireStep() == 58; }),
        // No match for her rival: she stands and takes it.
        Fight(
            "beaten by the rival", [] { return FireStep() > 58; }, act::Stand()),
        To(22),
    };
}

std::vector<Goal> TheGatedVillage() {
    const Act right = act::Walk(vk::kRight), left = act::Walk(vk::kLeft);
    std::vector<Goal> g = {
        To(24, left),
        G("alone at the gate", [] { return Flag(kFlagAwakeByTheRoad); }),
        To(30, left),
        G(
            "the lookout met", [] { return Flag(kFlagMetLookout); },
            act::TalkTo([]() -> const Sprite& { return Actor(0); })),
        G(
            "the pass for the gate", [] { return Flag(kFlagHoldsPass); },
            act::TalkTo([]() -> const Sprite& { return Actor(0); })),
    };
    g = Then(g, SaveQuitAndLoad(Name(30), SaveSpot(25), 3));
    return Then(g, {
                       G(
                           "back at the gate", [] { return Flag(kFlagHoldsPass) && OnMap(24); }, right),
                       G(
                           "inside the gate", [] { return OnMap(32); },
                           act::TalkTo([]() -> const Sprite& { return Actor(1); })),
                       G(
                           "the meeting in the village", [] { return Flag(kFlagLordMet); },
                           act::TalkTo([]() -> const Sprite& { return Actor(1); })),
                       G("the road overrun", [] { return Flag(kFlagRoadOverrun); }),
                       G(
                           "back out of the gate", [] { return OnMap(24); }, left),
                   });
}

std::vector<Goal> TheCatSpirit() {
    const Act right = act::Walk(vk::kRight), left = act::Walk(vk::kLeft);
    // The raid leaves the gated village's inn open to her for nothing: she rests there first.
    std::vector<Goal> g = {
        G(
            "past the lookout", [] { return OnMap(30); }, RestFirst(kMap24RestDoor, left)),
        To(36, left),
        // Its far end beyond the cliff is reached round from its start.
        G(
            "the cat spirit", [] { return Flag(kFlagCatSpiritMet); }, left),
        SwitchOrbSkillOn(0),
        G(
            "back at the lookout", [] { return OnMap(30); }, right),
    };
    g = Then(g, SaveQuitAndLoad(Name(30), SaveSpot(25), 0));
    return Then(g, {
                       G(
                           "back at the gate", [] { return OnMap(24); }, right),
                       G(
                           "back through the gate", [] { return OnMap(32); },
                           act::TalkTo([]() -> const Sprite& { return Actor(1); })),
                       G(
                           "the village's trust", [] { return Flag(kFlagVillageTalked); },
                           act::TalkTo([]() -> const Sprite& { return Actor(1); })),
                       G(
                           "asleep till nightfall", [] { return Flag(kFlagNightFallen); },
                           act::TalkTo([]() -> const Sprite& { return Actor(0); })),
                   });
}

std::vector<Chapter> FirstChapters() {
    std::vector<Goal> start = {G("the start-up question answered", [] { return !headless::Dialogs().empty(); })};
    return {
        {"prologue, lost on the road", Then(start, Prologue(true))},
        {"prologue", Then(Prologue(false), SaveQuitAndLoad(Name(4), SaveSpot(20), 0))},
        {"exile", Exile()},
        {"the fire", Then(TheFire(), SaveQuitAndLoad(Name(22), SaveSpot(17), 1))},
        {"the gated village", TheGatedVillage()},
        {"the cat spirit", TheCatSpirit()},
        {"the captives", TheCaptives()},
        {"the sage", TheSage()},
        {"the quay", TheQuay()},
        {"the island", TheIsland()},
        {"the herbalist", TheHerbalist()},
    };
}

// From program start as far as the story is laid as one route: the first chapters here; the middle
// of the story as its own chain plays it (mid_chain.h), from 藍's fight on: at the temple the lost
// way first, to its closing notice, then back to the save before the temple and the saved way; and
// the later chapters' row (late_chain.h) from the bout on.
// The chapter's goal of that name played another way.
void ReplaceGoal(Chapter& c, Goal g) {
    for (Goal& old : c.goals)
        if (old.name == g.name) old = g;
}

// From program start as far as the story is laid as one route: the first chapters here; the middle
// of the story as its own chain plays it (mid_chain.h), from 藍's fight on: at the temple the lost
// way first, to its closing notice, then back to the save before the temple and the saved way; and
// the later chapters' row (late_chain.h) from the bout on.
std::vector<Chapter> TheWholeRoute() {
    std::vector<Chapter> route = FirstChapters();
    for (const Chapter& c : mid_chain::ToTheForestRoad()) route.push_back(c);
    Chapter lost = mid_chain::TheLostWay();
    lost.goals = Then(lost.goals, QuitAndLoad("the forest road", mid_chain::kTempleSaveSlot));
    route.push_back(lost);
    std::vector<Goal> saved = Then(mid_chain::UpToTheTemple(), mid_chain::EventGoals("Ev29_TheHostageSaved"));
    route.push_back({"小夜 saved", Then(saved, mid_chain::EventGoals("Ev30_TheMarshSaved"))});
    for (const Chapter& c : mid_chain::ToTheBout()) route.push_back(c);
    for (const Chapter& c : late_chain::LaterChain()) route.push_back(c);
    // On the way to 疾風 and back the road below the towers holds the fortress's full set: she
    // runs it up with the boost, and comes down out of the first tower fighting what she meets.
    const auto swift =
        std::find_if(route.begin(), route.end(), [](const Chapter& c) { return c.name == "疾風 at 白砂砦"; });
    ReplaceGoal(*swift, late_chain::To(100, late_chain::RunOn(late_chain::kRight)));
    ReplaceGoal(*(swift + 1), late_chain::To(98, late_chain::WalkOn(late_chain::kLeft, true)));
    return route;
}

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorrin-playthrough-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder_ + "/DATA");
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string folder_;
};

TEST_F(Playthrough, FromProgramStartAlongTheStoryWithASaveAndALoadInEachChapter) {
    const auto start = std::chrono::steady_clock::now();
    const Outcome out = Play(TheWholeRoute(), folder_, 9000);  // the quay's two minutes are 7500 frames
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s", out.Report().c_str());
    std::printf("%d frames, %.0f s of game time in %.2f s: %.0f times real time\n", out.frame, out.gameSeconds, wall,
                wall > 0 ? out.gameSeconds / wall : 0.0);
    std::printf("at the end: level %d, %d/%d hit points, %d of the medicine and %d blue herbs\n", g_Level, g_Hp,
                g_MaxHp, g_ItemCount[later_fights::kMedicine], g_ItemCount[later_fights::kBlueHerb]);
    EXPECT_TRUE(out.done) << out.Report();
    // It ends in the new game the carry-over's slot holds, started with what the finished one kept.
    EXPECT_EQ(out.lastPassed, late_chain::TheLastChapters().back().name + ": the new game with what was kept");
}

// A player's keys never meet the same random draws twice: the whole run also goes through with the
// game's generator started from other seeds (a lost fight tried again from the last save, as
// everywhere). Long in the sanitizer build, it runs in the normal one.
class PlaythroughFromOtherStarts : public Playthrough, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PlaythroughFromOtherStarts, GoesThroughWithTheGeneratorStartedElsewhere) {
#if defined(QUORRIN_SANITIZE)
    GTEST_SKIP() << "the normal build plays it";
#endif
    const Outcome out = Play(TheWholeRoute(), folder_, 9000, GetParam());
    std::printf("seed %u\n%s", GetParam(), out.Report().c_str());
    EXPECT_TRUE(out.done) << "seed " << GetParam() << ": " << out.Report();
    EXPECT_EQ(out.lastPassed, late_chain::TheLastChapters().back().name + ": the new game with what was kept");
}
INSTANTIATE_TEST_SUITE_P(Seeds, PlaythroughFromOtherStarts, ::testing::Range(2u, 13u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The long set (scripts/sweeps): thirty starts the route was never run at. Each prints one line:
// through, or where it stopped, and the fights that took more than one try.
class PlaythroughFromThirtyStarts : public PlaythroughFromOtherStarts {};

TEST_P(PlaythroughFromThirtyStarts, DISABLED_GoesThroughWithTheGeneratorStartedElsewhere) {
    const Outcome out = Play(TheWholeRoute(), folder_, 9000, GetParam());
    std::string tries;
    for (const ChapterNote& c : out.chapters)
        for (const FightNote& f : c.fights)
            if (f.tries > 1) tries += " " + c.name + ": " + f.name + " " + std::to_string(f.tries) + " tries;";
    std::printf("[ start    ] seed %u: %s; level %d;%s\n", GetParam(),
                out.done ? "through" : ("stopped waiting for \"" + out.waitingFor + "\" (" + out.failure + ")").c_str(),
                g_Level, tries.empty() ? " every fight at the first try" : tries.c_str());
    std::printf("%s", out.Report().c_str());
    EXPECT_TRUE(out.done) << "seed " << GetParam() << ": " << out.Report();
}
INSTANTIATE_TEST_SUITE_P(Seeds, PlaythroughFromThirtyStarts, ::testing::Range(1000u, 1030u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// Both games' prologues, the first lost on the road and the second saved on it, go through from
// many starts of the generator: the intruder is the first fight a player meets, at the level a new
// player has.
class PrologueFromOtherStarts : public Playthrough, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PrologueFromOtherStarts, BothGamesProloguesGoThrough) {
#if defined(QUORRIN_SANITIZE)
    GTEST_SKIP() << "the normal build plays it";
#endif
    const std::vector<Chapter> first = FirstChapters();
    const std::vector<Chapter> prologues(first.begin(), first.begin() + 2);
    ASSERT_EQ(prologues.back().name, "prologue");
    const Outcome out = Play(prologues, folder_, 9000, GetParam());
    EXPECT_TRUE(out.done) << "seed " << GetParam() << ": " << out.Report();
    // Once she has seen which way his slash flies from each of his stands, she is behind him
    // when it comes: the intruder falls at the first try in both games.
    for (const ChapterNote& c : out.chapters)
        for (const FightNote& f : c.fights) EXPECT_EQ(f.tries, 1) << c.name << ": " << f.name;
}
INSTANTIATE_TEST_SUITE_P(Seeds, PrologueFromOtherStarts, ::testing::Range(1u, 13u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// A route that cannot be passed stops once its goal has waited too long, and says where it stood:
// the last milestone passed, the one waited for, the frame, and a picture of the screen.
TEST_F(Playthrough, AGoalThatNeverHoldsStopsTheRunNamingTheLastMilestoneWithAScreenshot) {
    const std::vector<Chapter> route = {
        {"start",
         {G("the start-up question answered", [] { return !headless::Dialogs().empty(); }), G("the title", OnTitle),
          G("a door that never opens", [] { return false; })}}};
    const Outcome out = Play(route, folder_, 400);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.lastPassed, "start: the title");
    EXPECT_EQ(out.waitingFor, "start: a door that never opens");
    EXPECT_GT(out.frame, 400);
    ASSERT_FALSE(out.screenshot.empty());
    EXPECT_GT(fs::file_size(out.screenshot), 1000u) << "the title's picture";
    EXPECT_NE(out.Report().find("a door that never opens"), std::string::npos);
}

// A slot saved earlier in the run is loaded again after the story has gone on, as a player goes
// back to a save before a turning (the temple's two ways): she is back where she saved, as she was.
TEST_F(Playthrough, ASlotSavedEarlierLoadsBackToWhereAndAsItWasSaved) {
    constexpr float kSpot = SaveSpot(20);
    std::vector<Goal> road = {G("the start-up question answered", [] { return !headless::Dialogs().empty(); })};
    road = Then(road, Prologue(false));
    road = Then(road, SaveQuitAndLoad(Name(4), kSpot, 2));
    road.push_back(G(
        "on along the road", [] { return g_ScrollX < kSpot - 160; }, act::Walk(vk::kRight)));
    road = Then(road, QuitAndLoad(Name(4), 2));
    road.push_back(G("back at the save spot", [] { return OnMap(kMap4SetUp) && std::fabs(g_ScrollX - kSpot) <= 5; }));
    const Outcome out = Play({{"the village road", road}}, folder_, 6000);
    EXPECT_TRUE(out.done) << out.Report();
}

// Up pressed in a hop over the save spot saves her in the air; the load stands her at the spot on
// the row her feet were over, and the run's comparison of what was saved takes that as the place saved.
TEST_F(Playthrough, ASaveMadeInAHopLoadsHerStandingAtTheSpot) {
    constexpr float kSpot = SaveSpot(20);
    constexpr float kFloorTop = 320;
    std::vector<Goal> road = {G("the start-up question answered", [] { return !headless::Dialogs().empty(); })};
    road = Then(road, Prologue(false));
    std::vector<Goal> save = SaveQuitAndLoad(Name(4), kSpot, 2);
    auto savedTop = std::make_shared<float>(0.0f);
    const auto onScreen = save.front().reached;
    save.front().reached = [onScreen, savedTop] {
        if (!onScreen()) return false;
        *savedTop = Top(g_HeroineSprite);
        return true;
    };
    const Act walk = save.front().act;
    save.front().act = [walk](int frame) {
        if (std::fabs(g_ScrollX - kSpot) > 5) return walk(frame);
        if (Top(g_HeroineSprite) == kFloorTop && frame % 20 == 0) Press(vk::kC);
        if (Top(g_HeroineSprite) < kFloorTop) Press(vk::kUp);
    };
    road = Then(road, save);
    road.push_back(G("standing at the save spot", [] {
        return OnMap(kMap4SetUp) && std::fabs(g_ScrollX - kSpot) <= 5 && Top(g_HeroineSprite) == kFloorTop;
    }));
    const Outcome out = Play({{"the village road", road}}, folder_, 6000);
    EXPECT_TRUE(out.done) << out.Report();
    EXPECT_GT(*savedTop, kFloorTop - 32) << "saved over the floor's row";
    EXPECT_LT(*savedTop, kFloorTop) << "saved in the air";
}

// A fight lost is tried again from the slot the route loaded last, as a player loads it from the
// title after the game over, and the tries are noted: here she first stands among the fortress's
// guards until they beat her, and in her second try runs past them.
TEST_F(Playthrough, ALostFightIsTriedAgainFromTheLastSaveAndItsTriesNoted) {
    constexpr float kSpot = SaveSpot(20);
    std::vector<Goal> road = {G("the start-up question answered", [] { return !headless::Dialogs().empty(); })};
    road = Then(road, Prologue(false));
    road = Then(road, SaveQuitAndLoad(Name(4), kSpot, 2));
    auto lost = std::make_shared<bool>(false);
    const Act past = act::Walk(vk::kRight);
    Goal fight = G(
        "past the guards", [lost] { return *lost && !GameOver() && OnMap(kMap4SetUp) && g_ScrollX < kSpot - 480; },
        [lost, past](int frame) {
            if (!*lost) return Press(frame % 60 < 30 ? vk::kRight : vk::kLeft);  // among them, where she is
            past(frame);
        });
    fight.fight = true;
    road.push_back(fight);
    // The game over is seen by the player only between her tries.
    road.back().reached = [lost, reached = road.back().reached] {
        if (GameOver()) *lost = true;
        return reached();
    };
    const Outcome out = Play({{"the village road", road}}, folder_, 6000);
    EXPECT_TRUE(out.done) << out.Report();
    ASSERT_EQ(out.chapters.size(), 1u);
    ASSERT_FALSE(out.chapters[0].fights.empty());
    EXPECT_EQ(out.chapters[0].fights.back().name, "past the guards");
    EXPECT_EQ(out.chapters[0].fights.back().tries, 2) << out.Report();
}

}  // namespace
