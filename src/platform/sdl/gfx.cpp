#include "platform/gfx.h"

#include <algorithm>
#include <cmath>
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
#include "platform/sdl/check_hooks.h"
#include "platform/sdl/fan_batch.h"
#include "platform/sdl/sdl_state.h"

namespace sdlstate {
SDL_Renderer* g_renderer = nullptr;
}  // namespace sdlstate

using sdlstate::g_renderer;

namespace {

// A texture can be made again after the device lost it: from its picture file, or from the
// picture it keeps when it has no file. When the game draws its own frames the picture is the
// texture, kept whatever it came from; one read from a file keeps the file's bytes, checked whole
// at load, and is decoded only when first drawn (the field loads every place's pictures at once,
// and one place shows a few of them).
struct TextureEntry {
    bool used = false;
    std::string file;
    Picture picture;
    SDL_Texture* sdl = nullptr;
    std::vector<std::uint8_t> encoded;  // the file's bytes, where the picture is decoded as drawn
    std::uint64_t lastDrawn = 0;        // g_piecesSent at its last draw
};

std::vector<TextureEntry> g_textures;  // texture id n is entry n - 1
// Pictures decoded from kept bytes: past this many bytes of them, the ones drawn longest ago go
// (decoded again when drawn again). More than any one frame shows.
constexpr std::size_t kDecodedPictureBytes = std::size_t{32} << 20;
std::size_t g_decodedBytes = 0;
std::uint64_t g_piecesSent = 0;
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

// Where the window takes the frame pixel for pixel in its own 32-bit layout, the game draws its
// frame straight into the window's pixels, which the window system takes as they stand: showing it
// hands over the area that changed, with no copy of the frame on the way. A frame whose draws went
// out before it was presented (as textures came or went), or one the window shows scaled, is drawn
// into the game's own pixels and handed to the window's renderer.
void* g_aimedAt = nullptr;  // the window's pixels the game's frame goes into; null: its own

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

// The picture of a texture whose device lost it, decoded again from the file's bytes it kept, or
// read again from its file as it was first read.
SDL_Texture* Reupload(const TextureEntry& e) {
    if (e.file.empty() && e.encoded.empty()) return Upload(e.picture);
    std::vector<std::uint8_t> read;
    if (e.encoded.empty() && !FileReadWhole(e.file, &read)) return nullptr;
    const std::vector<std::uint8_t>& bytes = e.encoded.empty() ? read : e.encoded;
    Picture picture;
    return DecodeTexturePicture(bytes.data(), bytes.size(), &picture) ? Upload(picture) : nullptr;
}

void ForgetFrames() {
    g_frame.Clear();
    g_shown.Clear();
    g_sentDraws = 0;
    ++g_changes;
}

// The bars around a letterboxed frame are cleared; a frame that fills the window covers it whole.
void ShowOwnFrame() {
    SDL_RenderFlush(g_own.textRenderer);
    SDL_UpdateTexture(g_ownShown, nullptr, g_own.surface->pixels, g_own.surface->pitch);
    if (!FollowOutputSize()) {
        SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 0xFF);
        SDL_RenderClear(g_renderer);
    }
    SDL_RenderCopy(g_renderer, g_ownShown, nullptr, nullptr);
}

// Only the area of the frame that changed, into a window that shows the frame pixel for pixel.
// The window's software renderer draws into the window's own pixels, which keep the rest of the
// frame shown before.
void ShowOwnFrameArea(const SDL_Rect& area) {
    SDL_RenderFlush(g_own.textRenderer);
    const auto* pixels = static_cast<const std::uint8_t*>(g_own.surface->pixels) +
                         std::size_t(area.y) * g_own.surface->pitch + std::size_t(area.x) * 4;
    SDL_UpdateTexture(g_ownShown, &area, pixels, g_own.surface->pitch);
    SDL_RenderCopy(g_renderer, g_ownShown, &area, &area);
}

