// The graphics device: a 640 by 480 frame, cleared, drawn and presented once per game frame.
#pragma once
#include <cstddef>
#include <cstdint>

struct PlatformWindow;
struct Picture;

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

// The device kinds tried in order at start-up.
enum GfxDeviceTier : std::uint8_t {
    kGfxTierAccelerated = 0,  // hardware, the best the system has
    kGfxTierAny = 1,          // whatever renderer the system offers
    kGfxTierSoftware = 2,     // the software renderer
};

// The graphics system exists: false when the system has no renderer at all.
bool GfxSystemAvailable();
// Creates the device for the window; false when this tier is not available.
bool GfxCreateDevice(PlatformWindow* window, GfxDeviceTier tier);
bool GfxDeviceExists();
// Counts the devices created so far: textures made under another count are gone.
std::uint32_t GfxDeviceGeneration();
void GfxReleaseDevice();

void GfxClear(std::uint32_t argb);
void GfxBeginScene();
void GfxEndScene();
// Shows the frame; false when the device was lost and needs a reset.
bool GfxPresent();
// Restores a lost device (textures survive it).
bool GfxReset();

// One pre-transformed vertex of a quad, 28 bytes: screen position (z 0, rhw 1), the ARGB colour
// that multiplies the texture, texture coordinates (above 1 the picture repeats).
struct SpriteVertex {
    float x, y, z, rhw;
    std::uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(SpriteVertex) == 28);

// A texture: 0 is none. Textures survive a device reset: one made from a picture file is made
// again from that file (decoded with the texture rules), any other keeps its picture for it.
using GfxTexture = std::uint32_t;
// The picture as it stands (the texture rules are applied before); 0 without a device or on failure.
// `file` names the picture file it was read from, when it was. The texture takes the picture over.
GfxTexture GfxTextureCreate(Picture picture, const char* file = nullptr);
// The picture in a file's bytes (PNG or JPEG), decoded with the texture rules; 0 without a device,
// or when the bytes are no picture the game reads, with what was wrong in *why (valid until the next
// decode; null when the bytes were not at fault). A headless device may decode it only when its
// pixels are first looked at, having checked the file whole now.
GfxTexture GfxTextureCreateFromFile(const std::uint8_t* data, std::size_t size, const char* file, const char** why);
void GfxTextureRelease(GfxTexture texture);

// How a quad's colour meets the frame.
enum GfxBlendMode : std::uint8_t {
    // Before the game sets any state: texture colour times vertex colour written as it is,
    // transparent pixels show black, vertex alpha does nothing.
    kGfxBlendOff = 0,
    // Blending on with the source taken whole and the frame kept by the inverse texture alpha
    // (the title's start, before the first texture load): keyed pixels show the frame.
    kGfxBlendSourceOne,
    // Source alpha over inverse source alpha, texture alpha times vertex alpha: fades work.
    kGfxBlendAlpha,
};
void GfxSetBlendMode(GfxBlendMode mode);
GfxBlendMode GfxGetBlendMode();

// Draws the quad as a fan of two triangles. Counter-clockwise triangles on screen (a quad with
// negative width or height) are not drawn; sampling is nearest; no texture draws vertex colours.
void GfxDrawFan(GfxTexture texture, const SpriteVertex corners[4]);
// False while nothing can see what is drawn (a headless run neither recording nor rendering):
// a caller may then leave its draws out, keeping only what they leave in its own state.
bool GfxDrawsSeen();
