#include "story/events/events_29_30_hostage.h"

#include <cstdint>
#include <cstring>

#include "bosses/boss_protocol.h"
#include "bosses/bosses05_17_hazame.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/story_texts.h"
#include "state/tune.h"
#include "story/events/later_steps.h"
#include "story/events/temple_way_out.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kSorcererWalkFirst = FigureCell(0, 1);  // its frames side by side
constexpr SheetCell kSorcererCasting = FigureCell(0, 2, CellMirror::kInset);
constexpr SheetCell kSorcererSpell = FigureCells(1, 2, 2, 2, CellMirror::kInset);
constexpr SheetCell kLordRunningLeft = FigureCells(6, 1, 7, 2, CellMirror::kInset);
constexpr SheetCell kLordCut = FigureCells(0, 3, 2, 3, CellMirror::kInset);
constexpr SheetCell kSorcererFacingRight = FigureCell(0, 1);

using W = PlatformWindow*;

constexpr float kFloorTop = 320;

BossRecord& Sorcerer() { return g_BossRec08; }
Boss11Record& Monster() { return g_BossRec11; }
Boss05Record& Raider() { return g_BossRec05; }
Sprite& Lord() { return g_EventActorQuads[0]; }

// A won fight gives the scene back to the story; the key stays locked this tick, so the blow that
// won it cannot also pass the next word (whose step gives the key back).
void GiveSceneBack() { g_EventActive = 1; }

// Her walk out of the temple, in her first look.
bool WalkOutOfTheTemple() {
    return temple_way_out::WalkOut([](std::int32_t facing) { WalkEarlyHeroine(facing); });
}

// ---- event 29: the ruined temple ----------------------------------------------------------------------
constexpr int kTemple = 29;
constexpr EventLine kTempleLines[] = {
    {1, 2, 15, true},  {2, 1, 40},  {3, 0, 7},   {5, 2, 8},   {6, 0, 14},  {7, 2, 8},   {8, 1, 40},
    {9, 0, 14},        {10, 1, 40}, {11, 1, 40}, {12, 0, 14}, {13, 1, 40}, {15, 0, 9},  {16, 1, 40},
    {19, 0, 9, true},  {20, 1, 40}, {22, 2, 15}, {23, 0, 17}, {24, 2, 15}, {25, 0, 17}, {26, 2, 15},
    {28, 0, 17, true}, {29, 2, 14}, {30, 0, 17}, {31, 2, 15}, {32, 2, 8},  {33, 0, 17}, {34, 2, 22},
    {35, 0, 17},       {36, 2, 12}, {37, 2, 8},  {38, 0, 17}, {41, 0, 17},
};
constexpr float kTempleWalkTo = -404;  // she walks in while the scroll is right of this
constexpr float kLordComesTo = 96;     // 頼綱 comes in until his right edge is past this
constexpr float kLordRunSpeed = 4;
constexpr std::int32_t kStrikeTicks = 30;  // the strike's picture holds until the counter is past this
constexpr std::int32_t kCryTicks = 60;
constexpr float kSorcererSpeed = 3;
constexpr std::int32_t kSorcererFrameTicks = 5;
constexpr std::int32_t kSorcererWalkTicks = 20;
constexpr std::int32_t kTempleTuneId = 12;
constexpr float kMonsterSize = 64;
constexpr float kMonsterTop = 288;
constexpr float kMonsterGrows = 32;  // it grows to the left
constexpr float kMonsterReach = 96;  // its blow falls on the one who came close
constexpr std::int32_t kWalkIntoTheTemple = 0, kLordWalksIn = 4, kSorcererStrikes = 14, kSheCallsSayo = 15,
                       kLordRunsToHer = 17, kMonsterCries = 18, kSheCallsTheLord = 19, kLastSorcererStep = 21,
                       kMonsterRises = 26, kMonsterFight = 27, kSheCatchesHerBreath = 28, kSheGoesOnAlone = 38,
                       kWalkOutWithHer = 39, kBreathAfterTheLoss = 40, kSheSwearsVengeance = 41,
                       kWalkOutWithoutHer = 42, kPastTheWalkOut = 43;

constexpr SheetCell kLordLying = FigureCell(0, 3);
constexpr SheetCell kSorcererStanding = FigureCell(3, 1);

