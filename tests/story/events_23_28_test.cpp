// The road to the castle town and the checkpoint: 霧降峠 (event 23), the ambush in 鶴舞 (event 24)
// and 岩屋の関 (event 25), each played from where a player comes upon it, pressing the advance key
// once a line; then the steps whose timing or movement a player sees.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/data_files.h"
#include "field/combat.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_texts.h"
#include "story/event_case.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "story/shown_text.h"
#include "support/field_scene.h"

namespace {

using testing_support::EventCase;
using testing_support::FlagsBelow;
using testing_support::Join;
using testing_support::Steps;

float Left(const Sprite& s) { return s.v[0].x; }
float Right(const Sprite& s) { return s.v[2].x; }
float Top(const Sprite& s) { return s.v[0].y; }

class CastleRoadEvents : public testing_support::FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        ResetStoryState();
        headless::ClearTextLines();
    }

    static void EnterAt(int map, const std::vector<int>& flags, float scroll) {
        Enter(testing_support::MapStartAt(map, {}, flags, scroll, 320));
    }

    // 頼綱 and 小夜 waiting on the pass as map 66's props leave them.
    static void CompanionsOnThePass() {
        g_EventActorPos[0] = {820, 320};
        g_EventActorPos[1] = {852, 320};
        for (int i = 0; i < 2; ++i)
            SetSpritePos(g_EventActorQuads[i], g_EventActorPos[i].x + g_ScrollX, g_EventActorPos[i].y);
    }

    // One tick with the advance key pressed on every other tick (each press must be let go).
    static void Press(int tick, std::initializer_list<std::uint8_t> also = {}) {
        std::vector<std::uint8_t> keys(also);
        if (tick % 2 == 0) keys.push_back(vk::kX);
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
        Frame();
    }
};

// Each from where a player comes upon it, every flag before its own set; walking away from 鯨波 she
// steps into the stairs down to the tower.
const EventCase kCases[] = {
    {"catching up on the pass", 23, 66, FlagsBelow(kFlagPassJoined), -520, Steps(1, 26), kFlagPassJoined, 67},
    {"the ambush in the house", 24, 74, FlagsBelow(kFlagAmbushFought), -5620,
     Join({Steps(0, 10), Steps(12, 18), {20, 22}}), kFlagAmbushFought, 75},
    {"the gatekeeper at the checkpoint", 25, 80, FlagsBelow(kFlagGatekeeperBeaten), -52,
     Join({Steps(1, 12), {14}, Steps(16, 22), {24, 25, 28, 29, 30}, Steps(32, 39)}), kFlagGatekeeperBeaten, 81},
    {"鯨波's fight on his ship", 26, 82, FlagsBelow(kFlagCoveFought), -308, Join({Steps(1, 18), Steps(21, 30)}),
     kFlagCoveFought, 83},
    {"rice balls at the checkpoint", 27, 80, FlagsBelow(kFlagBackFromTheCove), -52, Join({Steps(1, 17), Steps(19, 25)}),
     kFlagBackFromTheCove, 78},
    {"迅 on the road", 28, 86, FlagsBelow(kFlagRivalOnTheRoad), -52, Join({Steps(1, 17), Steps(19, 26)}),
     kFlagRivalOnTheRoad, 87},
};

