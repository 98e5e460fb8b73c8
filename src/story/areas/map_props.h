// What the villages' props, doors, signboards and talks share: placing a prop by its world
// position, the Up test, door windows of the scroll, the signboard spots and the talk steps.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "state/story_state.h"

struct PlatformWindow;

constexpr float kPropSize = 32;
constexpr float kHeroineStandingTop = 320;  // her top edge on the lowest floor

// The prop quad i at its world position, shifted by the scroll.
void PlaceProp(int i);
// Quad i a 32 by 32 prop at world (x, y) with this cell of the prop sheet.
void SetUpProp(int i, float x, float y, float u0, float u1, float v0, float v1);
// Drawn when some of it is on screen (its left at 640 or less, its right at 0 or more).
void DrawPropOnScreen(PlatformWindow* window, int i, Texture texture);

// Up on the keyboard or the pad, held this frame (not an edge).
bool PropUpHeld();
// Up held while the heroine's box overlaps the prop's (both shrunk by a pixel).
bool UpAtProp(const Sprite& prop);
// Up held while the scroll lies in [from, to] and no event holds the scene: a door.
bool UpAtDoor(float from, float to);

// A signboard spot of a map.
struct SignSpot {
    std::int32_t open = 0;     // 1 while the board shows
    std::int32_t upLatch = 0;  // 1 from the Up press that opened it until Up is let go
};
// The latched form's opening test and release; the caller gives the spot's window test.
void UpdateLatchedSign(SignSpot& sign, bool inWindow);
// While open, one tick of the board; the back key closes it.
void DrawSign(PlatformWindow* window, SignSpot& sign, std::int32_t number);

// Talk steps. The first line of a talk takes the scene and opens the advance key.
void StartTalk();
// The end step: the scene back to the heroine, the talk's step and request cleared.
void EndTalk(MapTalkState& talk, std::int32_t slot);

// The four talks that only count the advance key on a counter of their own.
void AdvanceMap58Talk(PlatformWindow* window, std::int32_t slot);
void AdvanceMap74Talk(PlatformWindow* window, std::int32_t slot);
void AdvanceMap104Talk(PlatformWindow* window, std::int32_t slot);
void AdvanceMap106Talk(PlatformWindow* window, std::int32_t slot);
