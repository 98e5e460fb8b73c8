#include "platform/gfx.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/common/fan_geometry.h"
#include "platform/common/picture.h"
#include "platform/common/soft_frame.h"
#include "platform/files.h"
#include "platform/sdl/fan_batch.h"
#include "platform/sdl/sdl_state.h"

namespace sdlstate {
SDL_Renderer* g_renderer = nullptr;
}  // namespace sdlstate

using sdlstate::g_renderer;

namespace {

// A texture can be made again after the device lost it: from its picture file, or from the
// picture it keeps when it has no file. When the game draws its own frames the picture is the
// texture, kept whatever it came from.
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

// The game's own frame, while it draws its frames itself, and the texture of the window's renderer
// that takes it whole at each present.
bool g_byGame = false;
SoftFrame g_own;
SDL_Texture* g_ownShown = nullptr;

// The frame is kept as the list of its draws and handed to the renderer when it is presented. A
// frame the same as the one on screen is neither drawn nor presented again: the window still
// shows it, so a still screen (the title) costs the renderer nothing.
// A fan goes to the renderer as its triangles; to the game's own frame each piece of it goes as
// its corners, with the texture by number (its picture is looked up as it is drawn).
enum DrawKind : std::uint8_t { kDrawClear, kDrawFan, kDrawPiece, kDrawGlyph };

struct FrameDraw {
    DrawKind kind = kDrawClear;
    SDL_Texture* texture = nullptr;
    GfxTexture picture = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    GfxBlendMode mode = kGfxBlendOff;
    std::uint32_t argb = 0;          // the clear's colour, a glyph's tint
    int x = 0, y = 0, w = 0, h = 0;  // where a glyph goes
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const FrameDraw&) const = default;
};

struct FrameRecord {
    std::vector<FrameDraw> draws;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SpriteVertex> corners;  // of the pieces
    std::uint32_t changes = 0;          // g_changes when it was shown
    void Clear() {
        draws.clear();
        vertices.clear();
        indices.clear();
        corners.clear();
    }
};

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

FrameRecord g_frame;          // the frame being drawn
FrameRecord g_shown;          // the frame on screen
std::size_t g_sentDraws = 0;  // of g_frame's draws, those already handed to the renderer
// Counts what can make the window show something else than g_shown's draws would: textures made
// or let go (a new one may take an old one's address), the window exposed or resized, a box.
std::uint32_t g_changes = 1;
long g_framesShown = 0;

Uint32 RendererFlags(GfxDeviceTier tier) {
    if (g_byGame) return SDL_RENDERER_SOFTWARE;  // it only shows the frame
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
    if (event->type == SDL_WINDOWEVENT && event->window.event != SDL_WINDOWEVENT_MOVED) ++g_changes;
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

void ForgetFrames() {
    g_frame.Clear();
    g_shown.Clear();
    g_sentDraws = 0;
    ++g_changes;
}

void ShowOwnFrame() {
    SDL_RenderFlush(g_own.textRenderer);
    SDL_UpdateTexture(g_ownShown, nullptr, g_own.surface->pixels, g_own.surface->pitch);
    FollowOutputSize();
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(g_renderer);
    SDL_RenderCopy(g_renderer, g_ownShown, nullptr, nullptr);
}

bool OpenOwnFrame() {
    if (!SoftFrameOpen(&g_own)) return false;
    if (g_ownShown) SDL_DestroyTexture(g_ownShown);
    g_ownShown =
        SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kFrameWidth, kFrameHeight);
    if (!g_ownShown) return false;
    SDL_SetTextureBlendMode(g_ownShown, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(g_ownShown, SDL_ScaleModeNearest);
    return true;
}

void CloseOwnFrame() {
    if (g_ownShown) SDL_DestroyTexture(g_ownShown);
    g_ownShown = nullptr;
    SoftFrameClose(&g_own);
}

// Textures of the renderer go with its device; the game's own pictures stay.
void DropUploads() {
    ForgetFrames();
    for (TextureEntry& e : g_textures) {
        if (e.sdl) SDL_DestroyTexture(e.sdl);
        e.sdl = nullptr;
    }
}

bool StartDrawing() {
    g_outputW = g_outputH = 0;
    if (g_byGame && !OpenOwnFrame()) return false;
    return SDL_RenderSetLogicalSize(g_renderer, kFrameWidth, kFrameHeight) == 0;
}

TextureEntry* Entry(GfxTexture texture) {
    if (texture == 0 || texture > g_textures.size() || !g_textures[texture - 1].used) return nullptr;
    return &g_textures[texture - 1];
}

void Record(const FrameDraw& draw) { g_frame.draws.push_back(draw); }

}  // namespace

