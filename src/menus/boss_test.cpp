#include "menus/boss_test.h"

#include <cstdio>
#include <cstring>

#include "bosses/bosses.h"
#include "engine/data_files.h"
#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "field/combat.h"
#include "field/control_modes.h"
#include "field/status_hud.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tune.h"
#include "story/mechanism/steps.h"

Texture g_BossPortraitSheets[3] = {};
std::int32_t g_BossTestNo = 0;
std::int32_t g_BossTestCol = 0;
std::int32_t g_BossTestRow = 0;
std::int32_t g_BossTestKeyLatch = 0;
std::int32_t g_BossTestLatch = 0;
std::int32_t g_BossTestStartHp = 0;
Sprite g_BossTestPortraitQuad = PictureBox(0, 0, 96, 96);
Sprite g_BossTestCursorQuad = PictureBox(10, 10, 86, 86);

namespace {
const bool kListed = ListTextureSlots(kReleaseMusicRoomSaveBossTest, 2, g_BossPortraitSheets, 3);

constexpr float kCellSize = 96;
constexpr float kCursorInset = 10;
constexpr int kDimmed = 80;  // the cells the cursor is not on
constexpr float kHeroineX = 300;
constexpr float kArenaFloorTop = 320;
constexpr float kArenaScroll = -512;
constexpr float kFightPortraitLeft = 544, kFightPortraitTop = 384;
constexpr int kCaptionX = 580, kCaptionY = 50;
constexpr int kPlaceX = 612, kPlaceY = 10;
constexpr std::uint32_t kCaptionColour = 0xFF00FF00;
constexpr float kCaptionStripLeft = 576;  // the grid ends here; the captions stand on dark ground

constexpr int kFirstLaterBoss = 3;
constexpr int kTwinsBoss = 16;
constexpr int kHostageBoss = 11;
constexpr int kHiddenHpBoss = 13;
constexpr std::int32_t kHiddenHpFrom = 100000;
constexpr int kPresetItems = 10;
constexpr std::int32_t kPresetItemCount = 30;

const char* const kPortraitSheetFiles[3] = {kPictureFacesHeroine, kPictureFacesBosses, kPictureFacesCompanions};

// 迅 at 白砂砦 (12) and 鬼頭 (18) stand at level 41: at 40 her best blow with weapons 0 to 4 is still
// below their defence and takes 1 hit point of their tens of thousands. 藍 (6) and 蛇骨 (8) come at
// her again before the wind-up of her heavier blades is through: the test gives her weapon 4 as
// well (with 3 for 藍), whose early stroke comes quicker.
constexpr BossTestPreset kPresets[kBossTestBosses] = {
    {kMusicFightKageboshi, 5, 0, 0, 0, 0, 40, 0, 40},
    {kMusicFightRival, 9, 0, 0, 0, 0, 42, 0, 42},
    {kMusicFightRival, 20, 0, 1, 0, 0, 32, 0, 32},
    {kMusicFightMadara, 20, 5, 1, 0, 1, 1, 1, 1},
    {kMusicFightGeiha, 35, 3, 1, 0, 1, 8, 1, 10},
    {kMusicFightHazame, 25, 0, 1, 0, 1, 4, 1, 4},
    {kMusicFightAi, 30, 4, 1, 0, 1, 24, 1, 24},
    {kMusicFightGantetsu, 35, 3, 3, 0, 1, 32, 1, 32},
    {kMusicFightJakotsu, 40, 4, 5, 0, 1, 40, 1, 41},
    {kMusicFightRival, 70, 6, 7, 2, 1, 48, 1, 11},
    {kMusicFightSogen, 55, 4, 6, 2, 0, 57, 0, 57},
    {kMusicFightHostage, 40, 3, 5, 0, 2, 11, 1, 32},
    {kMusicFightJin, 41, 4, 6, 2, 0, 33, 0, 33},
    {kMusicFightJinLast, 65, 4, 6, 2, 0, 49, 0, 49},
    {kMusicFightGado, 45, 4, 5, 2, 1, 57, 1, 57},
    {kMusicFightSogetsu, 85, 7, 7, 2, 0, 52, 0, 52},
    {kMusicFightRival, 25, 2, 1, 0, 2, 16, 2, 16},
    {kMusicFightRival, 25, 3, 5, 1, 1, 5, 1, 5},
    {kMusicFightKito, 41, 4, 6, 2, 1, 42, 1, 42},
    {kMusicFightHayate, 48, 4, 6, 2, 1, 43, 1, 43},
    {kMusicFightJinLast, 75, 5, 7, 2, 0, 36, 0, 36},
    {kMusicFightAiAgain, 65, 5, 6, 2, 1, 26, 1, 26},
    {kMusicFightJakotsuRevived, 65, 5, 6, 2, 1, 44, 1, 44},
    {kMusicFightChigusa, 65, 5, 6, 2, 1, 11, 1, 11},
    {kMusicFightHostage, 80, 7, 8, 2, 1, 6, 1, 6},
    {kMusicFightGuren, 80, 7, 7, 2, 1, 16, 1, 16},
    {kMusicFightHakuro, 80, 7, 7, 2, 1, 17, 1, 17},
    {kMusicFightKokuyo, 80, 7, 7, 2, 1, 18, 1, 18},
    {kMusicFightLast, 90, 8, 10, 2, 1, 12, 1, 12},
};
constexpr int kLeaveSheet = 0, kLeaveCell = 22;  // the heroine, on the grid's last cell

// The title and the place of each cell's caption; the name is the boss table's.
struct CaptionText {
    const char* title;
    const char* place;
};
constexpr CaptionText kCaptionTexts[kBossTestBosses + 1] = {
    {"砦を破る者", "黒鉄砦"}, {"仮面の男", "鳴瀬の外れ"},     {"宿敵", "鳴瀬の外れ"},
    {"猫又の剣士", "裂け谷"}, {"海賊船長", "隠れ入り江"},     {"甲板の鮫", "潮切丸の甲板"},
    {"島の薬師", "潮見島"},   {"関の門番", "岩屋の関"},       {"妖玉使い", "蛇ヶ淵"},
    {"南浜の荒武者", "南浜"}, {"老剣士", "潮鳴りの塔"},       {"異形", "蛇ヶ淵の古寺"},
    {"宿敵", "白砂砦"},       {"流れの用心棒", "鳴瀬の外れ"}, {"黒鉄砦の主", "白砂砦"},
    {"狐面の術師", "虚ろ城"}, {"洞の双子", "鳴き洞"},         {"還ってきた鮫", "蛇ヶ淵"},
    {"将軍", "鳴瀬"},         {"一閃の剣士", "白砂砦"},       {"変わり果てた宿敵", "霧降峠"},
    {"迷いの薬師", "白砂砦"}, {"甦った妖玉使い", "鳴き洞"},   {"三戦の主", "蛇ヶ淵"},
    {"第一の番人", "虚ろ城"}, {"第二の番人", "虚ろ城"},       {"第三の番人", "虚ろ城"},
    {"第四の番人", "虚ろ城"}, {"虚ろなるもの", "終の原"},     {"猫玉を宿す剣士", nullptr},
};
constexpr const char* kHeroineName = "鴇羽";  // the leave cell's
constexpr const char* kLeaveLabel = "タイトルへ戻る";

// The game as it stood when the test was entered. The fights' presets, their rewards and what the
// first bosses' fights do to the prologue are the test's own: leaving gives the game back.
struct KeptGame {
    bool held;
    std::int32_t flags[kEventCount], steps[kEventCount];
    Bosses00And01 bosses;
    std::int32_t level, exp, nextLevelExp, hp, maxHp, hpFilled, money;
    std::int32_t attack, defence, baseAttack, baseDefence, baseStatsSet;
    std::int32_t weapon, weaponOwned[kWeaponCount], orbLevel, orbSkillOn[kOrbSkillCount];
    std::int32_t itemCount[kItemCounters], controlMode;
    Sprite gauge;
};
KeptGame g_Kept{};

template <typename T, std::size_t N>
void CopyArray(T (&to)[N], const T (&from)[N]) {
    std::memcpy(to, from, sizeof to);
}

void GiveGameBack() {
    if (!g_Kept.held) return;
    CopyArray(g_EventFlags, g_Kept.flags);
    CopyArray(g_EventStep, g_Kept.steps);
    RestoreBosses00And01(g_Kept.bosses);
    g_Level = g_Kept.level;
    g_Exp = g_Kept.exp;
    g_NextLevelExp = g_Kept.nextLevelExp;
    g_Hp = g_Kept.hp;
    g_MaxHp = g_Kept.maxHp;
    g_HpFilled = g_Kept.hpFilled;
    g_Money = g_Kept.money;
    g_Attack = g_Kept.attack;
    g_Defence = g_Kept.defence;
    g_BaseAttack = g_Kept.baseAttack;
    g_BaseDefence = g_Kept.baseDefence;
    g_BaseStatsSet = g_Kept.baseStatsSet;
    g_Weapon = g_Kept.weapon;
    g_SpiritOrbLevel = g_Kept.orbLevel;
    g_ControlMode = g_Kept.controlMode;
    CopyArray(g_WeaponOwned, g_Kept.weaponOwned);
    CopyArray(g_OrbSkillOn, g_Kept.orbSkillOn);
    CopyArray(g_ItemCount, g_Kept.itemCount);
    g_GaugeBar = g_Kept.gauge;
    g_Kept.held = false;
}

void LeaveToTitle() {
    g_FrameNo = kTitleScene;
    GiveGameBack();
}

// The chosen fight's boss; none for the leave cell.
const BossEntry* TestBoss() {
    return g_BossTestNo >= 0 && g_BossTestNo < kBossTestBosses ? FindBoss(g_BossTestNo) : nullptr;
}

bool FightLost(const BossEntry& boss) {
    if (g_BossTestNo == kTwinsBoss) return g_BossRec16.gunnerStats.hp < 1 && g_BossRec16.brawlerStats.hp < 1;
    return boss.stats->hp < 1;
}

void MoveCursor() {
    using namespace menu_keys;
    if (g_BossTestKeyLatch != 0) return;
    // Each key is taken on its own: two arrows pressed together move the cursor both ways.
    auto step = [](bool held, bool room, std::int32_t& at, std::int32_t by) {
        if (!held || !room) return;
        at += by;
        g_BossTestKeyLatch = 1;
    };
    step(UpHeld(), g_BossTestRow > 0, g_BossTestRow, -1);
    step(DownHeld(), g_BossTestRow < kBossTestRows - 1, g_BossTestRow, 1);
    step(RightHeld(), g_BossTestCol < kBossTestColumns - 1, g_BossTestCol, 1);
    step(LeftHeld(), g_BossTestCol > 0, g_BossTestCol, -1);
    if (BackHeld()) {
        LeaveToTitle();
        g_BossTestKeyLatch = 1;
    }
}

void DrawDownwards(const char* text, int x, int y) {
    char column[256];
    WriteDownwards(text, column, sizeof column);
    DrawString(column, x, y, kCaptionColour);
}

// She enters with the hardest-hitting blade she owns and can strike with in her form: the weapon
// left from the game may be one the preset does not own, or weapon 0, whose blows cannot pierce
// the later bosses.
int StrongestOwnedWeapon() {
    int strongest = 0;
    for (int w = 0; w < kWeaponCount; ++w)
        if (g_WeaponOwned[w] == 1 && ModeStrikesWith(g_ControlMode, w) &&
            g_WeaponAttackBonus[w] > g_WeaponAttackBonus[strongest])
            strongest = w;
    return strongest;
}

void ReadyTheHeroine(PlatformWindow* window, const BossEntry& boss) {
    const BossTestPreset& p = kPresets[g_BossTestNo];
    if (g_BossTestNo >= kFirstLaterBoss) g_EventFlags[kFlagVillageTalked] = 1;
    if (g_BossTestNo == 0) g_EventFlags[kFlagPrologueDone] = 0;
    // The first two bosses keep their hit points from fight to fight; the test meets them whole.
    if (g_BossTestNo <= 1) StartBosses00And01Afresh();
    if (boss.setUp) boss.setUp(window);
    SetSpriteCell8x8(g_BossTestPortraitQuad, p.fightCell);
    g_BossTestStartHp = boss.stats->hp;
    LoadTune(p.tune);
    g_Level = p.level;
    g_Exp = 0;  // experience left from the game would level the preset heroine up
    for (int i = 0; i < kPresetItems; ++i) g_ItemCount[i] = kPresetItemCount;
    for (int w = 0; w < kWeaponCount; ++w) g_WeaponOwned[w] = w <= p.lastWeapon ? 1 : 0;
    g_SpiritOrbLevel = p.orbLevel;
    g_ControlMode = p.controlMode;
    g_Weapon = StrongestOwnedWeapon();
    // Her stats as the preset level gives them, so that she starts the fight at its full strength.
    RecomputeLevelStats();
}

}  // namespace