TEST_F(CastleRoadEvents, EachPlaysItsLinesInOrderAndEndsWithItsFlag) {
    for (const EventCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EnterAt(c.map, c.flags, c.scroll);
        if (c.event == 23) CompanionsOnThePass();
        const std::int32_t riceBalls = g_ItemCount[1];
        std::vector<std::string> shown;
        std::map<int, float> scrollAt;
        int ticks = 0, fightTicks = 0;
        headless::ClearTextLines();
        Press(1, c.event == 23 ? std::initializer_list<std::uint8_t>{vk::kUp} : std::initializer_list<std::uint8_t>{});
        while (g_EventFlags[c.endFlag] == 0 && ticks < 20000) {
            const std::string text = ShownText();
            if (!text.empty() && (shown.empty() || shown.back() != KeyOf(c.event, text)))
                shown.push_back(KeyOf(c.event, text));
            scrollAt.emplace(g_EventStep[c.event], g_ScrollX);
            if (c.event == 25 && g_EventStep[25] == 27 && ++fightTicks == 3) g_BossRec07.stats.hp = 0;
            if (c.event == 26 && g_EventStep[26] == 20 && ++fightTicks == 3) g_BossRec04.stats.hp = 0;
            headless::ClearTextLines();
            // She presses once she has read a line, never during a walk or a fight.
            Press(text.empty() ? 1 : ++ticks);
        }
        std::vector<std::string> expected;
        for (int s : c.shown) expected.push_back(std::to_string(s));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(g_EventFlags[c.endFlag], 1);
        EXPECT_EQ(g_EventActive, 0);
        EXPECT_EQ(g_AdvanceLock, 1);
        EXPECT_EQ(g_GameFrameNo, c.nextState);
        switch (c.event) {
        case 23:
            EXPECT_TRUE(RectsTouch(g_HeroineSprite, g_EventActorQuads[0]));
            EXPECT_TRUE(RectsTouch(g_HeroineSprite, g_EventActorQuads[1]));
            break;
        case 24:
            EXPECT_EQ(scrollAt.at(1), -5652.0f) << "stopped 32 px further on";
            EXPECT_LE(g_EventActorPos[1].x, 5888.0f) << "頼綱 ran off";
            break;
        case 25:
            EXPECT_EQ(scrollAt.at(1), -440.0f) << "she walked up to the gate";
            EXPECT_GE(g_BossRec04.worldX, 1376.0f) << "鯨波 strolled away";
            EXPECT_EQ(g_BossBattle, 0);
            break;
        case 26:
            EXPECT_EQ(g_BgmId, 130) << "the fight's tune plays on";
            EXPECT_EQ(PrimaryTune(), kMusicFightGeiha);
            EXPECT_EQ(g_BossBattle, 0);
            break;
        case 27:
            EXPECT_EQ(g_ItemCount[1], riceBalls + 20);
            EXPECT_EQ(scrollAt.at(27), -20.0f) << "she walked back to the left";
            break;
        case 28:
            EXPECT_LE(Right(g_BossRec02.body), 0.0f) << "迅 walked out of view";
            EXPECT_EQ(scrollAt.at(1), -520.0f);
            break;
        }
    }
}

