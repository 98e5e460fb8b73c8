// The villages' pictures: the shop's window with its ten rows, the innkeeper behind his counter,
// and the villagers and the orb statue of the prop sheet (K11).
#include <string>
#include <string_view>

#include "cast.h"
#include "town_screens.h"

namespace datagen {

namespace {

using namespace pal;

constexpr float kRow = 32;

// The shop's window: a paper ledger in a wooden frame. The goods' name sits on the green-lettered
// top band, each row is a ruled line with the icon's box on its left, the shopkeeper's word on the
// bottom band.
void ShopWindow(Canvas& c) {
    c.Rect(0, 0, 640, 384, Bark);
    c.Frame(0, 0, 640, 384, 3, Ink);
    c.Rect(6, 4, 634, 380, Mix(White, Paper, 0.5f));
    c.Rect(6, 4, 634, kRow - 2, Mix(Paper, Leaf, 0.15f));
    c.Rect(6, kRow - 2, 634, kRow, Wood);
    for (int r = 0; r < 10; ++r) {
        const float y = kRow * (r + 1);
        c.Rect(28, y + 1, 66, y + kRow - 1, Mix(Paper, Sand, 0.35f));  // the icon's seat
        c.Rect(70, y + kRow - 2, 630, y + kRow - 1, Mix(Paper, Sand, 0.6f));
    }
    c.Rect(6, 11 * kRow - 2, 634, 11 * kRow, Wood);
    c.Rect(6, 11 * kRow, 634, 380, Mix(White, Paper, 0.8f));
    // Lanterns at the top corners.
    for (float x : {20.f, 620.f}) {
        c.Ellipse(x, 15, 7, 10, Red);
        c.Rect(x - 7, 14, x + 7, 16, Shade(Red, 0.7f));
    }
}

// The innkeeper: an old man in a brown coat behind the counter, a lantern and the inn's curtain.
void Innkeeper(Canvas& c) {
    c.VGradient(0, 0, 256, 256, Mix(Wood, Ochre, 0.4f), Shade(Wood, 0.7f));
    // The curtain over the back door, split in three panels.
    for (int k = 0; k < 3; ++k) {
        const float x0 = 40 + k * 60;
        c.Rect(x0, 8, x0 + 56, 92, Deep);
        c.Rect(x0, 8, x0 + 56, 14, Shade(Deep, 0.7f));
    }
    c.Text(50, 30, "宿", 36, White);
    // The lantern.
    c.Line({226, 20}, {226, 40}, 2, Iron);
    c.Ellipse(226, 62, 16, 22, Mix(Red, Gold, 0.3f));
    c.Ellipse(226, 62, 10, 16, Gold);
    const Look keeper{Skin, Ash, Bark, Ochre, Earth, kClear, HairStyle::Bald, kClear, Gear::Blade, 1.25f};
    DrawFigure(c, 28, 40, 200, Stand(999), keeper, false);
    // The counter in front of him.
    c.Rect(0, 196, 256, 256, Earth);
    c.Rect(0, 196, 256, 204, Shade(Wood, 1.2f));
    for (int k = 1; k < 4; ++k) c.Rect(k * 64.0f, 204, k * 64.0f + 2, 256, Shade(Earth, 0.7f));
    c.Frame(0, 0, 256, 256, 3, Ink);
}

// Villagers in row 0 (eight looks), the orb statue at (7, 2).
void PropSheet(CastSheet& s) {
    const Look villagers[8] = {
        {Skin, Hair, Moss, Sand, Earth, kClear, HairStyle::Short},
        {Skin, Ash, Slate, Paper, Iron, kClear, HairStyle::Bald},
        {Skin, Hair, Rose, White, Bark, kClear, HairStyle::Long},
        {Skin, Earth, Ochre, Bark, Earth, kClear, HairStyle::Ponytail},
        {Skin, Hair, Teal, Paper, Slate, kClear, HairStyle::Short},
        {Skin, Hair, Sand, Moss, Bark, kClear, HairStyle::Hood},
        {Skin, Ash, Violet, Paper, Iron, kClear, HairStyle::Long},
        {Skin, Hair, Wood, Gold, Earth, kClear, HairStyle::Spiky},
    };
    for (int col = 0; col < 8; ++col) s.Figure(col, 0, Stand(999), villagers[col]);
    const Look statue{Stone, Slate, Stone, Ash, Slate, kClear, HairStyle::Hood, kClear, Gear::Blade, 1.2f};
    s.Effect(7, 2, 7, 2, [&](Canvas& c, float w, float h) {
        c.Rect(4, h - 7, w - 4, h - 1, Slate);  // the pedestal
        DrawFigure(c, 3, -1, 26, Stand(999), statue, false);
        Orb(c, {w / 2, h - 15}, 4, Violet);  // the orb it holds
    });
}

}  // namespace

bool PaintTownPicture(Canvas& c, std::string_view name) {
    if (name == "A23") ShopWindow(c);
    else if (name == "K15") Innkeeper(c);
    else if (name == "K11") {
        CastSheet sheet(c, "K11.html");
        PropSheet(sheet);
    } else return false;
    return true;
}

}  // namespace datagen
