#include "menus/extras.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/reset.h"
#include "bosses/bosses.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "field/heroine.h"
#include "field/status_hud.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/tune.h"

Texture g_MusicRoomTextures[12] = {};
Texture g_BossPortraitSheets[3] = {};

std::int32_t g_BossTestNo = 0;
std::int32_t g_BossTestStartHp = 0;
Sprite g_BossTestPortraitQuad = PictureBox(0, 0, 96, 96);

namespace {
const bool kListed = ListTextureSlots(kReleaseMusicRoomSaveBossTest, 0, g_MusicRoomTextures, 12) &&
                     ListTextureSlots(kReleaseMusicRoomSaveBossTest, 2, g_BossPortraitSheets, 3);
constexpr float kArenaScroll = -512;
constexpr float kArenaFloorTop = 320;
constexpr float kHeroineX = 300;
constexpr float kPortraitSize = 96;
constexpr int kReadoutX = 365;
constexpr int kReadoutY = 455;
constexpr std::uint32_t kReadoutColour = 0xFF000000;
constexpr int kPrologueEvent = 1;
constexpr int kPrologueFlag = 0;     // F0: the prologue is done
constexpr int kLaterStoryFlag = 16;  // set for the fights of bosses 3 to 28
constexpr int kFirstRecordBoss = 3;
constexpr int kHostageBoss = 11;
constexpr int kHiddenHpBoss = 13;
constexpr std::int32_t kHiddenHpFrom = 100000;
constexpr int kPresetItems = 10;
constexpr std::int32_t kPresetItemCount = 30;

const char* const kPortraitSheetFiles[3] = {"DATA/A16.html", "DATA/A17.html", "DATA/A18.html"};

// The heroine each fight gives the player, and the boss's portrait beside the fight.
struct FightPreset {
    const char* tune;
    std::int32_t level;
    std::int32_t lastWeapon;  // weapons 0 to this one owned
    std::int32_t orbLevel;
    std::int32_t controlMode;
    int portraitSheet;        // 0 A16, 1 A17, 2 A18
    int portraitCell;
};
constexpr FightPreset kPresets[kBossTestBosses] = {
    {"DATA/A10.html", 5, 0, 0, 0, 0, 40},  {"DATA/G35.html", 9, 0, 0, 0, 0, 42},
    {"DATA/G35.html", 20, 0, 1, 0, 0, 32}, {"DATA/G48.html", 20, 5, 1, 0, 1, 1},
    {"DATA/A07.html", 35, 3, 1, 0, 1, 10}, {"DATA/G50.html", 25, 0, 1, 0, 1, 4},
    {"DATA/A01.html", 30, 2, 1, 0, 1, 24}, {"DATA/G49.html", 35, 3, 3, 0, 1, 32},
    {"DATA/A02.html", 40, 3, 5, 0, 1, 41}, {"DATA/G35.html", 70, 6, 7, 2, 1, 11},
    {"DATA/A03.html", 55, 4, 6, 2, 0, 57}, {"DATA/G30.html", 40, 3, 5, 0, 1, 32},
    {"DATA/A09.html", 40, 4, 6, 2, 0, 33}, {"DATA/A06.html", 65, 4, 6, 2, 0, 49},
    {"DATA/A08.html", 45, 4, 5, 2, 1, 57}, {"DATA/G31.html", 85, 7, 7, 2, 0, 52},
    {"DATA/G35.html", 25, 2, 1, 0, 2, 16}, {"DATA/G35.html", 25, 3, 5, 1, 1, 5},
    {"DATA/G44.html", 40, 4, 6, 2, 1, 42}, {"DATA/G46.html", 48, 4, 6, 2, 1, 43},
    {"DATA/A06.html", 75, 5, 7, 2, 0, 36}, {"DATA/G40.html", 65, 5, 6, 2, 1, 26},
    {"DATA/A05.html", 65, 5, 6, 2, 1, 44}, {"DATA/A04.html", 65, 5, 6, 2, 1, 11},
    {"DATA/G30.html", 80, 7, 8, 2, 1, 6},  {"DATA/G37.html", 80, 7, 7, 2, 1, 16},
    {"DATA/G34.html", 80, 7, 7, 2, 1, 17}, {"DATA/G45.html", 80, 7, 7, 2, 1, 18},
    {"DATA/G47.html", 90, 8, 10, 2, 1, 12},
};

// What a fight must not change for the game: the first two bosses as the story left them, the
// prologue's step and its flag. Given back when the fight ends.
struct GameSide {
    Bosses00And01 bosses{};
    std::int32_t prologueStep = 0;
    std::int32_t prologueFlag = 0;
};
GameSide g_GameSide{};

// The chosen fight's boss; none for the leave cell.
const BossEntry* TestBoss() {
    return g_BossTestNo >= 0 && g_BossTestNo < kBossTestBosses ? FindBoss(g_BossTestNo) : nullptr;
}

void GiveBackGameSide() {
    RestoreBosses00And01(g_GameSide.bosses);
    g_EventStep[kPrologueEvent] = g_GameSide.prologueStep;
    g_EventFlags[kPrologueFlag] = g_GameSide.prologueFlag;
}
}  // namespace

// The music room comes with the extras; until then it leaves at once.
void InitMusicRoom(PlatformWindow*) {}
void UpdateMusicRoom(PlatformWindow*) { g_FrameNo = kTitleScene; }
void DrawMusicRoom(PlatformWindow*) {}

