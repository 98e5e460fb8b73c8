// A quad drawn through an SDL renderer: cut and culled by SplitFan, then one geometry call.
// Shared by the SDL backend and the headless backend's software picture of the frame.
#pragma once
#include <cmath>

#include <SDL.h>

#include "platform/common/fan_geometry.h"
#include "platform/gfx.h"

namespace fanbatch {

constexpr int kVertices = 256;

struct Batch {
    SDL_Vertex vertices[kVertices];
    int indices[kVertices * 3];
    int vertexCount = 0;
    int indexCount = 0;
    bool vertexAlpha = true;
    float yNudge = 0;
};

// Only a row exactly through pixel centres is moved: elsewhere both kinds of renderer agree already.
inline float NudgedRow(float y, float nudge) { return y - std::floor(y) == 0.5f ? y + nudge : y; }

inline void AddPiece(void* context, const FanPiece& piece) {
    Batch& b = *static_cast<Batch*>(context);
    if (b.vertexCount + piece.count > kVertices) return;
    const int base = b.vertexCount;
    for (int i = 0; i < piece.count; ++i) {
        const SpriteVertex& v = piece.v[i];
        const Uint8 a = b.vertexAlpha ? Uint8(v.diffuse >> 24) : 0xFF;
        b.vertices[base + i] = SDL_Vertex{{v.x, NudgedRow(v.y, b.yNudge)},
                                          {Uint8(v.diffuse >> 16), Uint8(v.diffuse >> 8), Uint8(v.diffuse), a},
                                          {v.u, v.v}};
    }
    for (int i = 1; i + 1 < piece.count; ++i) {
        b.indices[b.indexCount++] = base;
        b.indices[b.indexCount++] = base + i;
        b.indices[b.indexCount++] = base + i + 1;
    }
    b.vertexCount += piece.count;
}

// The renderer's form of the drawing mode; `sourceOne` is the title's blend where the renderer
// has it (SDL_BLENDMODE_BLEND where not: it differs only for clear pixels that keep a colour).
inline SDL_BlendMode Blend(GfxBlendMode mode, SDL_BlendMode sourceOne) {
    switch (mode) {
    case kGfxBlendOff: return SDL_BLENDMODE_NONE;
    case kGfxBlendSourceOne: return sourceOne;
    default: return SDL_BLENDMODE_BLEND;
    }
}

inline SDL_BlendMode SourceOneBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The blend the renderer can do for the title's mode.
inline SDL_BlendMode ProbeSourceOneBlend(SDL_Renderer* renderer) {
    SDL_BlendMode wanted = SourceOneBlend();
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const bool ok = probe && SDL_SetTextureBlendMode(probe, wanted) == 0;
    if (probe) SDL_DestroyTexture(probe);
    return ok ? wanted : SDL_BLENDMODE_BLEND;
}

// The quad cut into the pieces the renderer draws; null when nothing of it shows.
// Vertex alpha takes part only once the game has set alpha blending.
// `yNudge` moves vertices up a hair on a renderer whose pixel rows run bottom to top, so a
// pixel centre lying exactly on an edge goes to the same side of it as on any other renderer.
inline const Batch* Cut(bool textured, GfxBlendMode mode, const SpriteVertex corners[4], float yNudge = 0) {
    static Batch batch;
    batch.vertexCount = 0;
    batch.indexCount = 0;
    batch.vertexAlpha = mode == kGfxBlendAlpha;
    batch.yNudge = yNudge;
    SplitFan(corners, textured, AddPiece, &batch);
    return batch.indexCount == 0 ? nullptr : &batch;
}

inline void Send(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                 int vertexCount, const int* indices, int indexCount) {
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

inline void Draw(SDL_Renderer* renderer, SDL_Texture* texture, GfxBlendMode mode, SDL_BlendMode sourceOne,
                 const SpriteVertex corners[4], float yNudge = 0) {
    const Batch* b = Cut(texture != nullptr, mode, corners, yNudge);
    if (b) Send(renderer, texture, Blend(mode, sourceOne), b->vertices, b->vertexCount, b->indices, b->indexCount);
}

// How far to move vertices up so that edges through pixel centres fill as the top-left rule
// fills them: a quad from row 0.5 to row 2.5 must cover rows 0 and 1. A renderer that draws its
// window upside down (as GL does) gives rows 1 and 2; then a step of its sub-pixel grid sets it right.
constexpr float kUpsideDownNudge = -1.0f / 256;
inline float ProbeRowNudge(SDL_Renderer* renderer) {
    const SpriteVertex q[4] = {{0, 0.5f, 0, 1, 0xFFFFFFFFu, 0, 0},
                               {4, 0.5f, 0, 1, 0xFFFFFFFFu, 1, 0},
                               {4, 2.5f, 0, 1, 0xFFFFFFFFu, 1, 1},
                               {0, 2.5f, 0, 1, 0xFFFFFFFFu, 0, 1}};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer);
    Draw(renderer, nullptr, kGfxBlendOff, SDL_BLENDMODE_NONE, q);
    Uint32 column[3] = {};
    const SDL_Rect rect{1, 0, 1, 3};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, column, 4) != 0) return 0;
    SDL_RenderClear(renderer);
    const bool upsideDown = (column[0] & 0xFFFFFF) == 0 && (column[2] & 0xFFFFFF) != 0;
    return upsideDown ? kUpsideDownNudge : 0;
}

}  // namespace fanbatch
