#include "platform/common/soft_frame.h"

bool SoftFrameOpen(SoftFrame* frame) {
    if (frame->text) return true;
    frame->surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame->surface) frame->text = SDL_CreateSoftwareRenderer(frame->surface);
    if (!frame->text) {
        SoftFrameClose(frame);
        return false;
    }
    return true;
}

void SoftFrameClose(SoftFrame* frame) {
    if (frame->text) SDL_DestroyRenderer(frame->text);
    if (frame->surface) SDL_FreeSurface(frame->surface);
    *frame = SoftFrame{};
}

softraster::Target SoftFrameTarget(SoftFrame* frame) {
    SDL_RenderFlush(frame->text);
    return softraster::Target{static_cast<std::uint32_t*>(frame->surface->pixels), frame->surface->w, frame->surface->h,
                              frame->surface->pitch};
}

void SoftFrameClear(SoftFrame* frame, std::uint32_t argb) {
    SDL_RenderFlush(frame->text);
    SDL_FillRect(frame->surface, nullptr, argb | 0xFF000000u);
}

void SoftFrameDrawPiece(SoftFrame* frame, const Picture* texture, GfxBlendMode mode, const FanPiece& piece) {
    softraster::DrawPiece(SoftFrameTarget(frame), texture, mode, piece);
}
