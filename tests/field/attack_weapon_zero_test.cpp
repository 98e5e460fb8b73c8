// Weapon 0: the basic slash (its ticks, its swing sound and latch) and the spirit burst.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/attacks/attack_routines.h"
#include "platform/common/picture.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/sound_control.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "support/attack_trace.h"

using namespace attack_trace;

namespace {

class WeaponZero : public AttackTest {};

std::vector<std::string> Lines(const std::vector<Tick>& ticks) {
    std::vector<std::string> out;
    for (const Tick& t : ticks) out.push_back(FormatTick(t));
    return out;
}

int PlayingSwings() {
    int n = 0;
    for (const auto& s : headless::PlayingSounds()) n += s.file == kEffectSlash ? 1 : 0;
    return n;
}

void FillGauge() { g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = kGaugeFullX; }

}  // namespace

// The slash slides 20 pixels away, hurts from tick 4, and its caller ends it on the eleventh call;
// the heroine holds the strike pose of her form (here the prologue's) throughout.
TEST_F(WeaponZero, SlashRunsTenTicksAndStopsItsSwingAtTickNine) {
    const std::vector<std::string> right = {
        "t=0 box L..R T+5..B+5 cell 1-1 0-0 live 0 pose (5,1) [play 1 sound]",
        "t=1 box L..R T+5..B+5 cell 1-1 0-0 live 0 pose (5,1)",
        "t=2 box L+5..R+5 T+5..B+5 cell 2-2 0-0 live 0 pose (5,1)",
        "t=3 box L+10..R+10 T+5..B+5 cell 2-2 0-0 live 0 pose (5,1)",
        "t=4 box L+15..R+15 T+5..B+5 cell 3-3 0-0 live 1 pose (5,1)",
        "t=5 box L+20..R+20 T+5..B+5 cell 3-3 0-0 live 1 pose (5,1)",
        "t=6 box L+20..R+20 T+5..B+5 cell 4-4 0-0 live 1 pose (5,1)",
        "t=7 box L+20..R+20 T+5..B+5 cell 4-4 0-0 live 1 pose (5,1)",
        "t=8 box L+20..R+20 T+5..B+5 cell 4-4 0-0 live 1 pose (5,1)",
        "t=9 box L+20..R+20 T+5..B+5 cell 0-0 0-0 live 1 pose (5,1) [stop 1]",
        "t=10 box L+20..R+20 T+5..B+5 cell 0-0 0-0 live 0 pose (5,1) END",
    };
    ClearPictures();
    const std::vector<Tick> ticks = Trace(SlideBasicSlashRight, Caller::kBasicSlash);
    EXPECT_EQ(Lines(ticks), right);
    // What shows: cell 3, then 4, then 0 (the effect draws only while the box hurts).
    std::string shown;
    for (const Tick& t : ticks) shown += t.drawn ? std::to_string(t.cellFirst) : ".";
    EXPECT_EQ(shown, "....334440.");
    EXPECT_EQ(g_SlashSoundLatch, 0);

    // The left slash has cells of its own, never cell 8, and swings on the music path.
    const std::vector<std::string> left = {
        "t=0 box L..R T+5..B+5 cell 6-6 0-0 live 0 pose (7,1) [play 1 music]",
        "t=1 box L..R T+5..B+5 cell 6-6 0-0 live 0 pose (7,1)",
        "t=2 box L-5..R-5 T+5..B+5 cell 7-7 0-0 live 0 pose (7,1)",
        "t=3 box L-10..R-10 T+5..B+5 cell 7-7 0-0 live 0 pose (7,1)",
        "t=4 box L-15..R-15 T+5..B+5 cell 7-7 0-0 live 1 pose (7,1)",
        "t=5 box L-20..R-20 T+5..B+5 cell 7-7 0-0 live 1 pose (7,1)",
        "t=6 box L-20..R-20 T+5..B+5 cell 9-9 0-0 live 1 pose (7,1)",
        "t=7 box L-20..R-20 T+5..B+5 cell 9-9 0-0 live 1 pose (7,1)",
        "t=8 box L-20..R-20 T+5..B+5 cell 9-9 0-0 live 1 pose (7,1)",
        "t=9 box L-20..R-20 T+5..B+5 cell 5-5 0-0 live 1 pose (7,1) [stop 1]",
        "t=10 box L-20..R-20 T+5..B+5 cell 5-5 0-0 live 0 pose (7,1) END",
    };
    EXPECT_EQ(Lines(Trace(SlideBasicSlashLeft, Caller::kBasicSlash)), left);
}

