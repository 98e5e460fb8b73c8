#include "platform/gfx.h"

#include <cstdio>

#include "platform/headless/gfx_control.h"
#include "platform/headless/soft_render.h"
#include "platform/headless/state.h"
#include "platform/sdl/fan_batch.h"

using headless::Record;
using headless::S;

namespace {

struct TextureEntry {
    bool used = false;
    Picture picture;
    SDL_Texture* soft = nullptr;  // made on first software draw
};

struct Graphics {
    std::vector<TextureEntry> textures;  // texture id n is entry n - 1
    GfxBlendMode mode = kGfxBlendOff;
    int failCreates = 0;
    std::vector<headless::FanRecord> fans;
    std::vector<headless::FanRecord> presentedFans;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* soft = nullptr;
    SDL_BlendMode sourceOne = SDL_BLENDMODE_BLEND;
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

void DropSoftTextures() {
    for (TextureEntry& e : G().textures) {
        if (e.soft) SDL_DestroyTexture(e.soft);
        e.soft = nullptr;
    }
}

SDL_Texture* SoftTexture(TextureEntry* e) {
    if (!e || !G().soft) return nullptr;
    if (!e->soft) {
        e->soft = SDL_CreateTexture(G().soft, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e->picture.width,
                                    e->picture.height);
        if (e->soft) {
            SDL_UpdateTexture(e->soft, nullptr, e->picture.argb.data(), e->picture.width * 4);
            SDL_SetTextureScaleMode(e->soft, SDL_ScaleModeNearest);
        }
    }
    return e->soft;
}

void KeepPiece(void* context, const FanPiece& piece) {
    static_cast<headless::FanRecord*>(context)->pieces.push_back(piece);
}

}  // namespace

namespace headless {

SDL_Renderer* SoftRenderer() { return G().soft; }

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

void FailNextTextureCreates(int count) { G().failCreates = count; }

bool EnableSoftRender(bool on) {
    Graphics& g = G();
    if (!on) {
        DropSoftTextures();
        if (g.soft) SDL_DestroyRenderer(g.soft);
        if (g.surface) SDL_FreeSurface(g.surface);
        g.soft = nullptr;
        g.surface = nullptr;
        g.presented = Picture{};
        return true;
    }
    if (g.soft) return true;
    g.surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (g.surface) g.soft = SDL_CreateSoftwareRenderer(g.surface);
    if (!g.soft) {
        EnableSoftRender(false);
        return false;
    }
    g.sourceOne = fanbatch::ProbeSourceOneBlend(g.soft);
    return true;
}

Picture CurrentFrame() {
    Picture p;
    SDL_Surface* s = G().surface;
    if (!s) return p;
    SDL_RenderFlush(G().soft);
    p.width = s->w;
    p.height = s->h;
    p.argb.resize(std::size_t(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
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

bool GfxCreateDevice(PlatformWindow*, GfxDeviceTier tier) {
    Record("GfxCreateDevice " + std::to_string(tier));
    if (S().failTier[tier]) return false;
    S().device = true;
    return true;
}

bool GfxDeviceExists() { return S().device; }

void GfxReleaseDevice() {
    if (!S().device) return;
    Record("GfxReleaseDevice");
    S().device = false;
}

GfxTexture GfxTextureCreate(const Picture& picture) {
    Graphics& g = G();
    if (!S().device || picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return 0;
    if (g.failCreates > 0) {
        --g.failCreates;
        Record("GfxTextureCreate failed");
        return 0;
    }
    std::size_t index = 0;
    while (index < g.textures.size() && g.textures[index].used) ++index;
    if (index == g.textures.size()) g.textures.emplace_back();
    g.textures[index] = TextureEntry{true, picture, nullptr};
    const GfxTexture id = static_cast<GfxTexture>(index + 1);
    Record("GfxTextureCreate " + std::to_string(id) + " " + std::to_string(picture.width) + "x" +
           std::to_string(picture.height));
    return id;
}

void GfxTextureRelease(GfxTexture texture) {
    TextureEntry* e = Entry(texture);
    if (!e) return;
    Record("GfxTextureRelease " + std::to_string(texture));
    if (e->soft) SDL_DestroyTexture(e->soft);
    *e = TextureEntry{};
}

void GfxSetBlendMode(GfxBlendMode mode) {
    if (mode != G().mode) Record("GfxSetBlendMode " + std::to_string(mode));
    G().mode = mode;
}

GfxBlendMode GfxGetBlendMode() { return G().mode; }

void GfxDrawFan(GfxTexture texture, const SpriteVertex corners[4]) {
    if (!S().device) return;
    Graphics& g = G();
    TextureEntry* e = Entry(texture);
    headless::FanRecord record;
    record.texture = e ? texture : 0;
    record.mode = g.mode;
    for (int i = 0; i < 4; ++i) record.corners[i] = corners[i];
    SplitFan(corners, e != nullptr, KeepPiece, &record);
    g.fans.push_back(std::move(record));
    if (g.soft) fanbatch::Draw(g.soft, SoftTexture(e), g.mode, g.sourceOne, corners);
}

void GfxClear(std::uint32_t argb) {
    char text[32];
    std::snprintf(text, sizeof text, "GfxClear %08X", argb);
    Record(text);
    if (SDL_Renderer* soft = G().soft) {
        SDL_SetRenderDrawColor(soft, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, 0xFF);
        SDL_RenderClear(soft);
    }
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
    if (g.soft) g.presented = headless::CurrentFrame();
    return true;
}

bool GfxReset() {
    Record("GfxReset");
    return true;
}
