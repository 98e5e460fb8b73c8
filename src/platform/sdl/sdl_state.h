// What the SDL backend's modules share: the window, and the renderer that draws the frame.
#pragma once
#include <cstddef>
#include <cstdint>

#include <SDL.h>

struct PlatformWindow {
    SDL_Window* sdl = nullptr;
};

namespace sdlstate {
extern PlatformWindow g_window;
extern SDL_Renderer* g_renderer;
}  // namespace sdlstate

// How frames reach the window: drawn by a renderer of the window (GL where the display renders
// directly), or drawn by the game itself into one 640 by 480 frame that the window's software
// renderer shows whole, letterboxed. WindowSystemStart chooses by the display unless a check chose
// first; WindowSystemStop forgets a check's choice.
enum class FrameDrawing : std::uint8_t { kByRenderer, kByGame };
void SdlChooseFrameDrawing(FrameDrawing way);
FrameDrawing SdlFrameDrawing();
// The renderer the game's text is drawn with: the window's, or the game's own frame's.
SDL_Renderer* SdlTextRenderer();

// True when a posted or window-system event waits in the queue.
bool WindowEventPending();

// How evenly frames started: kept by the keyboard read that opens every frame.
struct FrameTiming {
    long frames = 0;
    long intervals = 0;  // between frame starts, those holding a wait left out
    double meanIntervalMs = 0;
    double worstDeviationMs = 0;  // largest distance of one interval from 16 ms
    long intervalsOffByMoreThan1Ms = 0;
    long intervalsWithWait = 0;  // holding one of the game's own waits (a set-up's pause): not counted above
};
FrameTiming SdlFrameTiming();
// Processor time the game spent waiting between frames, in seconds.
double SdlIdleCpuSeconds();

// How long a scene's loads took: when the last box closed (the start-up question answered), the
// game's own waits since, and when the first frame after the last of them was presented, all on
// the millisecond clock. Kept by the clock; the boxes and the present report to it.
struct LoadTiming {
    std::uint32_t boxClosedMs = 0;
    std::uint32_t waitedMs = 0;
    std::uint32_t frameAfterWaitMs = 0;
};
LoadTiming SdlLoadTiming();
void SdlNoteBoxClosed();
void SdlNoteFramePresented();

// The device lost its textures: every open font makes its glyphs again as it next draws them.
void SdlFontsDropGlyphs();

// The frame's draws are kept until it is presented (and not drawn again when the window shows
// them already). Hands the draws so far to the renderer, before its pixels are read.
void SdlSendFrame();
// A glyph of the game's text, drawn with the frame.
void SdlRecordGlyph(SDL_Texture* glyph, const SDL_Rect& where, std::uint32_t argb);
// Textures are about to go or came: the frame so far is drawn while they exist, and the next frame
// is presented whatever it holds.
void SdlTexturesChanged();
// Something else drew into the window (a box): the next frame is presented whatever it holds.
void SdlWindowRepainted();
// Frames presented since the program started.
long SdlFramesShown();
// Bytes of the pictures decoded from their files' kept bytes as they were drawn, held now.
std::size_t SdlDecodedPictureBytes();
