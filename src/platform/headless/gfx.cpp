#include "platform/gfx.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "platform/common/soft_frame.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/soft_render.h"
#include "platform/headless/state.h"

using headless::Record;
using headless::S;

namespace {

// A picture file's content, checked whole when a texture is made of it (its image data inflated,
// so what a window refuses at load is refused here too) and decoded only when something first
// looks at its pixels (the software frame, a test): a run that nobody watches decodes nothing.
// Once decoded it serves every texture of the same content the process makes.
struct FilePicture {
    PngLayout layout;
    std::size_t size = 0;
    std::vector<std::uint8_t> bytes;  // until decoded
    bool decoded = false;
    Picture picture;  // empty if the decode failed after all
};

struct TextureEntry {
    bool used = false;
    Picture picture;                    // of a texture made from a picture
    std::shared_ptr<FilePicture> file;  // of one made from a file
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

// Decoded file pictures, kept past a device's or a test's reset (the same content decodes to the
// same picture): every picture the game ships is some 70 MiB decoded, and pictures no texture
// holds go, the oldest first, when more than this is kept.
constexpr std::size_t kKeptPictureBytes = std::size_t{128} << 20;

struct KeptPictures {
    std::vector<std::shared_ptr<FilePicture>> decoded;  // the oldest first
    std::size_t bytes = 0;
    int decodes = 0;
};

KeptPictures& Kept() {
    static KeptPictures kept;
    return kept;
}

std::size_t PictureBytes(const FilePicture& f) { return f.picture.argb.size() * sizeof(std::uint32_t); }

std::shared_ptr<FilePicture> KeptDecoded(const PngLayout& layout, std::size_t size) {
    for (const auto& f : Kept().decoded)
        if (f->size == size && f->layout.fingerprint == layout.fingerprint) return f;
    return nullptr;
}

void Keep(std::shared_ptr<FilePicture> file) {
    KeptPictures& kept = Kept();
    kept.bytes += PictureBytes(*file);
    kept.decoded.push_back(std::move(file));
    for (std::size_t i = 0; kept.bytes > kKeptPictureBytes && i < kept.decoded.size();) {
        if (kept.decoded[i].use_count() > 1) {  // a texture still shows it
            ++i;
            continue;
        }
        kept.bytes -= PictureBytes(*kept.decoded[i]);
        kept.decoded.erase(kept.decoded.begin() + static_cast<long>(i));
    }
}

// The texture's picture, its file decoded now if this is the first look; null for none.
const Picture* PictureOf(TextureEntry& e) {
    if (!e.file) return &e.picture;
    if (!e.file->decoded) {
        if (auto same = KeptDecoded(e.file->layout, e.file->size)) {
            e.file = same;
        } else {
            DecodeTexturePicture(e.file->bytes.data(), e.file->bytes.size(), &e.file->picture);
            e.file->bytes = {};
            e.file->decoded = true;
            ++Kept().decodes;
            Keep(e.file);
        }
    }
    return e.file->picture.argb.empty() ? nullptr : &e.file->picture;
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
    return e ? PictureOf(*e) : nullptr;
}

int PicturesDecoded() { return Kept().decodes; }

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

namespace {

// A free texture id for the entry, or 0 without a device.
GfxTexture AddTexture(TextureEntry entry, int width, int height) {
    Graphics& g = G();
    if (!S().device) return 0;
    std::size_t index = 0;
    while (index < g.textures.size() && g.textures[index].used) ++index;
    if (index == g.textures.size()) g.textures.emplace_back();
    const GfxTexture id = static_cast<GfxTexture>(index + 1);
    Record("GfxTextureCreate " + std::to_string(id) + " " + std::to_string(width) + "x" + std::to_string(height));
    entry.used = true;
    g.textures[index] = std::move(entry);
    return id;
}

}  // namespace

GfxTexture GfxTextureCreate(Picture picture, const char*) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return 0;
    const int width = picture.width, height = picture.height;
    return AddTexture(TextureEntry{true, std::move(picture), nullptr}, width, height);
}

GfxTexture GfxTextureCreateFromFile(const std::uint8_t* data, std::size_t size, const char* file, const char** why) {
    if (why) *why = nullptr;
    PngLayout layout;
    if (!CheckPng(data, size, &layout)) {  // a JPEG, or bytes the decoder will say what is wrong with, if anything
        Picture picture;
        if (!DecodeTexturePicture(data, size, &picture, why)) return 0;
        return GfxTextureCreate(std::move(picture), file);
    }
    std::shared_ptr<FilePicture> picture = KeptDecoded(layout, size);
    if (!picture) picture = std::make_shared<FilePicture>(FilePicture{layout, size, {data, data + size}, false, {}});
    return AddTexture(TextureEntry{true, {}, std::move(picture)}, layout.width, layout.height);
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
    if (SoftFrameIsOpen(g.soft)) {
        const Picture* picture = e ? PictureOf(*e) : nullptr;
        for (const FanPiece& piece : record.pieces) SoftFrameDrawPiece(&g.soft, picture, g.mode, piece);
    }
    if (keep) g.fans.push_back(std::move(record));
}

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
