// The edge frame the real renderer drew under a virtual X server (render_check.sh) against the
// headless software picture of it. Skipped unless that run hands its picture over.
#include "smoke/render/edge_frame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"

namespace {

// Device blenders may round a product the other way; nothing else may differ.
constexpr int kChannelTolerance = 1;

bool ReadPng(const char* path, Picture* out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::vector<std::uint8_t> bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    return DecodePicture(bytes.data(), bytes.size(), out);
}

TEST(RealRenderer, MatchesTheHeadlessEdgeFrame) {
    const char* path = std::getenv("QUORRIN_REAL_EDGE_FRAME_PNG");
    if (!path) GTEST_SKIP() << "run by tests/smoke/render/render_check.sh";
    Picture real;
    ASSERT_TRUE(ReadPng(path, &real)) << path;
    for (auto& px : real.argb) px |= 0xFF000000u;

    headless::Reset();
    ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
    ASSERT_TRUE(headless::EnableSoftRender(true));
    edge_frame::Textures t;
    ASSERT_TRUE(edge_frame::MakeTextures(&t));
    edge_frame::Draw(t);
    const Picture soft = headless::CurrentFrame();
    if (const char* out = std::getenv("QUORRIN_EDGE_FRAME_PNG")) headless::SavePicturePng(soft, out);
    ASSERT_EQ(real.width, soft.width);
    ASSERT_EQ(real.height, soft.height);
    int shown = 0;
    for (int y = 0; y < soft.height; ++y)
        for (int x = 0; x < soft.width; ++x) {
            const std::size_t i = std::size_t(y) * soft.width + x;
            if (testing_support::DifferingPixels(Picture{1, 1, {real.argb[i]}}, Picture{1, 1, {soft.argb[i]}},
                                                 kChannelTolerance) == 0)
                continue;
            ADD_FAILURE() << "at " << x << "," << y << std::hex << ": real " << real.argb[i] << ", headless "
                          << soft.argb[i];
            if (++shown == 20) return;
        }
}

}  // namespace
