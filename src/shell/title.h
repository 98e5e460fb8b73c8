// The title: its picture, the two menu rows with their cursor, the music, the extras of a
// cleared game.
#pragma once
#include <cstdint>

#include "engine/sound_slots.h"
#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

extern Texture g_TitlePicture;
extern Texture g_TitleNewGameTexture;
extern Texture g_TitleLoadTexture;
extern Texture g_TitleCursorTexture;
extern Sprite g_TitlePictureQuad;
extern Sprite g_TitleNewGameQuad;
extern Sprite g_TitleLoadQuad;
extern Sprite g_TitleCursorQuad;
extern std::int32_t g_TitleCursor;    // 0 new game, 1 load; kept across visits
extern std::int32_t g_TitleKeyLatch;  // 1 after a Down move until every direction is let go

// The title's sound slot for its music.

bool GameCleared();

void startinit(PlatformWindow* window);
void InitSelectFirstItem();
void InitSelectSecondItem();
void InitSelectBackground();
void RunTitleMenu(PlatformWindow* window);
