// The music room: thirteen of the game's fight tunes in a list, the chosen one played or stopped,
// its title and credit line, and for some a picture over the whole screen while the back key is held.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kMusicRoomEntries = 13;
constexpr int kMusicRoomPictures = 12;

extern Texture
    g_MusicRoomTextures[kMusicRoomPictures];  // [0] the room, [2] the list strip, [3] the marks, [5]-[11] pictures
extern std::int32_t g_MusicRoomCursor;        // the entry, 0 to 12
extern std::int32_t g_MusicRoomHold;          // ticks since the cursor last moved (or Up was last held)
extern Sprite g_MusicRoomBackQuad;
extern Sprite g_MusicRoomIconQuad;  // a plain box: its picture is never loaded
extern Sprite g_MusicRoomListQuad;  // the entry's band of the list strip
extern Sprite g_MusicRoomMarkQuad;  // the entry's band of the marks
extern Sprite g_MusicRoomPortraitQuad;

// The entry's tune and title, its credit line, and the slot of its picture (0: none).
struct MusicRoomEntry {
    const char* tune;
    float iconU0, iconU1, iconV0, iconV1;
    float markV0;
    int pictureSlot;
    const char* title;
    const char* credit;
};
const MusicRoomEntry& MusicRoomEntryOf(int entry);

void InitMusicRoom(PlatformWindow* window);
// One tick: Up and Down choose, X plays, Z stops, Space leaves for the title.
void UpdateMusicRoom(PlatformWindow* window);
void DrawMusicRoom(PlatformWindow* window);
