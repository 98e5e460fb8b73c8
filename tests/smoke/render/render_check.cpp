// Draws the test frame with the real renderer in a real window and writes the 640 by 480 frame,
// read back from the renderer, to a PNG: render_check <out.png>.
#include <cstdio>
#include <vector>

#include "platform/gfx.h"
#include "platform/picture.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window.h"
#include "support/test_frame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_check <out.png>\n");
        return 2;
    }
    if (!WindowSystemStart()) return 3;
    PlatformWindow* window = WindowCreate("render check", kFrameWidth, kFrameHeight);
    if (!window || !(GfxCreateDevice(window, kGfxTierAccelerated) || GfxCreateDevice(window, kGfxTierAny))) return 4;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlstate::g_renderer, &info);
    std::fprintf(stderr, "renderer: %s\n", info.name);

    testing_support::TestFrameTextures textures;
    if (!testing_support::MakeTestFrameTextures(&textures)) return 5;
    testing_support::DrawTestFrame(textures);
    Picture frame{kFrameWidth, kFrameHeight, std::vector<std::uint32_t>(kFrameWidth * kFrameHeight)};
    if (SDL_RenderReadPixels(sdlstate::g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(),
                             kFrameWidth * 4) != 0)
        return 6;
    GfxPresent();

    std::vector<std::uint8_t> png;
    std::FILE* f = std::fopen(argv[1], "wb");
    const bool ok = EncodePng(frame, &png) && f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    if (f) std::fclose(f);
    GfxReleaseDevice();
    WindowDestroy(window);
    WindowSystemStop();
    return ok ? 0 : 7;
}
