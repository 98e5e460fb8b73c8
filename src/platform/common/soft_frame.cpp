#include "platform/common/soft_frame.h"

bool SoftFrameOpen(SoftFrame* frame) {
    if (SoftFrameIsOpen(*frame)) return true;
    frame->surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame->surface) frame->textRenderer = SDL_CreateSoftwareRenderer(frame->surface);
    if (!SoftFrameIsOpen(*frame)) {
        SoftFrameClose(frame);
        return false;
    }
    return true;
}

void SoftFrameClose(SoftFrame* frame) {
    if (SoftFrameIsOpen(*frame)) SDL_DestroyRenderer(frame->textRenderer);
    if (frame->surface) SDL_FreeSurface(frame->surface);
    *frame = SoftFrame{};
}

softraster::Target SoftFrameTarget(SoftFrame* frame) {
    SDL_RenderFlush(frame->textRenderer);
    return softraster::Target{static_cast<std::uint32_t*>(frame->surface->pixels), frame->surface->w, frame->surface->h,
                              frame->surface->pitch};
}

void SoftFrameClear(SoftFrame* frame, std::uint32_t argb) {
    SDL_RenderFlush(frame->textRenderer);
    SDL_FillRect(frame->surface, nullptr, argb | 0xFF000000u);
}

void SoftFrameDrawPiece(SoftFrame* frame, const Picture* texture, GfxBlendMode mode, const FanPiece& piece) {
    softraster::DrawPiece(SoftFrameTarget(frame), texture, mode, piece);
}
