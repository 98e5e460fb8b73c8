#include "engine/texture.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/common/picture.h"
#include "engine/fatal.h"

namespace {

constexpr std::size_t kLoadMessageBytes = 100;

bool ReadPicture(const char* path, Picture* picture) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!FileReadWhole(path, &bytes, &why)) {
        FileReportLoadFailure(path, why);
        return false;
    }
    const char* decodeWhy = "";
    if (!DecodePicture(bytes.data(), bytes.size(), picture, &decodeWhy)) {
        FileReportLoadFailure(path, decodeWhy);
        return false;
    }
    ApplyTextureRules(picture);
    return true;
}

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
    Picture picture;
    const GfxTexture loaded = ReadPicture(path, &picture) ? GfxTextureCreate(picture) : 0;
    if (!loaded) return false;
    ReleaseTexture(slot);
    *slot = loaded;
    return true;
}

void ReleaseTexture(Texture* slot) {
    if (!slot || !*slot) return;
    GfxTextureRelease(*slot);
    *slot = 0;
}

void DrawSprite(PlatformWindow*, Texture texture, const Sprite& sprite) {
    if (FatalErrorRaised()) return;
    GfxDrawFan(texture, sprite.v);
}
