#include "platform/gfx.h"

#include <string>
#include <vector>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/common/fan_geometry.h"
#include "platform/common/picture.h"
#include "platform/files.h"
#include "platform/sdl/fan_batch.h"
#include "platform/sdl/sdl_state.h"

namespace sdlstate {
SDL_Renderer* g_renderer = nullptr;
}  // namespace sdlstate

using sdlstate::g_renderer;

namespace {

// A texture can be made again after the device lost it: from its picture file, or from the
// picture it keeps when it has no file.
struct TextureEntry {
    bool used = false;
    std::string file;
    Picture picture;
    SDL_Texture* sdl = nullptr;
};

std::vector<TextureEntry> g_textures;  // texture id n is entry n - 1
GfxBlendMode g_blendMode = kGfxBlendOff;
float g_rowNudge = 0;
SDL_BlendMode g_sourceOneBlend = SDL_BLENDMODE_INVALID;
bool g_deviceLost = false;
std::uint32_t g_deviceGeneration = 0;

Uint32 RendererFlags(GfxDeviceTier tier) {
    switch (tier) {
        case kGfxTierAccelerated: return SDL_RENDERER_ACCELERATED;
        case kGfxTierAny: return 0;
        default: return SDL_RENDERER_SOFTWARE;
    }
}

// SDL takes a full-screen window to be as large as the desktop as soon as it asks for it; without
// a window manager to carry the request out the window keeps its old size, and a picture laid out
// for the desktop would show cropped. Then the window is given that size itself (nothing stops a
// client from placing its own windows when no manager runs), and no frame is shown until it has it.
// Should the window still not have it after a while, the game goes back to its window.
constexpr int kFramesToReachFullScreen = 90;
int g_framesOffSize = 0;

bool WindowHasItsSize() {
    SDL_Window* window = SDL_RenderGetWindow(g_renderer);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return true;
    XWindowAttributes real;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &real)) return true;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (real.width == w && real.height == h) {
        g_framesOffSize = 0;
        return true;
    }
    if (++g_framesOffSize > kFramesToReachFullScreen) {
        g_framesOffSize = 0;
        SDL_SetWindowFullscreen(window, 0);
        return true;
    }
    SDL_GetWindowPosition(window, &x, &y);
    XMoveResizeWindow(info.info.x11.display, info.info.x11.window, x, y, static_cast<unsigned>(w),
                      static_cast<unsigned>(h));
    XFlush(info.info.x11.display);
    return false;
}

// Every draw goes straight to the window's back buffer in 640 by 480 frame coordinates; the
// renderer scales them into the window as large as they fit, centred. Its placement is worked out
// again whenever the real output size differs from the one it was worked out for (a window manager
// may resize the window without a size event reaching the renderer first).
int g_outputW = 0, g_outputH = 0;

bool FollowOutputSize() {
    int w = kFrameWidth, h = kFrameHeight;
    SDL_GetRendererOutputSize(g_renderer, &w, &h);
    if (w != g_outputW || h != g_outputH) {
        g_outputW = w;
        g_outputH = h;
        SDL_RenderSetLogicalSize(g_renderer, kFrameWidth, kFrameHeight);
    }
    return w == kFrameWidth && h == kFrameHeight;
}

int WatchDeviceLoss(void*, SDL_Event* event) {
    if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET) g_deviceLost = true;
    return 0;
}

SDL_Texture* Upload(const Picture& picture) {
    SDL_Texture* t = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                                       picture.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, picture.argb.data(), picture.width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

// The picture of a texture whose device lost it, read again from its file as it was first read.
SDL_Texture* Reupload(const TextureEntry& e) {
    if (e.file.empty()) return Upload(e.picture);
    std::vector<std::uint8_t> bytes;
    Picture picture;
    if (!FileReadWhole(e.file, &bytes) || !DecodePicture(bytes.data(), bytes.size(), &picture)) return nullptr;
    ApplyTextureRules(&picture);
    return Upload(picture);
}

void DropUploads() {
    for (TextureEntry& e : g_textures) {
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        e.sdl = nullptr;
    }
}

bool StartDrawing() {
    g_outputW = g_outputH = 0;
    return SDL_RenderSetLogicalSize(g_renderer, kFrameWidth, kFrameHeight) == 0;
}

TextureEntry* Entry(GfxTexture texture) {
    if (texture == 0 || texture > g_textures.size() || !g_textures[texture - 1].used) return nullptr;
    return &g_textures[texture - 1];
}

}  // namespace

