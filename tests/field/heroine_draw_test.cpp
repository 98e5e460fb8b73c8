// Her pictures, her body and face as drawn, camera pans, the HUD face and plate, the HUD frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "field/status_hud.h"
#include "platform/headless/gfx_control.h"
#include "state/event_flags.h"
#include "support/call_record.h"
#include "support/heroine_fixture.h"

using testing_support::HeroineTest;

namespace {

// Index into the headless fan list where the latest Draw() began. The list keeps growing during a
// test, so without this mark DrawnWith would also count the pictures of earlier draws.
std::size_t g_fansBefore = 0;

// What the last Draw() drew with the texture.
std::vector<headless::FanRecord> DrawnWith(Texture texture) {
    std::vector<headless::FanRecord> out;
    const auto& fans = headless::Fans();
    for (std::size_t i = g_fansBefore; i < fans.size(); ++i)
        if (fans[i].texture == texture) out.push_back(fans[i]);
    return out;
}

// The mark has to be taken before DrawHeroine runs. Tests that call DrawnWith go through this
// helper, as a direct DrawHeroine would leave the mark at an older draw.
void Draw() {
    g_fansBefore = headless::Fans().size();
    DrawHeroine(g_Window);
}

// Turns the sprite's top left texture corner back into a cell number of an 8 by 8 sheet, row times
// 8 plus column: u 0.75 and v 0.125 give 1 * 8 + 6 = 14. Rounding takes up float error in the
// eighths.
int Cell8(const Sprite& s) {
    return static_cast<int>(std::lround(s.v[0].v * 8)) * 8 + static_cast<int>(std::lround(s.v[0].u * 8));
}

}  // namespace

TEST_F(HeroineTest, PicturesLoadOnceButThePlateReloads) {
    // Set beforehand so that the 0 checked below can only come from the load.
    g_SlashSoundLatch = 1;
    LoadHeroineTextures(g_Window);
    const Texture body = g_HeroineBodyTexture, plate = g_PlateTexture;
    ASSERT_NE(body, 0u);
    for (Texture t : {g_HeroineFaceTexture, g_SecondFormFaceTexture, g_AttackEffectTexture}) EXPECT_NE(t, 0u);
    EXPECT_EQ(g_SlashSoundLatch, 0);
    // Taken with everything loaded. If the second load made a new plate without letting the old
    // one go, the count would end one higher.
    const int live = headless::LiveTextures();
    headless::ClearCalls();
    LoadHeroineTextures(g_Window);
    EXPECT_EQ(g_HeroineBodyTexture, body);
    // The release is looked for by the old handle, which is why plate was copied before the second
    // load could replace the global.
    const int release = testing_support::FirstCallAt("GfxTextureRelease " + std::to_string(plate));
    ASSERT_GE(release, 0);
    EXPECT_GT(testing_support::LastCallStartingWithAt("GfxTextureCreate"), release)
        << "the plate is let go, then loaded again";
    EXPECT_EQ(testing_support::CallsStartingWith("GfxTextureCreate"), 1) << "and nothing else is";
    EXPECT_EQ(headless::LiveTextures(), live);
}

TEST_F(HeroineTest, CameraPanMovesHerPictureNotHerBox) {
    LoadHeroineTextures(g_Window);
    g_CameraPanX = 20;
    // Three draws with the same pan show that the shift is not added up: her picture stays at 300
    // + 20 = 340 each time, with its right edge at 332 + 20 = 372.
    for (int tick = 0; tick < 3; ++tick) {
        Draw();
        const auto body = DrawnWith(g_HeroineBodyTexture);
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0].corners[0].x, 340);
        EXPECT_EQ(body[0].corners[2].x, 372);
        EXPECT_EQ(g_HeroineSprite.v[0].x, 300) << "walls, save spots and enemies find her where she stands";
        EXPECT_EQ(g_HeroineSprite.v[1].x, 332);
        EXPECT_EQ(g_HeroineSprite.v[3].x, 300);
    }

    // In the prologue she shows once at her place and not again until she is put back.
    g_EventFlags[kFlagPrologueDone] = 0;
    g_CameraPanX = 0;
    PlaceHeroine(testing_support::kStandingTop);
    Draw();
    // The pan is set before the one draw that still shows her, and she appears at 300, not 320: in
    // the prologue her picture does not follow the pan.
    g_CameraPanX = 20;
    Draw();
    ASSERT_EQ(DrawnWith(g_HeroineBodyTexture).size(), 1u);
    EXPECT_EQ(DrawnWith(g_HeroineBodyTexture)[0].corners[0].x, 300);
    Draw();
    EXPECT_TRUE(DrawnWith(g_HeroineBodyTexture).empty());
    // Taking the pan back to 0 is not enough to bring her back, although her box still stands at
    // 300.
    g_CameraPanX = 0;
    Draw();
    EXPECT_TRUE(DrawnWith(g_HeroineBodyTexture).empty());
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300);
    g_HeroineHomeRequest = 1;
    // The home request is only a flag until UpdateHeroine carries it out, so this call has to come
    // before the draw.
    UpdateHeroine(g_Window);
    Draw();
    EXPECT_EQ(DrawnWith(g_HeroineBodyTexture).size(), 1u);
}

