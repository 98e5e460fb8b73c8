// Keyboard and joypad as the frame samples them.
#include "engine/input.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "shell/app.h"
#include "support/call_record.h"
#include "support/program.h"

namespace {

// Builds a pad reading with the stick at x, y and the listed buttons held. The numbers index
// buttons directly and unchecked, so they must stay inside that array.
PadSample Sample(std::int32_t x, std::int32_t y, std::initializer_list<int> buttons) {
    PadSample s;
    s.x = x;
    s.y = y;
    for (int b : buttons) s.buttons[b] = kKeyHeld;
    return s;
}

}  // namespace

TEST(PadMask, BitsFollowTheButtonTable) {
    struct Case {
        const char* what;
        PadSample sample;
        std::uint32_t mask;
    };
    // The rows together fix the direction bits: up is 0x1, and up-left gives 0x5, so left is 0x4.
    // Bits are merged, not added: the stick and button 12 both mean up, and together they still
    // give 0x1.
    const Case cases[] = {
        {"nothing", Sample(0, 0, {}), 0},
        {"stick up", Sample(0, -1000, {}), 0x1},
        {"button 12", Sample(0, 0, {12}), 0x1},
        {"stick up and button 12", Sample(0, -600, {12}), 0x1},
        {"stick up-left", Sample(-1000, -1000, {}), 0x5},
        {"stick down-right", Sample(400, 400, {}), 0xA},
        {"buttons 13 14 15", Sample(0, 0, {13, 14, 15}), 0x8 | 0x2 | 0x4},
        {"button 0", Sample(0, 0, {0}), 0x10},
        {"button 10", Sample(0, 0, {10}), 0x10},
        {"button 1", Sample(0, 0, {1}), 0x20},
        {"button 11", Sample(0, 0, {11}), 0x20},
        {"button 8 pauses", Sample(0, 0, {8}), 0x1000},
        {"button 9", Sample(0, 0, {9}), 0x2000},
        {"buttons 2 to 7", Sample(0, 0, {2, 3, 4, 5, 6, 7}), 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800},
        {"buttons past 15 are not read", Sample(0, 0, {16, 20, 31}), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PadMaskFromSample(c.sample), c.mask) << c.what;
}

TEST(PadMask, OnlyBitSevenCountsAsPressed) {
    // 0x7F sets every bit but bit 7 and must count as released; 0x81 has bit 7 and a stray low bit
    // and must count as pressed. The 0x80 expected at the end is button 3's place in the mask, not
    // the byte's own bit.
    PadSample s;
    s.buttons[3] = 0x7F;
    EXPECT_EQ(PadMaskFromSample(s), 0u);
    s.buttons[3] = 0x81;
    EXPECT_EQ(PadMaskFromSample(s), 0x80u);
}

TEST(Joypad, WithoutOneTheGameRunsOnTheKeyboardAndNeverPolls) {
    testing_support::FreshPlatform();
    testing_support::EscapeAt(70);
    WinMain();
    EXPECT_EQ(g_JoypadPresent, 0);
    EXPECT_EQ(headless::PadReads(), 0);
    EXPECT_EQ(g_PadButtons, 0u);
}

TEST(Joypad, IsPolledEveryFrameAndALostReadGivesNothing) {
    testing_support::FreshPlatform();
    headless::SetJoypad(headless::Pad::kPresent);
    headless::SetPadSample([] {
        PadSample s;
        s.buttons[1] = kKeyHeld;
        return s;
    }());
    std::vector<std::uint32_t> masks;
    bool openWhilePlaying = true;
    // Frames 1, 2 and 3 each add a mask. The loss is set after frame 2 has recorded, so the second
    // entry is still 0x20 and only the third is 0.
    headless::SetFrameHook([&](int frame) {
        if (frame > 0) masks.push_back(g_PadButtons);
        if (frame == 2) headless::SetPadReadResult(kPadReadLost);
        openWhilePlaying = openWhilePlaying && headless::PadOpen();
    });
    testing_support::EscapeAt(70);
    WinMain();
    EXPECT_TRUE(openWhilePlaying);
    EXPECT_FALSE(headless::PadOpen()) << "the shutdown closes the pad";
    EXPECT_EQ(g_JoypadPresent, 1);
    EXPECT_EQ(headless::PadReads(), 4);
    EXPECT_EQ(masks, (std::vector<std::uint32_t>{0x20, 0x20, 0}));
    EXPECT_EQ(testing_support::CountCalls("JoypadReacquire"), 1);
}

TEST(Keyboard, TheFrameSeesTheKeysHeldAtItsStart) {
    testing_support::FreshPlatform();
    std::vector<bool> zHeld;
    // Recording comes before SetKey, so each call notes the state left by earlier frames: Z
    // pressed in the call for frame 1 is first seen in the call for frame 2.
    headless::SetFrameHook([&](int frame) {
        if (frame > 0) zHeld.push_back(KeyHeld(vk::kZ));
        headless::SetKey(vk::kZ, frame == 1);
    });
    testing_support::EscapeAt(60);
    WinMain();
    EXPECT_EQ(g_KeyState[vk::kZ] & kKeyHeld, 0);
    EXPECT_EQ(zHeld, (std::vector<bool>{false, true})) << "frame 1 held Z, frame 2 did not";
}
