// What the honest fighter (tests/support/honest_fighter.h) reads off a frame, on small frames drawn
// by hand through the headless device, no game run: her box, a foe's body apart from what it wields
// and throws, a shot coming at her, the ground and its gaps, the pause menu's cursors, and what a
// person cannot see. The places below are where the game draws each thing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/reset.h"
#include "engine/text.h"
#include "platform/common/picture.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "support/honest_fighter.h"

namespace {

using honest::Box;
using honest::Sight;

// The screen as the game draws it: the HUD strip under the field, her figure in the middle of the
// field, the foe's portrait at the HUD's right end (the boss test), the ground's cells.
constexpr Box kHud{0, 384, 640, 480};
constexpr Box kHer{300, 320, 332, 352};
constexpr Box kFoePortrait{544, 384, 640, 480};
constexpr float kCell = 32;
constexpr int kHpX = 324, kHpY = 403;
// The pause menu: its window, the top list's caption and cursor, the item page's lines, grid and
// cursor, and the weapon page's plates, equipped mark and row marker.
constexpr Box kMenuWindow{0, 0, 640, 480};
constexpr int kCaptionX = 200, kCaptionY = 120;
constexpr float kTopCursorX = 30, kTopCursorTop = 87, kTopCursorStep = 33, kTopCursorSize = 16;
constexpr int kItemHpX = 150, kItemHpY = 48;
constexpr int kItemsPerRow = 5, kItems = 15;
constexpr float kItemLeft = 150, kItemStepX = 90, kItemStepY = 80, kItemCursorTop = 140, kItemIconTop = 180;
constexpr int kItemCountX = 180, kItemCountY = 190;
constexpr float kPlateLeft = 170, kPlateRight = 320, kPlateTop = 115, kPlateStep = 35, kPlateHeight = 30;
constexpr float kPlateBand = 0.1f;
constexpr float kMarkLeft = 330, kMarkRight = 360;
constexpr float kRowMarkerX = 145, kRowMarkerTop = 120, kRowMarkerSize = 16;
constexpr int kWeapons = 9;

// A figure to draw: its box, the sheet it comes from and its vertex alpha.
struct Drawn {
    Box box;
    int sheet = 1;  // 1: the foe's sheet, 2: a second one; 0: her own
    std::uint8_t alpha = 255;
    float u0 = 0, u1 = 0.5f;  // the sheet's left cell holds pixels, its right one none
    float v0 = 0, v1 = 1;
};

class HonestSight : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        headless::Reset();
        headless::ResetGraphics();
        ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
        ASSERT_EQ(CreateTextFont(), 0);
        // Two sheets of two cells each: the left cell drawn, the right one empty.
        for (GfxTexture& sheet : sheets_) {
            Picture p{64, 32, std::vector<std::uint32_t>(64 * 32, 0)};
            for (int y = 4; y < 28; ++y)
                for (int x = 4; x < 28; ++x) p.argb[static_cast<std::size_t>(y * 64 + x)] = 0xFF808080;
            sheet = GfxTextureCreate(p);
        }
        hers_ = GfxTextureCreate(Picture{1, 1, {0xFFFFFFFF}});
    }
    void TearDown() override {
        ReleaseTextFont();
        headless::ResetGraphics();
    }

    // A fresh frame, blended as the field is, with no text drawn yet.
    static void NewFrame() {
        headless::ClearTextLines();
        GfxClear(0xFF000000);
        GfxBeginScene();
        GfxSetBlendMode(kGfxBlendAlpha);
    }
    GfxTexture Sheet(int sheet) const { return sheet == 0 ? hers_ : sheets_[static_cast<std::size_t>(sheet - 1)]; }
    void Draw(const Drawn& d) const {
        const std::uint32_t c = (std::uint32_t{d.alpha} << 24) | 0xFFFFFF;
        const Box& b = d.box;
        const SpriteVertex corners[4] = {{b.left, b.top, 0, 1, c, d.u0, d.v0},
                                         {b.right, b.top, 0, 1, c, d.u1, d.v0},
                                         {b.right, b.bottom, 0, 1, c, d.u1, d.v1},
                                         {b.left, b.bottom, 0, 1, c, d.u0, d.v1}};
        GfxDrawFan(Sheet(d.sheet), corners);
    }
    // The field: the ground's cells, the HUD, then her and the figures after her.
    void DrawField(const std::vector<Drawn>& figures, const std::vector<Drawn>& ground = {}) const {
        for (const Drawn& cell : ground) Draw(cell);
        Draw({kHud, 2});
        Draw({kHer, 0, 255, 0, 1});
        for (const Drawn& f : figures) Draw(f);
    }
    static Sight Shown() {
        GfxEndScene();
        EXPECT_TRUE(GfxPresent());
        return honest::Look();
    }

    std::array<GfxTexture, 2> sheets_{};
    GfxTexture hers_ = 0;
};

