// A 640 by 480 ARGB frame the game draws itself: quads by soft_raster, text through SDL's software
// renderer over the same pixels, each flushed before the other draws.
#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/common/fan_geometry.h"
#include "platform/common/picture.h"
#include "platform/common/soft_raster.h"
#include "platform/gfx.h"

struct SoftFrame {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* textRenderer = nullptr;  // SDL's software renderer over the surface, for the text
    SDL_Rect clip{0, 0, kFrameWidth, kFrameHeight};
    std::vector<std::uint32_t> own;  // the frame's own pixels, unless it is aimed at others
};

// Rows of a frame's pixels lie this many bytes apart, wherever they are.
constexpr int kSoftFramePitch = kFrameWidth * 4;

bool SoftFrameOpen(SoftFrame* frame);
void SoftFrameClose(SoftFrame* frame);
inline bool SoftFrameIsOpen(const SoftFrame& frame) { return frame.textRenderer != nullptr; }
// Draws, clears and text from here on go into `pixels` (a whole frame in the same layout, rows
// kSoftFramePitch bytes apart), or back into the frame's own pixels (null). The pixels aimed at are
// taken as they are: they hold whatever was drawn into them last.
void SoftFrameAim(SoftFrame* frame, void* pixels);
// The pixels ready for direct writes, with the text drawn so far already on them.
softraster::Target SoftFrameTarget(SoftFrame* frame);
// Draws, clears and text from here on change only the pixels inside `area` (null: the whole frame),
// each as it would be drawn without it.
void SoftFrameClip(SoftFrame* frame, const SDL_Rect* area);
void SoftFrameClear(SoftFrame* frame, std::uint32_t argb);
void SoftFrameDrawPiece(SoftFrame* frame, const Picture* texture, GfxBlendMode mode, const FanPiece& piece);
