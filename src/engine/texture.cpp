#include "engine/texture.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/fatal.h"
#include "engine/reset.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kLoadMessageBytes = 100;

// One texture for each picture file, however many slots hold it (every enemy of a kind shows the
// same sheet): a load of a file a slot already holds, with the same bytes, shares that texture,
// and the texture goes when its last slot lets it go. A file changed on disk makes a texture of
// its own.
struct SharedTexture {
    std::string file;  // as resolved
    std::uint64_t hash = 0;
    std::size_t size = 0;
    GfxTexture texture = 0;
    int slots = 0;
};

std::vector<SharedTexture> g_shared;
std::uint32_t g_sharedGeneration = 0;   // the device the shared textures belong to
std::vector<std::uint8_t> g_fileBytes;  // reused by every load

// A file's content told apart by eight bytes at a time (it only ever meets other files' hashes in
// this run).
std::uint64_t HashBytes(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t h = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h = (h ^ word) * kPrime;
        h ^= h >> 29;
    }
    for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * kPrime;
    return h;
}

// Textures of a device that has since gone or been replaced are gone with it.
void ForgetTexturesOfOtherDevices() {
    if (g_sharedGeneration == GfxDeviceGeneration() && GfxDeviceExists()) return;
    g_shared.clear();
    g_sharedGeneration = GfxDeviceGeneration();
}

SharedTexture* Shared(const std::string& file, std::uint64_t hash, std::size_t size) {
    for (SharedTexture& s : g_shared)
        if (s.hash == hash && s.size == size && s.file == file) return &s;
    return nullptr;
}

// The texture for the file's content, one slot more holding it; 0 when it cannot be read.
GfxTexture AcquireTexture(const char* path) {
    std::string why;
    if (!FileReadWhole(path, &g_fileBytes, &why)) {
        FileReportLoadFailure(path, why);
        return 0;
    }
    ForgetTexturesOfOtherDevices();
    const std::uint64_t hash = HashBytes(g_fileBytes);
    std::string file = FileResolve(path);
    if (SharedTexture* s = Shared(file, hash, g_fileBytes.size())) {
        ++s->slots;
        return s->texture;
    }
    const char* damage = nullptr;
    const GfxTexture texture = GfxTextureCreateFromFile(g_fileBytes.data(), g_fileBytes.size(), path, &damage);
    if (!texture) {
        if (damage) FileReportLoadFailure(path, damage);
        return 0;
    }
    g_shared.push_back(SharedTexture{std::move(file), hash, g_fileBytes.size(), texture, 1});
    return texture;
}

void LetGoOfTexture(GfxTexture texture) {
    ForgetTexturesOfOtherDevices();
    for (std::size_t i = 0; i < g_shared.size(); ++i) {
        if (g_shared[i].texture != texture) continue;
        if (--g_shared[i].slots > 0) return;
        g_shared.erase(g_shared.begin() + static_cast<long>(i));
        break;
    }
    GfxTextureRelease(texture);
}

void ForgetSharedTextures() {
    g_shared.clear();
    g_sharedGeneration = 0;
}
const bool kResetListed = ListStateReset(ForgetSharedTextures);

}  // namespace

void LoadTexture(PlatformWindow* window, Texture* slot, const char* path) {
    if (FatalErrorRaised() || !slot || !path) return;
    if (!CreateTextureFromFile(slot, path)) {
        char text[kLoadMessageBytes];
        FormatCut(text, sizeof text, "%sが読み込めませんでした", path);
        FatalError(window, "%s", text);
        return;  // the device is gone: no drawing state to set
    }
    GfxSetBlendMode(kGfxBlendAlpha);
}

bool CreateTextureFromFile(Texture* slot, const char* path) {
    if (FatalErrorRaised() || !slot || !path) return true;  // closing: nothing to load, nothing to report
    const GfxTexture loaded = AcquireTexture(path);
    if (!loaded) return false;
    ReleaseTexture(slot);
    *slot = loaded;
    return true;
}

void ReleaseTexture(Texture* slot) {
    if (!slot || !*slot) return;
    LetGoOfTexture(*slot);
    *slot = 0;
}

void DrawSprite(PlatformWindow*, Texture texture, const Sprite& sprite) {
    if (FatalErrorRaised()) return;
    GfxDrawFan(texture, sprite.v);
}

bool DrawsSeen() { return GfxDrawsSeen(); }
