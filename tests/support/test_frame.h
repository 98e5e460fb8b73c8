// One frame that shows what the renderer must get right: a picture repeated across the screen,
// a keyed sprite, a mirrored sheet cell, a half-faded quad, an untextured quad and a reversed quad
// that must not show. Drawn the same way by the real renderer and by the headless one.
#pragma once
#include "platform/common/picture.h"
#include "platform/gfx.h"

namespace testing_support {

struct TestFrameTextures {
    GfxTexture background = 0;  // 8 by 8 checks of two greens
    GfxTexture keyed = 0;       // 8 by 8 orange block in a magenta border
    GfxTexture sheet = 0;       // two cells: left half red to yellow, right half blue
};

// The pictures after the texture rules.
Picture TestFramePicture(int which);
bool MakeTestFrameTextures(TestFrameTextures* out);
// Clears, draws and leaves the frame unpresented.
void DrawTestFrame(const TestFrameTextures& textures);

// Pixels whose largest channel difference exceeds `tolerance`.
int DifferingPixels(const Picture& a, const Picture& b, int tolerance);

}  // namespace testing_support