TEST_F(HeroineTest, AScriptedScreenXMovesHerBox) {
    LoadHeroineTextures(g_Window);
    g_HeroineScreenX = 180;
    // The scripted x stays pending while the attack runs: the first draw leaves her at 300, and
    // the next one without an attack moves the box to 180 to 212 and keeps its y.
    g_AttackKind = kAttackNormal;
    Draw();
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300) << "not while an attack runs";
    g_AttackKind = kAttackNone;
    Draw();
    EXPECT_EQ(g_HeroineSprite.v[0].x, 180);
    EXPECT_EQ(g_HeroineSprite.v[2].x, 212);
    EXPECT_EQ(g_HeroineSprite.v[0].y, testing_support::kStandingTop);
}

TEST_F(HeroineTest, FaceSheetByForm) {
    LoadHeroineTextures(g_Window);
    struct Case {
        std::int32_t mode;
        // Points at the global and not at a handle, so the comparisons below tell which sheet is
        // meant. Mode 3 has a null pointer because neither sheet is drawn then.
        Texture* sheet;
    } cases[] = {{0, &g_HeroineFaceTexture}, {1, &g_SecondFormFaceTexture}, {2, &g_HeroineFaceTexture}, {3, nullptr}};
    for (const Case& c : cases) {
        g_ControlMode = c.mode;
        Draw();
        EXPECT_EQ(DrawnWith(g_HeroineFaceTexture).size(), c.sheet == &g_HeroineFaceTexture ? 1u : 0u) << c.mode;
        EXPECT_EQ(DrawnWith(g_SecondFormFaceTexture).size(), c.sheet == &g_SecondFormFaceTexture ? 1u : 0u);
    }
}

TEST_F(HeroineTest, PortraitCellsAndPlateRows) {
    struct Case {
        // villageTalked shows its effect with weapon 1 in mode 0, where the faces go from 0 and 1
        // to 14 and 15.
        bool prologueDone, villageTalked;
        std::int32_t mode, weapon;
        int plateRow, face, faceFull;  // -1: left as it was
    } cases[] = {
        {true, false, 0, 0, 0, 0, 1},   {true, false, 0, 1, 0, 0, 1},   {true, true, 0, 1, 0, 14, 15},
        {true, false, 0, 3, 0, 11, 12}, {true, false, 0, 6, 0, 11, 13}, {true, false, 0, 8, 0, 3, 4},
        {true, false, 0, 9, 0, -1, -1}, {true, false, 1, 8, 3, 10, 13}, {false, false, 1, 0, 3, 10, 13},
        {true, false, 2, 5, 1, 3, 4},   {true, false, 2, 8, 1, 22, 21}, {false, false, 2, 8, 1, 22, 21},
        {false, false, 0, 4, 2, 2, 24}, {false, false, 3, 0, 2, 2, 24}, {true, false, 3, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "prologue done " << c.prologueDone << " village talked " << c.villageTalked << " mode "
                         << c.mode << " weapon " << c.weapon << " full " << full);
            g_EventFlags[kFlagPrologueDone] = c.prologueDone;
            g_EventFlags[kFlagVillageTalked] = c.villageTalked;
            g_ControlMode = c.mode;
            g_Weapon = c.weapon;
            // The right edge of the gauge bar decides what counts as full: 250 does, 249 does not.
            g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = full ? 250.0f : 249.0f;
            // Cell 63 and the plate's u of 0.5 are results that no row of the table expects, so a
            // sprite left alone can be told from one set to a real cell.
            SetSpriteCell8x8(g_PortraitSprite, 63);
            SetSpriteUV(g_HpPlateSprite, 0.5f, 1.0f, 15 / 16.0f, 1.0f);
            UpdatePortrait();
            const int face = full ? c.faceFull : c.face;
            EXPECT_EQ(Cell8(g_PortraitSprite), face < 0 ? 63 : face);
            if (c.plateRow < 0) {
                EXPECT_FLOAT_EQ(g_HpPlateSprite.v[0].u, 0.5f);
            } else {
                // The plate rows fill the left half of a sheet 16 rows high; row 3 runs from v
                // 3/16 to 4/16.
                EXPECT_FLOAT_EQ(g_HpPlateSprite.v[0].u, 0.0f);
                EXPECT_FLOAT_EQ(g_HpPlateSprite.v[1].u, 0.5f);
                EXPECT_FLOAT_EQ(g_HpPlateSprite.v[0].v, c.plateRow / 16.0f);
                EXPECT_FLOAT_EQ(g_HpPlateSprite.v[2].v, (c.plateRow + 1) / 16.0f);
            }
        }
    }
}

TEST_F(HeroineTest, HudFrameWithTheBossPlateDuringFights) {
    g_HudFrameTexture = 0;
    GfxBeginScene();
    headless::ClearCalls();
    const std::size_t before = headless::Fans().size();
    g_BossBattle = 0;
    DrawHudFrame(g_Window);
    ASSERT_EQ(headless::Fans().size(), before + 1);
    // Refers into the fan list itself, so its corners are read before the next DrawHudFrame can
    // make the list grow and move.
    const auto& frame = headless::Fans().back().corners;
    EXPECT_EQ(frame[0].x, 0);
    EXPECT_EQ(frame[0].y, 384);
    EXPECT_EQ(frame[2].x, 640);
    EXPECT_EQ(frame[2].y, 480);
    g_BossBattle = 1;
    DrawHudFrame(g_Window);
    // One fan from the first call and two from the second, which adds the boss plate to the frame.
    EXPECT_EQ(headless::Fans().size(), before + 3);
}
