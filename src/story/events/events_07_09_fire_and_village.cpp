/*
 * Plays three story events as numbered steps. Each tick the event's run function gets the current
 * step by reference: a step found in the event's line table shows its line, and the others have
 * code that moves figures, runs a fight or waits, and then raises the step itself. g_EventActive
 * is 1 while the event holds the scene and drops to 0 while the player fights; g_AdvanceLock is 1
 * while a step must run its course. Counters and latches live in g_EventScratch and carry over
 * between steps, so an earlier step has to clear what a later one counts on. Each event ends by
 * letting the scene go and raising its flag.
 */
#include "story/events/events_07_09_fire_and_village.h"

#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "bosses/bosses02_12_jin.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/status_hud.h"
#include "platform/clock.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
// His columns on the row he shows.
constexpr SheetColumns kMaskedRightColumns{0, 0.125f}, kMaskedLeftColumns{0.25f, 0.375f};
constexpr SheetColumns kMaskedStrikeRightColumns{0.75f, 0.875f}, kMaskedStrikeLeftColumns{0.875f, 1.0f};
constexpr int kMaskedPlateRow = 5, kCompanionPlateRow = 13;
constexpr SheetCell kMaskedFacingLeft = FigureCell(2, 5);
// Off the grid on purpose: a speck of each sheet's empty corner, so the quad shows nothing.
constexpr SheetCell kNothingShown{0.01f, 0.02f, 0.01f, 0.02f};
constexpr SheetCell kBladeHidden{0.001f, 0.002f, 0.001f, 0.002f};
constexpr SheetCell kSweepRight = FigureCells(0, 6, 1, 6);
constexpr SheetCell kSweepLeft = FigureCells(0, 6, 1, 6, CellMirror::kInset);
constexpr SheetCell kMaskedFallen = FigureCell(1, 7);
constexpr SheetCell kCompanionFacingRight = FigureCell(0, 0);
constexpr SheetCell kCompanionFacingLeft = FigureCell(3, 0);

using W = PlatformWindow*;

// The top of her box when she stands on the ground. Screen y grows downward, so a smaller top
// means she is in the air.
constexpr float kFloorTop = 320;

bool Standing() { return BoxTop(g_HeroineSprite) >= kFloorTop; }

// ---- event 7: the night of the fire -------------------------------------------------------------
constexpr int kFire = 7;
// Steps 0 to 76 are shared out without gaps: each number has either a row in kFireLines or a case
// in RunFire. Some names here, such as kSparksFly or kWoundOpens, belong to line steps and are
// used only by FireLineSetUp. Renumbering a step means changing the table as well.
constexpr std::int32_t kArrival = 0, kVillagerRunsIn = 5, kHouseBlazes = 7, kSparksFly = 8, kMaskedAppears = 9,
                       kVoiceInTheFire = 10, kSheAsksWho = 11, kMaskedWalksIn = 12, kMaskedFightStart = 29,
                       kMaskedFight = 30, kAfterMaskedFight = 31, kFaceEachOther = 32, kMaskedLaughs = 33,
                       kLastStrike = 34, kMaskedFalls = 36, kHisMasterNamed = 37, kWalkToWhereHeFell = 38,
                       kWoundOpens = 39, kSomeoneAhead = 40, kWalkFurtherOn = 41, kNeverBeatenHim = 55,
                       kCompanionFight = 58, kStruckDown = 59, kCompanionSpeaks = 60, kSogenWarns = 61, kGoesBlack = 67,
                       kFirstBlackLine = 68, kCarriedAway = 76;
