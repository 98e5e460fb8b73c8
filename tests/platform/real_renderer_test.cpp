// The frame the real renderer drew under a virtual X server (tests/smoke/render) against the
// headless software picture of the same frame. Skipped unless that run hands its picture over.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/common/picture.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "support/test_frame.h"

namespace {

// The headless picture is drawn by the device's own rules: a colour may round the other way,
// nothing else may differ.
constexpr int kChannelTolerance = 1;
constexpr int kEdgePixelsAllowed = 0;

TEST(RealRenderer, MatchesTheHeadlessFrame) {
    const char* path = std::getenv("QUORRIN_REAL_FRAME_PNG");
    if (!path) GTEST_SKIP() << "run by tests/smoke/render/render_check.sh";
    std::FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr) << path;
    std::vector<std::uint8_t> bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    Picture real;
    ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &real));

    headless::Reset();
    ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
    ASSERT_TRUE(headless::EnableSoftRender(true));
    testing_support::TestFrameTextures t;
    ASSERT_TRUE(testing_support::MakeTestFrameTextures(&t));
    testing_support::DrawTestFrame(t);
    Picture soft = headless::CurrentFrame();
    for (auto& px : real.argb) px |= 0xFF000000u;
    const int differing = testing_support::DifferingPixels(real, soft, kChannelTolerance);
    EXPECT_LE(differing, kEdgePixelsAllowed);
    // The places that matter, exactly: keyed border shows the background, fade, untextured, culled.
    for (auto [x, y] : {std::pair{66, 66}, {128, 128}, {512, 128}, {128, 320}, {320, 320}, {20, 400}})
        EXPECT_LE(testing_support::DifferingPixels(Picture{1, 1, {real.argb[y * 640 + x]}},
                                                   Picture{1, 1, {soft.argb[y * 640 + x]}}, kChannelTolerance),
                  0)
            << "at " << x << "," << y;
}

}  // namespace
