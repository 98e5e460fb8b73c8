// The program's spine on the headless backend: start-up, the frame loop's pacing and shutdown.
#include "shell/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/data_files.h"
#include "engine/input.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "support/call_record.h"
#include "support/program.h"

using testing_support::CallsFrom;
using testing_support::CountCalls;
using testing_support::EscapeAt;
using testing_support::FreshPlatform;
using testing_support::InOrder;

namespace {

using testing_support::SoundDropCall;

// Runs the program and returns the clock reading at the start of every frame.
std::vector<std::uint32_t> FrameTimes(int* exitCode = nullptr) {
    std::vector<std::uint32_t> times;
    // The hook fires even for a frame whose keyboard read fails, so a frame that draws nothing
    // still leaves its reading here.
    headless::SetFrameHook([&](int) { times.push_back(headless::Clock()); });
    int code = WinMain();
    if (exitCode) *exitCode = code;
    return times;
}

// Fewer than two readings give no gaps. The subtraction is unsigned, so a clock that wraps between
// two frames still gives the true distance: 0 minus 0xFFFFFFF0 is 16.
std::vector<std::uint32_t> Gaps(const std::vector<std::uint32_t>& times) {
    std::vector<std::uint32_t> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

}  // namespace

// Escape at 100 falls between the frame at 96 and the one due at 112, so six frames run. The exit
// code starts at -1, so a 0 can only have come from WinMain.
TEST(FrameLoop, RunsAFrameOnceSixteenMillisecondsHavePassed) {
    FreshPlatform();
    EscapeAt(100);
    int code = -1;
    auto times = FrameTimes(&code);
    // 15 ms after start is not yet due; 16 is; nothing runs faster than every 16 ms.
    EXPECT_EQ(times, (std::vector<std::uint32_t>{16, 32, 48, 64, 80, 96}));
    EXPECT_EQ(code, 0);
}

// Frames count from 0, so frame 2 is the one at 48, and its 100 ms put the clock at 148. A loop
// that caught up would run extra frames there for the slots at 64 to 144; here pacing restarts
// from the late pass.
TEST(FrameLoop, AStallGivesOneLateFrameAndNoCatchUp) {
    FreshPlatform();
    EscapeAt(250);
    std::vector<std::uint32_t> times;
    headless::SetFrameHook([&](int frame) {
        times.push_back(headless::Clock());
        if (frame == 2) headless::AdvanceClock(100);  // this frame takes 100 ms
    });
    WinMain();
    ASSERT_GE(times.size(), 6u);
    EXPECT_EQ(times[2], 48u);
    EXPECT_EQ(times[3], 148u) << "the late frame runs at the first pass after the stall";
    EXPECT_EQ(times[4], 164u) << "the next one is due 16 ms after that pass";
    EXPECT_EQ(times[5], 180u);
}

TEST(FrameLoop, KeepsRunningAcrossTheClockWrap) {
    FreshPlatform();
    // The clock starts 32 ms before it wraps. Escape's time is a clock reading too, so 0x40 lies
    // 96 ms after the start.
    headless::SetClock(0xFFFFFFE0u);
    EscapeAt(0x40);
    auto times = FrameTimes();
    auto gaps = Gaps(times);
    ASSERT_GE(times.size(), 5u);
    EXPECT_TRUE(std::all_of(gaps.begin(), gaps.end(), [](std::uint32_t g) { return g == 16; }));
    EXPECT_LT(times.back(), 0x40u) << "frames ran after the wrap";
}

TEST(FrameLoop, HandlesPendingEventsBeforeADueFrame) {
    FreshPlatform();
    // A flood of messages at the moment a frame is due, then Escape: the frame waits for all of them,
    // and Escape's close lands before the frame at 32 can run.
    PlatformEvent other;
    other.type = kEventOther;
    // These events share Escape's time and are queued ahead of it. If the loop took one event per
    // pass and then ran the due frame, 32 would appear in the times.
    for (int i = 0; i < 50; ++i) headless::ScheduleEvent(32, other);
    EscapeAt(32);
    auto times = FrameTimes();
    EXPECT_EQ(times, (std::vector<std::uint32_t>{16}));
}

TEST(FrameLoop, FrameSkeletonRunsInOrder) {
    FreshPlatform();
    // Only the frame at 16 fits before Escape, so the four calls cannot be pieced together from
    // different frames.
    EscapeAt(20);
    WinMain();
    auto calls = CallsFrom("GfxClear");
    EXPECT_TRUE(InOrder(calls, {"GfxClear FFFFFFFF", "GfxBeginScene", "GfxEndScene", "GfxPresent"}));
}

TEST(FrameLoop, AFailedKeyboardReadSkipsTheFrameButCountsForPacing) {
    FreshPlatform();
    // Frame 1 is the second, due at 32. It leaves a reading but neither clears nor presents, hence
    // three readings and two of each call. The next frame waits until 48 instead of retrying at
    // once.
    headless::FailKeyboardReadAtFrame(1);
    EscapeAt(60);
    auto times = FrameTimes();
    EXPECT_EQ(times, (std::vector<std::uint32_t>{16, 32, 48}));
    EXPECT_EQ(CountCalls("GfxClear FFFFFFFF"), 2);
    EXPECT_EQ(CountCalls("GfxPresent"), 2);
}

TEST(FrameLoop, AFailedPresentResetsTheDeviceEachTime) {
    FreshPlatform();
    // Three frames run, at 16, 32 and 48. The first two fail to present, and each resets the
    // device and writes the line; the call record keeps only the present that succeeded.
    headless::FailNextPresents(2);
    EscapeAt(60);
    WinMain();
    EXPECT_EQ(CountCalls("GfxReset"), 2);
    const auto& lines = headless::DebugLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "フリップ　OK\n"), 2);
    EXPECT_EQ(CountCalls("GfxPresent"), 1);
}