Box At(float left, float top, float width, float height) { return {left, top, left + width, top + height}; }

// She is the figure of her size drawn first after the HUD in the middle of the field, wherever a
// step has put her by a pixel or two; a figure drawn before her elsewhere, or of another size, or
// below the field, is not she. The HUD writes her hit points.
TEST_F(HonestSight, SheIsWhereHerFigureIsDrawn) {
    struct Case {
        const char* what;
        std::vector<Drawn> figures;  // drawn after the HUD, in this order
        bool field;
        Box her;
    };
    const Box aside = At(303, 300, 32, 52);
    // clang-format off
    const Case cases[] = {
        {"her figure in the middle", {{kHer, 0}}, true, kHer},
        {"a step aside and taller", {{aside, 0}}, true, aside},
        {"a figure of her size elsewhere first", {{At(120, 320, 32, 32), 1}, {kHer, 0}}, true, kHer},
        {"none in the middle", {{At(360, 320, 32, 32), 0}}, false, {}},
        {"a wider figure in the middle", {{At(300, 320, 48, 32), 0}}, false, {}},
        {"her size in the HUD strip", {{At(300, 400, 32, 32), 0}}, false, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewFrame();
        Draw({kHud, 2});
        for (const Drawn& f : c.figures) Draw(f);
        DrawString("420 / 1000", kHpX, kHpY, 0xFFFFFFFF);
        const Sight s = Shown();
        EXPECT_EQ(s.field, c.field);
        EXPECT_FALSE(s.menu);
        EXPECT_EQ(s.hp, 420);
        EXPECT_EQ(s.maxHp, 1000);
        if (!c.field) continue;
        EXPECT_FLOAT_EQ(s.her.left, c.her.left);
        EXPECT_FLOAT_EQ(s.her.top, c.her.top);
        EXPECT_FLOAT_EQ(s.her.right, c.her.right);
        EXPECT_FLOAT_EQ(s.her.bottom, c.her.bottom);
        EXPECT_TRUE(s.foes.empty()) << "a figure drawn before her is nobody she fights";
    }
}

// After her the figures are the foe's: its body is the first of a body's width (one or two cells),
// drawn before what it wields and throws; what is narrower (a shot, a spark) or wider (a long
// blade) is no body, and what of it comes at her height and near is jumped by the tactic that
// jumps; a figure out of the view is none. What the boss test draws after the foe's portrait is
// none either; on a story map, after the HUD's portrait, the figure drawn last beside her is set
// apart (her blow's light when it lies over her).
TEST_F(HonestSight, TellsTheFoesBodyFromWhatItWieldsAndThrows) {
    struct Case {
        const char* what;
        std::vector<Drawn> figures;  // drawn after her
        std::size_t foes;
        int body;  // which of the foes is its body; -1 none
        bool comesAtHer, besideHer, blowOverHer;
    };
    const Drawn body{At(400, 304, 48, 48)};
    const Drawn blade{At(340, 330, 80, 8)};       // a long blade swung from the body at her
    const Drawn shot{At(360, 334, 12, 12)};       // a shot flying at her, 28 pixels off
    const Drawn farShot{At(420, 334, 12, 12)};    // and 88 off
    const Drawn overHead{At(360, 290, 12, 12)};   // over her head
    const Drawn thinBody{At(400, 320, 24, 32)};   // the narrowest body
    const Drawn wideBody{At(400, 288, 64, 64)};   // and the widest
    const Drawn tooWide{At(420, 288, 65, 64)};    // no body
    const Drawn tooThin{At(420, 320, 23, 32)};    // no body
    const Drawn bodyAtHer{At(336, 304, 48, 48)};  // a body right by her: the foe, nothing it throws
    const Drawn offView{At(-80, 304, 48, 48)};    // wholly left of the view
    const Drawn light{kHer, 2};                   // her blow's light over her
    const Drawn portrait{kFoePortrait, 2};        // a portrait at the HUD's right end
    // clang-format off
    const Case cases[] = {
        {"a body alone", {body}, 1, 0, false, false, false},
        {"a body and its blade at her", {body, blade}, 2, 0, true, false, false},
        {"the blade drawn first", {blade, body}, 2, 1, true, false, false},
        {"a shot at her", {body, shot}, 2, 0, true, false, false},
        {"a shot still far", {body, farShot}, 2, 0, false, false, false},
        {"a shot over her head", {body, overHead}, 2, 0, false, false, false},
        {"a shot and no body", {shot}, 1, -1, true, false, false},
        {"the narrowest body", {shot, thinBody}, 2, 1, true, false, false},
        {"the widest body", {shot, wideBody}, 2, 1, true, false, false},
        {"too wide for a body", {tooWide}, 1, -1, false, false, false},
        {"too narrow for a body", {tooThin}, 1, -1, false, false, false},
        {"the body itself by her", {bodyAtHer}, 1, 0, false, false, false},
        {"a body out of the view", {offView, body}, 1, 0, false, false, false},
        // The boss test draws the foe's portrait after the foe: what follows is no foe.
        {"her blow's light after the foe's portrait", {body, portrait, light}, 1, 0, false, false, false},
        // A story map draws the HUD's portrait first: the figure drawn last beside her is set apart.
        {"the portrait, a foe and her blow's light", {portrait, body, light}, 1, 0, false, true, true},
        {"the portrait, a foe and a foe beside her", {portrait, body, bodyAtHer}, 1, 0, false, true, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewFrame();
        DrawField(c.figures);
        const Sight s = Shown();
        ASSERT_TRUE(s.field);
        ASSERT_EQ(s.foes.size(), c.foes);
        const honest::Figure* body = honest::FoeBody(s);
        EXPECT_EQ(body ? static_cast<int>(body - s.foes.data()) : -1, c.body);
        EXPECT_EQ(honest::SomethingComesAtHer(s, body), c.comesAtHer);
        EXPECT_EQ(s.besideHer, c.besideHer);
        EXPECT_EQ(s.blowOverHer, c.blowOverHer);
    }
}

// The ground is the cells of the first cell's sheet drawn before the field's figures; where none
// reaches below her feet there is no floor (a gap, or a block above it, or another sheet's cell in
// it); beyond the screen's edges she cannot tell, and takes it for floor. The first cell's edge
// tells how far the ground has moved.
TEST_F(HonestSight, SeesTheGroundAndAGapInIt) {
    constexpr float kShift = 12;  // the ground, as she has walked, stands this far right of the grid of cells
    constexpr float kFloorTop = 352;
    std::vector<Drawn> ground;
    for (float left = kShift + kCell; left < 640; left += kCell) {
        const bool gap = left == kShift + 13 * kCell || left == kShift + 14 * kCell;  // 428 to 492
        if (!gap) ground.push_back({At(left, kFloorTop, kCell, kCell), 1});
    }
    ground.push_back({At(kShift + 13 * kCell, kFloorTop, kCell, kCell), 2});  // a prop's cell in the gap
    ground.push_back({At(kShift + 14 * kCell, 288, kCell, kCell), 1});        // a block over the gap
    NewFrame();
    DrawField({}, ground);
    const Sight s = Shown();
    ASSERT_TRUE(s.field);
    EXPECT_FLOAT_EQ(s.groundLeft, kShift);
    struct Case {
        float x;
        bool floor;
    };
    // clang-format off
    const Case cases[] = {
        {316, true}, {427, true}, {428, false}, {440, false}, {470, false}, {491, false}, {492, true}, {630, true},
        {-1, true}, {640, true},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(honest::GroundAt(s, c.x, kHer.bottom), c.floor) << "at x " << c.x;
    EXPECT_FALSE(honest::GroundAt(s, 316, kFloorTop + kCell)) << "no cell reaches below feet lower than the ground";
}

// The pause menu covers the screen without the HUD; on its top list the cursor's row is the entry,
// on the item page the cursor's cell is the item (the icons in the grid below it are not), with
// her hit points and the counts as the page writes them; on the weapon page the row marker, the
// equipped mark and the plates that show a weapon.
TEST_F(HonestSight, ReadsThePauseMenusCursors) {
    struct Case {
        const char* what;
        int page;    // 0 the top list, 1 the items, 2 the weapons
        int cursor;  // the cursor's row or cell
        int menuEntry, itemCursor, weaponCursor, weaponEquipped;
    };
    constexpr int kEquipped = 5;
    constexpr std::array<bool, kWeapons> kOwned{true, true, false, true, false, true, false, false, true};
    // clang-format off
    const Case cases[] = {
        {"the top list's first row", 0, 0, 0, -1, -1, -1}, {"its third row", 0, 2, 2, -1, -1, -1},
        {"its last row", 0, 4, 4, -1, -1, -1},
        {"the first item", 1, 0, -1, 0, -1, -1}, {"an item of the second row", 1, 7, -1, 7, -1, -1},
        {"the last item", 1, 14, -1, 14, -1, -1},
        {"the first weapon", 2, 0, -1, -1, 0, kEquipped}, {"the fourth weapon", 2, 3, -1, -1, 3, kEquipped},
        {"the last weapon", 2, 8, -1, -1, 8, kEquipped},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewFrame();
        Draw({kMenuWindow, 2});
        if (c.page == 0) {
            DrawString("道具", kCaptionX, kCaptionY, 0xFF000000);
            Draw({At(kTopCursorX, kTopCursorTop + kTopCursorStep * static_cast<float>(c.cursor), kTopCursorSize,
                     kTopCursorSize)});
        } else if (c.page == 1) {
            char line[32];
            for (int i = 0; i < kItems; ++i) {
                const float col = static_cast<float>(i % kItemsPerRow), row = static_cast<float>(i / kItemsPerRow);
                Draw({At(kItemLeft + kItemStepX * col, kItemIconTop + kItemStepY * row, kCell, kCell)});
                std::snprintf(line, sizeof line, "×%2d", i);
                DrawString(line, kItemCountX + static_cast<int>(kItemStepX * col),
                           kItemCountY + static_cast<int>(kItemStepY * row), 0xFF000000);
            }
            const int col = c.cursor % kItemsPerRow, row = c.cursor / kItemsPerRow;
            Draw({At(kItemLeft + kItemStepX * static_cast<float>(col),
                     kItemCursorTop + kItemStepY * static_cast<float>(row), kCell, kCell)});
            DrawString("ＨＰ： 420/1000", kItemHpX, kItemHpY, 0xFF000000);
        } else {
            for (int i = 0; i < kWeapons; ++i) {
                const float top = kPlateTop + kPlateStep * static_cast<float>(i);
                const float band = kOwned[static_cast<std::size_t>(i)] ? kPlateBand * static_cast<float>(i + 1) : 0;
                Draw({{kPlateLeft, top, kPlateRight, top + kPlateHeight}, 1, 255, 0, 0.5f, band, band + kPlateBand});
                const float markTop = kPlateTop + kPlateStep * static_cast<float>(kEquipped);
                Draw({{kMarkLeft, markTop, kMarkRight, markTop + kPlateHeight}});
            }
            Draw({At(kRowMarkerX, kRowMarkerTop + kPlateStep * static_cast<float>(c.cursor), kRowMarkerSize,
                     kRowMarkerSize)});
        }
        const Sight s = Shown();
        ASSERT_TRUE(s.menu);
        EXPECT_FALSE(s.field);
        EXPECT_EQ(s.menuEntry, c.menuEntry);
        EXPECT_EQ(s.itemPage, c.page == 1);
        EXPECT_EQ(s.itemCursor, c.itemCursor);
        EXPECT_EQ(s.weaponPage, c.page == 2);
        EXPECT_EQ(s.weaponCursor, c.weaponCursor);
        EXPECT_EQ(s.weaponEquipped, c.weaponEquipped);
        if (c.page == 1) {
            EXPECT_EQ(s.hp, 420);
            EXPECT_EQ(s.maxHp, 1000);
            for (int i = 0; i < kItems; ++i) EXPECT_EQ(s.itemCounts[static_cast<std::size_t>(i)], i) << "item " << i;
        }
        if (c.page == 2) {
            for (int i = 0; i < kWeapons; ++i)
                EXPECT_EQ(s.weaponOwned[static_cast<std::size_t>(i)], kOwned[static_cast<std::size_t>(i)])
                    << "weapon " << i;
        }
    }
}

// What she takes for a figure on the field is what a person would see there: a quad blended all
// but transparent, or one whose picture cell is empty, is none; vertex alpha counts only where
// the frame blends by it.
TEST_F(HonestSight, WhatAPersonCannotSeeIsNoFigure) {
    struct Case {
        const char* what;
        GfxBlendMode mode;
        Drawn figure;
        bool seen;
    };
    const Box foe = At(400, 320, 32, 32);
    // clang-format off
    const Case cases[] = {
        {"a foe drawn whole", kGfxBlendAlpha, {foe, 1, 255}, true},
        {"a foe at the faintest alpha a person sees", kGfxBlendAlpha, {foe, 1, 16}, true},
        {"a foe just fainter", kGfxBlendAlpha, {foe, 1, 15}, false},
        {"a screen-wide quad at alpha 0", kGfxBlendAlpha, {At(0, 0, 640, 480), 1, 0}, false},
        {"alpha 0 where the frame does not blend", kGfxBlendOff, {foe, 1, 0}, true},
        {"the sheet's empty cell", kGfxBlendAlpha, {foe, 1, 255, 0.5f, 1}, false},
        {"the drawn cell a repeat on", kGfxBlendAlpha, {foe, 1, 255, 1, 1.5f}, true},
        {"the empty cell a repeat on", kGfxBlendAlpha, {foe, 1, 255, 1.5f, 2}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewFrame();
        DrawField({});
        GfxSetBlendMode(c.mode);
        Draw(c.figure);
        const Sight s = Shown();
        ASSERT_TRUE(s.field);
        EXPECT_EQ(s.foes.size(), c.seen ? 1u : 0u);
    }
}

}  // namespace
