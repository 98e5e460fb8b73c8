/*
 * Runs the figures and talks of maps 32, 34 and 36. The Init functions load pictures and set up
 * the figures, the Update functions place them and turn an up press beside one into a request or a
 * story flag, the Draw functions show whichever figures the event flags allow, and the Run
 * functions play one talk slot and then advance its step. Requests and steps meet in g_Map32Talk
 * and g_Map34Talk, while g_Map32Sleep carries the fade and the wait of the sleep. The quads are
 * shared with other maps, so a map's Init has to come before its Update and Draw.
 */
#include "story/areas/maps_32_36.h"

#include "bosses/boss03_madara.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/areas/map_props.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/inn.h"

MapTalkState g_Map32Talk;
// RunSleep never sets these back: after one full sleep fadeAlpha rests at 150 and waitTicks at
// 181, and the next sleep counts on from there.
Map32Sleep g_Map32Sleep;
MapTalkState g_Map34Talk;

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kLordFacingRight = FigureCell(0, 1);
constexpr SheetCell kLordFacingLeft = FigureCell(3, 1);
constexpr SheetCell kRetainerFacingRight = FigureCell(6, 0);
constexpr SheetCell kRetainerFacingLeft = FigureCell(6, 0, CellMirror::kOverreach);
constexpr SheetCell kFigureStanding = FigureCell(0, 0);

// ---- map 32 --------------------------------------------------------------------------------------

struct PropCell {
    // x is a world position. A u0 above u1 mirrors the cell, as 0.874 down to 0.75 does.
    float x, u0, u1, v0, v1;
};
constexpr int kMap32Props = 8;
// The place in this table is also the quad index, so the first two entries must stay the pair that
// Lord() and Retainer() return.
const PropCell kMap32Cells[kMap32Props] = {
    {384, 0, 0.125f, 0.125f, 0.25f},  // 頼綱
    {576, 0.874f, 0.75f, 0, 0.125f},  // 権六
    {2080, 0.374f, 0.25f, 0, 0.125f}, {2016, 0.624f, 0.5f, 0, 0.125f}, {1952, 0, 0.125f, 0, 0.125f},
    {1856, 0.124f, 0, 0, 0.125f},     {1824, 0, 0.125f, 0, 0.125f},    {1652, 0.624f, 0.5f, 0, 0.125f},
};
constexpr int kNewcomerActor = 8;  // the stranger of the gathering waits above the view
constexpr ActorPos kNewcomerAt = {3000, -32};
constexpr int kLordFace = 8, kRetainerFace = 9;

constexpr int kFullBlack = 255;
constexpr int kNightAlpha = 150;
constexpr std::int32_t kNightPauseTicks = 180;

Sprite& Lord() { return g_EventActorQuads[0]; }
Sprite& Retainer() { return g_EventActorQuads[1]; }

// True when the prop's middle stands left of hers: it looks right, toward her.
bool HeroineRightOf(const Sprite& prop) { return prop.v[0].x + 16 < g_HeroineSprite.v[2].x - 16; }

// Turns him toward her, then picks his talk from the story flags: the meeting before either early
// flag is set, the sleep question between kFlagVillageTalked and kFlagLordRevealed.
void AskLord() {
    if (!UpTouchingProp(Lord())) return;
    // The scene is claimed before the flags are read, so the last branch has to give it back when
    // he has no talk to offer.
    g_EventActive = 1;
    if (HeroineRightOf(Lord()))
        Pose(Lord(), kLordFacingRight);
    else
        Pose(Lord(), kLordFacingLeft);
    // Some states match neither case. With the road overrun and the village not yet talked to, he
    // only turns and the scene is released.
    if (!Flag(kFlagCatSpiritMet) && !Flag(kFlagRoadOverrun))
        g_Map32Talk.request[kMap32Meeting] = 1;
    else if (Flag(kFlagVillageTalked) && !Flag(kFlagLordRevealed))
        g_Map32Talk.request[kMap32SleepLord] = 1;
    else
        g_EventActive = 0;
}