// She asks them with Up while touching one of them; once begun the talk needs no Up.
TEST_F(CastleRoadEvents, ThePassTalkStartsOnlyWithUpBesideThem) {
    struct Case {
        float scroll;  // -520 puts 頼綱 on her; -400 leaves both 88 px off
        bool up;
        bool starts;
    };
    for (const Case& c :
         {Case{-520, true, true}, Case{-520, false, false}, Case{-400, true, false}, Case{-552, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.scroll << (c.up ? " up" : ""));
        SetUp();
        EnterAt(66, FlagsBelow(kFlagPassJoined), c.scroll);
        CompanionsOnThePass();
        if (c.up)
            Tick({vk::kUp});
        else
            Tick();
        EXPECT_EQ(g_EventStep[23], c.starts ? 1 : 0);
        EXPECT_EQ(g_EventActive, c.starts ? 1 : 0);
        if (!c.starts) continue;
        Tick();
        Tick({vk::kX});
        EXPECT_EQ(g_EventStep[23], 2) << "the key moves it on without Up";
    }
}

// At the end they walk into her 2 px a tick from either side; one already on her stands.
TEST_F(CastleRoadEvents, TheCompanionsWalkIntoHerFromEitherSide) {
    EnterAt(66, FlagsBelow(kFlagPassJoined), -520);
    CompanionsOnThePass();
    g_EventActorPos[0].x = 760;  // 60 px to her left
    g_EventActorPos[1].x = 900;  // 80 px to her right edge's right
    g_EventStep[23] = 27;
    g_EventActive = 1;
    std::vector<float> lefts, rights;
    int ticks = 0;
    while (g_EventStep[23] == 27 && ticks < 200) {
        Tick();
        ++ticks;
        lefts.push_back(g_EventActorPos[0].x);
        rights.push_back(g_EventActorPos[1].x);
    }
    // Her box is 300 to 332 on screen: world 820 to 852. 頼綱 walks from 760 until he overlaps her
    // (790), 小夜 from 900 until her edge meets her (852) and one stride more as the step ends.
    EXPECT_EQ(lefts.back(), 790.0f);
    EXPECT_EQ(rights.back(), 850.0f);
    EXPECT_EQ(ticks, 25);
    for (int t = 15; t < ticks; ++t) EXPECT_EQ(lefts[t], 790.0f) << "once on her he stands, tick " << t;
    Tick();
    EXPECT_EQ(g_EventFlags[kFlagPassJoined], 1);
}

// The ambush stops her 32 px on with 迅's line on that first tick, and the key works at once.
TEST_F(CastleRoadEvents, TheAmbushStopsHerAndTakesTheKeyFromTheFirstTick) {
    EnterAt(74, FlagsBelow(kFlagAmbushFought), -5700);
    EXPECT_EQ(g_ScrollX, -5732.0f);
    EXPECT_EQ(KeyOf(24, ShownText()), "0");
    EXPECT_EQ(g_EventActorPos[0].x, 268.0f + 5732.0f);
    EXPECT_EQ(g_EventActorPos[1].x, 332.0f + 5732.0f);
    EXPECT_EQ(Right(g_EventActorQuads[0]), Left(g_HeroineSprite));
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[24], 1);
    EXPECT_EQ(g_ScrollX, -5732.0f) << "the step-in happens once";
}

// Walking in from the right she is stopped at the window's edge and the step-in carries the view
// past it; the ambush goes on all the same.
TEST_F(CastleRoadEvents, TheAmbushGoesOnWhenItsStepInLeavesTheWindow) {
    EnterAt(74, FlagsBelow(kFlagAmbushFought), -6088);
    EXPECT_EQ(g_ScrollX, -6120.0f);
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(KeyOf(24, ShownText()), "0");
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[24], 1);
}

// 蛇骨's strike shows 小夜's cry one tick, then everything stops two seconds on that picture.
TEST_F(CastleRoadEvents, TheStrikeShowsHerCryOneTickThenHoldsTwoSeconds) {
    EnterAt(74, FlagsBelow(kFlagAmbushFought), -5620);
    g_EventStep[24] = 10;
    headless::ClearCalls();
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(KeyOf(24, ShownText()), "10");
    EXPECT_EQ(g_EventStep[24], 11);
    EXPECT_EQ(CallsStartingWith("Sleep"), 0);
    EXPECT_EQ(Left(g_BossRec08.attackBox), Left(g_BossRec08.body) + 32);
    headless::ClearCalls();
    headless::ClearTextLines();
    Tick({vk::kX});
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    EXPECT_EQ(ShownText(), "");
    EXPECT_EQ(g_EventStep[24], 12) << "the pause is not the key's";
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(KeyOf(24, ShownText()), "12");
}

// 迅 flickers through three pictures for 62 ticks; then 頼綱 runs, his picture changing from the second tick.
TEST_F(CastleRoadEvents, TheRivalFlickersSixtyTwoTicksAndTheLordRunsOff) {
    EnterAt(74, FlagsBelow(kFlagAmbushFought), -5620);
    g_EventStep[24] = 19;
    g_EventScratch[kScratchCastleRoadAmbush] = 0;
    std::vector<float> flicker;
    while (g_EventStep[24] == 19 && flicker.size() < 200) {
        Tick({vk::kX});
        flicker.push_back(g_BossRec02.body.v[0].u);
    }
    ASSERT_EQ(flicker.size(), 62u) << "the key does nothing while he flickers";
    for (std::size_t t = 0; t < flicker.size(); ++t) EXPECT_EQ(flicker[t], 0.625f + 0.125f * static_cast<float>(t % 3));
    EXPECT_EQ(g_BossRec02.body.v[2].v, 0.875f);
    Tick();
    Tick({vk::kX});
    ASSERT_EQ(g_EventStep[24], 21);
    const float startU = g_EventActorQuads[1].v[0].u;
    g_EventActorPos[1].x = 5900;
    Tick();
    EXPECT_EQ(g_EventActorQuads[1].v[0].u, startU) << "his first stride keeps his picture";
    EXPECT_EQ(g_EventScratch[kScratchCastleRoadAmbush], 0);
    EXPECT_EQ(g_EventStep[24], 21);
    Tick();
    EXPECT_EQ(g_EventActorQuads[1].v[0].u, 0.25f);
    Tick();
    EXPECT_EQ(g_EventActorPos[1].x, 5888.0f);
    EXPECT_EQ(g_EventStep[24], 22);
}

