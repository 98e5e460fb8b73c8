// The middle of the story as routes for the playthrough's driver: the voyage, the island and its
// caves, the tower road, the temple's hostage (both ways) and the companion's watch. Each chapter
// starts where a player comes in on it (the map, the story so far, her level, weapons, spirit orb,
// items and money as the story and its fights leave her there) and is played by keys alone.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "later_chapters_routes.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "support/later_fights.h"
#include "support/playthrough_driver.h"

namespace mid_chapters {

using later_chapters::At;
using later_chapters::FlagSet;
using later_chapters::Gear;
using later_chapters::LaterChapter;
using later_chapters::Start;
using later_chapters::StepAtLeast;
using playthrough::Goal;

// Her gear through the middle of the story. She comes from 斑's fight at level 20 with the cat
// spirit's blade (weapon 1) and the orb's first skill; the deck's raider leaves her weapon 2. On
// the island she fights its road to level 45 before the caves, and keeps that level to the bout:
// above the boss test's heroine made ready for each fight, who carries far more medicine.
// Medicine: what the island's herbalist and the twins hand her and the herbs and medicine she buys
// on the way, counted as ten of the medicine and ten blue herbs.
constexpr std::int32_t kIslandLevel = 45;
constexpr std::int32_t kMedicine = 10;
// 藍's fight is fought with the deck's raider's blade in hand, as the story has it (the boss test
// gives her two more).
constexpr std::int32_t kHerbalistLastWeapon = kWeaponGreenYellow;
// From the marsh on she has found the guardless blade, not yet the violet one 蛇骨's test fight gives.
constexpr std::int32_t kAfterTheMarshLastWeapon = kWeaponGuardless;
inline Gear Voyage(std::int32_t level = 20) { return {level, 1, 1, kMedicine, 3000}; }
inline Gear Island(int boss, std::int32_t atLeast = 0, std::int32_t lastWeapon = -1) {
    Gear g = later_chapters::GearFor(boss, atLeast > kIslandLevel ? atLeast : kIslandLevel, lastWeapon);
    g.lastWeapon = g.lastWeapon < 2 ? 2 : g.lastWeapon;
    g.medicine = kMedicine;
    g.money = 3000;
    return g;
}

inline std::vector<Goal> Read(std::string name, std::function<bool()> reached) {
    return {{std::move(name), std::move(reached), nullptr}};
}
inline std::vector<Goal> Walk(std::string name, std::uint8_t way, std::function<bool()> reached) {
    return {{std::move(name), std::move(reached), playthrough::act::Walk(way)}};
}
// Walks up to a figure of the scene and presses Up at it.
inline std::vector<Goal> TalkTo(std::string name, int actor, std::function<bool()> reached) {
    return {{std::move(name), std::move(reached),
             playthrough::act::TalkTo([actor]() -> const Sprite& { return g_EventActorQuads[actor]; })}};
}
// A story fight: the walk or the lines up to it, then the fight won (its step passed), fought for `way`.
inline std::vector<Goal> Fight(const std::string& who, int event, int fightStep, int boss,
                               playthrough::Act before = nullptr, later_fights::Way way = later_fights::Way::kWin) {
    return {{who + "'s fight", [event, fightStep] { return g_EventStep[event] == fightStep && g_BossBattle == 1; },
             std::move(before)},
            {who + " beaten", [event, fightStep] { return g_EventStep[event] > fightStep; },
             later_fights::FightBoss(boss, way), true, true}};
}
// The quay's defence: the soldiers stand off behind the crates, so she goes back along the quay to
// meet them and fights them as they come until the wall gives way.
inline std::vector<Goal> HoldOut(std::string name, std::function<bool()> reached) {
    return {{std::move(name), std::move(reached), playthrough::act::Walk(vk::kLeft, true), false, true}};
}
// She runs the way with the boost held, leaping each foe ahead of her from well off.
inline std::vector<Goal> RunThrough(std::string name, std::uint8_t way, std::function<bool()> reached) {
    return {{std::move(name), std::move(reached), [walk = playthrough::act::Walk(way)](int frame) {
                 playthrough::Press(vk::kA);
                 walk(frame);
             }}};
}
// On the deck: she walks to the sword lying where the raider fell.
inline std::vector<Goal> WalkToActor(std::string name, int actor, std::function<bool()> reached) {
    return {{std::move(name), std::move(reached), [actor](int) {
                 const float dx = playthrough::Centre(g_EventActorQuads[actor]) - playthrough::Centre(g_HeroineSprite);
                 playthrough::Press(dx > 0 ? vk::kRight : vk::kLeft);
             }}};
}

inline LaterChapter Chapter(std::string id, std::string name, Start start, int frameBudget,
                            std::initializer_list<std::vector<Goal>> parts) {
    LaterChapter c{std::move(id), start, {std::move(name), {}}, frameBudget};
    for (const std::vector<Goal>& p : parts) c.route.goals.insert(c.route.goals.end(), p.begin(), p.end());
    return c;
}

// The last step of the marsh when 小夜 is lost: the closing notice, until the program is quit.
constexpr int kLostWayEnd = 46;
constexpr int kCaptionFadeFrames = 256;

// A route laid whose fights this player does not win yet: played only with QUORRIN_PLAYTHROUGH_ALL set.
inline LaterChapter NotYetWon(LaterChapter c) {
    c.wonByThePlayer = false;
    return c;
}

inline bool OnMapState(int setUp) { return playthrough::OnMap(setUp); }

inline std::vector<LaterChapter> MidChapters() {
    constexpr std::uint8_t kRight = vk::kRight, kLeft = vk::kLeft;
    std::vector<LaterChapter> all;
    // The quay held for two minutes against the soldiers who keep coming, and aboard.
    all.push_back(Chapter("Ev16_TheQuay", "the quay's defence", At(46, kFlagLeftForPort, -3060, 320, Voyage()), 10000,
                          {Read("the defence begins", StepAtLeast(16, 2)), HoldOut("the quay held", StepAtLeast(16, 3)),
                           Read("aboard", FlagSet(kFlagQuayFought))}));
    // 刃鮫 on the deck, the sword he leaves, the island and its young companion.
    all.push_back(Chapter("Ev17_TheDeck", "the deck and the island", At(48, kFlagQuayFought, -638, 192, Voyage(25)),
                          14000,
                          {Fight("刃鮫", 17, 32, 5), WalkToActor("the sword taken", 2, StepAtLeast(17, 38)),
                           Read("ashore on the island", FlagSet(kFlagIslandReached)),
                           Walk("the young companion", kRight, FlagSet(kFlagDaughterMet))}));
    // Through the nearer of the cave's doors to the herbalist; the twins' hall is the drop after.
    all.push_back(Chapter("Ev20_TheHerbalistInTheCaves", "the herbalist in the caves",
                          At(60, kFlagDaughterMet, -2036, 320, Island(16)), 4000,
                          {Read("the herbalist's gift", FlagSet(kFlagHerbalistSpoken))}));
    all.push_back(Chapter("Ev21_TheTwins", "the twins in their hall",
                          At(60, kFlagHerbalistSpoken, -156, 320, Island(16)), 14000,
                          {Fight("the twins", 21, 17, 16, playthrough::act::Walk(kRight)),
                           Read("the twins' hall opened", FlagSet(kFlagTwinsFought))}));
    all.push_back(Chapter(
        "Ev22_TheHerbalist", "藍 on the island",
        At(50, kFlagTwinsFought, -1872, 320, Island(6, 0, kHerbalistLastWeapon)), 14000,
        {Fight("藍", 22, 24, 6, playthrough::act::Walk(kRight)), Read("藍 walks off", FlagSet(kFlagHerbalistBeaten))}));
    all.push_back(Chapter("Ev23_ThePass", "the companions at the pass",
                          At(66, kFlagHerbalistBeaten, -520, 320, Island(6)), 4000,
                          {TalkTo("the companions", 0, FlagSet(kFlagPassJoined))}));
    all.push_back(Chapter("Ev24_TheAmbush", "the ambush on the castle road",
                          At(74, kFlagPassOrbTaken, -5620, 320, Island(6)), 4000,
                          {Read("the young companion taken", FlagSet(kFlagAmbushFought))}));
    all.push_back(Chapter("Ev25_TheGatekeeper", "岩鉄 at the gate", At(80, kFlagAmbushFought, -52, 320, Island(7)),
                          14000, {Fight("岩鉄", 25, 27, 7), Read("鯨波 walks off", FlagSet(kFlagGatekeeperBeaten))}));
    all.push_back(Chapter("Ev26_TheCove", "鯨波 in the cove", At(82, kFlagGatekeeperBeaten, -308, 256, Island(4)),
                          14000, {Fight("鯨波", 26, 20, 4), Read("鯨波 beaten", FlagSet(kFlagCoveFought))}));
    all.push_back(Chapter("Ev27_RiceBalls", "鯨波 at the gate", At(80, kFlagCoveFought, -52, 320, Island(4)), 4000,
                          {Read("the gift of food", FlagSet(kFlagBackFromTheCove))}));
    all.push_back(Chapter("Ev28_TheRivalOnTheRoad", "迅 on the road",
                          At(86, kFlagMap84StatueB, -52, 320, Island(8, 0, kAfterTheMarshLastWeapon)), 4000,
                          {Read("迅 walks off", FlagSet(kFlagRivalOnTheRoad))}));
    // The temple's hostage struck down with the monster, down from the temple and back through the
    // forest to the marsh; with 蛇骨 beaten there, the story ends on its closing notice.
    auto lost = [](std::string id, std::string name, bool toTheNotice) {
        LaterChapter c =
            Chapter(std::move(id), std::move(name), At(92, kFlagRivalOnTheRoad, -84, 320, Island(11)), 24000,
                    {Fight("the monster", 29, 27, 11),
                     Read("down from the temple without her",
                          [] { return Flag(kFlagTempleFought) && !Flag(kFlagHostageLived); }),
                     Walk("back along the forest", vk::kLeft, [] { return OnMapState(88); }),
                     Walk("back to the marsh", vk::kLeft, [] { return OnMapState(86); }), Fight("蛇骨", 30, 12, 8)});
        if (!toTheNotice) {
            c.route.goals.pop_back();  // up to 蛇骨 drawing his weapon
            return c;
        }
        // The caption fades in on the black screen over 255 frames; the notice stands under it then.
        c.route.goals.push_back(Read("the closing notice", [shown = std::make_shared<int>(0)] {
            if (Flag(kFlagHostageLived) || g_EventStep[30] != kLostWayEnd) return false;
            return ++*shown > kCaptionFadeFrames;
        })[0]);
        return c;
    };
    all.push_back(lost("Ev29_TheHostageLost", "小夜 lost at the temple", false));
    all.push_back(lost("Ev29_TheLostWayToItsNotice", "小夜 lost, to the closing notice", true));
    // The monster beaten with no blow on 小夜 inside it, and back through the forest to the marsh.
    all.push_back(Chapter(
        "Ev29_TheHostageSaved", "小夜 saved at the temple", At(92, kFlagRivalOnTheRoad, -84, 320, Island(11)), 24000,
        {Fight("the monster", 29, 27, 11, nullptr, later_fights::Way::kSpareWhatItCarries),
         Read("down from the temple with her", [] { return Flag(kFlagTempleFought) && Flag(kFlagHostageLived); }),
         Walk("back along the forest", kLeft, [] { return OnMapState(88); }),
         Walk("back to the marsh", kLeft, [] { return OnMapState(86); })}));
    // 蛇骨 at the marsh; 小夜 holds off 刃鮫 and brings her back to the temple, and runs on through
    // the soldiers of the way down to the forest road, where the general waits.
    {
        Start s = At(86, kFlagTempleFought, -1492, 320, Island(8, 0, kAfterTheMarshLastWeapon));
        all.push_back(Chapter(
            "Ev30_TheMarshSaved", "蛇骨 and the false lord", s, 20000,
            {Fight("蛇骨", 30, 12, 8), Fight("the false lord", 30, 32, 17),
             Read("back at the temple", FlagSet(kFlagMarshFought)), Read("the temple's blast", FlagSet(kFlagWatchKept)),
             RunThrough("on to the forest road", kLeft, [] { return OnMapState(88); })}));
    }
    all.push_back(Chapter("Ev32_TheGeneral", "鬼頭 on the forest road",
                          At(88, kFlagWatchKept, -1320, 288, Island(8, 0, kAfterTheMarshLastWeapon)), 6000,
                          {Walk("鬼頭 met on the road", kLeft, FlagSet(kFlagGeneralOnTheRoad))}));
    all.push_back(Chapter("Ev33_TheLordCarried", "the lord carried home",
                          At(92, kFlagGeneralOnTheRoad, -84, 320, Island(8, 0, kAfterTheMarshLastWeapon)), 4000,
                          {Read("the lord carried", FlagSet(kFlagLordCarriedBack))}));
    all.push_back(Chapter("Ev34_TheWatch", "小夜's watch",
                          At(80, kFlagMap72Statue, -52, 320, Island(8, 0, kAfterTheMarshLastWeapon)), 4000,
                          {Read("the watch", FlagSet(kFlagLordWoken))}));
    return all;
}

}  // namespace mid_chapters
