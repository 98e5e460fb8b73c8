// 岩屋の関, the party's hiding place: the lord and his daughter, where they stand and what they say
// as the story moves on, and the blade she hands over; boss 4's figure on his ship in the cove;
// the two statues of the deep forest, one of them high on the rocks.
#include <iterator>

#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "story/areas/maps_58_136.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"

MapTalkState g_Map80Talk;
MapTalkState g_Map84Talk;

namespace {

// Which of the two figures this visit's set-up stood in their places: only those are drawn, since
// before the lord is carried back nothing places them and their quads hold whatever was left.
bool g_Map80FigureSetUp[2] = {};

// ---- map 80 --------------------------------------------------------------------------------------
constexpr int kLordQuad = 0, kDaughterQuad = 1;

// Where the two stand under the story so far; the first rule that holds.
struct Standing {
    bool (*holds)();
    float lordX, daughterX;
    float daughterU0, daughterU1;
    bool daughterShown;
};
constexpr float kLordU0 = 0.124f, kLordU1 = 0, kLordV0 = 0.125f, kLordV1 = 0.25f;
constexpr float kDaughterV0 = 0.25f, kDaughterV1 = 0.375f;
const Standing kStandings[] = {
    {[] { return Flag(kFlagLordCarriedBack) && !Flag(kFlagDuelistFallen); }, 1224, 1032, 0, 0.125f, true},
    {[] { return Flag(kFlagDuelistFallen) && !Flag(kFlagDaughterJoined); }, 2684, 2556, 0.124f, 0, true},
    {[] { return Flag(kFlagChainedGatePassed); }, 1224, 0, 0, 0, false},
    {[] { return Flag(kFlagDaughterJoined); }, 2684, 0, 0, 0, false},
};

constexpr int kMap80 = 80, kMap84 = 84;
enum Map80Slot { kBladeGiven, kBladeHeld, kLordEarly, kDaughterLater, kLordLater };
constexpr TalkLine kDaughter{2, 10}, kDaughterHard{2, 12}, kLord{2, 8}, kHer{0, 3};
void GiveBlade() { g_WeaponOwned[kWeaponVioletFang] = 1; }
const TalkLine kBladeGivenLines[] = {kDaughter, {2, 1}};
const TalkLine kBladeHeldLines[] = {kDaughter};
const TalkLine kLordEarlyLines[] = {kLord};
const TalkLine kDaughterLaterLines[] = {kDaughter, kHer, kDaughterHard};
const TalkLine kLordLaterLines[] = {kLord, kHer};
// clang-format off
const GivingTalk kMap80Talks[] =
    {{LinesOf(kBladeGivenLines), GiveBlade}, {LinesOf(kBladeHeldLines)}, {LinesOf(kLordEarlyLines)},
     {LinesOf(kDaughterLaterLines)}, {LinesOf(kLordLaterLines)}};
// clang-format on

// Which talk Up at one of them asks for; -1 for none.
int DaughterTalk() {
    if (Flag(kFlagDaughterJoined)) return -1;
    const bool blade = g_WeaponOwned[kWeaponVioletFang] != 0;
    if (!Flag(kFlagGeneralOnThePass)) return blade ? kBladeHeld : kBladeGiven;
    return Flag(kFlagDuelistFallen) ? -1 : kDaughterLater;
}
int LordTalk() {
    if (!Flag(kFlagGeneralOnThePass)) return kLordEarly;
    return Flag(kFlagDuelistFallen) ? -1 : kLordLater;
}
void RequestAt(int quad, int slot) {
    if (slot >= 0 && UpAtProp(g_EventActorQuads[quad])) g_Map80Talk.request[slot] = 1;
}

// ---- map 84 --------------------------------------------------------------------------------------
constexpr int kFlagsOfMap84Statues[2] = {kFlagMap84StatueA, kFlagMap84StatueB};
const float kMap84Statues[2][2] = {{4832, 320}, {6368, 32}};
void WakeForestStatue0() {
    RaiseOrbLevel();
    g_EventFlags[kFlagsOfMap84Statues[0]] = 1;
}
void WakeForestStatue1() {
    RaiseOrbLevel();
    g_EventFlags[kFlagsOfMap84Statues[1]] = 1;
}
const GivingTalk kMap84Talks[2] = {{LinesOf(kStatueNotices), WakeForestStatue0},
                                   {LinesOf(kStatueNotices), WakeForestStatue1}};

// ---- map 82 --------------------------------------------------------------------------------------

}  // namespace

