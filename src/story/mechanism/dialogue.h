// How the story shows itself: the message window with a speaker's face, the opponent's face beside
// a fight's readout, the fade overlay, and the pictures they are drawn with.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/sprite.h"

struct PlatformWindow;

extern Sprite g_MessageWindowQuad;  // (0, 384)-(640, 480), the window picture
extern Sprite g_DialogueFaceQuad;   // (0, 384)-(96, 480), the speaker's face
extern Sprite g_OpponentFaceQuad;   // (544, 384)-(640, 480), the opponent's face in a fight
extern Sprite g_EventEffectQuad;    // a spare quad for an event's effect picture
extern Sprite g_PrologueActorQuad;  // the prologue's retainer, off screen at the left at first

// The event pictures in g_EventTextures.
enum EventTextureSlot : int {
    kEventTextureOverlay = 0,
    kEventTextureWindow = 1,
    kEventTextureFaceSheet0 = 2,  // the face sheets 0, 1 and 2 follow each other
    kEventTexturePrologueActor = 5,
    kEventTextureMap22 = 7,  // map 22's props load their own sheet here
};

constexpr int kFaceSheetCount = 3;
constexpr std::uint32_t kTextBlack = 0xFF000000;
constexpr std::uint32_t kTextGrey = 0xFF3C3C3C;  // the heroine's unspoken thoughts
constexpr int kTextX = 100;
constexpr int kTextY = 390;

// The event pictures and boss 0's (into its own slot), and the prologue's tune into sound slot 0 (not started);
// loads again on every call, replacing what the slots held.
void LoadEventResources(PlatformWindow* window);
void DrawMessageWindow(PlatformWindow* window);
// The face cell (0 to 63 of the 8 by 8 sheet) in the left box, drawn with face sheet 0, 1 or 2;
// any other sheet draws nothing (the cell is still set).
void DrawDialogueFace(PlatformWindow* window, int sheet, int cell);
// The same in the right box, beside a fight's readout.
void DrawOpponentFace(PlatformWindow* window, int sheet, int cell);
// The overlay over the whole screen in the colour the events gave it.
void DrawFadeOverlay(PlatformWindow* window);

// A line on screen: the window, the text and the speaker's face (a sheet outside 0 to 2 shows none).
void DrawDialogue(PlatformWindow* window, const char* text, int sheet, int cell, std::uint32_t colour = kTextBlack);
// The event's written text for this step (and variant) as a line.
void ShowLine(PlatformWindow* window, int event, int step, int sheet, int cell, int variant = 0,
              std::uint32_t colour = kTextBlack);

// A story text into a buffer of its own, cut short rather than overrun, never inside a character.
void CopyStoryText(char* buffer, std::size_t size, const char* text);

// The dialogue quads as at program start.
void ResetDialogueQuads();
