// The menus' pictures: the pause menu's window with its five entries, its cursors and marks, the
// item icons, the save and load screen with its two slot lists, and the signboard. Each screen
// leaves light, quiet ground wherever the game writes its black texts, and dark ground under the
// headings and notices it writes in white, green or red.
#include "menu_screens.h"

#include <cmath>
#include <string>

#include "figures.h"
#include "manifest.h"
#include "sheet_kit.h"

namespace datagen {

namespace {

using namespace pal;

void Rimmed(Canvas& c, float x, float y, const std::string& s, int px, Color fill, Color rim) {
    for (int k = 0; k < 9; ++k)
        if (k != 4) c.Text(x + (k % 3) - 1, y + (k / 3) - 1, s, px, rim);
    c.Text(x, y, s, px, fill);
}

// A sheet of paper set in a lacquered frame: the ground of the texts.
void Page(Canvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0 - 6, y0 - 6, x1 + 6, y1 + 6, Bark);
    c.Frame(x0 - 6, y0 - 6, x1 + 6, y1 + 6, 2, Ink);
    c.Rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, Gold);
    // One even tone: a gradient would show in bands at the game's five bits a colour.
    c.Rect(x0, y0, x1, y1, Mix(White, Paper, 0.5f));
    // A faint grain of fibres, too light to fight the letters.
    Rng rng(static_cast<std::uint32_t>(x0 * 7 + y0));
    for (int k = 0; k < static_cast<int>((x1 - x0) * (y1 - y0) / 900); ++k) {
        float x = x0 + rng.Unit() * (x1 - x0 - 12), y = y0 + rng.Unit() * (y1 - y0);
        c.Rect(x, y, x + 4 + rng.Unit() * 8, y + 1, Mix(White, Paper, 0.9f));
    }
}

// A night sky over hills with a sprinkle of stars, the backdrop of the screens outside play.
void NightBackdrop(Canvas& c, int w, int h, std::uint32_t seed) {
    c.VGradient(0, 0, static_cast<float>(w), static_cast<float>(h), Ink, Deep);
    Rng rng(seed);
    for (int k = 0; k < 90; ++k) {
        float x = rng.Unit() * w, y = rng.Unit() * h * 0.6f;
        c.Rect(x, y, x + 1 + (k % 7 == 0), y + 1 + (k % 7 == 0), Mix(Mist, White, rng.Unit()));
    }
    for (int x = 0; x < w; ++x) {
        float y = h * 0.78f + std::sin(x * 0.013f) * 18 + std::sin(x * 0.041f + 1) * 7;
        c.Rect(static_cast<float>(x), y, static_cast<float>(x + 1), static_cast<float>(h), Shade(Pine, 0.55f));
    }
}

// ---- The pause menu ---------------------------------------------------------------------------

// The five entries stand in the left column on the rows the cursor steps over (y 87 + 33k), just
// right of the cursor's 16 pixels at x 30.
const char* kEntries[5] = {"道具", "ステータス", "武器", "妖玉", "操作"};

void MenuWindow(Canvas& c) {
    NightBackdrop(c, 640, 480, 7);
    // The left column: a dark scroll with the entries in light letters.
    c.Rect(6, 30, 134, 470, Shade(Night, 0.9f));
    c.Frame(6, 30, 134, 470, 2, Gold);
    Rimmed(c, 22, 40, "― 休息 ―", 16, Gold, Ink);
    c.Rect(18, 66, 122, 67, Ochre);
    for (int k = 0; k < 5; ++k) {
        float y = 87.0f + 33 * k;
        c.Rect(26, y - 3, 128, y + 19, Shade(Deep, 0.8f));
        c.Rect(26, y + 19, 128, y + 20, Shade(Gold, 0.6f));
        Rimmed(c, 50, y, kEntries[k], 16, White, Ink);
    }
    // The heroine resting by the column's foot.
    Look rest{Skin, Hair, Red, Gold, Iron, White, HairStyle::Ponytail};
    Pose calm;
    calm.sword = 999;
    calm.closedEyes = true;
    calm.armFront = 95;
    calm.armBack = 85;
    DrawFigure(c, 14, 300, 112, calm, rest, false);
    // The right page: every page's texts are written on it in black.
    Page(c, 146, 42, 628, 468);
}

// The top list's cursor: a small blade pointing at the entry.
void MenuCursor(Canvas& c) {
    c.Poly({{1, 5}, {11, 5}, {15, 8}, {11, 11}, {1, 11}}, Ice);
    c.Rect(1, 5, 11, 6, White);
    c.Rect(0, 3, 3, 13, Gold);
    c.Outline(0, 0, 16, 16, Ink);
}

