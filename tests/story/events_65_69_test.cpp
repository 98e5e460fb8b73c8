// The epilogue: the five scenes played as one chain from 終の原 to the ending, a line a press; then
// the fades, walks and figures a player sees in them, tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bosses/boss15_sogetsu.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "event_play.h"
#include "platform/common/picture.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "story/mechanism/event_state.h"
#include "support/call_record.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::SleepsOf;

int OverlayAlpha() { return static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24); }

// Consecutive line steps, two faces taking turns.
std::vector<ExpectedLine> Alternating(int from, int to, std::pair<int, int> first, std::pair<int, int> second) {
    std::vector<ExpectedLine> out;
    for (int step = from; step <= to; ++step) {
        const auto face = (step - from) % 2 == 0 ? first : second;
        out.push_back({step, face.first, face.second});
    }
    return out;
}

class Epilogue : public EventPlay {
protected:
    void SetUp() override {
        EventPlay::SetUp();
        headless::ClearCalls();
    }
    // 終の原 after the last fight: every flag of the story up to F78 set, the view where the fight left it.
    static void AfterTheLastFight() { EnterMap(136, kFlagLastFightWon, -2292); }
    // One of the later scenes entered as the chain enters it: the screen black, the story holding it.
    static void EnterScene(int map, float scroll) {
        g_EventActive = 1;
        EnterMap(map, kFlagEpilogueUnderWay, scroll);
    }
};

// The whole chain as a reader plays it: each scene's lines in order with their faces, each scene's
// map after the last, and what the ending finds when the last one hands over.
TEST_F(Epilogue, TheFiveScenesPlayAsOneChainIntoTheEnding) {
    struct Scene {
        int event, map;
        std::vector<ExpectedLine> lines;
        int lastStep;
        float scrollAtStart;
    };
    std::vector<ExpectedLine> hamlet = Alternating(1, 9, {1, 14}, {0, 38});
    hamlet.push_back({11, 0, 38});
    std::vector<ExpectedLine> home = Alternating(3, 3, {0, 3}, {0, 3});
    for (ExpectedLine l : Alternating(4, 7, {2, 8}, {2, 10})) home.push_back(l);
    home.back() = {7, 2, 14};  // 小夜 sees the fox mask coming
    const std::pair<int, int> later[] = {{0, 54}, {0, 3},  {0, 54}, {2, 8},  {2, 10}, {0, 3},  {2, 8}, {0, 54},
                                         {0, 3},  {0, 54}, {0, 3},  {2, 10}, {2, 8},  {0, 54}, {0, 3}};
    for (int i = 0; i < 15; ++i) home.push_back({9 + i, later[i].first, later[i].second});
    const Scene scenes[] = {
        {65, 136, Alternating(1, 11, {0, 3}, {2, 10}), 13, -2292},
        {66, 16, Alternating(1, 11, {1, 25}, {1, 40}), 13, -862},
        {67, 6, hamlet, 13, -1298},
        {68, 110, Alternating(1, 7, {0, 56}, {1, 0}), 9, -4008},
        {69, 80, home, 25, -84},
    };
    AfterTheLastFight();
    ASSERT_EQ(g_GameFrameNo, 137);
    for (const Scene& s : scenes) {
        SCOPED_TRACE("event " + std::to_string(s.event));
        shown.clear();
        if (s.event > 65) {
            EXPECT_EQ(g_ScrollX, s.scrollAtStart);
        }
        const int next = &s == &scenes[4] ? -1 : (&s + 1)->map;
        ASSERT_TRUE(PlayUntil(s.event, [&] { return next < 0 ? g_FrameNo == kEndingScene : g_GameFrameNo == next; }));
        ExpectLines(s.event, s.lines);
        EXPECT_EQ(g_EventStep[s.event], s.lastStep);
        EXPECT_EQ(g_EventFadeAlpha[s.event - 64], 255) << "the scene's fade is black again";
        if (next >= 0) {
            EXPECT_EQ(g_EventActive, 1) << "no control in between";
            EXPECT_EQ(OverlayAlpha(), 255);
            Frame();  // the next map's set-up, and its first tick
            EXPECT_EQ(g_GameFrameNo, next + 1);
        }
    }
    EXPECT_EQ(g_EventFlags[kFlagLastFightWon], 1);
    EXPECT_EQ(g_EventFlags[kFlagEpilogueUnderWay], 1);
    EXPECT_EQ(g_EventFlags[kFlagEpilogueDone], 1);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(g_GameFrameNo, 81);
    EXPECT_TRUE(headless::PlayingSounds().empty()) << "the music stopped";
    EXPECT_EQ(g_BgmId, 26) << "the epilogue's tune, from 終の原 on";
    Frame();
    EXPECT_EQ(g_FrameNo, kEndingRunScene) << "the ending begins";
    EXPECT_EQ(headless::PlayingMedia(), kSongEnding);
}

