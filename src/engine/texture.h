// Pictures as textures: the slots that hold them, loading, drawing, and releasing them all.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/sprite.h"
#include "platform/gfx.h"

struct PlatformWindow;

// A texture slot: 0 while empty.
using Texture = GfxTexture;

// Loads the picture file into the slot, replacing (and releasing) what it held, and sets the
// drawing state of textured, alpha-blended quads. A file that cannot be read as a picture ends
// the game through FatalError with "<path>が読み込めませんでした".
void LoadTexture(PlatformWindow* window, Texture* slot, const char* path);
// Loads the picture file into the slot, replacing (and releasing) what it held, without touching
// the drawing state; false (the slot unchanged) when the file cannot be read as a picture, for the
// loads that report their own failure.
bool CreateTextureFromFile(Texture* slot, const char* path);
// Releases the slot's texture, if any, and empties it. Slots loaded from one picture file share
// one texture, which goes with the last of them.
void ReleaseTexture(Texture* slot);
// Draws the quad with the slot's texture; an empty slot draws it in its vertex colours.
void DrawSprite(PlatformWindow* window, Texture texture, const Sprite& sprite);
// False while nothing can see what is drawn: a caller drawing many sprites may leave them out.
bool DrawsSeen();

// The order in which ReleaseAllGraphics empties the game's texture slots.
enum ReleaseRow : std::uint8_t {
    kReleaseShopSignInn = 1,
    kReleaseHudAndLoading,
    kReleaseEventActor,
    kReleaseEventTextures,
    kReleaseMusicRoomSaveBossTest,
    kReleasePictureA20,
    kReleaseHeroine,
    kReleaseBackgroundAndAtlases,
    kReleaseMenu,
    kReleaseRoamers,
    kReleaseFieldEnemies,
    kReleaseBosses01,
    kReleaseBossRecords,
    kReleaseEnding,
    kReleaseDeviceAndTitle,  // only when the device goes too: after it, the font and the title
};

// Each owner lists its slots once, e.g. at static initialisation:
//   static const bool kListed = ListTextureSlots(kReleaseMenu, 0, g_MenuTextures, 7);
// Within a row, lower positions go first. Returns true so it can initialise a constant.
bool ListTextureSlots(ReleaseRow row, int position, Texture* slots, int count);
// The same for an owner that releases its own (the ending's pictures, the font).
bool ListGraphicsRelease(ReleaseRow row, int position, void (*release)());
// The textures of every listed slot, kept aside and put back over whatever was copied into the
// slots meanwhile: start values copied back over a record leave its pictures loaded and its own.
void KeepListedTextures(std::vector<Texture>* kept);
void PutBackListedTextures(const std::vector<Texture>& kept);