// Same turn and claim as AskLord, but only the sleep question is a talk request; the earlier cases
// raise a story flag instead.
void AskRetainer() {
    if (!UpTouchingProp(Retainer())) return;
    if (HeroineRightOf(Retainer()))
        Pose(Retainer(), kRetainerFacingRight);
    else
        Pose(Retainer(), kRetainerFacingLeft);
    g_EventActive = 1;
    if (!Flag(kFlagCatSpiritMet) && !Flag(kFlagRoadOverrun)) {
        // No request is raised here. g_EventActive stays 1 with the flag, and the same holds for
        // kFlagVillageTrust below.
        g_EventFlags[kFlagLordMet] = 1;
    } else if (!Flag(kFlagVillageTalked)) {
        if (Flag(kFlagCatSpiritMet))
            g_EventFlags[kFlagVillageTrust] = 1;
        else
            g_EventActive = 0;
    } else if (!Flag(kFlagLordRevealed)) {
        // Both sleep slots end up in RunSleep; the slot decides whose face and whose question are
        // shown.
        g_Map32Talk.request[kMap32SleepRetainer] = 1;
    } else {
        g_EventActive = 0;
    }
}

constexpr TalkLine kMeetingLines[] = {{0, 0}, {2, kLordFace}};

// The sleep talk's steps: the asker's question and her answer, the dark and her lines in it, the
// night she wakes to.
constexpr std::int32_t kAsksHerToRest = 0, kYesOrNo = 1, kPromisesToWakeHer = 2, kIntoTheDark = 3, kQuiet = 4,
                       kTheFortressDream = 5, kSomeoneCalls = 6, kHoursPass = 7, kUpIntoTheNight = 8, kNightAlready = 9,
                       kNoOneThere = 10, kHerbsGathered = 11, kSleepEnd = 12;

// The sleep question: its question and his promise are the asker's own; her lines in the dark and
// the night after are written once, under the lord's slot.
void SleepLine(PlatformWindow* window, std::int32_t slot, int sheet, int cell) {
    // With the retainer asking, steps 0 and 2 read his own slot's text, while step 4 reads the
    // lord's.
    const std::int32_t step = g_Map32Talk.step;
    const bool askers = step == kAsksHerToRest || step == kPromisesToWakeHer;
    DrawDialogue(window, MapTalkText(32, askers ? slot : kMap32SleepLord, step), sheet, cell);
}

// Sets only the colour and alpha of the shared overlay; nothing shows until DrawFadeOverlay is
// called.
void NightTint(int alpha) { SetSpriteARGB(g_FadeOverlay, 5, 5, 200, alpha); }

// Each call plays one tick of the current step. Text and the question wait for the advance at the
// end of RunMap32Talk; the fades and the pause run with g_AdvanceLock at 1 and raise step
// themselves once their count is reached.
void RunSleep(PlatformWindow* window, std::int32_t slot) {
    Map32Sleep& s = g_Map32Sleep;
    std::int32_t& step = g_Map32Talk.step;
    const int asker = slot == kMap32SleepLord ? kLordFace : kRetainerFace;
    switch (step) {
    case kAsksHerToRest:
        StartTalk();
        SleepLine(window, slot, 2, asker);
        break;
    case kYesOrNo:
        DrawInnChoiceWindow(window);
        AskYesNo(s.choice);
        break;
    case kPromisesToWakeHer:
        // The answer is acted on one step after the question: no closes the talk here, yes shows
        // the promise and lets the steps go on into the dark.
        if (s.choice == kInnNo)
            EndTalkKeyOpen(g_Map32Talk, slot);
        else
            SleepLine(window, slot, 2, asker);
        break;
    case kIntoTheDark:
        g_AdvanceLock = 1;
        DrawFadeOverlay(window);
        // The first sleep counts from 0 to 255. A later one starts from the 150 that the last
        // night left and needs 105 calls.
        SetFadeAlpha(++s.fadeAlpha);
        if (s.fadeAlpha >= kFullBlack) ++step;
        break;
    case kQuiet:
    case kTheFortressDream:
    case kSomeoneCalls:
        DrawFadeOverlay(window);
        // The lock was set for the darkening and has to come off here, or her lines in the dark
        // could not be advanced. fadeAlpha stays at 255 through these three steps.
        if (step == kQuiet) g_AdvanceLock = 0;
        SleepLine(window, slot, 0, 0);
        // Raised while the overlay is fully black, so the change it makes to the figures in
        // DrawMap32Props is hidden.
        if (step == kSomeoneCalls) g_EventFlags[kFlagNightFallen] = 1;
        break;
    case kHoursPass:  // the hours pass; a later night finds them passed already
        DrawFadeOverlay(window);
        g_AdvanceLock = 1;
        // From 0, 181 calls count waitTicks up to 181 and the next one moves on, because the test
        // is for more than 180.
        if (s.waitTicks > kNightPauseTicks)
            ++step;
        else
            ++s.waitTicks;
        break;
    case kUpIntoTheNight:  // up into the blue of night
        DrawFadeOverlay(window);
        DrawFadeOverlay(window);
        // Counts down from 255 to 150, which takes 105 calls, and stops there instead of clearing,
        // so the tint stays for the night.
        NightTint(--s.fadeAlpha);
        if (s.fadeAlpha <= kNightAlpha) ++step;
        break;
    case kNightAlready:
        g_AdvanceLock = 0;
        NightTint(s.fadeAlpha);
        DrawFadeOverlay(window);
        SleepLine(window, slot, 0, 0);
        break;
    case kNoOneThere:
        DrawFadeOverlay(window);
        SleepLine(window, slot, 0, 0);
        break;
    case kHerbsGathered:
        DrawFadeOverlay(window);
        SleepLine(window, slot, 2, 2);
        // The count is assigned, not added to, so repeating this on each tick of the step still
        // leaves 99.
        g_ItemCount[0] = kHerbsAfterSleep;
        break;
    case kSleepEnd:
        DrawFadeOverlay(window);
        EndTalkKeyOpen(g_Map32Talk, slot);
        g_EventFlags[kFlagNightFallen] = 1;
        break;
    default: break;
    }
}