void InitMap80Props(PlatformWindow* window) {
    g_Map80FigureSetUp[kLordQuad] = g_Map80FigureSetUp[kDaughterQuad] = false;
    for (const Standing& s : kStandings) {
        if (!s.holds()) continue;
        LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
        SetUpProp(kLordQuad, s.lordX, 320, kLordU0, kLordU1, kLordV0, kLordV1);
        g_Map80FigureSetUp[kLordQuad] = true;
        if (s.daughterShown)
            SetUpProp(kDaughterQuad, s.daughterX, 320, s.daughterU0, s.daughterU1, kDaughterV0, kDaughterV1);
        g_Map80FigureSetUp[kDaughterQuad] = s.daughterShown;
        return;
    }
}

void UpdateMap80Props(PlatformWindow*) {
    if (!Flag(kFlagLordCarriedBack)) return;
    PlaceProps(kLordQuad, kDaughterQuad);
    RequestAt(kDaughterQuad, DaughterTalk());
    RequestAt(kLordQuad, LordTalk());
}

// Drawn by the story's flags, each only where the set-up stood it: the events of the gate place and
// draw their own figures.
void DrawMap80Props(PlatformWindow* window) {
    if (Flag(kFlagGatekeeperBeaten) && g_Map80FigureSetUp[kLordQuad])
        DrawSprite(window, g_EventActorTexture, g_EventActorQuads[kLordQuad]);
    if (!Flag(kFlagDaughterJoined) && g_Map80FigureSetUp[kDaughterQuad])
        DrawSprite(window, g_EventActorTexture, g_EventActorQuads[kDaughterQuad]);
    DrawFadeOverlay(window);
}

void RunMap80Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot >= 0 && slot < static_cast<int>(std::size(kMap80Talks)))
        RunGivingTalk(window, kMap80, g_Map80Talk, slot, kMap80Talks[slot]);
    AdvanceStrict(g_Map80Talk.step);
}

void UpdateMap82Props(PlatformWindow*) {
    if (!Flag(kFlagBackFromTheCove)) PlaceBossBody(g_BossRec04.body, g_BossRec04.worldX, g_BossRec04.worldY);
}

void DrawMap82Props(PlatformWindow* window) {
    if (Flag(kFlagCoveFought) && !Flag(kFlagBackFromTheCove)) DrawSprite(window, g_BossRec04.texture, g_BossRec04.body);
    DrawFadeOverlay(window);
}

void InitMap84Props(PlatformWindow* window) {
    for (int k = 0; k < 2; ++k) SetUpProp(k, kMap84Statues[k][0], kMap84Statues[k][1], 0.875f, 1, 0.25f, 0.375f);
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
}

void UpdateMap84Props(PlatformWindow*) {
    for (int k = 0; k < 2; ++k) {
        PlaceProp(k);
        if (UpAtProp(g_EventActorQuads[k]) && !Flag(kFlagsOfMap84Statues[k])) g_Map84Talk.request[k] = 1;
    }
}

void RunMap84Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == 0 || slot == 1) RunGivingTalk(window, kMap84, g_Map84Talk, slot, kMap84Talks[slot]);
    AdvanceStrict(g_Map84Talk.step);
}

namespace {
const StartValues kStartValues(kStoryPart, g_Map80Talk, g_Map84Talk, g_Map80FigureSetUp);
}  // namespace
