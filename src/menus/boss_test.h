// The boss test: a grid of portraits to choose any boss from, then a fight against it on the
// arena with a heroine made ready for it, then the grid again.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kBossTestColumns = 6;
constexpr int kBossTestRows = 5;
constexpr std::int32_t kBossTestLeaveCell = 29;  // the grid's last cell: back to the title

extern Texture g_BossPortraitSheets[3];  // the three face sheets, the portraits' pictures
extern std::int32_t g_BossTestNo;        // the chosen cell, column + 6 x row: bosses 0 to 28, 29 leave
extern std::int32_t g_BossTestCol;       // the grid cursor, 0 to 5 and 0 to 4
extern std::int32_t g_BossTestRow;
extern std::int32_t g_BossTestKeyLatch;  // the cursor moves once per press
extern std::int32_t g_BossTestLatch;     // 1 once confirm was seen up on the grid: a fight needs a fresh press
extern std::int32_t g_BossTestStartHp;   // the boss's hit points as its fight began
extern Sprite g_BossTestPortraitQuad;    // a grid cell's portrait; in a fight the boss's, bottom right
extern Sprite g_BossTestCursorQuad;      // never drawn: the box that marks the chosen cell

// The test's entry: the portrait sheets, and the game as it stands, kept for the way out.
void LoadBossPortraitSheets(PlatformWindow* window);
void KeepGameForBossTest();
// One tick of the grid: the portraits, the cursor's moves, the back key (to the title).
void RunBossSelectGrid(PlatformWindow* window);
// The chosen cell's caption, written top to bottom beside the grid.
void DrawBossSelectCaption(PlatformWindow* window);
// The chosen fight's start (the leave cell goes back to the title), its tick and its drawing.
void InitBossTestFight(PlatformWindow* window);
void UpdateBossTestFight(PlatformWindow* window);
void DrawBossTestFight(PlatformWindow* window);

// The fight's heroine and her boss's portrait, by boss.
struct BossTestPreset {
    const char* tune;
    std::int32_t level;
    std::int32_t lastWeapon;  // weapons 0 to this one owned, the others not
    std::int32_t orbLevel;
    std::int32_t controlMode;
    int gridSheet, gridCell;    // the portrait on the grid: face sheet 0 to 2, cell of its 8 by 8
    int fightSheet, fightCell;  // the portrait beside the fight
};
const BossTestPreset& BossTestPresetOf(int boss);  // boss 0 to 28

// The caption's texts of a cell: the boss's title and name and where it was fought; the leave
// cell has the heroine's title and name and the way back instead of a place.
struct BossTestCaption {
    const char* title;
    const char* name;
    const char* place;
};
BossTestCaption BossTestCaptionOf(int cell);  // cell 0 to 29
// The caption as drawn: one character a line.
void WriteDownwards(const char* utf8, char* out, int outSize);