// The cursor of the slot lists and the shop: the same blade at twice the size.
void SlotCursor(Canvas& c) {
    c.Poly({{2, 10}, {21, 10}, {30, 16}, {21, 22}, {2, 22}}, Ice);
    c.Rect(2, 10, 21, 12, White);
    c.Rect(0, 6, 5, 26, Gold);
    c.Outline(0, 0, 32, 32, Ink);
}

// The row marker of the weapon and spirit-orb pages: a red lozenge pointing right.
void RowMarker(Canvas& c) {
    c.Poly({{2, 2}, {14, 8}, {2, 14}, {6, 8}}, Red);
    c.Poly({{3, 4}, {11, 8}, {6, 8}}, Blush);
    c.Outline(0, 0, 16, 16, Ink);
}

// The mark beside the weapon in hand: a round red seal with the sign for "worn".
void EquippedMark(Canvas& c) {
    c.Circle(15, 15, 13.5f, Blood);
    c.Circle(15, 15, 12, Red);
    c.Ring(15, 15, 11, 1.2f, Blush);
    int w = Canvas::TextWidth("装", 16);
    c.Text(15 - w / 2.0f, 5, "装", 16, White);
    c.Outline(0, 0, 30, 30, Ink);
}

// The item cursor stands 40 pixels above the item: an arrow pointing down at it.
void ItemCursor(Canvas& c) {
    c.Poly({{10, 2}, {22, 2}, {22, 14}, {29, 14}, {16, 29}, {3, 14}, {10, 14}}, Gold);
    c.Poly({{12, 4}, {16, 4}, {16, 16}, {12, 16}}, Shade(Gold, 1.4f));
    c.Outline(0, 0, 32, 32, Ink);
}

// ---- Item icons -------------------------------------------------------------------------------

void DrawLeaf(Canvas& c, float x, float y, float ang, float len, Color col) {
    float dx = std::cos(ang) * len, dy = std::sin(ang) * len;
    float nx = -dy * 0.3f, ny = dx * 0.3f;
    c.Poly(
        {{x, y}, {x + dx * 0.5f + nx, y + dy * 0.5f + ny}, {x + dx, y + dy}, {x + dx * 0.5f - nx, y + dy * 0.5f - ny}},
        col);
    c.Line({x, y}, {x + dx * 0.9f, y + dy * 0.9f}, 1, Shade(col, 0.7f));
}

void Herb(Canvas& c, float x, float y, Color col) {
    c.Line({x + 16, y + 29}, {x + 16, y + 12}, 2, Moss);
    DrawLeaf(c, x + 16, y + 22, -2.4f, 12, col);
    DrawLeaf(c, x + 16, y + 18, -0.7f, 12, col);
    DrawLeaf(c, x + 16, y + 13, -1.57f, 11, Shade(col, 1.15f));
}

void Chili(Canvas& c, float x, float y, Color col) {
    c.Poly({{x + 8, y + 8}, {x + 14, y + 6}, {x + 24, y + 20}, {x + 27, y + 29}, {x + 19, y + 24}}, col);
    c.Line({x + 10, y + 9}, {x + 20, y + 20}, 1.5f, Shade(col, 1.35f));
    c.Line({x + 9, y + 8}, {x + 5, y + 3}, 2.5f, Moss);
}

void Snake(Canvas& c, float x, float y, Color col) {
    Pt last{x + 4, y + 24};
    for (int k = 1; k <= 12; ++k) {
        float t = k / 12.0f;
        Pt p{x + 4 + t * 22, y + 22 - std::sin(t * 6.3f) * 7 - t * 6};
        c.Line(last, p, 4.5f - t * 1.2f, col);
        last = p;
    }
    c.Circle(last.x + 1, last.y - 1, 3.5f, Shade(col, 1.15f));
    c.Rect(last.x + 1, last.y - 2, last.x + 2, last.y - 1, Ink);
    c.Line({last.x + 4, last.y}, {last.x + 6, last.y + 1}, 1, Red);
}

