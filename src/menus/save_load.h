// The save screen (a save spot's) and the load screen (the title's): one picture, two lists of
// the four slots, a cursor beside the list in use.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

extern Texture g_SaveScreenTextures[2];  // the screen, the cursor
extern Sprite g_SaveScreenQuad;
extern Sprite g_SaveCursorQuad;
extern std::int32_t g_SaveSlotCursor;   // kept between visits and shared by both screens
extern std::int32_t g_SaveBusy;         // 1 while a slot is written or read
extern std::int32_t g_SaveNoticeTimer;  // ticks of the save screen's notice
extern std::int32_t g_SaveRepeat;
extern std::int32_t g_LoadRepeat;

// What the last save or load told the player.
enum class SlotNotice : std::uint8_t { kSaved, kSaveFailed, kLoadRefused };
extern SlotNotice g_SlotNotice;
extern std::int32_t g_LoadNoticeTimer;  // ticks of the load screen's refusal notice

void InitSaveScreen(PlatformWindow* window);
void UpdateSaveScreen(PlatformWindow* window);  // leaving returns to the map's tick
void DrawSaveScreen(PlatformWindow* window);
// Writes the record into the slot's file; false (and the old file kept) when that failed.
bool WriteSaveSlot(PlatformWindow* window, std::int32_t slot);

void InitLoadScreen(PlatformWindow* window);
void UpdateLoadScreen(PlatformWindow* window);  // backing out returns to the title
void DrawLoadScreen(PlatformWindow* window);
// Reads the slot into the live game, which goes on in the saved map's set-up state; an empty slot
// starts a new game; a damaged one is refused and changes nothing.
void ReadSaveSlot(PlatformWindow* window, std::int32_t slot);

// What both screens share.
namespace slot_screen {
constexpr float kCursorX = 430;
constexpr float kSaveListTop = 80;
constexpr float kLoadListTop = 280;
constexpr float kRowStep = 32;
constexpr std::int32_t kCursorRepeat = 10;
// The pictures where their slots are empty, the cursor beside the list's selected row, the names.
void OpenScreen(PlatformWindow* window, float listTop);
// The keys the screens read. The game scene hides a key held on from the screen before (the
// title's X, the save spot's Up) until it is let go.
enum Key : std::uint8_t { kConfirm, kBack, kUp, kDown, kPause };
bool Held(Key key);
// One step of the cursor for the held arrows, Down first; true when it moved.
bool MoveCursor(std::int32_t& repeat);
// The picture, the cursor and both lists, the one in use drawn last.
void DrawScreen(PlatformWindow* window, bool saving);
void DrawNotice(const char* text, bool failure);
}  // namespace slot_screen
