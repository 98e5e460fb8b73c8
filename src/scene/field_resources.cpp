/*
 * Prepares the field game for each map and draws the loading screen shown with a picture from the
 * story so far. The first InitFieldResources loads all field pictures in one go and raises
 * g_FieldInitCount; while that count is not zero, later calls only wait. Either way the enemy
 * records are emptied and the boss battle is ended. The loading screen works apart from this: it
 * loads its pictures singly, as they are picked, from a range that grows with the event flags.
 */
#include "scene/field_resources.h"

#include <algorithm>
#include <iterator>

#include "bosses/bosses.h"
#include "enemies/field_enemies.h"
#include "engine/data_files.h"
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

// Counts full picture loads, not map changes: only LoadFieldPictures raises it. Zero means the
// field pictures are still to be loaded.
std::int32_t g_FieldInitCount = 0;
// Filled on demand by DrawLoadingScreen; 0 marks a picture not loaded yet.
Texture g_LoadingPictures[kLoadingPictureSlots] = {};
Sprite g_LoadingQuad = PictureBox(0, 0, 680, 480);
Texture g_PictureA20 = 0;

namespace {

// Initialised for the sake of the calls, which hand the texture slots over for release. The &&
// makes the second call depend on the first returning true.
const bool kListed = ListTextureSlots(kReleaseHudAndLoading, 1, g_LoadingPictures, kLoadingPictureSlots) &&
                     ListTextureSlots(kReleasePictureA20, 0, &g_PictureA20, 1);

constexpr std::uint32_t kMapChangeWaitMs = 1000;
constexpr float kBossPlateWidth = 159;
constexpr float kBossPlateHeight = 32;
constexpr float kBossPlateX = 365;
constexpr float kBossPlateY = 445;
constexpr int kBossPlateAlpha = 100;
constexpr float kActorSize = 32;

// Indexed like g_LoadingPictures, so the two must keep the same order. DrawLoadingScreen picks
// from index 1 up to the unlocked count, at most 17, which is the last entry with a file; the null
// entries are not reached.
const char* const kLoadingPictureFiles[kLoadingPictureSlots] = {
    kPictureLoadingPrologue,
    kPictureLoadingWakingInTheDark,
    kPictureLoadingVillage,
    kPictureLoadingGate,
    kPictureLoadingMarsh,
    kPictureLoadingRoad,
    kPictureLoadingIsland,
    kPictureLoadingCave,
    kPictureLoadingForest,
    kPictureLoadingMountains,
    kPictureLoadingTower,
    kPictureLoadingRuins,
    kPictureLoadingShip,
    kPictureLoadingCastle,
    kPictureLoadingNight,
    kPictureLoadingBridge,
    kPictureLoadingStronghold,
    kPictureLoadingLastRoad,
    nullptr,
    nullptr,
};
// Also the highest index DrawLoadingScreen may pick, so raising it needs a file at each new index
// of kLoadingPictureFiles.
constexpr int kClearedPictureCount = 17;

// The first flag of the list that is set unlocks that many pictures.
struct UnlockStep {
    int flag;
    int count;
};
// Highest count first, because the search stops at the first set flag: with both kFlagTwinsFought
// and kFlagDeckFought set, the answer is 5, not 4. A new step belongs at the place its count gives
// it.
constexpr UnlockStep kUnlockSteps[] = {
    {kFlagFoxGiftTaken, 16},        {kFlagFourthGuardianBeaten, 15}, {kFlagFoxMaskFreed, 14},
    {kFlagRivalLastFormBeaten, 13}, {kFlagMasterTested, 12},         {kFlagDuelistFallen, 11},
    {kFlagMarshFought, 10},         {kFlagTempleFought, 9},          {kFlagCoveFought, 8},
    {kFlagGatekeeperBeaten, 7},     {kFlagHerbalistBeaten, 6},       {kFlagTwinsFought, 5},
    {kFlagDeckFought, 4},           {kFlagCatSpiritMet, 3},          {kFlagTurnedOutOfTheHamlet, 2},
    {kFlagAwakeInTheDark, 1},
};

// Index 9 is the highway once the curse is cut, 20 to 22 蛇ヶ淵's stages; 24 on are the places
// whose pictures the first 24 lack: the house rooms, the towers, the fort and the castle town.
const char* const kBackgroundFiles[kBackgroundCount] = {
    kPictureBackdropArena,        kPictureBackdropStronghold,
    kPictureBackdropWildHills,    kPictureBackdropHighwayDay,
    kPictureBackdropDarkSky,      kPictureBackdropHighwayDay,
    kPictureBackdropHighwayDusk,  kPictureBackdropHighwayDay,
    kPictureBackdropDarkSky,      kPictureBackdropHighwaySeaLight,
    kPictureBackdropGatedVillage, kPictureBackdropShip,
    kPictureBackdropDarkSky,      kPictureBackdropIsland,
    kPictureBackdropDarkSky,      kPictureBackdropForest,
    kPictureBackdropDarkSky,      kPictureBackdropCaves,
    kPictureBackdropHighwayDusk,  kPictureBackdropDarkSky,
    kPictureBackdropMarsh,        kPictureBackdropMarshDusk,
    kPictureBackdropMarshRedSky,  kPictureBackdropLastCastle,
    kPictureBackdropRoom,         kPictureBackdropTowerHall,
    kPictureBackdropSandFort,     kPictureBackdropSandFortRedSky,
    kPictureBackdropCastleTown,
};

// Pairs a texture slot with its file. The slot is a pointer because the textures sit in separate
// globals and boss records; several slots may name the same file, and each gets a load of its own.
struct BossSheet {
    Texture* slot;
    const char* file;
};
// In the order the field loader fills them.
const BossSheet kBossSheets[] = {
    {&g_Boss00BodyTexture, kPictureRoamersBosses00_01},
    {&g_Boss00SlashTexture, kPictureRoamersBosses00_01},
    {&g_Boss01Texture, kPictureRoamersBosses00_01},
    {&g_BossRec02.texture, kPictureBosses02_12Jin},
    {&g_BossRec03.texture, kPictureBosses03_10MadaraSogen},
    {&g_BossRec04.texture, kPictureBosses04_07_23GeihaGantetsuChigusa},
    {&g_BossRec16.texture, kPictureBoss16Twins},
    {&g_BossRec05.texture, kPictureBosses05_17Hazame},
    {&g_BossRec06.texture, kPictureBosses06_21Ai},
    {&g_BossRec07.texture, kPictureBosses04_07_23GeihaGantetsuChigusa},
    {&g_BossRec11.texture, kPictureBoss11SayoAndCompanion},
    {&g_BossRec08.texture, kPictureBosses08_22Jakotsu},
    {&g_BossRec18.texture, kPictureBosses18_19KitoHayate},
    {&g_BossRec19.texture, kPictureBosses18_19KitoHayate},
    {&g_BossRec10.texture, kPictureBosses03_10MadaraSogen},
    {&g_BossRec13.texture, kPictureBoss13Yoichi},
    {&g_BossRec09.texture, kPictureBosses09_14RaizoGado},
    {&g_BossRec20.texture, kPictureBoss20Jin},
    {&g_BossRec20.texture2, kPictureBosses24To27},
    {&g_BossRec25.texture, kPictureBosses24To27},
    {&g_BossRec25.texture2, kPictureBosses24To27},
    {&g_BossRec25.texture3, kPictureBosses24To27},
    {&g_BossRec15.texture, kPictureBoss15Sogetsu},
    {&g_BossRec28.texture, kPictureBoss28Utsuro},
};

// Every record owns its texture slots, so each pool is walked in full and the same sheet is
// requested once per record. Nothing here tests for a filled slot; the count check in
// InitFieldResources keeps this from running at every map change.
void LoadEnemyTextures(PlatformWindow* window) {
    for (FootSoldier& e : g_FootSoldiers) LoadTexture(window, &e.bodyTexture, kPictureFootSoldiers);
    for (FootSoldier& e : g_FootSoldiers) LoadTexture(window, &e.altTexture, kPictureGunnerAndCharger);
    for (FootSoldier& e : g_FootSoldiers) LoadTexture(window, &e.weaponTexture, kPictureFootSoldiers);
    for (Patroller& e : g_Patrollers) LoadTexture(window, &e.bodyTexture, kPictureFootSoldiers);
    for (Patroller& e : g_Patrollers) LoadTexture(window, &e.altTexture, kPictureGunnerAndCharger);
    for (SlowGuard& e : g_SlowGuards) LoadTexture(window, &e.texture, kPictureFootSoldiers);
}

void InitActorQuads() {
    for (Sprite& q : g_EventActorQuads) InitSprite(q, kActorSize, kActorSize);
}

// Everything the field game shows, loaded in one go so that map changes only wait.
void LoadFieldPictures(PlatformWindow* window) {
    // Unlike most loads below, this one is skipped when the slot is already filled.
    if (g_HudFrameTexture == 0) LoadTexture(window, &g_HudFrameTexture, kPictureHudFrame);
    LoadPictureA20Once(window);
    LoadEventResources(window);
    LoadSignboardTexture(window);
    LoadInnTextures(window);
    InitSprite(g_BossNamePlate, kBossPlateWidth, kBossPlateHeight);
    SetSpritePos(g_BossNamePlate, kBossPlateX, kBossPlateY);
    SetSpriteARGB(g_BossNamePlate, 255, 255, 255, kBossPlateAlpha);
    // Worked out from the current level, so g_Level must hold its value before the first field map
    // is prepared.
    g_NextLevelExp = LevelBandOf(g_Level).nextLevelExp;
    LoadEnemyTextures(window);
    for (const BossSheet& b : kBossSheets) LoadTexture(window, b.slot, b.file);
    LoadTexture(window, &g_GroundAtlas, kPictureGroundTiles);
    LoadTexture(window, &g_ObjectAtlas, kPictureObjectTiles);
    // File and slot share one index, so a backdrop used by several places is requested for each of
    // them: the daytime highway goes into slots 3, 5 and 7.
    for (int i = 0; i < kBackgroundCount; ++i) LoadTexture(window, &g_BackgroundTextures[i], kBackgroundFiles[i]);
    InitActorQuads();
    // Event steps are cleared only with the full load; a later map change leaves them as they
    // stand.
    std::fill(std::begin(g_EventStep), std::end(g_EventStep), 0);
    InitActorQuads();
    // From here on InitFieldResources takes its waiting branch, until the count is put back to 0.
    ++g_FieldInitCount;
}

// Taking the array by reference fixes its length: a pool that does not have exactly kEnemyRecords
// records fails to compile instead of being cleared in part.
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
    // Done on both branches, so no enemy of the previous map is carried into the next one. Only
    // the state changes; the textures loaded into the records stay.
    MarkAbsent(g_FootSoldiers);
    MarkAbsent(g_Patrollers);
    MarkAbsent(g_SlowGuards);
    g_BossBattle = 0;
}