// The gatekeeper's silence stops the program two seconds and then his next line shows at once.
TEST_F(CastleRoadEvents, TheGatekeepersSilenceIsTwoSecondsTheKeyCannotShorten) {
    EnterAt(80, FlagsBelow(kFlagGatekeeperBeaten), -440);
    g_EventStep[25] = 13;
    g_EventActive = 1;
    headless::ClearCalls();
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    EXPECT_EQ(KeyOf(25, ShownText()), "14");
    EXPECT_EQ(g_EventStep[25], 14);
}

// The fight with 岩鉄 ends once he has no hit points left and she stands on the floor.
TEST_F(CastleRoadEvents, TheGateFightWaitsForHerToLand) {
    EnterAt(80, FlagsBelow(kFlagGatekeeperBeaten), -700);  // clear of the ledges above the floor
    g_EventStep[25] = 26;
    Tick();
    ASSERT_EQ(g_EventStep[25], 27);
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(PrimaryTune(), kMusicFightGantetsu);
    EXPECT_EQ(g_BossMaxHp, g_BossRec07.stats.hp);
    g_BossRec07.stats.hp = 0;
    SetSpritePos(g_HeroineSprite, 300, 200);
    g_VelocityY = 0;
    Tick();
    EXPECT_EQ(g_EventStep[25], 27) << "she is still in the air";
    int ticks = 0;
    while (g_EventStep[25] == 27 && ticks++ < 200) Tick();
    EXPECT_EQ(Top(g_HeroineSprite), 320.0f);
    EXPECT_EQ(g_EventStep[25], 28);
    EXPECT_EQ(g_EventActive, 1);
}

// 鯨波 strolls in with her line already up; the key does nothing until he stands, then two seconds pass.
TEST_F(CastleRoadEvents, ThePirateStrollsInBeforeTheKeyWorks) {
    EnterAt(80, FlagsBelow(kFlagGatekeeperBeaten), -440);
    g_EventStep[25] = 31;
    g_EventActive = 1;
    int ticks = 0;
    while (g_EventStep[25] == 31 && ticks < 200) {
        headless::ClearCalls();
        headless::ClearTextLines();
        Press(++ticks);
        EXPECT_EQ(KeyOf(25, ShownText()), "32") << "tick " << ticks;
    }
    // From screen x 320 - 440 = -120 to 64 at 4 px a tick: 46 strides, then the tick he stands.
    EXPECT_EQ(ticks, 47);
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    EXPECT_EQ(g_EventStep[25], 32);
    EXPECT_EQ(Left(g_BossRec04.body), 64.0f);
}

// Walking off he shows three pictures five ticks each, holding the last a tick as his count turns over.
TEST_F(CastleRoadEvents, ThePirateWalksOffInThreePictures) {
    EnterAt(80, FlagsBelow(kFlagGatekeeperBeaten), -440);
    g_EventStep[25] = 40;
    g_EventScratch[kScratchCastleRoadPirateWalk] = 0;
    g_BossRec04.worldX = 1300;
    std::vector<float> frames;
    while (g_EventStep[25] == 40 && frames.size() < 100) {
        Tick();
        frames.push_back(g_BossRec04.body.v[0].u);
    }
    const std::vector<float> expected = {0,     0,     0,     0,     0,     0.125f, 0.125f, 0.125f, 0.125f, 0.125f,
                                         0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f,  0,      0,      0};
    frames.pop_back();  // the tick that finds him at 1376
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(g_BossRec04.worldX, 1376.0f) << "19 strides from 1300";
}