// 終の原: the fade starts lifting in the very first tick as she walks to 小夜; where she stops it is
// gone at once, and the fade-out goes on from where the counter stood.
TEST_F(Epilogue, WakingTheFadeIsCutShortWhereSheStops) {
    AfterTheLastFight();
    EXPECT_EQ(g_ScrollX, -2288.0f) << "4 px in the first tick";
    EXPECT_EQ(g_EventFadeAlpha[1], 254);
    EXPECT_EQ(g_EventActive, 1);
    int walkTicks = 1;
    while (g_EventStep[65] == 0 && walkTicks < 400) {
        Tick({vk::kX});
        Tick();
        walkTicks += 2;
    }
    EXPECT_EQ(g_ScrollX, -1652.0f);
    EXPECT_EQ(walkTicks, 161);
    EXPECT_EQ(g_EventFadeAlpha[1], 94);
    EXPECT_EQ(OverlayAlpha(), 0) << "cleared at once";
    EXPECT_EQ(g_HeroineSprite.v[0].u, 0.124f) << "standing, facing left";
    g_EventStep[65] = 12;
    const int pauses = SleepsOf(1000);
    int fadeTicks = 0;
    while (g_EventStep[65] == 12 && fadeTicks < 400) {
        Tick();
        ++fadeTicks;
        if (fadeTicks == 1) {
            EXPECT_EQ(OverlayAlpha(), 95) << "partly dark on the first tick";
        }
    }
    EXPECT_EQ(fadeTicks, 162);
    EXPECT_EQ(SleepsOf(1000), pauses + 1) << "the pause once black";
}

// The later scenes come out of the black one step a tick and pause once clear, the key doing
// nothing meanwhile; on maps 16 and 6 the scene draws the overlay itself.
TEST_F(Epilogue, EachSceneFadesInWithTheKeyLockedThenPauses) {
    struct Case {
        int event, map;
        float scroll;
    };
    for (const Case c : {Case{66, 16, -862}, Case{67, 6, -1298}, Case{68, 110, -4008}, Case{69, 80, -84}}) {
        SCOPED_TRACE("event " + std::to_string(c.event));
        SetUp();
        EnterScene(c.map, c.scroll);
        ASSERT_EQ(g_EventFadeAlpha[c.event - 64], 254);
        const GfxTexture overlay = g_EventTextures[kEventTextureOverlay];
        if (c.map < 50) {
            EXPECT_GT(DrawsWith(overlay), 0) << "drawn by the scene";
        }
        const int pauses = SleepsOf(1000);
        int ticks = 1;
        while (g_EventStep[c.event] == 0 && ticks < 400) {
            Tick(ticks % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
            ++ticks;
        }
        EXPECT_EQ(ticks, 256);
        EXPECT_EQ(OverlayAlpha(), 0);
        EXPECT_EQ(SleepsOf(1000), pauses + 1) << "the pause once clear";
    }
}

// 風見の里: 千草 walks off first, 4 px a tick through her three pictures; then 迅, 2 px a tick on the
// actor's walk, his last line up all the while and the key locked.
TEST_F(Epilogue, InTheHamletTheLoreKeeperThenTheRivalWalkOff) {
    EnterScene(6, -1298);
    g_EventStep[67] = 10;
    BossRecord& keeper = g_BossRec04;
    const float from = keeper.worldX;
    Tick();
    EXPECT_EQ(keeper.worldX, from - 4);
    EXPECT_EQ(keeper.body.v[0].u, 0.124f);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(keeper.body.v[0].u, 0.249f) << "the second picture from the sixth tick";
    int ticks = 6;
    while (g_EventStep[67] == 10 && ticks < 200) {
        Tick({vk::kX});
        ++ticks;
    }
    EXPECT_LT(keeper.body.v[2].x, -32.0f);
    BossRecord& rival = g_BossRec20;
    const float rivalFrom = rival.worldX;
    Tick({vk::kX});
    Tick();
    headless::ClearTextLines();
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[67], 11) << "the key does nothing while he walks";
    EXPECT_EQ(rival.worldX, rivalFrom - 6);
    EXPECT_EQ(WindowShown(11).text, Written(67, 11));
    while (g_EventStep[67] == 11 && ticks < 600) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(g_EventStep[67], 12);
    EXPECT_LT(rival.body.v[2].x, -32.0f);
}

