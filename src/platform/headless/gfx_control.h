// Control of the headless graphics device for tests and tools: what was drawn, and a software
// picture of the frame as the real renderer shows it. Game code never includes this.
#pragma once
#include <string>
#include <vector>

#include "platform/common/fan_geometry.h"
#include "platform/common/picture.h"
#include "platform/gfx.h"

namespace headless {

struct FanRecord {
    GfxTexture texture = 0;
    GfxBlendMode mode = kGfxBlendOff;
    SpriteVertex corners[4];
    std::vector<FanPiece> pieces;  // what the device draws of it: facing, cut to whole repeats
};
// The fans of the frame being drawn (since the last present), and of the last presented frame.
const std::vector<FanRecord>& Fans();
const std::vector<FanRecord>& PresentedFans();

// Textures that exist now, and the picture a texture was made from (null for none).
int LiveTextures();
const Picture* TexturePicture(GfxTexture texture);
// Picture files decoded in this process so far (a file is decoded when its pixels are first needed,
// and once for every texture of its content).
int PicturesDecoded();
// Draws every frame into a 640 by 480 software picture too. Off by default (it costs time).
bool EnableSoftRender(bool on);
// The frame as the last present showed it, and as it stands now; empty while software drawing is off.
const Picture& PresentedFrame();
Picture CurrentFrame();
bool SavePicturePng(const Picture& picture, const std::string& path);

// Back to a fresh device: no textures, no records, blending off, software drawing off.
void ResetGraphics();

}  // namespace headless