std::int32_t& TempleTicks() { return g_EventScratch[kScratchTempleTicks]; }
std::int32_t& TempleOnce() { return g_EventScratch[kScratchTempleFightBegun]; }

// She walks in; the fight's tune waits in slot 0 from the walk's first tick (loaded once).
void WalkIntoTheTemple(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (g_BgmId != kTempleTuneId) {
        LoadTune(kMusicFightHostage);
        g_BgmId = kTempleTuneId;
    }
    if (g_ScrollX > kTempleWalkTo) {
        g_ScrollX -= 4;
        WalkEarlyHeroine(kFacingRight);
    } else {
        Pose(g_HeroineSprite, pose::kStandingRight);
        step += 1;
    }
}

void LordComesIn(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_EventActorPos[0].x += 2;
    PlaceActor(0);
    if (BoxRight(Lord()) > kLordComesTo) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// 蛇骨 strikes the girl beside him; the music stops with the blow. The key may end the pause.
void SorcererStrikes(std::int32_t& step) {
    BossRecord& r = Sorcerer();
    PlaceFigure(r.body, r.worldX, r.worldY);
    Pose(r.body, kSorcererCasting);
    Pose(r.attackBox, kSorcererSpell);
    SetSpriteRect(r.attackBox, BoxLeft(r.body) - 64, BoxLeft(r.body), BoxTop(r.body), BoxBottom(r.body));
    if (TempleOnce() == 0) {
        StopAllSound();
        PlayEffect(kSoundSlotHit, g_SoundPath);
        TempleOnce() = 1;
    }
    g_AdvanceLock = 0;
    if (CountPast(TempleTicks(), kStrikeTicks)) {
        TempleTicks() = 0;
        step += 1;
    }
}

// 頼綱 runs to his daughter with his line on screen; as he reaches her the orb takes her: she
// grows into the monster and its blow falls on him.
void LordRunsToHer(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    Pose(Sorcerer().body, kSorcererStanding);
    ShowLine(w, kTemple, kLordRunsToHer, 2, 8);
    g_EventActorPos[0].x += kLordRunSpeed;
    WalkFrames(Lord(), TempleTicks(), {FigureCell(0, 1), FigureCell(1, 1)}, 5);
    PlaceActor(0);
    Boss11Record& m = Monster();
    PlaceFigure(m.body, m.worldX, m.worldY);
    if (!SpritesOverlap(Lord(), m.body)) return;
    InitSprite(m.body, kMonsterSize, kMonsterSize);
    Pose(m.body, kLordRunningLeft);
    m.worldY = kMonsterTop;
    m.worldX -= kMonsterGrows;
    PlaceFigure(m.body, m.worldX, m.worldY);
    SetSpriteRect(m.attack, BoxLeft(m.body) - kMonsterReach, BoxLeft(m.body), BoxTop(m.body), BoxTop(m.body) + 32);
    Pose(m.attack, kLordCut);
    PlayEffect(kSoundSlotHit, g_SoundPath);
    TempleTicks() = 0;
    step += 1;
}

// The monster's cry holds a second unless the key moves it on sooner.
void MonsterCries(W w, std::int32_t& step) {
    g_AdvanceLock = 0;
    ShowLine(w, kTemple, kMonsterCries, 2, 12);
    if (CountPast(TempleTicks(), kCryTicks)) {
        TempleTicks() = 0;
        step += 1;
    }
}

// 蛇骨 walks off to the left past her, out of view: first, second, first, third picture, five
// ticks each; as his count turns over he keeps his picture a tick.
void SorcererLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    BossRecord& r = Sorcerer();
    r.worldX -= kSorcererSpeed;
    std::int32_t& c = r.animCounter;
    if (c >= kSorcererWalkTicks) {
        c = 0;
    } else {
        static constexpr float kU[4] = {0.375f, 0.5f, 0.375f, 0.625f};
        const float u = kU[c / kSorcererFrameTicks];
        Pose(r.body, ShiftedCell(kSorcererWalkFirst, u));
        c += 1;
    }
    PlaceFigure(r.body, r.worldX, r.worldY);
    if (BoxRight(r.body) <= 0) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// The monster is beaten once it has no hit points left and she stands on the floor (or above it);
// the girl inside comes back to herself only if her own hit points held.
void MonsterFight(W w, std::int32_t& step) {
    if (TempleOnce() == 0) {
        PlayMusic(kSoundSlotTune);
        StopAllSound();
        PlayMusic(kSoundSlotTune);
        TempleOnce() = 1;
        ClockSleepMs(kFightStartPauseMs);
        g_BossBattle = 1;
    }
    g_EventActive = 0;
    Boss11Record& m = Monster();
    UpdateBoss11(w);
    const bool beaten = FightTick(w, m.stats.hp, m.hostageStats.hp, Readout::kDot, 2, 11);
    if (!beaten || BoxTop(g_HeroineSprite) > kFloorTop) return;
    GiveSceneBack();
    m.state = kBoss11Walk;
    m.attackActive = 0;
    g_BossBattle = 0;
    step = Boss11HostageSaved() ? kSheCatchesHerBreath : kBreathAfterTheLoss;
}

void RunTemple(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kTemple, kTempleLines, step)) {
        if (step == kSheCallsSayo) TempleOnce() = 0;
        if (step == kSheCallsTheLord) Pose(Lord(), kLordLying);
        if (step == kMonsterRises) g_BossMaxHp = Sorcerer().stats.hp;  // the denominator of the fight further on
        if (step == kSheGoesOnAlone || step == kSheSwearsVengeance) PlaceHeroine(kFloorTop);
        return;
    }
    switch (step) {
    case kWalkIntoTheTemple: WalkIntoTheTemple(step); break;
    case kLordWalksIn: LordComesIn(step); break;
    case kSorcererStrikes: SorcererStrikes(step); break;
    case kLordRunsToHer: LordRunsToHer(w, step); break;
    case kMonsterCries: MonsterCries(w, step); break;
    case kLastSorcererStep: SorcererLeaves(step); break;
    case kMonsterFight: MonsterFight(w, step); break;
    case kWalkOutWithHer:
        g_EventFlags[kFlagHostageLived] = 1;
        if (WalkOutOfTheTemple()) EndEvent(kFlagTempleFought);
        break;
    case kBreathAfterTheLoss:
        g_AdvanceLock = 0;
        ShowLine(w, kTemple, kSheCatchesHerBreath, 0, 17);  // the same breath as when the girl lives
        break;
    case kWalkOutWithoutHer:
        if (WalkOutOfTheTemple()) EndEvent(kFlagTempleFought);
        break;
    case kPastTheWalkOut: step = kWalkOutWithoutHer; break;
    default: break;
    }
}

