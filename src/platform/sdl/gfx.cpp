#include "platform/gfx.h"

#include "platform/sdl/sdl_state.h"

namespace sdlstate {
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_frame = nullptr;
}  // namespace sdlstate

using sdlstate::g_frame;
using sdlstate::g_renderer;

namespace {

Uint32 RendererFlags(GfxDeviceTier tier) {
    switch (tier) {
        case kGfxTierAccelerated: return SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        case kGfxTierAny: return SDL_RENDERER_TARGETTEXTURE;
        default: return SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    }
}

// The whole frame scaled into the window as large as it fits, centred, with black bars.
SDL_Rect LetterboxRect() {
    int w = kFrameWidth, h = kFrameHeight;
    SDL_GetRendererOutputSize(g_renderer, &w, &h);
    SDL_Rect r;
    if (w * kFrameHeight > h * kFrameWidth) {
        r.h = h;
        r.w = h * kFrameWidth / kFrameHeight;
    } else {
        r.w = w;
        r.h = w * kFrameHeight / kFrameWidth;
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

}  // namespace

bool GfxSystemAvailable() { return SDL_GetNumRenderDrivers() > 0; }

bool GfxCreateDevice(PlatformWindow* window, GfxDeviceTier tier) {
    if (!window || !window->sdl || g_renderer) return g_renderer != nullptr;
    // No vsync: the game paces itself at 16 ms a frame.
    SDL_Renderer* r = SDL_CreateRenderer(window->sdl, -1, RendererFlags(tier));
    if (!r) return false;
    SDL_Texture* frame = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kFrameWidth,
                                           kFrameHeight);
    if (!frame) {
        SDL_DestroyRenderer(r);
        return false;
    }
    g_renderer = r;
    g_frame = frame;
    SDL_SetRenderTarget(g_renderer, g_frame);
    return true;
}

bool GfxDeviceExists() { return g_renderer != nullptr; }

void GfxReleaseDevice() {
    if (g_frame) SDL_DestroyTexture(g_frame);
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_frame = nullptr;
    g_renderer = nullptr;
}

void GfxClear(std::uint32_t argb) {
    if (!g_renderer) return;
    SDL_SetRenderDrawColor(g_renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, 0xFF);
    SDL_RenderClear(g_renderer);
}

void GfxBeginScene() {}

void GfxEndScene() {}

bool GfxPresent() {
    if (!g_renderer) return true;
    SDL_SetRenderTarget(g_renderer, nullptr);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(g_renderer);
    SDL_Rect dst = LetterboxRect();
    bool ok = SDL_RenderCopy(g_renderer, g_frame, nullptr, &dst) == 0;
    SDL_RenderPresent(g_renderer);
    SDL_SetRenderTarget(g_renderer, g_frame);
    return ok;
}

bool GfxReset() { return g_renderer != nullptr; }
