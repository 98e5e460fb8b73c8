#include "scene/field_resources.h"

#include <algorithm>
#include <iterator>

#include "bosses/bosses.h"
#include "enemies/field_enemies.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "field/background.h"
#include "field/layers.h"
#include "field/status_hud.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/inn.h"
#include "story/overlays/shop.h"
#include "story/overlays/signboard.h"

std::int32_t g_FieldInitCount = 0;
Texture g_LoadingPictures[kLoadingPictureSlots] = {};
Sprite g_LoadingQuad = PictureBox(0, 0, 680, 480);
Texture g_PictureA20 = 0;

namespace {

const bool kListed = ListTextureSlots(kReleaseHudAndLoading, 1, g_LoadingPictures, kLoadingPictureSlots) &&
                     ListTextureSlots(kReleasePictureA20, 0, &g_PictureA20, 1);

constexpr std::uint32_t kMapChangeWaitMs = 1000;
constexpr float kBossPlateWidth = 159;
constexpr float kBossPlateHeight = 32;
constexpr float kBossPlateX = 365;
constexpr float kBossPlateY = 445;
constexpr int kBossPlateAlpha = 100;
constexpr float kActorSize = 32;

const char* const kLoadingPictureFiles[kLoadingPictureSlots] = {
    "DATA/L04.html", "DATA/L11.html", "DATA/L08.html", "DATA/L12.html", "DATA/L10.html",
    "DATA/L01.html", "DATA/L02.html", "DATA/L03.html", "DATA/L06.html", "DATA/L13.html",
    "DATA/L07.html", "DATA/L17.html", "DATA/L05.html", "DATA/L09.html", "DATA/L14.html",
    "DATA/L18.html", "DATA/L15.html", "DATA/L19.html", nullptr,         nullptr,
};
constexpr int kClearedPictureCount = 17;

// The first flag of the list that is set unlocks that many pictures.
struct UnlockStep {
    int flag;
    int count;
};
constexpr UnlockStep kUnlockSteps[] = {
    {kFlagFoxGiftTaken, 16},        {kFlagFourthGuardianBeaten, 15}, {kFlagFoxMaskFreed, 14},
    {kFlagRivalLastFormBeaten, 13}, {kFlagMasterTested, 12},         {kFlagDuelistFallen, 11},
    {kFlagMarshFought, 10},         {kFlagTempleFought, 9},          {kFlagCoveFought, 8},
    {kFlagGatekeeperBeaten, 7},     {kFlagHerbalistBeaten, 6},       {kFlagTwinsFought, 5},
    {kFlagDeckFought, 4},           {kFlagCatSpiritMet, 3},          {kFlagTurnedOutOfTheHamlet, 2},
    {kFlagAwakeInTheDark, 1},
};

const char* const kBackgroundFiles[kBackgroundCount] = {
    "DATA/B10.html", "DATA/B15.html", "DATA/B14.html", "DATA/B01.html", "DATA/B07.html", "DATA/B01.html",
    "DATA/B02.html", "DATA/B01.html", "DATA/B07.html", "DATA/B03.html", "DATA/B09.html", "DATA/B04.html",
    "DATA/B07.html", "DATA/B03.html", "DATA/B07.html", "DATA/B05.html", "DATA/B07.html", "DATA/B06.html",
    "DATA/B02.html", "DATA/B07.html", "DATA/B03.html", "DATA/B02.html", "DATA/B07.html", "DATA/B08.html",
};

struct BossSheet {
    Texture* slot;
    const char* file;
};
// In the order the field loader fills them.
const BossSheet kBossSheets[] = {
    {&g_Boss00BodyTexture, "DATA/G17.html"},  {&g_Boss00SlashTexture, "DATA/G17.html"},
    {&g_Boss01Texture, "DATA/G17.html"},      {&g_BossRec02.texture, "DATA/G16.html"},
    {&g_BossRec03.texture, "DATA/G15.html"},  {&g_BossRec04.texture, "DATA/G13.html"},
    {&g_BossRec16.texture, "DATA/K02.html"},  {&g_BossRec05.texture, "DATA/K08.html"},
    {&g_BossRec06.texture, "DATA/G14.html"},  {&g_BossRec07.texture, "DATA/G13.html"},
    {&g_BossRec11.texture, "DATA/G18.html"},  {&g_BossRec08.texture, "DATA/K01.html"},
    {&g_BossRec18.texture, "DATA/K03.html"},  {&g_BossRec19.texture, "DATA/K03.html"},
    {&g_BossRec10.texture, "DATA/G15.html"},  {&g_BossRec13.texture, "DATA/K05.html"},
    {&g_BossRec09.texture, "DATA/K07.html"},  {&g_BossRec20.texture, "DATA/K06.html"},
    {&g_BossRec20.texture2, "DATA/K13.html"}, {&g_BossRec25.texture, "DATA/K13.html"},
    {&g_BossRec25.texture2, "DATA/K13.html"}, {&g_BossRec25.texture3, "DATA/K13.html"},
    {&g_BossRec15.texture, "DATA/K04.html"},  {&g_BossRec28.texture, "DATA/K16.html"},
};

void LoadEnemyTextures(PlatformWindow* window) {
    for (FootSoldier& e : g_FootSoldiers) LoadTexture(window, &e.bodyTexture, "DATA/K09.html");
    for (FootSoldier& e : g_FootSoldiers) LoadTexture(window, &e.altTexture, "DATA/K10.html");
    for (FootSoldier& e : g_FootSoldiers) LoadTexture(window, &e.weaponTexture, "DATA/K09.html");
    for (Patroller& e : g_Patrollers) LoadTexture(window, &e.bodyTexture, "DATA/K09.html");
    for (Patroller& e : g_Patrollers) LoadTexture(window, &e.altTexture, "DATA/K10.html");
    for (SlowGuard& e : g_SlowGuards) LoadTexture(window, &e.texture, "DATA/K09.html");
}

void InitActorQuads() {
    for (Sprite& q : g_EventActorQuads) InitSprite(q, kActorSize, kActorSize);
}

// Everything the field game shows, loaded in one go so that map changes only wait.
void LoadFieldPictures(PlatformWindow* window) {
    if (g_HudFrameTexture == 0) LoadTexture(window, &g_HudFrameTexture, "DATA/G01.html");
    LoadPictureA20Once(window);
    LoadEventResources(window);
    LoadSignboardTexture(window);
    LoadInnTextures(window);
    InitSprite(g_BossNamePlate, kBossPlateWidth, kBossPlateHeight);
    SetSpritePos(g_BossNamePlate, kBossPlateX, kBossPlateY);
    SetSpriteARGB(g_BossNamePlate, 255, 255, 255, kBossPlateAlpha);
    g_NextLevelExp = LevelBandOf(g_Level).nextLevelExp;
    LoadEnemyTextures(window);
    for (const BossSheet& b : kBossSheets) LoadTexture(window, b.slot, b.file);
    LoadTexture(window, &g_GroundAtlas, "DATA/B12.html");
    LoadTexture(window, &g_ObjectAtlas, "DATA/B13.html");
    for (int i = 0; i < kBackgroundCount; ++i) LoadTexture(window, &g_BackgroundTextures[i], kBackgroundFiles[i]);
    InitActorQuads();
    std::fill(std::begin(g_EventStep), std::end(g_EventStep), 0);
    InitActorQuads();
    ++g_FieldInitCount;
}

template <typename Record>
void MarkAbsent(Record (&records)[kEnemyRecords]) {
    for (Record& r : records) r.state = kEnemyAbsent;
}

}  // namespace

