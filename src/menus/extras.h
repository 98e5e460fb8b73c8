// The music room and the boss test.
#pragma once
#include "render/texture.h"

struct PlatformWindow;

extern Texture g_MusicRoomTextures[12];
extern Texture g_BossPortraitSheets[3];

void InitMusicRoom(PlatformWindow* window);
void UpdateMusicRoom(PlatformWindow* window);  // leaving returns to the title
void DrawMusicRoom(PlatformWindow* window);

void LoadBossPortraitSheets(PlatformWindow* window);
// One tick of the boss selection; the leave entry returns to the title.
void RunBossSelectGrid(PlatformWindow* window);
void DrawBossSelectCaption(PlatformWindow* window);
void InitBossTestFight(PlatformWindow* window);
void UpdateBossTestFight(PlatformWindow* window);
void DrawBossTestFight(PlatformWindow* window);
