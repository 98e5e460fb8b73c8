// The game's own frame drawn into pixels it does not own (the window's), and back into its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/common/soft_frame.h"

namespace {

constexpr std::uint32_t kFirst = 0xFF102030, kSecond = 0xFF405060;

std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels[std::size_t(y) * kFrameWidth + x] | 0xFF000000u;
}

// Text drawn before the aim stays where it was drawn; clears, text and pieces after it land only
// in the pixels aimed at, and the frame's own pixels keep what they held until it comes back.
TEST(SoftFrameAim, EveryKindOfDrawFollowsTheAimAndNothingLeaksAcross) {
    SoftFrame frame;
    ASSERT_TRUE(SoftFrameOpen(&frame));
    std::vector<std::uint32_t> window(std::size_t(kFrameWidth) * kFrameHeight, 0);
    const SDL_Rect text{10, 10, 20, 20};

    SoftFrameClear(&frame, kFirst);
    SDL_SetRenderDrawColor(frame.textRenderer, 0xFF, 0xFF, 0xFF, 0xFF);
    SDL_RenderFillRect(frame.textRenderer, &text);
    SoftFrameAim(&frame, window.data());
    EXPECT_EQ(At(frame.own, 15, 15), 0xFFFFFFFFu) << "the text went into the frame's own pixels";
    EXPECT_EQ(window[std::size_t(15) * kFrameWidth + 15], 0u);

    SoftFrameClear(&frame, kSecond);
    FanPiece piece;
    piece.count = 4;
    const float corners[4][2] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    for (int i = 0; i < 4; ++i) {
        piece.v[i] = SpriteVertex{};
        piece.v[i].x = corners[i][0];
        piece.v[i].y = corners[i][1];
        piece.v[i].rhw = 1;
        piece.v[i].diffuse = 0xFFC828A0;
    }
    SoftFrameDrawPiece(&frame, nullptr, kGfxBlendOff, piece);
    SDL_RenderFillRect(frame.textRenderer, &text);
    SoftFrameAim(&frame, nullptr);
    EXPECT_EQ(At(window, 0, 0), kSecond);
    EXPECT_EQ(At(window, 150, 150), 0xFFC828A0u);
    EXPECT_EQ(At(window, 15, 15), 0xFFFFFFFFu);
    EXPECT_EQ(At(frame.own, 0, 0), kFirst) << "the frame's own pixels keep what they held";
    EXPECT_EQ(At(frame.own, 150, 150), kFirst);

    SoftFrameClear(&frame, kSecond);
    SDL_RenderFlush(frame.textRenderer);
    EXPECT_EQ(At(frame.own, 15, 15), kSecond);
    SoftFrameClose(&frame);
}

}  // namespace