const BossTestPreset& BossTestPresetOf(int boss) { return kPresets[boss]; }
BossTestCaption BossTestCaptionOf(int cell) {
    const CaptionText& c = kCaptionTexts[cell];
    return {c.title, cell < kBossTestBosses ? FindBoss(cell)->name : kHeroineName, c.place};
}

void WriteDownwards(const char* utf8, char* out, int outSize) {
    int at = 0;
    for (const char* p = utf8; *p != '\0';) {
        int len = 1;
        const auto lead = static_cast<unsigned char>(*p);
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        const int lineBreak = at > 0 ? 1 : 0;
        if (at + lineBreak + len + 1 > outSize) break;
        if (lineBreak) out[at++] = '\n';
        int i = 0;
        for (; i < len && p[i] != '\0'; ++i) out[at++] = p[i];
        p += i;  // a character cut short by the text's end ends the text
    }
    out[at] = '\0';
}

void LoadBossPortraitSheets(PlatformWindow* window) {
    for (int i = 0; i < 3; ++i)
        if (g_BossPortraitSheets[i] == 0) LoadTexture(window, &g_BossPortraitSheets[i], kPortraitSheetFiles[i]);
}

void KeepGameForBossTest() {
    KeptGame& k = g_Kept;
    CopyArray(k.flags, g_EventFlags);
    CopyArray(k.steps, g_EventStep);
    k.bosses = SaveBosses00And01();
    k.level = g_Level;
    k.exp = g_Exp;
    k.nextLevelExp = g_NextLevelExp;
    k.hp = g_Hp;
    k.maxHp = g_MaxHp;
    k.hpFilled = g_HpFilled;
    k.money = g_Money;
    k.attack = g_Attack;
    k.defence = g_Defence;
    k.baseAttack = g_BaseAttack;
    k.baseDefence = g_BaseDefence;
    k.baseStatsSet = g_BaseStatsSet;
    k.weapon = g_Weapon;
    k.orbLevel = g_SpiritOrbLevel;
    k.controlMode = g_ControlMode;
    CopyArray(k.weaponOwned, g_WeaponOwned);
    CopyArray(k.orbSkillOn, g_OrbSkillOn);
    CopyArray(k.itemCount, g_ItemCount);
    k.gauge = g_GaugeBar;
    k.held = true;
}

