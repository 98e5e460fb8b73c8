// Draws the test frames in a real window and writes each 640 by 480 frame, read back from the
// window's renderer, to a PNG: render_check <test frame.png> <edge frame.png> [renderer|game], the
// last choosing how the frames are drawn (by default as the display decides).
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/common/picture.h"
#include "platform/gfx.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window.h"
#include "smoke/render/edge_frame.h"
#include "support/test_frame.h"

namespace {

// The frame as drawn so far, presented afterwards so the next one starts afresh.
bool SaveFrame(const char* path) {
    Picture frame{kFrameWidth, kFrameHeight, std::vector<std::uint32_t>(kFrameWidth * kFrameHeight)};
    SdlSendFrame();
    const bool read = SDL_RenderReadPixels(sdlstate::g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(),
                                           kFrameWidth * 4) == 0;
    GfxPresent();
    std::vector<std::uint8_t> png;
    if (!read || !EncodePng(frame, &png)) return false;
    std::FILE* f = std::fopen(path, "wb");
    const bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return f && std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: render_check <test frame.png> <edge frame.png> [renderer|game]\n");
        return 2;
    }
    if (argc == 4)
        SdlChooseFrameDrawing(std::strcmp(argv[3], "game") == 0 ? FrameDrawing::kByGame : FrameDrawing::kByRenderer);
    if (!WindowSystemStart()) return 3;
    PlatformWindow* window = WindowCreate("render check", kFrameWidth, kFrameHeight);
    if (!window || !(GfxCreateDevice(window, kGfxTierAccelerated) || GfxCreateDevice(window, kGfxTierAny))) return 4;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlstate::g_renderer, &info);
    std::fprintf(stderr, "renderer: %s, frames drawn by the %s\n", info.name,
                 SdlFrameDrawing() == FrameDrawing::kByGame ? "game" : "renderer");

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