// The boss test's grid comes with the extras; until then the back key leaves.
void LoadBossPortraitSheets(PlatformWindow* window) {
    for (int i = 0; i < 3; ++i)
        if (g_BossPortraitSheets[i] == 0) LoadTexture(window, &g_BossPortraitSheets[i], kPortraitSheetFiles[i]);
}

void RunBossSelectGrid(PlatformWindow*) {
    if (KeyHeld(vk::kC) || (g_PadButtons & kPadBack) != 0) g_FrameNo = kTitleScene;
}

void DrawBossSelectCaption(PlatformWindow*) {}

void InitBossTestFight(PlatformWindow* window) {
    const BossEntry* boss = TestBoss();
    g_GameSide = {SaveBosses00And01(), g_EventStep[kPrologueEvent], g_EventFlags[kPrologueFlag]};
    g_BossBattle = 1;
    SetSpritePos(g_HeroineSprite, kHeroineX, kArenaFloorTop);
    SetSpriteARGB(g_BossTestPortraitQuad, 255, 255, 255, 255);
    g_ScrollX = kArenaScroll;
    g_EventFlags[kPrologueFlag] = 1;
    if (boss) {
        const FightPreset& p = kPresets[g_BossTestNo];
        if (g_BossTestNo >= kFirstRecordBoss) g_EventFlags[kLaterStoryFlag] = 1;
        if (g_BossTestNo == 0) g_EventFlags[kPrologueFlag] = 0;
        // The first two bosses keep their values across fights; the test starts them afresh.
        if (g_BossTestNo <= 1) StartBosses00And01Afresh();
        if (boss->setUp) boss->setUp(window);
        SetSpriteCell8x8(g_BossTestPortraitQuad, p.portraitCell);
        g_BossTestStartHp = boss->stats->hp;
        LoadTune(p.tune);
        g_Level = p.level;
        g_Exp = 0;  // experience left from the game would level the preset heroine up
        for (int i = 0; i < kPresetItems; ++i) g_ItemCount[i] = kPresetItemCount;
        for (int w = 0; w < kWeaponCount; ++w) g_WeaponOwned[w] = w <= p.lastWeapon ? 1 : 0;
        g_SpiritOrbLevel = p.orbLevel;
        g_ControlMode = p.controlMode;
        // Her stats as the preset level gives them, so that she starts the fight at full strength.
        RecomputeLevelStats();
    } else {
        g_FrameNo = kTitleScene;
        GiveBackGameSide();  // leaving, the game's prologue flag stays as it was
    }
    g_EventActive = 0;
    UpdateStatusAndDrawHud(window);
    g_Hp = g_MaxHp;
    SetSpriteRect(g_BossTestPortraitQuad, 544, 640, 384, 480);
    PlayMusic(kTuneSlot);
    StopAllSound();
    PlayMusic(kTuneSlot);
    // The next status step raises her to the preset level and derives its stats.
    g_Level -= 1;
    g_Exp = g_NextLevelExp;
}

void UpdateBossTestFight(PlatformWindow* window) {
    const BossEntry* boss = TestBoss();
    if (!boss) return;
    bool over = false;
    if (boss->updateBeforeTest) {
        if (boss->update) boss->update(window);
        if (g_Hp < 1 || boss->stats->hp < 1) {
            boss->stats->hp = g_BossTestStartHp;
            g_Hp = 1;
            over = true;
        }
    } else {
        if (boss->stats->hp < 1) {
            boss->stats->hp = g_BossTestStartHp;
            over = true;
        }
        if (g_Hp < 1) {
            g_Hp = 1;
            over = true;
        }
        if (boss->update) boss->update(window);
    }
    if (over) {
        g_GameFrameNo = kBossSelectState;
        GiveBackGameSide();
    }
}

void DrawBossTestFight(PlatformWindow* window) {
    const BossEntry* boss = TestBoss();
    if (!boss) return;
    char text[64];
    const std::int32_t hp = boss->stats->hp;
    if (g_BossTestNo == kHostageBoss)
        std::snprintf(text, sizeof text, "%d・%d", hp, g_BossRec11.hostageStats.hp);
    else if (g_BossTestNo == kHiddenHpBoss && hp >= kHiddenHpFrom)
        std::snprintf(text, sizeof text, "%d/・・・", hp);
    else
        std::snprintf(text, sizeof text, "%d/%d", hp, g_BossTestStartHp);
    DrawString(text, kReadoutX, kReadoutY, kReadoutColour);
    if (boss->draw) boss->draw(window);
    DrawSprite(window, g_BossPortraitSheets[kPresets[g_BossTestNo].portraitSheet], g_BossTestPortraitQuad);
}

void ResetBossTest() {
    g_BossTestNo = 0;
    g_BossTestStartHp = 0;
    g_BossTestPortraitQuad = PictureBox(0, 0, kPortraitSize, kPortraitSize);
    g_GameSide = {};
    std::fill(std::begin(g_BossPortraitSheets), std::end(g_BossPortraitSheets), 0);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(
    g_MusicRoomTextures, g_BossPortraitSheets, g_BossTestNo, g_BossTestStartHp, g_BossTestPortraitQuad,
    g_GameSide);
