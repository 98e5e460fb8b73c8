#include "platform/common/soft_frame.h"

bool SoftFrameOpen(SoftFrame* frame) {
    if (SoftFrameIsOpen(*frame)) return true;
    frame->own.assign(std::size_t(kFrameWidth) * kFrameHeight, 0);
    frame->surface = SDL_CreateRGBSurfaceWithFormatFrom(frame->own.data(), kFrameWidth, kFrameHeight, 32,
                                                        kSoftFramePitch, SDL_PIXELFORMAT_ARGB8888);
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

// The text's renderer draws into its surface's pixels as they are at each draw, so the surface
// (which never owned its pixels) is aimed by its pointer alone, the renderer and its glyphs kept.
void SoftFrameAim(SoftFrame* frame, void* pixels) {
    SDL_RenderFlush(frame->textRenderer);
    frame->surface->pixels = pixels ? pixels : frame->own.data();
}

softraster::Target SoftFrameTarget(SoftFrame* frame) {
    SDL_RenderFlush(frame->textRenderer);
    const SDL_Rect& c = frame->clip;
    return softraster::Target{static_cast<std::uint32_t*>(frame->surface->pixels),
                              frame->surface->w,
                              frame->surface->h,
                              frame->surface->pitch,
                              c.x,
                              c.y,
                              c.x + c.w,
                              c.y + c.h};
}

void SoftFrameClip(SoftFrame* frame, const SDL_Rect* area) {
    SDL_RenderFlush(frame->textRenderer);
    frame->clip = area ? *area : SDL_Rect{0, 0, frame->surface->w, frame->surface->h};
    SDL_RenderSetClipRect(frame->textRenderer, area);
}

void SoftFrameClear(SoftFrame* frame, std::uint32_t argb) {
    SDL_RenderFlush(frame->textRenderer);
    // A fill keeps to the surface's own clip, which the text's last draw left where its clip was
    // then: an earlier frame's area, not this one's.
    SDL_SetClipRect(frame->surface, &frame->clip);
    SDL_FillRect(frame->surface, &frame->clip, argb | 0xFF000000u);
}

void SoftFrameDrawPiece(SoftFrame* frame, const Picture* texture, GfxBlendMode mode, const FanPiece& piece) {
    softraster::DrawPiece(SoftFrameTarget(frame), texture, mode, piece);
}