// Tick 9 stops every running instance of the swing's sound, whoever started it.
TEST_F(WeaponZero, TickNineStopsEverySwingSound) {
    Options o;
    o.before = [](int call) {
        if (call == 3) PlayEffect(kSoundSlotSlash, g_MusicPath);  // another routine's swing
    };
    Options stopAt9 = o;
    stopAt9.before = [&](int call) {
        o.before(call);
        if (call == 9) {
            EXPECT_EQ(PlayingSwings(), 2);
        }
    };
    Trace(SlideBasicSlashRight, Caller::kBasicSlash, stopAt9);
    EXPECT_EQ(PlayingSwings(), 0);
}

// A slash cut short before tick 9 keeps the latch: the next slash is silent but still stops the
// sound and clears the latch; a map set-up clears it as well.
TEST_F(WeaponZero, ACutShortSlashLeavesTheNextOneSilent) {
    Options cut;
    cut.before = [](int call) {
        if (call == 5) g_AttackKind = g_AttackWindup = g_AttackTick = g_AttackHitActive = 0;
    };
    EXPECT_EQ(Trace(SlideBasicSlashRight, Caller::kBasicSlash, cut).front().sounds, "play 1 sound");
    EXPECT_EQ(g_SlashSoundLatch, 1);

    const std::vector<Tick> silent = Trace(SlideBasicSlashLeft, Caller::kBasicSlash);
    ASSERT_EQ(silent.size(), 11u);
    EXPECT_EQ(silent[0].sounds, "");
    EXPECT_EQ(silent[9].sounds, "stop 1");
    EXPECT_EQ(g_SlashSoundLatch, 0);
    EXPECT_EQ(Trace(SlideBasicSlashLeft, Caller::kBasicSlash).front().sounds, "play 1 music");
}

// Set from the heroine on ticks 0 and 1 only, the box stays at that height while she falls.
TEST_F(WeaponZero, SlashKeepsTheHeightOfItsStart) {
    Options falling;
    falling.before = [](int call) {
        if (call > 0) MoveSprite(g_HeroineSprite, 0, 4);
    };
    const std::vector<Tick> ticks = Trace(SlideBasicSlashRight, Caller::kBasicSlash, falling);
    EXPECT_EQ(g_AttackSprite.v[0].y, 320 + 4 + 5) << "the height of tick 1";
    EXPECT_EQ(ticks[9].top, 5 - 8 * 4);
}

// The burst strikes right on 10 ticks with a sound on each, left on 10, and ends on the 21st
// call: gauge empty, attack over, heroine set down on the tile grid. It never shows the effect.
TEST_F(WeaponZero, SpiritBurstStrikesRightThenLeftAndEndsItself) {
    struct Case {
        const char* name;
        std::int32_t prologueDone;
        std::int32_t startTick;
        int rightTicks;
        const char *rightPose, *leftPose;
    };
    const Case cases[] = {
        {"after the prologue", 1, 0, 10, "(1,1)", "(3,1)"},
        {"in the prologue", 0, 0, 10, "(5,1)", "(7,1)"},
        {"right after another special", 1, -1, 11, "(1,1)", "(3,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
        g_EventFlags[kFlagPrologueDone] = c.prologueDone;
        g_BurstTick = c.startTick;
        FillGauge();
        Options o;
        o.before = [](int) { g_EventActive = 1; };
        const std::vector<Tick> ticks = Trace(SpiritBurst, Caller::kSpiritBurst, o);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.rightTicks + 11);
        for (int i = 0; i < c.rightTicks + 10; ++i) {
            const Tick& t = ticks[i];
            SCOPED_TRACE(FormatTick(t));
            const bool right = i < c.rightTicks;
            EXPECT_EQ(t.box, right ? "R..R+32 T..B" : "L-32..L T..B");
            EXPECT_EQ(t.pose, right ? c.rightPose : c.leftPose);
            EXPECT_EQ(t.sounds, right ? "play 1 music" : "");
            EXPECT_EQ(t.live, 1);
            EXPECT_FALSE(t.drawn);
        }
        EXPECT_EQ(g_EventActive, 1) << "forced to 0 only while striking right";
        const Tick& end = ticks.back();
        EXPECT_EQ(end.result, 1);
        EXPECT_EQ(end.live, 0);
        EXPECT_EQ(end.box, "L..R T..B");
        EXPECT_EQ(g_AttackKind, kAttackNone);
        EXPECT_EQ(g_BurstTick, 0);
        for (const SpriteVertex& corner : g_GaugeBar.v) EXPECT_EQ(corner.x, kGaugeEmptyX);
    }
}