void RunBossSelectGrid(PlatformWindow* window) {
    for (int r = 0; r < kBossTestRows; ++r) {
        for (int c = 0; c < kBossTestColumns; ++c) {
            const int cell = c + kBossTestColumns * r;
            SetSpritePos(g_BossTestPortraitQuad, kCellSize * c, kCellSize * r);
            if (RectsTouch(g_BossTestPortraitQuad, g_BossTestCursorQuad))
                SetSpriteRGB(g_BossTestPortraitQuad, 255, 255, 255);
            else
                SetSpriteRGB(g_BossTestPortraitQuad, kDimmed, kDimmed, kDimmed);
            const bool leave = cell == kBossTestLeaveCell;
            SetSpriteCell8x8(g_BossTestPortraitQuad, leave ? kLeaveCell : kPresets[cell].gridCell);
            DrawSprite(window, g_BossPortraitSheets[leave ? kLeaveSheet : kPresets[cell].gridSheet],
                       g_BossTestPortraitQuad);
        }
    }
    MoveCursor();
    using namespace menu_keys;
    if (!UpHeld() && !DownHeld() && !LeftHeld() && !RightHeld()) g_BossTestKeyLatch = 0;
    SetSpritePos(g_BossTestCursorQuad, kCellSize * g_BossTestCol + kCursorInset,
                 kCellSize * g_BossTestRow + kCursorInset);
    g_BossTestNo = g_BossTestCol + kBossTestColumns * g_BossTestRow;
}