void TempleFigures(W w, std::int32_t step) {
    PlaceActor(0);
    if (step >= kLordWalksIn) DrawActor(w, 0);
    Boss11Record& m = Monster();
    PlaceFigure(m.body, m.worldX, m.worldY);
    DrawBoss11(w);
    BossRecord& s = Sorcerer();
    if (step <= kLastSorcererStep) {
        PlaceFigure(s.body, s.worldX, s.worldY);
        DrawBoss08(s, w);
    }
    if (step == kSorcererStrikes) DrawSprite(w, s.texture, s.attackBox);
    if (step == kMonsterCries) DrawSprite(w, m.texture, m.attack);
    if (g_EventActive != 0) UpdateHeroineGravity();
}

// ---- event 30: 蛇骨 further on, and what his curse leaves -------------------------------------------
constexpr int kMarsh = 30;
constexpr EventLine kMarshLines[] = {
    {1, 1, 40},        {2, 0, 17},  {3, 1, 40},  {4, 0, 17},       {5, 0, 17},  {6, 1, 40}, {9, 0, 17},  {10, 1, 40},
    {13, 0, 17, true}, {14, 1, 40}, {15, 0, 17}, {18, 0, 9},       {23, 2, 0},  {25, 1, 5}, {26, 2, 12}, {27, 1, 5},
    {28, 2, 12},       {29, 1, 5},  {30, 2, 12}, {33, 1, 5, true}, {34, 2, 12}, {35, 1, 5}, {36, 2, 12}, {37, 1, 5},
};
constexpr std::int32_t kSorcererTuneId = 125;
constexpr std::int32_t kRaiderTuneId = 123;
constexpr std::int32_t kMarshStart = 0, kHeAsksAfterHer = 1, kSorcererChallenges = 6, kSorcererFightStart = 7,
                       kHeGreetsHerAlone = 8, kSorcererFightStartAlone = 11, kSorcererFight = 12, kSheEndsHim = 13,
                       kSorcererDying = 14, kCursePath = 16, kCurseStrikes = 17, kCurseStrikesAlone = 19,
                       kSheFalls = 20, kSayoTakesUpTheSword = 21, kSayoStandsOverHer = 22, kRaiderWalksUp = 24,
                       kRaiderFightStart = 31, kRaiderFight = 32, kRaiderWithdraws = 38, kSayoCallsForHelp = 39,
                       kCarriedToTheTemple = 40, kOnToTheTemple = 41, kStruckAlone = 42, kSheFallsAlone = 43,
                       kStruckThrice = 44, kLastWords = 45, kTheEnd = 46;