// The frame's pixels are taken as they are, in the window's own 32-bit layout where it has one
// (alpha or an unused byte on top): then showing the frame is a plain copy, no conversion.
Uint32 ShownFrameFormat() {
    SDL_Window* window = SDL_RenderGetWindow(g_renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    return format == SDL_PIXELFORMAT_RGB888 ? format : Uint32(SDL_PIXELFORMAT_ARGB8888);
}

bool OpenOwnFrame() {
    if (!SoftFrameOpen(&g_own)) return false;
    if (g_ownShown) SDL_DestroyTexture(g_ownShown);
    g_ownShown =
        SDL_CreateTexture(g_renderer, ShownFrameFormat(), SDL_TEXTUREACCESS_STREAMING, kFrameWidth, kFrameHeight);
    if (!g_ownShown) return false;
    SDL_SetTextureBlendMode(g_ownShown, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(g_ownShown, SDL_ScaleModeNearest);
    return true;
}

void CloseOwnFrame() {
    if (g_ownShown) SDL_DestroyTexture(g_ownShown);
    g_ownShown = nullptr;
    g_aimedAt = nullptr;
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

std::size_t PictureBytes(const Picture& p) { return p.argb.size() * sizeof(std::uint32_t); }

void DropDecoded(TextureEntry& e) {
    g_decodedBytes -= PictureBytes(e.picture);
    e.picture = Picture{};
}

// Keeps the pictures decoded from kept bytes within their bound, but the one just drawn.
void BoundDecoded(const TextureEntry& keep) {
    while (g_decodedBytes > kDecodedPictureBytes) {
        TextureEntry* oldest = nullptr;
        for (TextureEntry& e : g_textures)
            if (&e != &keep && !e.encoded.empty() && !e.picture.argb.empty() &&
                (!oldest || e.lastDrawn < oldest->lastDrawn))
                oldest = &e;
        if (!oldest) return;
        DropDecoded(*oldest);
    }
}

// The picture a piece is drawn from, decoded now from its file's bytes if it is not yet.
const Picture* PictureToDraw(TextureEntry& e) {
    e.lastDrawn = ++g_piecesSent;
    if (e.picture.argb.empty() && !e.encoded.empty()) {
        if (!DecodeTexturePicture(e.encoded.data(), e.encoded.size(), &e.picture)) return nullptr;
        g_decodedBytes += PictureBytes(e.picture);
        BoundDecoded(e);
    }
    return &e.picture;
}

void SendPiece(const FrameDraw& d) {
    FanPiece piece;
    piece.count = d.vertexCount;
    std::memcpy(piece.v, &g_frame.corners[d.firstVertex], sizeof(SpriteVertex) * d.vertexCount);
    TextureEntry* e = Entry(d.picture);
    SoftFrameDrawPiece(&g_own, e ? PictureToDraw(*e) : nullptr, d.mode, piece);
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

// The window's pixels when the frame can be drawn straight into them, else null.
void* WindowPixels() {
    SDL_Window* window = SDL_RenderGetWindow(g_renderer);
    const SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!s || s->w != kFrameWidth || s->h != kFrameHeight || s->pitch != kSoftFramePitch) return nullptr;
    const Uint32 format = s->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? s->pixels : nullptr;
}

// Before a frame's first draw: the pixels it goes into. Others than the last hold another frame
// than the one on screen, so the frame is drawn whole.
void AimOwnFrame(void* pixels) {
    if (pixels == g_aimedAt) return;
    g_aimedAt = pixels;
    SoftFrameAim(&g_own, pixels);
    ++g_changes;
}

// Draws handed over before the present go into the game's own pixels: the window's may be
// made anew before the frame is shown.
void SendFrameEarly() {
    if (g_byGame && g_sentDraws == 0 && !g_frame.draws.empty()) AimOwnFrame(nullptr);
    SendFrame();
}

// What a draw puts on the frame, told apart from what it is kept as: a piece by its corners,
// wherever in the record they stand.
bool SameDraw(const FrameRecord& a, const FrameDraw& da, const FrameRecord& b, const FrameDraw& db) {
    if (da.kind != db.kind) return false;
    switch (da.kind) {
    case kDrawClear: return da.argb == db.argb;
    case kDrawGlyph: return da == db;
    case kDrawPiece:
        return da.picture == db.picture && da.mode == db.mode && da.vertexCount == db.vertexCount &&
               std::memcmp(&a.corners[da.firstVertex], &b.corners[db.firstVertex],
                           sizeof(SpriteVertex) * da.vertexCount) == 0;
    case kDrawFan: return false;  // not drawn into the game's own frame
    }
    return false;
}

// The part of a box that lies on the frame: an area reaching past the frame's edge would be copied
// stretched (the renderer cuts the copy's source to the frame, not where it goes).
SDL_Rect OnFrame(const SDL_Rect& box) {
    const SDL_Rect whole{0, 0, kFrameWidth, kFrameHeight};
    SDL_Rect inside;
    return SDL_IntersectRect(&box, &whole, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
}

// The pixels of the frame a draw may change: a piece's corners' extent with a pixel to spare
// (pixel centres decide, corners are taken to a 256th), a glyph's box, a clear's whole frame.
SDL_Rect AreaOf(const FrameRecord& r, const FrameDraw& d) {
    if (d.kind == kDrawGlyph) return OnFrame(SDL_Rect{d.x, d.y, d.w, d.h});
    if (d.kind != kDrawPiece) return SDL_Rect{0, 0, kFrameWidth, kFrameHeight};
    const SpriteVertex* v = &r.corners[d.firstVertex];
    float left = v[0].x, right = v[0].x, top = v[0].y, bottom = v[0].y;
    for (int i = 1; i < d.vertexCount; ++i) {
        left = std::min(left, v[i].x);
        right = std::max(right, v[i].x);
        top = std::min(top, v[i].y);
        bottom = std::max(bottom, v[i].y);
    }
    const float limit = 4.0f * kFrameWidth;  // far outside: the whole frame is as good a bound
    if (!(left > -limit && right < limit && top > -limit && bottom < limit))
        return SDL_Rect{0, 0, kFrameWidth, kFrameHeight};
    const int x0 = int(std::floor(left)) - 1, y0 = int(std::floor(top)) - 1;
    const int x1 = int(std::ceil(right)) + 1, y1 = int(std::ceil(bottom)) + 1;
    return OnFrame(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
}

void AddArea(SDL_Rect* area, const SDL_Rect& more) {
    if (SDL_RectEmpty(&more)) return;
    if (SDL_RectEmpty(area))
        *area = more;
    else
        SDL_UnionRect(area, &more, area);
}

// Where the frame being drawn differs from the one on screen. The draws of the two frames are
// paired in order, a draw with one the same (found within a few draws, for draws that came or
// went); the area is that of every draw left unpaired, in either frame. A pixel outside it meets
// the same draws in the same order in both frames, so it shows what it shows already.
constexpr std::size_t kDrawsLookedAhead = 8;

SDL_Rect ChangedArea() {
    const std::vector<FrameDraw>& was = g_shown.draws;
    const std::vector<FrameDraw>& now = g_frame.draws;
    auto same = [&](std::size_t i, std::size_t j) {
        return i < was.size() && j < now.size() && SameDraw(g_shown, was[i], g_frame, now[j]);
    };
    SDL_Rect area{0, 0, 0, 0};
    std::size_t i = 0, j = 0;
    while (i < was.size() && j < now.size()) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        std::size_t ahead = 1;
        while (ahead <= kDrawsLookedAhead && !same(i, j + ahead) && !same(i + ahead, j)) ++ahead;
        if (ahead > kDrawsLookedAhead) {
            AddArea(&area, AreaOf(g_shown, was[i++]));
            AddArea(&area, AreaOf(g_frame, now[j++]));
        } else if (same(i, j + ahead)) {
            for (; ahead > 0; --ahead) AddArea(&area, AreaOf(g_frame, now[j++]));
        } else {
            for (; ahead > 0; --ahead) AddArea(&area, AreaOf(g_shown, was[i++]));
        }
    }
    for (; i < was.size(); ++i) AddArea(&area, AreaOf(g_shown, was[i]));
    for (; j < now.size(); ++j) AddArea(&area, AreaOf(g_frame, now[j]));
    return area;
}

// The frame's draws that reach the area, drawn within it.
void SendFrameWithin(const SDL_Rect& area) {
    SoftFrameClip(&g_own, &area);
    for (const FrameDraw& d : g_frame.draws) {
        const SDL_Rect reach = AreaOf(g_frame, d);
        if (SDL_HasIntersection(&reach, &area)) Send(d);
    }
    g_sentDraws = g_frame.draws.size();
    SoftFrameClip(&g_own, nullptr);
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
    if (!g_renderer) return;
    SendFrameEarly();
    if (g_byGame) ShowOwnFrame();
}

SDL_Renderer* SdlTextRenderer() { return g_byGame ? g_own.textRenderer : g_renderer; }

void SdlTexturesChanged() {
    if (g_renderer) SendFrameEarly();  // the renderer still has what it needs of a texture about to go
    ++g_changes;
}

void SdlWindowRepainted() { ++g_changes; }

std::size_t SdlDecodedPictureBytes() { return g_decodedBytes; }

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

namespace {

GfxTexture AddTexture(TextureEntry entry) {
    ++g_changes;
    std::size_t index = 0;
    while (index < g_textures.size() && g_textures[index].used) ++index;
    if (index == g_textures.size()) g_textures.emplace_back();
    g_textures[index] = std::move(entry);
    return static_cast<GfxTexture>(index + 1);
}

}  // namespace

GfxTexture GfxTextureCreate(Picture picture, const char* file) {
    if (!g_renderer || picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return 0;
    SDL_Texture* sdl = g_byGame ? nullptr : Upload(picture);
    if (!g_byGame && !sdl) return 0;
    if (file && !g_byGame) return AddTexture(TextureEntry{true, file, Picture{}, sdl, {}, 0});
    return AddTexture(TextureEntry{true, file ? file : std::string(), std::move(picture), sdl, {}, 0});
}

// Where the game draws its own frames, a PNG file that passes the whole check is kept as its bytes
// and decoded as it is first drawn; else decoded at once, and on the display device's way the
// picture goes to the device. The game loads each picture once where it matters (the field's
// all at its first map), so no decoded copy is kept there.
GfxTexture GfxTextureCreateFromFile(const std::uint8_t* data, std::size_t size, const char* file, const char** why) {
    if (why) *why = nullptr;
    PngLayout layout;
    if (g_renderer && g_byGame && CheckPng(data, size, &layout))
        return AddTexture(TextureEntry{true, file ? file : std::string(), Picture{}, nullptr, {data, data + size}, 0});
    Picture picture;
    if (!DecodeTexturePicture(data, size, &picture, why)) return 0;
    return GfxTextureCreate(std::move(picture), file);
}

void GfxTextureRelease(GfxTexture texture) {
    TextureEntry* e = Entry(texture);
    if (!e) return;
    SdlTexturesChanged();
    if (e->sdl) SDL_DestroyTexture(e->sdl);
    if (!e->encoded.empty()) DropDecoded(*e);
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

namespace {

// A frame of the game's own, drawn after one it drew, into a window that shows it pixel for pixel
// and holds what it showed: only the area that changed is drawn again and handed to the window.
bool RedrawsChangedAreaOnly() {
    return g_byGame && g_sentDraws == 0 && g_changes == g_shown.changes && !g_shown.draws.empty() &&
           !OutputSizeChanged() && g_outputW == kFrameWidth && g_outputH == kFrameHeight;
}

#ifdef QUORRIN_CHECK_HOOKS
SdlShownFrameHook g_shownFrameHook = nullptr;
std::vector<std::uint32_t> g_checkPixels;
std::vector<std::uint32_t> g_checkWhole;

// What the window's pixels hold now, as the window system was handed them, read back against the
// frame drawn whole into pixels of the check's own, which nothing else draws into.
void CheckShownFrame() {
    SdlShownFrameCompare compare;
    compare.frame = g_framesShown;
    g_checkPixels.resize(std::size_t(kFrameWidth) * kFrameHeight);
    g_checkWhole.resize(g_checkPixels.size());
    SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, g_checkPixels.data(), kFrameWidth * 4);
    SoftFrameAim(&g_own, g_checkWhole.data());
    SoftFrameClip(&g_own, nullptr);
    for (const FrameDraw& d : g_frame.draws) Send(d);
    SoftFrameAim(&g_own, g_aimedAt);
    for (int y = 0; y < kFrameHeight && compare.same; ++y) {
        const std::uint32_t* whole = &g_checkWhole[std::size_t(y) * kFrameWidth];
        const std::uint32_t* shown = &g_checkPixels[std::size_t(y) * kFrameWidth];
        for (int x = 0; x < kFrameWidth; ++x) {
            if (((shown[x] ^ whole[x]) & 0x00FFFFFFu) == 0) continue;
            compare = SdlShownFrameCompare{g_framesShown, false, x, y, shown[x] | 0xFF000000u, whole[x] | 0xFF000000u};
            break;
        }
    }
    g_shownFrameHook(compare);
}
#endif

void CheckWhatIsShown() {
#ifdef QUORRIN_CHECK_HOOKS
    if (g_shownFrameHook && g_byGame && g_outputW == kFrameWidth && g_outputH == kFrameHeight) CheckShownFrame();
#endif
}

// The frame drawn into the window's pixels: the window system takes the area that changed.
void PresentInWindowPixels() {
    SDL_Window* window = SDL_RenderGetWindow(g_renderer);
    FollowOutputSize();
    SDL_RenderFlush(g_renderer);  // what the renderer still holds lands before the frame, not over it
    SDL_Rect area{0, 0, kFrameWidth, kFrameHeight};
    if (RedrawsChangedAreaOnly()) {
        area = ChangedArea();
        if (!SDL_RectEmpty(&area)) SendFrameWithin(area);
    } else {
        SendFrame();
    }
    SDL_RenderFlush(g_own.textRenderer);
    if (!SDL_RectEmpty(&area)) SDL_UpdateWindowSurfaceRects(window, &area, 1);
    CheckWhatIsShown();
}

void PresentFrame() {
    if (g_byGame && g_sentDraws == 0) AimOwnFrame(WindowPixels());
    if (g_aimedAt) {
        PresentInWindowPixels();
        return;
    }
    if (RedrawsChangedAreaOnly()) {
        const SDL_Rect area = ChangedArea();
        if (!SDL_RectEmpty(&area)) {
            SendFrameWithin(area);
            ShowOwnFrameArea(area);
        }
    } else {
        SendFrameToWindow();
    }
    CheckWhatIsShown();
    SDL_RenderPresent(g_renderer);
}

}  // namespace

#ifdef QUORRIN_CHECK_HOOKS
void SdlSetShownFrameHook(SdlShownFrameHook hook) { g_shownFrameHook = hook; }
#endif

bool GfxPresent() {
    if (!g_renderer) return true;
    if (WindowHasItsSize() && !FrameAsShown()) {  // else the window still on its way to its size
        PresentFrame();
        ++g_framesShown;
        std::swap(g_frame, g_shown);
        g_shown.changes = g_changes;
    } else if (g_sentDraws > 0) {
        ++g_changes;  // the game's own frame holds draws of a frame not shown: drawn whole next time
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