void DrawBossSelectCaption(PlatformWindow* window) {
    if (g_BossTestNo < 0 || g_BossTestNo > kBossTestLeaveCell) return;
    // The green letters stand on a dark strip beside the grid, never on the white screen.
    static const Sprite kStrip = [] {
        Sprite s = PictureBox(kCaptionStripLeft, 0, 640, 480);
        SetSpriteRGB(s, 24, 20, 36);
        return s;
    }();
    DrawSprite(window, 0, kStrip);
    const BossTestCaption c = BossTestCaptionOf(g_BossTestNo);
    char line[160];
    if (g_BossTestNo == kBossTestLeaveCell)
        std::snprintf(line, sizeof line, "%s　%s　　%s", c.title, c.name, kLeaveLabel);
    else
        std::snprintf(line, sizeof line, "%s　%s", c.title, c.name);
    DrawDownwards(line, kCaptionX, kCaptionY);
    if (c.place) DrawDownwards(c.place, kPlaceX, kPlaceY);
}

void InitBossTestFight(PlatformWindow* window) {
    const BossEntry* boss = TestBoss();
    if (!boss) {
        // The leave cell: nothing of a fight is made ready, the game goes back as it was.
        LeaveToTitle();
        return;
    }
    g_BossBattle = 1;
    SetSpritePos(g_HeroineSprite, kHeroineX, kArenaFloorTop);
    SetSpriteRGB(g_BossTestPortraitQuad, 255, 255, 255);
    g_ScrollX = kArenaScroll;
    g_EventFlags[kFlagPrologueDone] = 1;
    ReadyTheHeroine(window, *boss);
    g_EventActive = 0;
    UpdateStatusAndDrawHud(window);
    g_Hp = g_MaxHp;
    SetSpriteRect(g_BossTestPortraitQuad, kFightPortraitLeft, kFightPortraitLeft + kCellSize, kFightPortraitTop,
                  kFightPortraitTop + kCellSize);
    // Played, stopped and played again: the tune starts from its beginning.
    PlayMusic(kSoundSlotTune);
    StopAllSound();
    PlayMusic(kSoundSlotTune);
    // The next status step raises her to the preset level and derives its stats.
    g_Level -= 1;
    g_Exp = g_NextLevelExp;
}