// 岩屋の関: she walks in, 小夜 steps out from behind her and stops 32 px to her left facing right;
// later 蒼月 comes in from the right until his right edge is at 576, and only then the key works.
TEST_F(Epilogue, AtHomeTheCompanionStepsAsideAndTheSorcererComesIn) {
    EnterScene(80, -84);
    g_EventFadeAlpha[5] = 0;
    g_EventStep[69] = 0;
    Tick();
    ASSERT_EQ(g_EventStep[69], 1);
    int ticks = 0;
    while (g_EventStep[69] == 1 && ticks < 200) {
        Tick({vk::kX});
        ++ticks;
    }
    EXPECT_EQ(ticks, 84);
    EXPECT_EQ(g_ScrollX, -416.0f);
    EXPECT_EQ(g_BossRec11.worldX, 716.0f) << "where she stands";
    while (g_EventStep[69] == 2 && ticks < 400) {
        Tick({vk::kX});
        ++ticks;
    }
    EXPECT_EQ(g_EventStep[69], 3);
    EXPECT_EQ(g_BossRec11.body.v[2].x, 268.0f) << "32 px left of her";
    EXPECT_EQ(g_BossRec11.body.v[0].u, 0.0f) << "facing right";
    g_EventStep[69] = 8;
    Tick({vk::kX});
    Tick();
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[69], 8);
    while (g_EventStep[69] == 8 && ticks < 800) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(g_BossRec15.body.v[2].x, 576.0f);
    EXPECT_EQ(g_BossRec15.body.v[0].u, 0.499f);
    EXPECT_EQ(g_AdvanceLock, 0);
}

// 蒼月 comes home with his fox mask put away, as his face in the window shows him: every picture
// his figure shows while he walks in and stands is one without the mask's white band and the gold
// glint of the eyes behind it, which his masked figure on the same sheet does show.
TEST_F(Epilogue, AtHomeTheSorcererWalksInWithoutHisMask) {
    EnterScene(80, -84);
    g_EventFadeAlpha[5] = 0;
    g_EventStep[69] = 8;
    std::set<std::pair<int, int>> shown;  // (column, row) of his sheet's cells
    for (int ticks = 0; ticks < 400 && g_EventStep[69] <= 9; ++ticks) {
        Tick();
        const Sprite& b = g_BossRec15.body;
        float u = 1, v = 1;
        for (const auto& corner : b.v) {
            u = std::min(u, corner.u);
            v = std::min(v, corner.v);
        }
        shown.insert({static_cast<int>(std::floor(u * 8 + 0.01f)), static_cast<int>(std::floor(v * 8 + 0.01f))});
    }
    ASSERT_EQ(g_EventStep[69], 9) << "he never stopped";
    EXPECT_GE(shown.size(), 3u) << "his walk shows its steps";

    std::ifstream in(std::filesystem::path(QUORRIN_BINARY_DIR) / kPictureBoss15Sogetsu, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Picture sheet;
    ASSERT_TRUE(DecodePicture(bytes.data(), bytes.size(), &sheet));
    constexpr std::uint32_t kMaskWhite = 0xF4F1E8, kGlint = 0xF0C840;  // the painter's White and Gold
    const int cell = sheet.width / 8;
    auto maskPixels = [&](std::pair<int, int> c) {
        int n = 0;
        for (int y = 0; y < cell / 2; ++y)
            for (int x = 0; x < cell; ++x) {
                const std::uint32_t p = sheet.argb[(c.second * cell + y) * sheet.width + c.first * cell + x] & 0xFFFFFF;
                n += p == kMaskWhite || p == kGlint;
            }
        return n;
    };
    EXPECT_GT(maskPixels({3, 0}), 0) << "the masked figure shows no mask: the check sees nothing";
    for (auto c : shown) EXPECT_EQ(maskPixels(c), 0) << "cell (" << c.first << "," << c.second << ") wears the mask";
}

}  // namespace