constexpr std::int32_t kRaiderWithdrawsAt = 15000;  // 刃鮫 does not fight to the end
constexpr float kRaiderSpeed = 2;
constexpr float kRaiderStopsShortOf = 96;
constexpr float kRaiderHome = 320;
constexpr std::int32_t kFallTicks = 60;
constexpr std::int32_t kBlackTicks = 60;
constexpr std::int32_t kLastWordTicks = 200;
constexpr std::uint32_t kStruckPauseMs = 1000;
constexpr std::uint32_t kFallenPauseMs = 2000;
constexpr std::uint32_t kTakeUpPauseMs = 3000;
constexpr std::uint32_t kFadedPauseMs = 1000;
constexpr float kSecondFormSteps = 32;  // 小夜 stands a tile on from where 鴇羽 fell
constexpr float kTempleArrivalScroll = -432;
constexpr std::int32_t kTemple92 = 92;
constexpr int kSecondFormFace = 10;
constexpr int kEndCaptionX = 150, kEndCaptionY = 200, kEndNoticeY = 220;
constexpr std::uint32_t kEndNoticeColour = 0xFFC8FF64;
constexpr const char* kEndCaption = "・・・終劇・・・";

constexpr SheetCell kSorcererBeaten = FigureCell(7, 1);

std::int32_t& MarshTicks() { return g_EventScratch[kScratchMarshTicks]; }
std::int32_t& MarshFade() { return g_EventScratch[kScratchMarshFade]; }
bool HostageLived() { return g_EventFlags[kFlagHostageLived] == 1; }

// The fight's start on either path: the sorcerer's tune from its beginning and his hit points as
// the readout's denominator, which a game loaded since the temple would not hold otherwise.
void SorcererFightStart(std::int32_t& step) {
    FightStart(step, kMusicFightJakotsu, Sorcerer().stats.hp, g_BossMaxHp, kSorcererTuneId);
    step = kSorcererFight;
}

void SorcererFight(W w, std::int32_t& step) {
    g_BossBattle = 1;
    g_EventActive = 0;
    BossRecord& r = Sorcerer();
    UpdateBoss08(w);
    DrawBoss08(r, w);
    const bool beaten = FightTick(w, r.stats.hp, g_BossMaxHp, Readout::kDot, 1, 41);
    if (!beaten || BoxTop(g_HeroineSprite) > kFloorTop) return;
    step += 1;
    GiveSceneBack();
    g_BossBattle = 0;
    for (std::int32_t& live : r.partLive) live = 0;
}

// His curse strikes her: the blow's sound, her struck picture and a second's pause.
void CurseStrikes(std::int32_t& step) {
    PlayEffect(kSoundSlotHit, g_SoundPath);
    Pose(g_HeroineSprite, pose::kStruckLeft);
    ClockSleepMs(kStruckPauseMs);
    step += 1;
}

void SheFalls(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    ShowLine(w, kMarsh, kSheFalls, 0, 9);
    Pose(g_HeroineSprite, pose::kFallen);
    if (CountPast(MarshTicks(), kFallTicks)) {
        MarshTicks() = 0;
        SetFadeAlpha(255);
        step += 1;
    }
}

// In the dark 小夜 takes up the sword beside her: the player is the second form from here.
void SayoTakesUpTheSword(W w, std::int32_t& step) {
    UpdateHeroine(w);
    Pose(g_HeroineSprite, pose::kSecondFormLeft);
    SetSpriteCell8x8(g_PortraitSprite, kSecondFormFace);
    g_ControlMode = 1;
    g_EventActorPos[0] = {300 - g_ScrollX, kFloorTop};
    MarshTicks() += 1;
    if (MarshTicks() < kBlackTicks) return;
    ClockSleepMs(kTakeUpPauseMs);
    g_ScrollX -= kSecondFormSteps;
    step += 1;
}