TEST(Shutdown, EscapeClosesTheWindowAndShutsDownInOrder) {
    FreshPlatform();
    EscapeAt(40);
    EXPECT_EQ(WinMain(), 0);
    // Two frames in, the program is still on its splash, yet the title tune already sits in its
    // slot and has to be dropped.
    auto calls = CallsFrom("WindowDestroy");
    // Graphics, then the sound slots, the sound system, input and the ending song.
    EXPECT_TRUE(InOrder(calls, {"WindowDestroy", "GfxReleaseDevice", "FontRelease", "SoundStopAll",
                                SoundDropCall(kSoundSlotTitleTune) + std::string(kMusicTitle) + " music",
                                "SoundShutdown", "MediaStop", "WindowSystemStop"}));
    EXPECT_EQ(calls.back(), "WindowSystemStop");
}

TEST(Shutdown, TheCloseBoxEndsTheGameLikeEscape) {
    FreshPlatform();
    headless::ScheduleClose(40);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(headless::FramesStarted(), 2);
}

TEST(Shutdown, OtherKeysDoNothing) {
    FreshPlatform();
    // Had one of these keys ended the program at 20, only the frame at 16 would have run; four
    // frames mean it went on to 64.
    for (std::uint8_t key : {vk::kSpace, vk::kZ, vk::kF1, vk::kReturn}) headless::ScheduleKeyDown(20, key);
    EscapeAt(70);
    WinMain();
    EXPECT_EQ(headless::FramesStarted(), 4);
}

TEST(StartUp, WritesItsProgressLinesInOrder) {
    FreshPlatform();
    // Escape at 1 comes before the first frame is due at 16, so the exact list holds the start-up
    // lines alone.
    EscapeAt(1);
    WinMain();
    EXPECT_EQ(headless::DebugLines(),
              (std::vector<std::string>{"InitApp OK!\n", "高性能ハード\n", "InitDX8 OK!\n", "Joypad Not Found\n"}));
}

TEST(StartUp, FallsBackThroughTheDeviceKinds) {
    struct Case {
        std::vector<int> failing;
        const char* line;
    };
    const Case cases[] = {
        {{0}, "ハードウェアデバイス\n"},
        {{0, 1}, "ソフトウェアデバイス\n"},
    };
    for (const Case& c : cases) {
        FreshPlatform();
        // The kinds are tried from 0 upwards: with 0 failing, kind 1 is used, and with 0 and 1
        // failing, kind 2. The one that worked writes the second debug line.
        for (int tier : c.failing) headless::FailDeviceTier(tier, true);
        EscapeAt(1);
        WinMain();
        ASSERT_GE(headless::DebugLines().size(), 2u);
        EXPECT_EQ(headless::DebugLines()[1], c.line);
    }
}

struct StartUpFailure {
    const char* name;
    void (*inject)();
    const char* box;  // text of the ERROR box, or null for none
    // True once start-up gets past the window and the graphics object: the question comes before
    // the device is made.
    bool askedQuestion;
};

class StartUpFailureTest : public ::testing::TestWithParam<StartUpFailure> {};