constexpr std::int32_t kRoadSetUp = 22;  // 裂け谷, where 宗玄 carries her
constexpr float kRoadScroll = -768;
constexpr float kAfterFightScroll = -656;  // she steps up to where he fell
// From kAfterFightScroll this is 472 further on, which is 118 whole strides of kWalkSpeed.
constexpr float kFurtherOnScroll = -1128;  // where 迅 and 宗玄 stand watching
constexpr float kWalkSpeed = 4;
// He starts with his left edge at 640, so the walk is 96 long: 24 ticks at 4 a tick.
constexpr float kMaskedStops = 544;  // where 鬼灯 stops walking in
// Hit points she is given when 迅 has brought her below 1.
constexpr std::int32_t kHeroineRevived = 10;

std::int32_t& SecondFightBegun() { return g_EventScratch[kScratchFireSecondFightBegun]; }
// One counter serves HouseBlazes, MaskedAppears and LastStrike in turn. The line at kSparksFly
// clears it for the second, FaceEachOther and the line at kMaskedLaughs for the third; without
// that the waits would be cut short by the count left over.
std::int32_t& FireCounter() { return g_EventScratch[kScratchFireCounter]; }
std::int32_t& RunToHouse() { return g_EventScratch[kScratchFireRunToHouse]; }
Sprite& Masked() { return g_Boss01Body; }
Sprite& Villager() { return g_EventActorQuads[0]; }
Sprite& House() { return g_EventActorQuads[1]; }

// A line step of the night: the face, whether 鬼灯 is drawn with it, and her unspoken thoughts in grey.
struct FireLine {
    // Its step number is the key FindFireLine searches by, so a row's place in the table does not
    // matter.
    EventLine line;
    bool masked = false;
    bool grey = false;
};
constexpr FireLine kFireLines[] = {
    {{1, 0, 6}},
    {{2, 2, 21}},
    {{3, 2, 21}},
    {{4, 0, 6}},
    {{6, 0, 6, true}},
    {{8, 0, 9, true}},
    {{10, 0, 42}},
    {{11, 0, 6}},
    {{13, 0, 42}, true},
    {{14, 0, 0}, true},
    {{15, 0, 42}, true},
    {{16, 0, 42}, true},
    {{17, 0, 0}, true},
    {{18, 0, 42}, true},
    {{19, 0, 0}, true},
    {{20, 0, 42}, true},
    {{21, 0, 0}, true},
    {{22, 0, 42}, true},
    {{23, 0, 0}, true},
    {{24, 0, 42}, true},
    {{25, 0, 42}, true},
    {{26, 0, 6}, true},
    {{27, 0, 42}, true},
    {{28, 0, 9, true}, true},
    {{33, 0, 43}, true},
    {{35, 0, 0, true}, true},
    {{37, 0, 6}, true},
    {{39, 0, 9, true}, true},
    {{40, 0, 9}, true},
    {{42, 0, 8, true}, true, true},
    {{43, 0, 35}},
    {{44, 0, 8}, true, true},
    {{45, 0, 35}},
    {{46, 0, 56}},
    {{47, 0, 8}, false, true},
    {{48, 0, 56}},
    {{49, 0, 35}},
    {{50, 0, 35}},
    {{51, 0, 8}, false, true},
    {{52, 0, 35}},
    {{53, 0, 56}},
    {{54, 0, 35}},
    {{55, 0, 8}, false, true},
    {{56, 0, 32}},
    {{57, 0, 32}},
    {{59, 0, 35}},
    {{61, 0, 58}},
    {{62, 0, 34}},
    {{63, 0, 58}},
    {{64, 0, 32}},
    {{65, 0, 59}},
    {{66, 0, 35}},
    {{68, 0, 58, true}},
    {{69, 0, 35}},
    {{70, 0, 58}},
    {{71, 0, 35}},
    {{72, 0, 58}},
    {{73, 0, 35}},
    {{74, 0, 58}},
    {{75, 0, 35}},
};

// Returns null for a step that has no line, which sends RunFire on to its switch.
const FireLine* FindFireLine(std::int32_t step) {
    for (const FireLine& l : kFireLines)
        if (l.line.step == step) return &l;
    return nullptr;
}

