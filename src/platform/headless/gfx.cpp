#include "platform/gfx.h"

#include <cstdio>
#include <utility>

#include "platform/common/soft_frame.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/soft_render.h"
#include "platform/headless/state.h"

using headless::Record;
using headless::S;

namespace {

struct TextureEntry {
    bool used = false;
    Picture picture;
};

struct Graphics {
    std::vector<TextureEntry> textures;  // texture id n is entry n - 1
    GfxBlendMode mode = kGfxBlendOff;
    std::vector<headless::FanRecord> fans;
    std::vector<headless::FanRecord> presentedFans;
    // The software picture, drawn as the game draws its own frames in a window.
    SoftFrame soft;
    Picture presented;
};

Graphics& G() {
    static Graphics g;
    return g;
}

TextureEntry* Entry(GfxTexture texture) {
    auto& list = G().textures;
    if (texture == 0 || texture > list.size() || !list[texture - 1].used) return nullptr;
    return &list[texture - 1];
}

void KeepPiece(void* context, const FanPiece& piece) {
    static_cast<headless::FanRecord*>(context)->pieces.push_back(piece);
}

// The fan being drawn when no record of it is kept; its pieces' storage is reused.
headless::FanRecord& ScratchFan() {
    static headless::FanRecord fan;
    fan.pieces.clear();
    return fan;
}

}  // namespace

namespace headless {

SDL_Renderer* SoftRenderer() { return G().soft.textRenderer; }

const std::vector<FanRecord>& Fans() { return G().fans; }
const std::vector<FanRecord>& PresentedFans() { return G().presentedFans; }

int LiveTextures() {
    int live = 0;
    for (const TextureEntry& e : G().textures) live += e.used;
    return live;
}

const Picture* TexturePicture(GfxTexture texture) {
    TextureEntry* e = Entry(texture);
    return e ? &e->picture : nullptr;
}

bool EnableSoftRender(bool on) {
    Graphics& g = G();
    if (!on) {
        if (SoftFrameIsOpen(g.soft)) headless::FontsDropGlyphs();
        SoftFrameClose(&g.soft);
        g.presented = Picture{};
        return true;
    }
    return SoftFrameOpen(&g.soft);
}

Picture CurrentFrame() {
    Picture p;
    SDL_Surface* s = G().soft.surface;
    if (!s) return p;
    SDL_RenderFlush(G().soft.textRenderer);
    p.width = s->w;
    p.height = s->h;
    p.argb.resize(std::size_t(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) p.argb[std::size_t(y) * s->w + x] = row[x] | 0xFF000000u;
    }
    return p;
}

const Picture& PresentedFrame() { return G().presented; }

bool SavePicturePng(const Picture& picture, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!EncodePng(picture, &bytes)) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

void ResetGraphics() {
    EnableSoftRender(false);
    G() = Graphics{};
}

}  // namespace headless

bool GfxSystemAvailable() { return S().gfxAvailable; }

namespace {
std::uint32_t g_deviceGeneration = 0;  // never reset: it tells devices of earlier tests apart too
}  // namespace

bool GfxCreateDevice(PlatformWindow*, GfxDeviceTier tier) {
    Record("GfxCreateDevice " + std::to_string(tier));
    if (S().failTier[tier]) return false;
    S().device = true;
    ++g_deviceGeneration;
    return true;
}

bool GfxDeviceExists() { return S().device; }
std::uint32_t GfxDeviceGeneration() { return g_deviceGeneration; }

void GfxReleaseDevice() {
    if (!S().device) return;
    Record("GfxReleaseDevice");
    S().device = false;
}

GfxTexture GfxTextureCreate(Picture picture, const char*) {
    Graphics& g = G();
    if (!S().device || picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return 0;
    std::size_t index = 0;
    while (index < g.textures.size() && g.textures[index].used) ++index;
    if (index == g.textures.size()) g.textures.emplace_back();
    const GfxTexture id = static_cast<GfxTexture>(index + 1);
    Record("GfxTextureCreate " + std::to_string(id) + " " + std::to_string(picture.width) + "x" +
           std::to_string(picture.height));
    g.textures[index] = TextureEntry{true, std::move(picture)};
    return id;
}

void GfxTextureRelease(GfxTexture texture) {
    TextureEntry* e = Entry(texture);
    if (!e) return;
    Record("GfxTextureRelease " + std::to_string(texture));
    *e = TextureEntry{};
}

void GfxSetBlendMode(GfxBlendMode mode) {
    if (mode != G().mode && headless::Recording()) Record("GfxSetBlendMode " + std::to_string(mode));
    G().mode = mode;
}

GfxBlendMode GfxGetBlendMode() { return G().mode; }

void GfxDrawFan(GfxTexture texture, const SpriteVertex corners[4]) {
    if (!S().device) return;
    Graphics& g = G();
    TextureEntry* e = Entry(texture);
    const bool keep = headless::Recording();
    if (!keep && !SoftFrameIsOpen(g.soft)) return;  // nothing would see it
    headless::FanRecord fresh;
    headless::FanRecord& record = keep ? fresh : ScratchFan();
    record.texture = e ? texture : 0;
    record.mode = g.mode;
    for (int i = 0; i < 4; ++i) record.corners[i] = corners[i];
    SplitFan(corners, e != nullptr, KeepPiece, &record);
    if (SoftFrameIsOpen(g.soft))
        for (const FanPiece& piece : record.pieces)
            SoftFrameDrawPiece(&g.soft, e ? &e->picture : nullptr, g.mode, piece);
    if (keep) g.fans.push_back(std::move(record));
}

// Every picture the game ships, decoded, is some 70 MiB.
std::size_t GfxPictureKeepBytes() { return std::size_t{128} << 20; }

bool GfxDrawsSeen() { return S().device && (headless::Recording() || SoftFrameIsOpen(G().soft)); }

void GfxClear(std::uint32_t argb) {
    if (headless::Recording()) {
        char text[32];
        std::snprintf(text, sizeof text, "GfxClear %08X", argb);
        Record(text);
    }
    if (SoftFrameIsOpen(G().soft)) SoftFrameClear(&G().soft, argb);
}

void GfxBeginScene() { Record("GfxBeginScene"); }

void GfxEndScene() { Record("GfxEndScene"); }

bool GfxPresent() {
    if (S().failPresents > 0) {
        --S().failPresents;
        Record("GfxPresent failed");
        return false;
    }
    Record("GfxPresent");
    Graphics& g = G();
    g.presentedFans.swap(g.fans);
    g.fans.clear();
    if (SoftFrameIsOpen(g.soft)) g.presented = headless::CurrentFrame();
    return true;
}

bool GfxReset() {
    Record("GfxReset");
    return true;
}