// 刃鮫's two pictures, ten ticks each, mirrored walking left; at 20 his count starts again at 1.
void StrideRaider(bool left) {
    constexpr int row = 4;
    const CellMirror m = left ? CellMirror::kInset : CellMirror::kNone;
    WalkFrames(Raider().body, Raider().animCounter, {FigureCell(0, row, m), FigureCell(1, row, m)}, 10);
}

void RaiderWalksUp(std::int32_t& step) {
    g_AdvanceLock = 1;
    Boss05Record& r = Raider();
    PlaceFigure(r.body, r.worldX, r.worldY);
    if (BoxRight(r.body) > BoxLeft(g_HeroineSprite) - kRaiderStopsShortOf) {
        g_AdvanceLock = 0;
        step += 1;
        return;
    }
    r.worldX += kRaiderSpeed;
    StrideRaider(false);
    PlaceFigure(r.body, r.worldX, r.worldY);
}

void RaiderFightStart(std::int32_t& step) {
    SelectNamePlate(1, 4);
    g_BossBattle = 1;
    LoadTune(kMusicFightHazame);
    StartTune(kRaiderTuneId);
    g_BossMaxHp = Raider().stats.hp;
    step += 1;
    ClockSleepMs(kFightStartPauseMs);
}

// 小夜 holds him off: the fight ends once he is down to his last 15000 and she stands on the floor.
void RaiderFight(W w, std::int32_t& step) {
    g_EventActive = 0;
    Boss05Record& r = Raider();
    UpdateBoss17(w);
    DrawBoss17(w);
    FightTick(w, r.stats.hp, g_BossMaxHp, Readout::kPlain, 1, 5);
    if (r.stats.hp > kRaiderWithdrawsAt || BoxTop(g_HeroineSprite) != kFloorTop) return;
    step += 1;
    GiveSceneBack();
    g_BossBattle = 0;
}

void RaiderWithdraws(std::int32_t& step) {
    g_AdvanceLock = 1;
    Boss05Record& r = Raider();
    if (r.worldX <= kRaiderHome) {
        g_AdvanceLock = 0;
        step += 1;
        return;
    }
    r.worldX -= kRaiderSpeed;
    StrideRaider(true);
}

// The screen goes black; she is carried back to the temple, 小夜 still in her hand.
void CarriedToTheTemple(std::int32_t& step) {
    g_AdvanceLock = 1;
    MarshFade() += 1;
    SetFadeAlpha(MarshFade() > 255 ? 255 : MarshFade());
    if (MarshFade() <= 254) return;
    ClockSleepMs(kFadedPauseMs);
    step += 1;
}

// Without 小夜 nobody comes: the curse strikes again and again, and her last words fade to black.
void StruckThrice(std::int32_t& step) {
    Pose(g_HeroineSprite, pose::kStruckLeft);
    for (int i = 0; i < 3; ++i) {
        PlayEffect(kSoundSlotHit, g_SoundPath);
        ClockSleepMs(kStruckPauseMs);
    }
    MarshTicks() = 0;
    MarshFade() = 0;
    step += 1;
}

void LastWords(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    ShowLine(w, kMarsh, kLastWords, 0, 9);
    Pose(g_HeroineSprite, pose::kFallen);
    if (CountPast(MarshTicks(), kLastWordTicks)) {
        MarshTicks() = 0;
        SetFadeAlpha(255);
        step += 1;
    }
}

// The text after its empty label's line.
const char* BelowTheLabel(const char* text) {
    const char* nl = text ? std::strchr(text, '\n') : nullptr;
    return nl ? nl + 1 : "";
}

// The story ends here: the caption fades in on black, then the notice under it. Nothing moves
// on from this screen; Escape closes the game.
void TheEnd(W w) {
    DrawFadeOverlay(w);
    g_AdvanceLock = 1;
    g_EventActive = 1;
    std::int32_t& alpha = MarshFade();
    if (alpha < 255) {
        DrawString(kEndCaption, kEndCaptionX, kEndCaptionY, (static_cast<std::uint32_t>(alpha) << 24) + 0xFFFFFFu);
        alpha += 1;
        return;
    }
    DrawString(kEndCaption, kEndCaptionX, kEndCaptionY, 0xFFFFFFFFu);
    DrawString(BelowTheLabel(StoryTextOf(kMarsh, kTheEnd)), kEndCaptionX, kEndNoticeY, kEndNoticeColour);
}