// What a line step does besides its line, every tick it shows.
void FireLineSetUp(W w, std::int32_t step) {
    // This runs again on every tick of the line, so whatever is put here must bear repeating:
    // clearing a counter or setting a pose does, adding to a counter would not.
    switch (step) {
    case kSparksFly: FireCounter() = 0; break;
    case kVoiceInTheFire:
    case kSheAsksWho:
    case kHisMasterNamed:
    case kSogenWarns: StopEventMusic(); break;
    case kWoundOpens: Pose(g_HeroineSprite, pose::kStrideRight); break;
    case kSomeoneAhead: Pose(g_HeroineSprite, pose::kStandingRight); break;
    case kMaskedLaughs: FireCounter() = 0; break;
    case kNeverBeatenHim: Pose(g_HeroineSprite, pose::kStrideLeft); break;
    case kStruckDown:
        g_BossBattle = 0;
        Pose(g_HeroineSprite, pose::kFallen);  // she lies where he struck her down
        break;
    default: break;
    }
    // GoesBlack has left the overlay's alpha at 255, so these lines stand on a black screen.
    if (step >= kFirstBlackLine) DrawFadeOverlay(w);
}

// The line is drawn last so that neither the black overlay nor the figure covers it.
void ShowFireLine(W w, const FireLine& l) {
    FireLineSetUp(w, l.line.step);
    if (l.masked) DrawBoss01(w);
    ShowEventLine(w, kFire, l.line, l.grey ? kTextGrey : kTextBlack);
}

// お糸 comes along; she speaks once the heroine stands.
void Arrival(W w) {
    // While she is still in the air the event leaves g_EventActive alone, so her own jump or fall
    // can finish first.
    if (!Standing()) return;
    g_EventActive = 1;
    g_AdvanceLock = 0;
    ShowLine(w, kFire, kArrival, 2, 21);
}

// お糸 runs to her burning house; a second later the fire roars.
void VillagerRunsIn(std::int32_t& step) {
    g_AdvanceLock = 1;
    // The step needs both things: お糸 at 64 past the house's left edge, and more than 60 ticks
    // counted. The count goes up on every tick of the step, those of the run included.
    const bool there = BoxLeft(Villager()) >= BoxLeft(House()) + 64;
    if (!there)
        MoveSprite(Villager(), 5, 0);
    else if (RunToHouse() > 60)
        step += 1;
    RunToHouse() += 1;
}

void HouseBlazes(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlayEffect(kSoundSlotBlast, g_SoundPath);
    if (CountPast(FireCounter(), 60)) step += 1;
}

void MaskedAppears(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    SetSpritePos(Masked(), 640, kFloorTop);
    Pose(Masked(), kMaskedFacingLeft);
    DrawBoss01(w);
    // The test comes before the count. Starting from 0, the first tick sees 0 and the 32nd sees
    // 31, which is the one that moves on. Until then he is put back at the right edge each tick.
    if (FireCounter() > 30) {
        step += 1;
        g_AdvanceLock = 0;
    }
    FireCounter() += 1;
}

void MaskedWalksIn(W w, std::int32_t& step) {
    // At 544 or less he stops. The tick that finds him there does not move him; it only raises the
    // step and frees the lock for the talk that follows.
    if (BoxLeft(Masked()) > kMaskedStops) {
        g_AdvanceLock = 1;
        MoveSprite(Masked(), -4, 0);
    } else {
        step += 1;
        g_AdvanceLock = 0;
    }
    DrawBoss01(w);
}

void MaskedFightStart(std::int32_t& step) {
    SelectNamePlate(0, kMaskedPlateRow);
    // The player gets her back for the fight, while the lock stays on so that keys pressed in it
    // do not move the story on.
    g_EventActive = 0;
    g_AdvanceLock = 1;
    FightStart(step, kMusicFightRival, g_Boss01Stats.hp, g_BossMaxHpEarly);
}