// ---- map 34 --------------------------------------------------------------------------------------

constexpr TalkLine kArgumentLines[] = {
    {2, kLordFace},     {2, kRetainerFace}, {0, 0},
    {2, kLordFace},     {2, kRetainerFace}, {2, kLordFace},
    {2, kRetainerFace}, {2, kLordFace},     {2, kRetainerFace},
    {2, kLordFace},     {2, kRetainerFace}, {2, kLordFace},
    {2, kRetainerFace}, {2, kLordFace},     {2, kRetainerFace},
    {2, kLordFace},     {2, kRetainerFace}, {0, 6},
};
// The table holds 18 lines, so this is 17, the step whose text the shorter repeat borrows for its
// ending. Adding a line to the table moves it along.
constexpr int kArgumentLast = static_cast<int>(sizeof kArgumentLines / sizeof kArgumentLines[0]) - 1;
// Heard again, it ends on her same last word.
// clang-format off
constexpr TalkLine kAgainLines[] = {{2, kLordFace}, {2, kRetainerFace},
                                    {0, 6, static_cast<std::int16_t>(MapTalkTextStep(kMap34Argument, kArgumentLast))}};
// clang-format on
constexpr LineTalk kMap34Talks[] = {LinesOf(kArgumentLines), LinesOf(kAgainLines)};

void PlaceMap34Pair() {
    PlaceProp(0);
    PlaceProp(1);
}

// ---- map 36 --------------------------------------------------------------------------------------

constexpr float kCatSpiritX = 6736, kCatSpiritY = 224;

}  // namespace

// Quads 0 to 7 come from the table and share one standing height; quad 8 is set up apart because
// it waits elsewhere.
void InitMap32Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    for (int i = 0; i < kMap32Props; ++i) {
        const PropCell& c = kMap32Cells[i];
        SetUpProp(i, c.x, kHeroineStandingTop, c.u0, c.u1, c.v0, c.v1);
    }
    g_EventActorPos[kNewcomerActor] = kNewcomerAt;
    // Until the gathering moves him he waits where his world place puts him, above the view,
    // rather than wherever another map left his quad.
    PlaceProp(kNewcomerActor);
}

void UpdateMap32Props(PlatformWindow*) {
    // Both checks run before the quads are placed, so they compare her with the positions of the
    // last placement.
    AskLord();
    AskRetainer();
    // The loop stops short of kNewcomerActor: his quad is placed once in InitMap32Props and not
    // moved from here.
    for (int i = 0; i < kMap32Props; ++i) PlaceProp(i);
}

