// What the villages' props, doors, signboards and talks share: placing a prop by its world
// position, the Up test, door windows of the scroll, the signboard spots and the talk steps.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/sprite.h"
#include "state/story_state.h"

struct PlatformWindow;

constexpr float kPropSize = 32;
constexpr float kHeroineStandingTop = 320;  // her top edge on the lowest floor

// A map's talk texts are event 500 + map, step 100 * slot + step of the talk.
constexpr int kMapTalkTextBase = 500;
constexpr int kMapTalkSlotStride = 100;
constexpr int MapTalkTextStep(int slot, int step) { return kMapTalkSlotStride * slot + step; }
// The written text of a talk's step; an empty text where none is written.
const char* MapTalkText(int map, int slot, int step);

// The prop quad i at its world position, shifted by the scroll.
void PlaceProp(int i);
// Quad i a 32 by 32 prop at world (x, y) with this cell of the prop sheet.
void SetUpProp(int i, float x, float y, float u0, float u1, float v0, float v1);
// The same for a prop of another size.
void SetUpPropSized(int i, float w, float h, float x, float y, float u0, float u1, float v0, float v1);
// Quads first to last at their world positions.
void PlaceProps(int first, int last);
// Drawn when some of it is on screen (its left at 640 or less, its right at 0 or more).
void DrawPropOnScreen(PlatformWindow* window, int i, Texture texture);
// Within a 64-pixel margin round the screen, and drawn when so.
bool PropNearScreen(const Sprite& q);
void DrawPropNearScreen(PlatformWindow* window, int i, Texture texture);
// Quads 0 and 1 when on screen, then the fade; the fade alone.
void DrawFirstTwoProps(PlatformWindow* window);
void DrawNoProps(PlatformWindow* window);

// A pacing villager's two strides by the tick of his walk: 0 to 14 and 30 to 44 the first, 15 to
// 29 and 45 to 59 the second; from 60 on -1, the picture left as it was.
int StrideOfWalk(int tick);
// A prop that flickers through `frames` pictures of `ticksPerFrame` ticks on its own counter: the
// picture of this tick, then the counter on by one. A counter past the last picture starts again
// and that tick's picture stays as it was (-1).
int FlickerFrame(std::int32_t& counter, int frames, int ticksPerFrame);

// Up on the keyboard or the pad, held this frame (not an edge).
bool PropUpHeld();
// Up held while the heroine's box overlaps the prop's (both shrunk by a pixel).
bool UpAtProp(const Sprite& prop);
// Up held while the boxes touch or overlap (edges included).
bool UpTouchingProp(const Sprite& prop);
// Up held while the scroll lies in [from, to] and no event holds the scene: a door.
bool UpAtDoor(float from, float to);
// A door that also needs her top exactly at this height.
bool UpAtDoorStanding(float from, float to, float top);

// A signboard spot of a map.
struct SignSpot {
    std::int32_t open = 0;     // 1 while the board shows
    std::int32_t upLatch = 0;  // 1 from the Up press that opened it until Up is let go
};
// The latched form's opening test and release; the caller gives the spot's window test. Where Up
// also closes the board, a press while it shows shuts it again.
enum class UpCloses : bool { No, Yes };
void UpdateLatchedSign(SignSpot& sign, bool inWindow, UpCloses upCloses = UpCloses::No);
// The unlatched form: Up in the window with her standing on the lowest floor opens the board.
void UpdateOpenSign(SignSpot& sign, bool inWindow);
// While open, one tick of the board; the back key closes it.
void DrawSign(PlatformWindow* window, SignSpot& sign, std::int32_t number);

// Talk steps. The first line of a talk takes the scene and opens the advance key.
void StartTalk();
// The end step: the scene back to the heroine, the talk's step and request cleared.
void EndTalk(MapTalkState& talk, std::int32_t slot);
// The end step of the talks whose advance key is left open: lock and timer back to 0.
void EndTalkKeyOpen(MapTalkState& talk, std::int32_t slot);

// A talk that is only lines: one face per step, then the end step. A line may show the text of
// another step of the map's talks (`text`, a MapTalkTextStep) instead of its own.
struct TalkLine {
    std::int8_t sheet;
    std::int8_t cell;
    std::int16_t text = -1;
};
struct LineTalk {
    const TalkLine* lines;
    int count;
};
template <std::size_t N>
constexpr LineTalk LinesOf(const TalkLine (&lines)[N]) {
    return {lines, static_cast<int>(N)};
}
// One tick of such a talk of map `map`: its line for the shared step (the first takes the scene),
// true on the tick of the end step, which the caller closes with its effect and EndTalk.
bool RunLineTalk(PlatformWindow* window, int map, const MapTalkState& talk, std::int32_t slot, LineTalk lines);
// A line talk with what its end step gives (null: nothing), and one tick of it through its end.
struct GivingTalk {
    LineTalk lines;
    void (*gives)() = nullptr;
};
void RunGivingTalk(PlatformWindow* window, int map, MapTalkState& talk, std::int32_t slot, const GivingTalk& t);
// The two notices of an orb statue, and the spirit orb it wakes.
inline constexpr TalkLine kStatueNotices[2] = {{2, 1}, {2, 1}};
void RaiseOrbLevel();

// The four talks that only count the advance key on a counter of their own.
void AdvanceMap58Talk(PlatformWindow* window, std::int32_t slot);
void AdvanceMap74Talk(PlatformWindow* window, std::int32_t slot);
void AdvanceMap104Talk(PlatformWindow* window, std::int32_t slot);
void AdvanceMap106Talk(PlatformWindow* window, std::int32_t slot);