void ItemIcon(Canvas& c, int item, float x, float y) {
    switch (item) {
    case 0: Herb(c, x, y, Leaf); break;
    case 1:  // a rice ball with its strip of seaweed
        c.Poly({{x + 16, y + 4}, {x + 29, y + 27}, {x + 3, y + 27}}, White);
        c.Rect(x + 10, y + 19, x + 22, y + 28, Shade(Pine, 0.6f));
        break;
    case 2:  // a folded paper of medicine, tied
        c.Poly({{x + 4, y + 10}, {x + 16, y + 4}, {x + 28, y + 10}, {x + 28, y + 26}, {x + 4, y + 26}}, Paper);
        c.Line({x + 4, y + 15}, {x + 28, y + 15}, 2, Red);
        c.Text(x + 10, y + 16, "薬", 11, Blood);
        break;
    case 3:  // a red turnip
        c.Circle(x + 16, y + 20, 9, Red);
        c.Poly({{x + 13, y + 27}, {x + 19, y + 27}, {x + 16, y + 31}}, Blush);
        DrawLeaf(c, x + 16, y + 12, -1.9f, 10, Leaf);
        DrawLeaf(c, x + 16, y + 12, -1.2f, 10, Moss);
        break;
    case 4:  // a blue fish
        c.Ellipse(x + 14, y + 17, 11, 6, Sky);
        c.Poly({{x + 24, y + 17}, {x + 30, y + 10}, {x + 30, y + 24}}, Shade(Sky, 0.8f));
        c.Rect(x + 7, y + 15, x + 9, y + 17, Ink);
        c.Line({x + 6, y + 20}, {x + 22, y + 20}, 1, White);
        break;
    case 5:  // three dumplings on a skewer
        c.Line({x + 4, y + 28}, {x + 28, y + 4}, 1.5f, Wood);
        c.Circle(x + 10, y + 22, 5, Blush);
        c.Circle(x + 16, y + 16, 5, White);
        c.Circle(x + 22, y + 10, 5, Leaf);
        break;
    case 6:  // sugar candy stars in three colours
        for (int k = 0; k < 3; ++k) {
            float cx = x + 10 + (k % 2) * 11, cy = y + 11 + k * 6;
            Color col = k == 0 ? Rose : k == 1 ? Gold : Ice;
            for (int a = 0; a < 6; ++a) c.Circle(cx + std::cos(a * 1.047f) * 4, cy + std::sin(a * 1.047f) * 4, 2, col);
            c.Circle(cx, cy, 3.5f, col);
        }
        break;
    case 7: Herb(c, x, y, Teal); break;
    case 8: Chili(c, x, y, Red); break;
    case 9: Chili(c, x, y, Moss); break;
    case 10:  // a fish hook on its line
        c.Line({x + 18, y + 2}, {x + 18, y + 8}, 1, Mist);
        c.Line({x + 18, y + 8}, {x + 18, y + 22}, 2.5f, Stone);
        c.Ring(x + 13, y + 21, 6, 2.5f, Stone);
        c.Rect(x + 18, y + 18, x + 21, y + 21, kClear);
        c.Poly({{x + 6, y + 18}, {x + 10, y + 14}, {x + 9, y + 20}}, Stone);
        break;
    case 11: Snake(c, x, y, Leaf); break;
    case 12: Snake(c, x, y, Ash); break;
    case 13:  // a sprig of red berries
        c.Line({x + 8, y + 4}, {x + 20, y + 14}, 1.5f, Bark);
        for (Pt p : {Pt{12, 18}, Pt{20, 22}, Pt{24, 14}, Pt{15, 26}}) {
            c.Circle(x + p.x, y + p.y, 4.5f, Red);
            c.Rect(x + p.x - 2, y + p.y - 2, x + p.x, y + p.y, Blush);
        }
        DrawLeaf(c, x + 9, y + 5, -0.3f, 9, Moss);
        break;
    case 14:  // a small bottle of the wonder drug
        c.Rect(x + 13, y + 3, x + 19, y + 8, Wood);
        c.Poly({{x + 12, y + 8}, {x + 20, y + 8}, {x + 26, y + 17}, {x + 26, y + 29}, {x + 6, y + 29}, {x + 6, y + 17}},
               Violet);
        c.Rect(x + 9, y + 18, x + 23, y + 26, Paper);
        c.Text(x + 10, y + 17, "特", 10, Blood);
        break;
    default: break;
    }
}

// Column 0 is what the item page draws; the shop reads the same rows, so column 1 repeats them.
void ItemIcons(Canvas& c) {
    for (int col = 0; col < 2; ++col)
        for (int band = 0; band < 16; ++band) {
            int x = col * 32, y = band * 32;
            if (band == 0) {
                // None left: an empty dish.
                c.Ellipse(x + 16, y + 22, 12, 5, Slate);
                c.Ellipse(x + 16, y + 21, 9, 3, Shade(Slate, 0.7f));
            } else {
                ItemIcon(c, band - 1, static_cast<float>(x), static_cast<float>(y));
            }
            c.Outline(x, y, x + 32, y + 32, Ink);
            c.ClearMargin(x, y, x + 32, y + 32);
        }
}

// ---- Save and load ----------------------------------------------------------------------------