void MaskedFight(W w, std::int32_t& step) {
    UpdateBoss01(w);
    DrawBoss01(w);
    // His update runs first, so the test sees the hit points as this tick's blows left them. Once
    // he is beaten the game stands still for two seconds before the next step starts.
    if (FightTick(w, g_Boss01Stats.hp, g_BossMaxHpEarly, Readout::kColumns, 0, 42)) {
        step += 1;
        ClockSleepMs(2000);
    }
}

// The fight is over: her attack put away, she comes down to the floor.
void AfterMaskedFight(W w, std::int32_t& step) {
    g_BossBattle = 0;
    Pose(g_AttackSprite, kNothingShown);
    g_EventActive = 1;
    // With the scene held, the event has to bring her down itself, 4 a tick. She may overshoot and
    // is then set exactly on the floor: from a top of 310 she goes to 314, 318 and 322, and the
    // next tick puts her at 320.
    if (Standing()) {
        step += 1;
        SetSpritePos(g_HeroineSprite, BoxLeft(g_HeroineSprite), kFloorTop);
    } else {
        MoveSprite(g_HeroineSprite, 0, 4);
    }
    DrawBoss01(w);
}

bool MaskedLeftOfHer() { return BoxRight(Masked()) <= BoxLeft(g_HeroineSprite); }
void FaceMasked() {
    if (MaskedLeftOfHer())
        Pose(g_HeroineSprite, pose::kStrideLeft);
    else
        Pose(g_HeroineSprite, pose::kStandingRight);
}

void FaceEachOther(W w) {
    // The boxes may overlap by up to 32 and he still counts as being on her left: with his right
    // edge at 330 and her left edge at 310 the test is 314 <= 326. MaskedLeftOfHer allows no
    // overlap.
    if (BoxRight(Masked()) - 16 <= BoxLeft(g_HeroineSprite) + 16) {
        Pose(g_HeroineSprite, pose::kStrideLeft);
        PoseColumns(Masked(), kMaskedRightColumns);
    } else {
        Pose(g_HeroineSprite, pose::kStandingRight);
        PoseColumns(Masked(), kMaskedLeftColumns);
    }
    // Hides the blade left over from the fight before he is drawn.
    Pose(g_Boss01Attack, kBladeHidden);
    g_AdvanceLock = 0;
    DrawBoss01(w);
    ShowLine(w, kFire, kFaceEachOther, 0, 0);
    FireCounter() = 0;
}

// His last strike, from whichever side she stands: she is thrown beside him; a second's pause.
void LastStrike(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    Sprite& a = g_Boss01Attack;
    // Her height is read here and handed back to SetSpritePos, so the blow shifts her sideways
    // only.
    const float top = BoxTop(Masked()), bottom = BoxBottom(Masked()), herTop = BoxTop(g_HeroineSprite);
    if (MaskedLeftOfHer()) {
        SetSpriteRect(a, BoxLeft(Masked()) + 32, BoxRight(Masked()) + 64, top, bottom);
        Pose(a, kSweepRight);
        PoseColumns(Masked(), kMaskedStrikeRightColumns);
        SetSpritePos(g_HeroineSprite, BoxLeft(Masked()) - 32, herTop);
        Pose(g_HeroineSprite, pose::kStrikeRight);
    } else {
        SetSpriteRect(a, BoxLeft(Masked()) - 64, BoxRight(Masked()) - 32, top, bottom);
        Pose(a, kSweepLeft);
        PoseColumns(Masked(), kMaskedStrikeLeftColumns);
        SetSpritePos(g_HeroineSprite, BoxRight(Masked()), herTop);
        Pose(g_HeroineSprite, pose::kStrikeLeft);
    }
    PlayEffect(kSoundSlotHit, g_SoundPath);
    // His body and the blade stay in view through the pause.
    DrawBoss01(w);
    DrawSprite(w, g_Boss01Texture, a);
    // With the counter cleared beforehand, three ticks see 0, 1 and 2 and only count. The fourth
    // sees 3, holds everything for a second and moves on.
    if (FireCounter() <= 2) {
        FireCounter() += 1;
    } else {
        ClockSleepMs(1000);
        step += 1;
    }
}