void SdlRecordGlyph(SDL_Texture* glyph, const SDL_Rect& where, std::uint32_t argb) {
    FrameDraw d;
    d.kind = kDrawGlyph;
    d.texture = glyph;
    d.argb = argb;
    d.x = where.x;
    d.y = where.y;
    d.w = where.w;
    d.h = where.h;
    Record(d);
}

namespace {

// A clear covers the whole window; when the frame does not fill it, the bars around are black and
// only the frame takes the colour.
void SendClear(std::uint32_t argb) {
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

void SendGlyph(const FrameDraw& d) {
    SDL_SetTextureColorMod(d.texture, (d.argb >> 16) & 0xFF, (d.argb >> 8) & 0xFF, d.argb & 0xFF);
    SDL_SetTextureAlphaMod(d.texture, d.argb >> 24);
    const SDL_Rect where{d.x, d.y, d.w, d.h};
    SDL_RenderCopy(g_byGame ? g_own.textRenderer : g_renderer, d.texture, nullptr, &where);
}

void SendPiece(const FrameDraw& d) {
    FanPiece piece;
    piece.count = d.vertexCount;
    std::memcpy(piece.v, &g_frame.corners[d.firstVertex], sizeof(SpriteVertex) * d.vertexCount);
    const TextureEntry* e = Entry(d.picture);
    SoftFrameDrawPiece(&g_own, e ? &e->picture : nullptr, d.mode, piece);
}

void Send(const FrameDraw& d) {
    switch (d.kind) {
    case kDrawClear:
        if (g_byGame)
            SoftFrameClear(&g_own, d.argb);
        else
            SendClear(d.argb);
        break;
    case kDrawFan:
        fanbatch::Send(g_renderer, d.texture, d.blend, &g_frame.vertices[d.firstVertex], d.vertexCount,
                       &g_frame.indices[d.firstIndex], d.indexCount);
        break;
    case kDrawPiece: SendPiece(d); break;
    case kDrawGlyph: SendGlyph(d); break;
    }
}

void SendFrame() {
    for (; g_sentDraws < g_frame.draws.size(); ++g_sentDraws) Send(g_frame.draws[g_sentDraws]);
}

bool OutputSizeChanged() {
    int w = kFrameWidth, h = kFrameHeight;
    SDL_GetRendererOutputSize(g_renderer, &w, &h);
    return w != g_outputW || h != g_outputH;
}

bool FrameAsShown() {
    return g_sentDraws == 0 && g_frame.draws == g_shown.draws && g_changes == g_shown.changes &&
           g_frame.indices == g_shown.indices && SameBytes(g_frame.vertices, g_shown.vertices) &&
           SameBytes(g_frame.corners, g_shown.corners) && !OutputSizeChanged();
}

// The frame so far in the window's back buffer.
void SendFrameToWindow() {
    SendFrame();
    if (g_byGame) ShowOwnFrame();
}

}  // namespace

void SdlSendFrame() {
    if (g_renderer) SendFrameToWindow();
}

SDL_Renderer* SdlTextRenderer() { return g_byGame ? g_own.textRenderer : g_renderer; }

void SdlTexturesChanged() {
    if (g_renderer) SendFrame();  // the renderer still has what it needs of a texture about to go
    ++g_changes;
}

void SdlWindowRepainted() { ++g_changes; }

long SdlFramesShown() { return g_framesShown; }

bool GfxSystemAvailable() { return SDL_GetNumRenderDrivers() > 0; }

bool GfxCreateDevice(PlatformWindow* window, GfxDeviceTier tier) {
    if (!window || !window->sdl || g_renderer) return g_renderer != nullptr;
    g_byGame = SdlFrameDrawing() == FrameDrawing::kByGame;
    // No vsync: the game paces itself at 16 ms a frame.
    g_renderer = SDL_CreateRenderer(window->sdl, -1, RendererFlags(tier));
    if (!g_renderer) return false;
    if (!StartDrawing()) {
        CloseOwnFrame();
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
    ForgetFrames();
    SDL_DelEventWatch(WatchDeviceLoss, nullptr);
    CloseOwnFrame();
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
    g_byGame = false;
}

GfxTexture GfxTextureCreate(Picture picture, const char* file) {
    if (!g_renderer || picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return 0;
    SDL_Texture* sdl = g_byGame ? nullptr : Upload(picture);
    if (!g_byGame && !sdl) return 0;
    ++g_changes;
    std::size_t index = 0;
    while (index < g_textures.size() && g_textures[index].used) ++index;
    if (index == g_textures.size()) g_textures.emplace_back();
    if (file && !g_byGame)
        g_textures[index] = TextureEntry{true, file, Picture{}, sdl};
    else
        g_textures[index] = TextureEntry{true, file ? file : std::string(), std::move(picture), sdl};
    return static_cast<GfxTexture>(index + 1);
}

void GfxTextureRelease(GfxTexture texture) {
    TextureEntry* e = Entry(texture);
    if (!e) return;
    SdlTexturesChanged();
    if (e->sdl) SDL_DestroyTexture(e->sdl);
    *e = TextureEntry{};
}

void GfxSetBlendMode(GfxBlendMode mode) { g_blendMode = mode; }
GfxBlendMode GfxGetBlendMode() { return g_blendMode; }

namespace {

void KeepPiece(void* context, const FanPiece& piece) {
    FrameDraw d;
    d.kind = kDrawPiece;
    d.picture = *static_cast<const GfxTexture*>(context);
    d.mode = g_blendMode;
    d.firstVertex = static_cast<int>(g_frame.corners.size());
    d.vertexCount = piece.count;
    Record(d);
    g_frame.corners.insert(g_frame.corners.end(), piece.v, piece.v + piece.count);
}

}  // namespace

bool GfxDrawsSeen() { return true; }

// The game loads each picture once where it matters (the field's all at its first map): keeping
// decoded copies too would only add to the memory the program holds.
std::size_t GfxPictureKeepBytes() { return 0; }

void GfxDrawFan(GfxTexture texture, const SpriteVertex corners[4]) {
    if (!g_renderer) return;
    TextureEntry* e = Entry(texture);
    if (g_byGame) {
        GfxTexture picture = e ? texture : 0;
        SplitFan(corners, e != nullptr, KeepPiece, &picture);
        return;
    }
    if (e && !e->sdl) {
        e->sdl = Reupload(*e);
        ++g_changes;
    }
    SDL_Texture* sdl = e ? e->sdl : nullptr;
    const fanbatch::Batch* b = fanbatch::Cut(sdl != nullptr, g_blendMode, corners, g_rowNudge);
    if (!b) return;
    FrameDraw d;
    d.kind = kDrawFan;
    d.texture = sdl;
    d.blend = fanbatch::Blend(g_blendMode, g_sourceOneBlend);
    d.firstVertex = static_cast<int>(g_frame.vertices.size());
    d.vertexCount = b->vertexCount;
    d.firstIndex = static_cast<int>(g_frame.indices.size());
    d.indexCount = b->indexCount;
    Record(d);
    g_frame.vertices.insert(g_frame.vertices.end(), b->vertices, b->vertices + b->vertexCount);
    g_frame.indices.insert(g_frame.indices.end(), b->indices, b->indices + b->indexCount);
}

void GfxClear(std::uint32_t argb) {
    if (!g_renderer) return;
    FrameDraw d;
    d.argb = argb;
    Record(d);
}

void GfxBeginScene() {}

void GfxEndScene() {}

bool GfxPresent() {
    if (!g_renderer) return true;
    if (WindowHasItsSize() && !FrameAsShown()) {  // else the window still on its way to its size
        SendFrameToWindow();
        SDL_RenderPresent(g_renderer);
        ++g_framesShown;
        std::swap(g_frame, g_shown);
        g_shown.changes = g_changes;
    }
    g_frame.Clear();
    g_sentDraws = 0;
    SdlNoteFramePresented();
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