bool GfxSystemAvailable() { return SDL_GetNumRenderDrivers() > 0; }

bool GfxCreateDevice(PlatformWindow* window, GfxDeviceTier tier) {
    if (!window || !window->sdl || g_renderer) return g_renderer != nullptr;
    // No vsync: the game paces itself at 16 ms a frame.
    g_renderer = SDL_CreateRenderer(window->sdl, -1, RendererFlags(tier));
    if (!g_renderer) return false;
    if (!StartDrawing()) {
        SDL_DestroyRenderer(g_renderer);
        g_renderer = nullptr;
        return false;
    }
    g_sourceOneBlend = fanbatch::ProbeSourceOneBlend(g_renderer);
    g_rowNudge = fanbatch::ProbeRowNudge(g_renderer);
    SDL_DelEventWatch(WatchDeviceLoss, nullptr);
    SDL_AddEventWatch(WatchDeviceLoss, nullptr);
    g_deviceLost = false;
    ++g_deviceGeneration;
    return true;
}

bool GfxDeviceExists() { return g_renderer != nullptr; }
std::uint32_t GfxDeviceGeneration() { return g_deviceGeneration; }

void GfxReleaseDevice() {
    DropUploads();
    SDL_DelEventWatch(WatchDeviceLoss, nullptr);
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
}

GfxTexture GfxTextureCreate(const Picture& picture, const char* file) {
    if (!g_renderer || picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return 0;
    SDL_Texture* sdl = Upload(picture);
    if (!sdl) return 0;
    std::size_t index = 0;
    while (index < g_textures.size() && g_textures[index].used) ++index;
    if (index == g_textures.size()) g_textures.emplace_back();
    if (file) g_textures[index] = TextureEntry{true, file, Picture{}, sdl};
    else g_textures[index] = TextureEntry{true, std::string(), picture, sdl};
    return static_cast<GfxTexture>(index + 1);
}

void GfxTextureRelease(GfxTexture texture) {
    TextureEntry* e = Entry(texture);
    if (!e) return;
    if (e->sdl) SDL_DestroyTexture(e->sdl);
    *e = TextureEntry{};
}

void GfxSetBlendMode(GfxBlendMode mode) { g_blendMode = mode; }
GfxBlendMode GfxGetBlendMode() { return g_blendMode; }

void GfxDrawFan(GfxTexture texture, const SpriteVertex corners[4]) {
    if (!g_renderer) return;
    TextureEntry* e = Entry(texture);
    if (e && !e->sdl) e->sdl = Reupload(*e);
    fanbatch::Draw(g_renderer, e ? e->sdl : nullptr, g_blendMode, g_sourceOneBlend, corners, g_rowNudge);
}

// A clear covers the whole window; when the frame does not fill it, the bars around are black and
// only the frame takes the colour.
void GfxClear(std::uint32_t argb) {
    if (!g_renderer) return;
    const Uint8 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    if (FollowOutputSize()) {
        SDL_SetRenderDrawColor(g_renderer, r, g, b, 0xFF);
        SDL_RenderClear(g_renderer);
        return;
    }
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(g_renderer);
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_renderer, r, g, b, 0xFF);
    SDL_RenderFillRect(g_renderer, nullptr);
}

void GfxBeginScene() {}

void GfxEndScene() {}

bool GfxPresent() {
    if (!g_renderer) return true;
    if (!WindowHasItsSize()) return !g_deviceLost;  // the window is still on its way to its size
    SDL_RenderPresent(g_renderer);
    return !g_deviceLost;
}

// The renderer lost its textures: make them again from their pictures as they are drawn next,
// and the font's glyphs with them.
// The drawing mode stays as the game last set it.
bool GfxReset() {
    if (!g_renderer) return false;
    g_deviceLost = false;
    DropUploads();
    SdlFontsDropGlyphs();
    return StartDrawing();
}