void MaskedFalls(W w) {
    FaceMasked();
    Pose(Masked(), kMaskedFallen);
    DrawBoss01(w);
    ShowLine(w, kFire, kMaskedFalls, 0, 0);
}

// Her walks after the fight: the fallen man keeps his place in the world as the view follows her.
void WalkOn(float stride) {
    // Masked() holds a screen position, so it must shift by exactly what the scroll shifts. When
    // the scroll goes from -600 to -604 the stride is -4: he slides 4 to the left and she strides
    // right.
    MoveSprite(Masked(), stride, 0);
    WalkEarlyHeroine(stride > 0 ? kFacingLeft : kFacingRight);
}

void WalkToWhereHeFell(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    // The exact comparison works because StrideScrollToward cuts the last stride short: from -650
    // the scroll goes to -654 and then to -656. It also works from either side, wherever the fight
    // left her.
    if (g_ScrollX == kAfterFightScroll) {
        step += 1;
    } else {
        WalkOn(StrideScrollToward(kAfterFightScroll, kWalkSpeed));
    }
    DrawBoss01(w);
}

void WalkFurtherOn(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    if (g_ScrollX <= kFurtherOnScroll) {
        step += 1;
        // The timer starts afresh so that the next line waits its full time.
        g_AdvanceTimer = 0;
        ClockSleepMs(2000);
    } else {
        g_ScrollX -= kWalkSpeed;
        WalkOn(-kWalkSpeed);
    }
    DrawBoss01(w);
}

// 迅 fights her and cannot be beaten: it ends when she falls, and she is left with a little life
// (the event runs before the scene's test of her hit points).
void CompanionFight(W w, std::int32_t& step) {
    Boss02Record& r = g_BossRec02;
    // The latch lets the set-up run once. Repeated each tick, it would set the full mark of the
    // readout to his present hit points and start the music over.
    if (SecondFightBegun() == 0) {
        SelectNamePlate(0, kCompanionPlateRow);
        g_BossMaxHpEarly = r.stats.hp;
        g_BossBattle = 1;
        SecondFightBegun() = 1;
        PlayMusic(kSoundSlotTune);
        StopAllSound();
        PlayMusic(kSoundSlotTune);
    }
    DrawOpponentFace(w, 0, 32);
    DrawFightReadout(r.stats.hp, g_BossMaxHpEarly, Readout::kColumns);
    g_EventActive = 0;
    g_AdvanceLock = 1;
    UpdateBoss02(w);
    // Only her hit points are tested, so the step lasts until she falls, however much he has lost.
    // What he has left picks his words in CompanionSpeaks.
    if (g_Hp < 1) {
        step += 1;
        g_Hp = kHeroineRevived;
        g_EventActive = 1;
        g_AdvanceLock = 0;
    }
}

// She sinks to the floor; 迅 lowers his sword and says what her fight was worth to him.
void CompanionSpeaks(W w) {
    // No line shows while she sinks. From a top of 317 she goes to 319, then to 321, which is set
    // back to 320 in the same tick; his words start on the next one.
    if (BoxTop(g_HeroineSprite) < kFloorTop) {
        g_AdvanceLock = 1;
        MoveSprite(g_HeroineSprite, 0, 2);
        if (BoxTop(g_HeroineSprite) >= kFloorTop) SetSpritePos(g_HeroineSprite, BoxLeft(g_HeroineSprite), kFloorTop);
        return;
    }
    Boss02Record& r = g_BossRec02;
    g_AdvanceLock = 0;
    r.state = 0;
    if (BoxRight(r.body) < BoxLeft(g_HeroineSprite))
        Pose(r.body, kCompanionFacingRight);
    else
        Pose(r.body, kCompanionFacingLeft);
    const std::int32_t hp = r.stats.hp;
    // The more hit points he has left, the lower the variant: 30000 and up gives 0, 25000 gives 1,
    // 19999 gives 2. The last also changes the face from 35 to 34.
    const int variant = hp >= 30000 ? 0 : hp >= 20000 ? 1 : 2;
    ShowLine(w, kFire, kCompanionSpeaks, 0, variant == 2 ? 34 : 35, variant);
}

