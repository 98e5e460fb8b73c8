// A quad drawn through an SDL renderer: cut and culled by SplitFan, then one geometry call.
// Shared by the SDL backend and the headless backend's software picture of the frame.
#pragma once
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
};

inline void AddPiece(void* context, const FanPiece& piece) {
    Batch& b = *static_cast<Batch*>(context);
    if (b.vertexCount + piece.count > kVertices) return;
    const int base = b.vertexCount;
    for (int i = 0; i < piece.count; ++i) {
        const SpriteVertex& v = piece.v[i];
        const Uint8 a = b.vertexAlpha ? Uint8(v.diffuse >> 24) : 0xFF;
        b.vertices[base + i] =
            SDL_Vertex{{v.x, v.y}, {Uint8(v.diffuse >> 16), Uint8(v.diffuse >> 8), Uint8(v.diffuse), a}, {v.u, v.v}};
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

// Vertex alpha takes part only once the game has set alpha blending.
inline void Draw(SDL_Renderer* renderer, SDL_Texture* texture, GfxBlendMode mode, SDL_BlendMode sourceOne,
                 const SpriteVertex corners[4]) {
    static Batch batch;
    batch.vertexCount = 0;
    batch.indexCount = 0;
    batch.vertexAlpha = mode == kGfxBlendAlpha;
    SplitFan(corners, texture != nullptr, AddPiece, &batch);
    if (batch.indexCount == 0) return;
    if (texture) SDL_SetTextureBlendMode(texture, Blend(mode, sourceOne));
    else SDL_SetRenderDrawBlendMode(renderer, Blend(mode, sourceOne));
    SDL_RenderGeometry(renderer, texture, batch.vertices, batch.vertexCount, batch.indices, batch.indexCount);
}

}  // namespace fanbatch