TEST_F(WeaponZero, SpiritBurstForcesTheEventFlagOffWhileStrikingRight) {
    std::vector<std::int32_t> seen;
    Options o;
    o.before = [&](int call) {
        if (call > 0) seen.push_back(g_EventActive);
        g_EventActive = 1;
    };
    Trace(SpiritBurst, Caller::kSpiritBurst, o);
    ASSERT_EQ(seen.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[i], i < 10 ? 0 : 1) << "after call " << i;
}

// At its end the burst puts the heroine back at x 300 with her top on a 32-pixel row: down to
// the row she falls from, up to the row she rises from.
TEST_F(WeaponZero, SpiritBurstSetsTheHeroineDownOnTheGrid) {
    struct Case {
        float left, top, velocity, placedTop;
    };
    const Case cases[] = {{300, 100.5f, 3, 96}, {300, 100.5f, -2, 128}, {296, 320, 0, 320}};
    for (const Case& c : cases) {
        SCOPED_TRACE("top " + std::to_string(c.top) + " speed " + std::to_string(c.velocity));
        SetSpriteRect(g_HeroineSprite, c.left, c.left + 32, c.top, c.top + 32);
        g_VelocityY = c.velocity;
        g_BurstTick = 0;
        Trace(SpiritBurst, Caller::kSpiritBurst);
        EXPECT_EQ(g_HeroineSprite.v[0].x, 300);
        EXPECT_EQ(g_HeroineSprite.v[2].x, 332);
        EXPECT_EQ(g_HeroineSprite.v[0].y, c.placedTop);
        EXPECT_EQ(g_HeroineSprite.v[2].y, c.placedTop + 32);
    }
}

// The effect draws with the effect sheet on the slash's live ticks only, and never for the
// burst, whose box is live on every tick but which leaves the attack tick at 0.
TEST_F(WeaponZero, TheEffectShowsOnlyOnLiveTicksAfterTheFirst) {
    ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
    Picture sheet;
    sheet.width = sheet.height = 16;
    sheet.argb.assign(16 * 16, 0xFF4080C0u);
    g_AttackEffectTexture = GfxTextureCreate(sheet);
    ASSERT_NE(g_AttackEffectTexture, 0u);

    auto drawsEachCall = [](void (*routine)(), Caller caller) {
        std::string draws;
        Options o;
        o.before = [&](int call) {
            if (call == 0) return;
            const std::size_t before = headless::Fans().size();
            DrawAttackEffect(nullptr);
            const bool drawn = headless::Fans().size() > before;
            if (drawn) {
                const headless::FanRecord& fan = headless::Fans().back();
                EXPECT_EQ(fan.texture, g_AttackEffectTexture);
                EXPECT_EQ(fan.corners[0].x, g_AttackSprite.v[0].x);
                EXPECT_EQ(fan.corners[2].y, g_AttackSprite.v[2].y);
            }
            draws += drawn ? "d" : ".";
        };
        Trace(routine, caller, o);
        return draws;
    };
    EXPECT_EQ(drawsEachCall(SlideBasicSlashRight, Caller::kBasicSlash), "....dddddd");
    EXPECT_EQ(drawsEachCall(SpiritBurst, Caller::kSpiritBurst), std::string(20, '.'));
    GfxTextureRelease(g_AttackEffectTexture);
    g_AttackEffectTexture = 0;
    GfxReleaseDevice();
}