void UpdateBossTestFight(PlatformWindow* window) {
    const BossEntry* boss = TestBoss();
    if (!boss) return;
    if (boss->updateBeforeTest) {
        if (boss->update) boss->update(window);
        if (g_Hp < 1 || FightLost(*boss)) {
            g_GameFrameNo = kBossSelectState;
            boss->stats->hp = g_BossTestStartHp;
            g_Hp = 1;
        }
        return;
    }
    if (FightLost(*boss)) {
        g_GameFrameNo = kBossSelectState;
        boss->stats->hp = g_BossTestStartHp;
    }
    if (g_Hp < 1) {
        g_GameFrameNo = kBossSelectState;
        g_Hp = 1;
    }
    if (boss->update) boss->update(window);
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
    DrawReadoutText(text);
    if (boss->draw) boss->draw(window);
    DrawSprite(window, g_BossPortraitSheets[kPresets[g_BossTestNo].fightSheet], g_BossTestPortraitQuad);
}

namespace {
// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_BossPortraitSheets, g_BossTestNo, g_BossTestCol, g_BossTestRow, g_BossTestKeyLatch,
                               g_BossTestLatch, g_BossTestStartHp, g_BossTestPortraitQuad, g_BossTestCursorQuad,
                               g_Kept);
}  // namespace