void GoesBlack(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    DrawFadeOverlay(w);
    ClockSleepMs(1000);
    step += 1;
    // Set after the overlay is drawn, so full black starts with the next tick, and the steps from
    // kFirstBlackLine on rely on it.
    SetFadeAlpha(255);
}

// Black: 宗玄 carries her off to the road's gorge.
void CarriedAway(W w) {
    DrawFadeOverlay(w);
    ClockSleepMs(2000);
    // The scroll and the new map are set together while the screen is still black, so the change
    // of place is not seen. The step stays as it is; the flag records that the night is over.
    g_ScrollX = kRoadScroll;
    g_GameFrameNo = kRoadSetUp;
    g_EventActive = 0;
    g_EventFlags[kFlagNightOfTheFire] = 1;
}

void RunFire(W w, std::int32_t& step) {
    // The table is asked first, so a row added for a step that also has a case below would keep
    // that case from running.
    if (const FireLine* l = FindFireLine(step)) {
        ShowFireLine(w, *l);
        return;
    }
    switch (step) {
    case kArrival: Arrival(w); break;
    case kVillagerRunsIn: VillagerRunsIn(step); break;
    case kHouseBlazes: HouseBlazes(step); break;
    case kMaskedAppears: MaskedAppears(w, step); break;
    case kMaskedWalksIn: MaskedWalksIn(w, step); break;
    case kMaskedFightStart: MaskedFightStart(step); break;
    case kMaskedFight: MaskedFight(w, step); break;
    case kAfterMaskedFight: AfterMaskedFight(w, step); break;
    case kFaceEachOther: FaceEachOther(w); break;
    case kLastStrike: LastStrike(w, step); break;
    case kMaskedFalls: MaskedFalls(w); break;
    case kWalkToWhereHeFell: WalkToWhereHeFell(w, step); break;
    case kWalkFurtherOn: WalkFurtherOn(w, step); break;
    case kCompanionFight: CompanionFight(w, step); break;
    case kCompanionSpeaks: CompanionSpeaks(w); break;
    case kGoesBlack: GoesBlack(w, step); break;
    case kCarriedAway: CarriedAway(w); break;
    default: break;
    }
}

// ---- event 8: by the road to 中洲村 ---------------------------------------------------------------
constexpr int kWaking = 8;
constexpr std::int32_t kWakesByTheRoad = 0, kRemembersTheFight = 1, kLiesStill = 2, kSitsUp = 3, kWakingEnd = 5;
constexpr EventLine kWakingLines[] = {{3, 0, 0}, {4, 0, 0}};
constexpr std::uint32_t kWakingPauseMs = 2000;
// Two steps share this latch: kWakesByTheRoad sets it, kRemembersTheFight clears it, and
// kLiesStill sets it again. Were it not cleared in between, the pause would be skipped.
std::int32_t& WakingLatch() { return g_EventScratch[kScratchVillageWakingLatch]; }