void InitFieldResources(PlatformWindow* window) {
    if (g_FieldInitCount == 0)
        LoadFieldPictures(window);
    else
        ClockSleepMs(kMapChangeWaitMs);
    // Maps 2 and 4 keep the prologue's fade; the last fight's fade stays too.
    if (g_EventFlags[kFlagLastFightWon] == 0 && g_GameFrameNo != kNewGameState && g_GameFrameNo != 4)
        SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 0);
    MarkAbsent(g_FootSoldiers);
    MarkAbsent(g_Patrollers);
    MarkAbsent(g_SlowGuards);
    g_BossBattle = 0;
}

int UnlockedLoadingPictures() {
    if (g_ClearData[0] == GameClearedMarker) return kClearedPictureCount;
    for (const UnlockStep& step : kUnlockSteps)
        if (g_EventFlags[step.flag] != 0) return step.count;
    return 0;
}

void DrawLoadingScreen(PlatformWindow* window, const void*) {
    // Before the first story flag nothing is unlocked yet: show the first picture.
    std::uint32_t count = static_cast<std::uint32_t>(std::max(UnlockedLoadingPictures(), 1));
    std::uint32_t r = (ClockNowMs() + static_cast<std::uint32_t>(RandNext())) % count + 1;
    if (g_LoadingPictures[r] == 0) LoadTexture(window, &g_LoadingPictures[r], kLoadingPictureFiles[r]);
    DrawSprite(window, g_LoadingPictures[r], g_LoadingQuad);
    DrawString("ロード中…", 0, 440, 0xFF000000);
}

void LoadPictureA20Once(PlatformWindow* window) {
    if (g_PictureA20 == 0) LoadTexture(window, &g_PictureA20, "DATA/A20.html");
}

void FieldMapHook(PlatformWindow*) {}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_FieldInitCount, g_LoadingPictures, g_LoadingQuad, g_PictureA20);