void DrawMap32Props(PlatformWindow* window) {
    const bool night = Flag(kFlagNightFallen);
    // Once the captives are free the pair is shown day and night. Before that they are gone at
    // night, and by day they are gone while the road is overrun and the cat spirit not yet met.
    const bool pairHome = Flag(kFlagCaptivesFreed) || (!night && (!Flag(kFlagRoadOverrun) || Flag(kFlagCatSpiritMet)));
    if (pairHome)
        for (int i = 0; i < 2; ++i) DrawPropNearScreen(window, i, g_EventActorTexture);
    // The order decides what is tinted: the overlay goes over the pair drawn before it, and the
    // figures from quad 2 on are drawn over the overlay.
    if (night) DrawFadeOverlay(window);
    for (int i = 2; i <= kNewcomerActor; ++i) DrawPropNearScreen(window, i, g_EventActorTexture);
}

void RunMap32Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == kMap32Meeting) {
        // RunLineTalk returning true means the lines are through, and only then is the slot
        // closed.
        if (RunLineTalk(window, 32, g_Map32Talk, slot, LinesOf(kMeetingLines))) EndTalkKeyOpen(g_Map32Talk, slot);
    } else if (slot == kMap32SleepLord || slot == kMap32SleepRetainer) {
        RunSleep(window, slot);
    }
    // Comes after the drawing, so a tick shows the step it began with and an advance takes effect
    // on the next.
    AdvanceLoose(g_Map32Talk.step);
}

void InitMap34Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    // Their own size: a map visited before may have left the quads larger.
    SetUpProp(0, 672, kHeroineStandingTop, 0, 0.125f, 0.125f, 0.25f);
    SetUpProp(1, 736, kHeroineStandingTop, 0.876f, 0.75f, 0, 0.125f);
}

void UpdateMap34Props(PlatformWindow*) {
    // Placed before the touch test, unlike map 32, so the test sees this tick's positions.
    PlaceMap34Pair();
    if (UpTouchingProp(g_EventActorQuads[0]) || UpTouchingProp(g_EventActorQuads[1])) {
        // One request serves both figures. The flag sends a second visit to the short version.
        g_Map34Talk.request[Flag(kFlagArgumentHeard) ? kMap34Again : kMap34Argument] = 1;
        g_EventActive = 1;
    }
}

void DrawMap34Props(PlatformWindow* window) {
    if (Flag(kFlagCatSpiritMet)) return;
    DrawSprite(window, g_EventActorTexture, g_EventActorQuads[0]);
    DrawSprite(window, g_EventActorTexture, g_EventActorQuads[1]);
}

void RunMap34Talk(PlatformWindow* window, std::int32_t slot) {
    // The slot is checked first because it indexes kMap34Talks, whose order must match the
    // Map34Talk values.
    if ((slot == kMap34Argument || slot == kMap34Again) &&
        RunLineTalk(window, 34, g_Map34Talk, slot, kMap34Talks[slot])) {
        EndTalkKeyOpen(g_Map34Talk, slot);
        // Set when the argument ends, not when it starts, so the short version is offered only
        // after the whole has been played.
        if (slot == kMap34Argument) g_EventFlags[kFlagArgumentHeard] = 1;
    }
    AdvanceTimed(g_Map34Talk.step);
}

void InitMap36Props(PlatformWindow* window) {
    InitBoss03(window);
    Boss03Record& figure = g_BossRec03;
    // Pose and position follow InitBoss03 so that they replace whatever it set for the figure.
    Pose(figure.body, kFigureStanding);
    figure.worldX = kCatSpiritX;
    figure.worldY = kCatSpiritY;
}

void UpdateMap36Props(PlatformWindow*) {
    // World to screen by adding the scroll, which runs negative: at a g_ScrollX of -6336 the
    // figure at 6736 stands at 400. The y is not scrolled.
    SetSpritePos(g_BossRec03.body, g_BossRec03.worldX + g_ScrollX, g_BossRec03.worldY);
}

void DrawMap36Props(PlatformWindow* window) {
    if (!Flag(kFlagCatSpiritMet)) DrawBoss03(g_BossRec03, window);
}

namespace {
// Declared after the three records in the same file, so they are already initialised when this
// constructor runs.
const StartValues kStartValues(kStoryPart, g_Map32Talk, g_Map32Sleep, g_Map34Talk);
}  // namespace
