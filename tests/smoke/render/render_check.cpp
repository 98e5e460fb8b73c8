// Draws the test frames with the real renderer in a real window and writes each 640 by 480 frame,
// read back from the renderer, to a PNG: render_check <test frame.png> <edge frame.png>.
#include <cstdio>
#include <vector>

#include "platform/gfx.h"
#include "platform/common/picture.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window.h"
#include "smoke/render/edge_frame.h"
#include "support/test_frame.h"

namespace {

// The frame as drawn so far, presented afterwards so the next one starts afresh.
bool SaveFrame(const char* path) {
    Picture frame{kFrameWidth, kFrameHeight, std::vector<std::uint32_t>(kFrameWidth * kFrameHeight)};
    SdlSendFrame();
    const bool read = SDL_RenderReadPixels(sdlstate::g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           frame.argb.data(), kFrameWidth * 4) == 0;
    GfxPresent();
    std::vector<std::uint8_t> png;
    if (!read || !EncodePng(frame, &png)) return false;
    std::FILE* f = std::fopen(path, "wb");
    const bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return f && std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_check <test frame.png> <edge frame.png>\n");
        return 2;
    }
    if (!WindowSystemStart()) return 3;
    PlatformWindow* window = WindowCreate("render check", kFrameWidth, kFrameHeight);
    if (!window || !(GfxCreateDevice(window, kGfxTierAccelerated) || GfxCreateDevice(window, kGfxTierAny))) return 4;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlstate::g_renderer, &info);
    std::fprintf(stderr, "renderer: %s\n", info.name);

    edge_frame::Textures textures;
    if (!edge_frame::MakeTextures(&textures)) return 5;
    testing_support::DrawTestFrame(textures.frame);
    bool ok = SaveFrame(argv[1]);
    edge_frame::Draw(textures);
    ok = SaveFrame(argv[2]) && ok;
    GfxReleaseDevice();
    WindowDestroy(window);
    WindowSystemStop();
    return ok ? 0 : 7;
}