void RunWaking(W w, std::int32_t& step) {
    switch (step) {
    case kWakesByTheRoad:
        // The timer is cleared on the first tick only; cleared on every tick, it could never run
        // up to the time the line waits for.
        if (WakingLatch() == 0) {
            g_AdvanceTimer = 0;
            WakingLatch() = 1;
        }
        g_EventActive = 1;
        g_AdvanceLock = 0;
        ShowLine(w, kWaking, kWakesByTheRoad, 0, 0);
        return;
    case kRemembersTheFight:
        ShowLine(w, kWaking, kRemembersTheFight, 0, 0);
        WakingLatch() = 0;
        return;
    case kLiesStill:
        // She lies still a moment before she sits up.
        if (WakingLatch() == 0) {
            ClockSleepMs(kWakingPauseMs);
            WakingLatch() = 1;
        }
        // Leaves the switch instead of returning, so the line of kSitsUp is looked up and shown in
        // this same tick.
        step = kSitsUp;
        break;
    case kWakingEnd:
        g_EventActive = 0;
        g_EventFlags[kFlagAwakeByTheRoad] = 1;
        return;
    default: break;
    }
    if (const EventLine* line = FindEventLine(kWakingLines, step)) ShowEventLine(w, kWaking, *line, kTextBlack);
}

// ---- event 9: 柵の村 -----------------------------------------------------------------------------
constexpr int kGatedVillage = 9;
// The numbers missing from kGatedVillageLines, 0, 18, 21 and 23, are handled in the switch of
// RunGatedVillage; kSheFollows is a line step.
constexpr std::int32_t kVillageStart = 0, kExplosion = 18, kVillagersLeave = 21, kSheFollows = 22, kVillageEnd = 23;
constexpr EventLine kGatedVillageLines[] = {
    {1, 0, 0, true}, {2, 2, 9},  {3, 0, 0},  {4, 2, 9},        {5, 0, 8},  {6, 2, 9},        {7, 0, 0},
    {8, 2, 8},       {9, 0, 0},  {10, 2, 9}, {11, 0, 0},       {12, 2, 8}, {13, 2, 9},       {14, 0, 0},
    {15, 2, 9},      {16, 2, 8}, {17, 2, 9}, {19, 2, 9, true}, {20, 2, 8}, {22, 0, 0, true},
};
constexpr float kLeaveSpeed = 4;

// The two run off to the left toward the explosion until both are out of view.
void VillagersLeave(std::int32_t& step) {
    g_AdvanceLock = 1;
    // Held at zero through the whole run, so the line at kSheFollows gets its full time.
    g_AdvanceTimer = 0;
    for (int i = 0; i < 2; ++i)
        if (BoxRight(g_EventActorQuads[i]) >= 0) MoveSprite(g_EventActorQuads[i], -kLeaveSpeed, 0);
    // Tested after the move, so the step changes in the very tick the slower one leaves. A right
    // edge at 0 still counts as in view and moves once more, to -4.
    if (BoxRight(g_EventActorQuads[0]) < 0 && BoxRight(g_EventActorQuads[1]) < 0) step = kSheFollows;
}

void RunGatedVillage(W w, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kGatedVillageLines, step)) {
        ShowEventLine(w, kGatedVillage, *line, kTextBlack);
        return;
    }
    switch (step) {
    case kVillageStart:
        // Takes the scene and shows nothing; the first line comes with the next tick.
        step += 1;
        g_EventActive = 1;
        break;
    case kExplosion:
        g_AdvanceLock = 1;
        PlayEffect(kSoundSlotBlast, g_SoundPath);
        // Moves on at once, so the blast is started a single time, unlike in HouseBlazes, which
        // calls for it on every tick.
        step += 1;
        break;
    case kVillagersLeave: VillagersLeave(step); break;
    case kVillageEnd:
        g_EventActive = 0;
        g_EventFlags[kFlagRoadOverrun] = 1;
        break;
    default: break;
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kFire, RunFire, nullptr, EventAdvance::kTimed},
    {kWaking, RunWaking, nullptr, EventAdvance::kTimed},
    {kGatedVillage, RunGatedVillage, nullptr, EventAdvance::kTimed},
};

}  // namespace

// The event's number picks its row in kRuns.
void StoryEvent07(PlatformWindow* window) { RunEventOf(window, kRuns, kFire); }
void StoryEvent08(PlatformWindow* window) { RunEventOf(window, kRuns, kWaking); }
void StoryEvent09(PlatformWindow* window) { RunEventOf(window, kRuns, kGatedVillage); }