// On the ship the fight ends only with her on the deck (top 288) or above it, not down in its hole.
TEST_F(CastleRoadEvents, TheShipFightEndsOnlyWithHerOnTheDeck) {
    EnterAt(82, FlagsBelow(kFlagCoveFought), -1080);
    g_EventStep[26] = 19;
    g_EventActive = 1;
    Tick();
    ASSERT_EQ(g_EventStep[26], 20);
    EXPECT_EQ(g_BgmId, 130);
    EXPECT_EQ(PrimaryTune(), kMusicFightGeiha);
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
    g_BossRec04.stats.hp = 0;
    // The deck has a one-tile hole at world x 576 to 640; standing in it her top is 320.
    g_ScrollX = -276;
    SetSpritePos(g_HeroineSprite, 300, 320);
    for (int t = 0; t < 5; ++t) Tick();
    EXPECT_EQ(Top(g_HeroineSprite), 320.0f);
    EXPECT_EQ(g_EventStep[26], 20) << "she is below the deck";
    g_ScrollX = -1080;
    SetSpritePos(g_HeroineSprite, 300, 160);
    g_VelocityY = 0;
    Tick();
    EXPECT_EQ(g_EventStep[26], 21) << "above the deck, in a jump, counts";
}

// Back at the checkpoint only after the ship: the talk waits for F33, and takes its own sheet.
TEST_F(CastleRoadEvents, TheRiceBallsComeOnlyAfterTheShipAndTheWalksTakeTheirTime) {
    EnterAt(80, FlagsBelow(kFlagCoveFought), -52);
    Tick();
    EXPECT_EQ(g_EventStep[27], 0) << "between the gate and the ship the talk does not start";
    SetUp();
    EnterAt(80, FlagsBelow(kFlagBackFromTheCove), -52);
    EXPECT_EQ(g_EventStep[27], 1);
    EXPECT_EQ(g_ScrollX, -584.0f);
    g_EventStep[27] = 18;
    int pirate = 0;
    while (g_EventStep[27] == 18 && pirate < 200) {
        Tick({vk::kX});
        ++pirate;
    }
    EXPECT_EQ(pirate, 82) << "81 strides from screen 640 to below 320, then the tick that finds him there";
    g_EventStep[27] = 26;
    int walk = 0;
    while (g_EventStep[27] == 26 && walk < 400) {
        Tick();
        ++walk;
    }
    EXPECT_EQ(walk, 283) << "282 strides of 2 px from -584 to -20";
    EXPECT_EQ(g_Facing, 1);
}

// 迅 walks past her without a change of picture, then on until his edge, as last placed, is off the view.
TEST_F(CastleRoadEvents, TheRivalPassesHerAndWalksOutOfView) {
    EnterAt(86, FlagsBelow(kFlagRivalOnTheRoad), -520);
    g_EventStep[28] = 18;
    g_EventActive = 1;
    const float u = g_BossRec02.body.v[0].u;
    int ticks = 0;
    while (g_EventStep[28] == 18 && ticks < 400) {
        Tick({vk::kX});
        ++ticks;
    }
    EXPECT_EQ(g_BossRec02.worldX, 518.0f);
    EXPECT_EQ(g_BossRec02.body.v[0].u, u);
    g_EventStep[28] = 27;
    while (g_EventStep[28] == 27 && ticks++ < 800) {
        const float placed = Right(g_BossRec02.body);
        Tick();
        if (g_EventStep[28] == 27)
            EXPECT_GT(placed, 0.0f) << "the step ran on past his edge leaving the view";
        else
            EXPECT_EQ(placed, 0.0f) << "the walk ends on the first tick his edge was placed at 0";
    }
}

}  // namespace