TEST_P(StartUpFailureTest, EndsWithAFailureCodeAndReleasesWhatItMade) {
    const StartUpFailure& f = GetParam();
    FreshPlatform();
    f.inject();
    EXPECT_EQ(WinMain(), 1);
    const auto& dialogs = headless::Dialogs();
    bool asked = std::any_of(dialogs.begin(), dialogs.end(), [](const auto& d) { return d.question; });
    EXPECT_EQ(asked, f.askedQuestion);
    auto error = std::find_if(dialogs.begin(), dialogs.end(), [](const auto& d) { return d.title == "ERROR"; });
    if (f.box) {
        ASSERT_NE(error, dialogs.end());
        // An empty text in the table asks only that the box appears, without fixing its words.
        if (*f.box) {
            EXPECT_EQ(error->text, f.box);
        }
        // One failure must raise one box, even though it passes up through several start-up steps.
        EXPECT_EQ(std::count_if(dialogs.begin(), dialogs.end(), [](const auto& d) { return d.title == "ERROR"; }), 1);
    } else {
        EXPECT_EQ(error, dialogs.end());
    }
    EXPECT_EQ(headless::FramesStarted(), 0) << "the loop never starts";
    EXPECT_FALSE(GfxDeviceExists()) << "a device that was made is released";
    EXPECT_FALSE(WindowExists(g_Window)) << "a window that was opened is closed";
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartUpFailureTest,
    ::testing::Values(StartUpFailure{"NoWindowSystem", [] { headless::FailWindowSystem(true); }, nullptr, false},
                      StartUpFailure{"NoWindow", [] { headless::FailWindowCreate(true); }, nullptr, false},
                      StartUpFailure{"NoGraphics", [] { headless::SetGfxSystemAvailable(false); },
                                     "DirectXD3D8オブジェクト生成失敗", false},
                      StartUpFailure{"NoDevice",
                                     [] {
                                         // All three kinds have to fail, since a single failure
                                         // only falls back to the next.
                                         for (int t = 0; t < 3; ++t) headless::FailDeviceTier(t, true);
                                     },
                                     "DirectXデバイス生成失敗", true},
                      StartUpFailure{"NoSound", [] { headless::FailSoundStart(true); }, "", true},
                      StartUpFailure{"NoInput", [] { headless::FailInputStart(true); }, nullptr, true}),
    [](const ::testing::TestParamInfo<StartUpFailure>& info) { return std::string(info.param.name); });

TEST(StartUp, AnInputFailureReleasesTheDeviceAndTheSound) {
    FreshPlatform();
    headless::FailInputStart(true);
    EXPECT_EQ(WinMain(), 1);
    // Input starts last, so everything made before it has to be released from here on. The joypad
    // line is never reached, which leaves the graphics line as the last one written.
    auto calls = CallsFrom("InputSystemStart");
    EXPECT_TRUE(InOrder(calls, {"GfxReleaseDevice", "SoundShutdown", "WindowDestroy", "WindowSystemStop"}));
    EXPECT_EQ(headless::DebugLines().back(), "InitDX8 OK!\n");
}

TEST(StartUp, FullScreenQuestion) {
    struct Case {
        bool yes;
        bool noticeShown;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        FreshPlatform();
        headless::QueueDialogAnswer(c.yes);
        EscapeAt(1);
        WinMain();
        const auto& d = headless::Dialogs();
        ASSERT_GE(d.size(), 1u);
        EXPECT_EQ(d[0].title, "ウインドウ選択");
        EXPECT_EQ(d[0].text, "フルスクリーン？");
        EXPECT_TRUE(d[0].question);
        EXPECT_EQ(d.size(), c.noticeShown ? 2u : 1u);
        if (c.noticeShown) {
            EXPECT_EQ(d[1].title, "注意！！");
            EXPECT_EQ(d[1].text, "起動中は作業をしないで下さい。暴走します。");
        }
        // Only a yes asks for full screen; a no leaves the window as it was opened and brings up
        // the notice instead.
        EXPECT_EQ(CountCalls("WindowFullscreen 1"), c.yes ? 1 : 0);
        EXPECT_EQ(CountCalls("ShowCursor 0"), 1) << "the pointer is hidden in both modes";
        EXPECT_EQ(g_PresentParams.windowed, !c.yes);
        EXPECT_EQ(g_PresentParams.backBufferWidth, 640);
        EXPECT_EQ(g_PresentParams.backBufferHeight, 480);
    }
}