// Each list: a dark heading strip under "セーブ" or "ロード" (written in red, grey or white at x 470,
// y 58 or 258), then four light rows for the slot names at y 90 + 32k or 290 + 32k, the cursor
// beside them at x 430, each row's number at its right end.
void SlotPanel(Canvas& c, float top) {
    const float x0 = 424, x1 = 630;
    c.Rect(x0 - 4, top - 4, x1 + 4, top + 166, Bark);
    c.Frame(x0 - 4, top - 4, x1 + 4, top + 166, 2, Ink);
    c.Rect(x0, top, x1, top + 24, Shade(Night, 0.9f));
    c.Rect(x0, top + 24, x1, top + 26, Gold);
    c.Poly({{x0 + 20, top + 6}, {x0 + 28, top + 12}, {x0 + 20, top + 18}, {x0 + 12, top + 12}}, Gold);
    for (int k = 0; k < 4; ++k) {
        float y = top + 28 + 32.0f * k;
        c.VGradient(x0, y, x1, y + 30, White, Paper);
        c.Rect(x0 + 44, y + 27, x1 - 26, y + 28, Sand);
        c.Text(x1 - 16, y + 8, std::to_string(k + 1), 13, Ochre);
    }
}

// The save spot's crystal on its stone with the heroine kneeling before it.
void SaveScene(Canvas& c) {
    NightBackdrop(c, 640, 480, 11);
    c.Rect(0, 410, 640, 480, Shade(Earth, 0.6f));
    c.Rect(0, 410, 640, 412, Shade(Moss, 0.7f));
    const float cx = 96;
    // The crystal's light on the ground.
    for (int r = 100; r > 0; r -= 10)
        c.Ellipse(cx + 50, 410, r * 1.6f, r * 0.3f, Mix(Shade(Earth, 0.6f), Ice, 0.5f * (1 - r / 100.0f)));
    c.Rect(cx - 38, 360, cx + 38, 410, Stone);
    c.Frame(cx - 38, 360, cx + 38, 410, 2, Slate);
    c.Poly({{cx, 250}, {cx + 30, 310}, {cx, 362}, {cx - 30, 310}}, Ice);
    c.Poly({{cx, 250}, {cx + 30, 310}, {cx, 318}}, Shade(Ice, 1.3f));
    c.Poly({{cx - 30, 310}, {cx, 362}, {cx, 318}}, Shade(Ice, 0.75f));
    c.Outline(static_cast<int>(cx) - 40, 240, static_cast<int>(cx) + 40, 370, Deep);
    Look her{Skin, Hair, Red, Gold, Iron, White, HairStyle::Ponytail};
    Pose kneel;
    kneel.crouch = 4;
    kneel.knee = 50;
    kneel.sword = 999;
    kneel.closedEyes = true;
    kneel.armFront = 40;
    kneel.armBack = 60;
    DrawFigure(c, 150, 302, 108, kneel, her, true);
    Rimmed(c, 24, 24, "記録の石", 28, Paper, Ink);
    c.Text(26, 62, "旅の記録を残し、また呼び起こす。", 14, Mist);
}

void SaveScreen(Canvas& c) {
    SaveScene(c);
    SlotPanel(c, 54);
    SlotPanel(c, 254);
    // Under the notices (green, or red for a failure, from x 200, y 200 down to y 290).
    c.Rect(186, 188, 420, 296, Shade(Night, 0.8f));
    c.Frame(186, 188, 420, 296, 2, Shade(Gold, 0.7f));
}

// ---- The signboard ----------------------------------------------------------------------------

// A board of planks on two posts; its face is light from (6, 9) on, where the place text begins.
void Signboard(Canvas& c) {
    c.Rect(0, 0, 512, 128, Wood);
    for (int k = 1; k < 4; ++k) c.Rect(0, k * 32.0f, 512, k * 32.0f + 1, Shade(Wood, 0.75f));
    c.Frame(0, 0, 512, 128, 4, Bark);
    c.VGradient(5, 6, 507, 122, Mix(Paper, Sand, 0.2f), Mix(Paper, Sand, 0.5f));
    for (int k = 1; k < 4; ++k) c.Rect(5, k * 32.0f, 507, k * 32.0f + 1, Mix(Paper, Sand, 0.7f));
    // Nails on the bottom corners, clear of the first line of text.
    for (Pt p : {Pt{14, 116}, Pt{498, 116}}) c.Circle(p.x, p.y, 3, Iron);
}

const PicturePainter kMenuPictures[] = {
    {kPicturePauseMenu, MenuWindow},      {kPictureMenuCursor, MenuCursor}, {kPictureMenuRowMarker, RowMarker},
    {kPictureEquippedMark, EquippedMark}, {kPictureItemCursor, ItemCursor}, {kPictureItemIcons, ItemIcons},
    {kPictureSaveLoadScreen, SaveScreen}, {kPictureShopCursor, SlotCursor}, {kPictureSignboard, Signboard},
};

}  // namespace

bool PaintMenuPicture(Canvas& c, std::string_view name) { return PaintPictureFrom(kMenuPictures, c, name); }

}  // namespace datagen