void RunMarsh(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kMarsh, kMarshLines, step)) {
        if (step == kSorcererChallenges) g_BossMaxHp = Sorcerer().stats.hp;
        if (step == kSorcererDying) {
            PlaceHeroine(kFloorTop);
            Pose(Sorcerer().body, kSorcererBeaten);
        }
        return;
    }
    switch (step) {
    case kMarshStart:
        SetFadeAlpha(0);
        g_EventActive = 1;
        g_AdvanceLock = 0;
        Pose(Sorcerer().body, kSorcererFacingRight);
        step = HostageLived() ? kHeAsksAfterHer : kHeGreetsHerAlone;
        break;
    case kSorcererFightStart:
    case kSorcererFightStartAlone: SorcererFightStart(step); break;
    case kHeGreetsHerAlone:
        ShowLine(w, kMarsh, kHeAsksAfterHer, 1, 40);
        break;  // his greeting is the same on either path
    case kSorcererFight: SorcererFight(w, step); break;
    case kCursePath: step = HostageLived() ? kCurseStrikes : kStruckAlone; break;
    case kCurseStrikes:
    case kCurseStrikesAlone: CurseStrikes(step); break;
    case kSheFalls: SheFalls(w, step); break;
    case kSayoTakesUpTheSword: SayoTakesUpTheSword(w, step); break;
    case kSayoStandsOverHer:
        PlaceHeroine(kFloorTop);
        SetFadeAlpha(0);
        g_AdvanceLock = 0;
        ShowLine(w, kMarsh, kSayoStandsOverHer, 2, 12);
        break;
    case kRaiderWalksUp: RaiderWalksUp(step); break;
    case kRaiderFightStart: RaiderFightStart(step); break;
    case kRaiderFight: RaiderFight(w, step); break;
    case kRaiderWithdraws: RaiderWithdraws(step); break;
    case kSayoCallsForHelp:
        Pose(g_HeroineSprite, pose::kSecondFormLeft);
        ShowLine(w, kMarsh, kSayoCallsForHelp, 2, 15);
        break;
    case kCarriedToTheTemple: CarriedToTheTemple(step); break;
    case kOnToTheTemple:
        // 小夜 plays on in the temple: the scene stays held and the key locked for her watch there.
        g_EventFlags[kFlagMarshFought] = 1;
        g_ScrollX = kTempleArrivalScroll;
        g_GameFrameNo = kTemple92;
        break;
    case kStruckAlone:
        PlayEffect(kSoundSlotHit, g_SoundPath);
        Pose(g_HeroineSprite, pose::kStruckLeft);
        MarshTicks() = 0;
        step += 1;
        break;
    case kSheFallsAlone:
        if (MarshTicks() == 0) {
            ClockSleepMs(kFallenPauseMs);
            MarshTicks() = 1;
        }
        ShowLine(w, kMarsh, kSheFallsAlone, 0, 9);
        break;
    case kStruckThrice: StruckThrice(step); break;
    case kLastWords: LastWords(w, step); break;
    case kTheEnd: TheEnd(w); break;
    default: break;
    }
}

void MarshFigures(W w, std::int32_t step) {
    BossRecord& s = Sorcerer();
    if (step <= kSorcererFightStartAlone || (step >= kSheEndsHim && step <= kLastWords)) {
        PlaceFigure(s.body, s.worldX, s.worldY);
        DrawBoss08(s, w);
    }
    if (step >= kSayoTakesUpTheSword && step <= kStruckAlone) {
        PlaceActor(0);
        DrawActor(w, 0);
    }
    if (step >= kRaiderWalksUp && step <= kStruckAlone && step != kRaiderFight) {
        Boss05Record& r = Raider();
        PlaceFigure(r.body, r.worldX, r.worldY);
        DrawBoss05(w);
    }
    if (step <= kLastWords) DrawFadeOverlay(w);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kTemple, RunTemple, TempleFigures, EventAdvance::kStrict},
    {kMarsh, RunMarsh, MarshFigures, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent29(PlatformWindow* window) { RunEventOf(window, kRuns, kTemple); }

void StoryEvent30(PlatformWindow* window) { RunEventOf(window, kRuns, kMarsh); }
