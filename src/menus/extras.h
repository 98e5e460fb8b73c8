// The music room and the boss test.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

extern Texture g_MusicRoomTextures[12];
extern Texture g_BossPortraitSheets[3];

void InitMusicRoom(PlatformWindow* window);
void UpdateMusicRoom(PlatformWindow* window);  // leaving returns to the title
void DrawMusicRoom(PlatformWindow* window);

// The boss test: the chosen cell (boss 0 to 28, 29 the leave cell), the boss's hit points as
// its fight began, and the portrait quad of the grid and of the fight.
constexpr std::int32_t kBossTestLeaveCell = 29;
extern std::int32_t g_BossTestNo;
extern std::int32_t g_BossTestStartHp;
extern Sprite g_BossTestPortraitQuad;

void LoadBossPortraitSheets(PlatformWindow* window);
// One tick of the boss selection; the leave entry returns to the title.
void RunBossSelectGrid(PlatformWindow* window);
void DrawBossSelectCaption(PlatformWindow* window);
void InitBossTestFight(PlatformWindow* window);
void UpdateBossTestFight(PlatformWindow* window);
void DrawBossTestFight(PlatformWindow* window);

void ResetBossTest();