// A cleared game outranks the event flags and gives the full 17 even when none is set. Without it
// the highest set step decides, and 0 means that no step has been reached; the caller must allow
// for that.
int UnlockedLoadingPictures() {
    if (g_ClearData[0] == GameClearedMarker) return kClearedPictureCount;
    for (const UnlockStep& step : kUnlockSteps)
        if (g_EventFlags[step.flag] != 0) return step.count;
    return 0;
}

void DrawLoadingScreen(PlatformWindow* window, const void*) {
    // Before the first story flag nothing is unlocked yet: show the first picture.
    std::uint32_t count = static_cast<std::uint32_t>(std::max(UnlockedLoadingPictures(), 1));
    // Picks an index from 1 to count: with count 5 and a sum of 12, 12 % 5 + 1 gives 3. The sum is
    // unsigned, so it may wrap but the remainder cannot be negative, and the minimum of 1 above
    // keeps the division from being by zero.
    std::uint32_t r = (ClockNowMs() + static_cast<std::uint32_t>(RandNext())) % count + 1;
    // Loaded the first time it is picked, then drawn from its slot, so a session loads only the
    // pictures it shows.
    if (g_LoadingPictures[r] == 0) LoadTexture(window, &g_LoadingPictures[r], kLoadingPictureFiles[r]);
    DrawSprite(window, g_LoadingPictures[r], g_LoadingQuad);
    DrawString("ロード中…", 0, 440, 0xFF000000);
}

// The slot itself is the record of the load, so this can be called again at no cost while the
// texture is held.
void LoadPictureA20Once(PlatformWindow* window) {
    if (g_PictureA20 == 0) LoadTexture(window, &g_PictureA20, kPictureSpare);
}

void FieldMapHook(PlatformWindow*) {}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_FieldInitCount, g_LoadingPictures, g_LoadingQuad, g_PictureA20);
