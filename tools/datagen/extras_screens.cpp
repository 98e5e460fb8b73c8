// The music room's pictures.
#include "extras_screens.h"

#include <cmath>
#include <string>

#include "cast.h"
#include "figures.h"
#include "manifest.h"
#include "sheet_kit.h"

namespace datagen {

namespace {

using namespace pal;

// ---- The music room -----------------------------------------------------------------------------

constexpr int kEntries = 13;
// Each entry's band of the marks (the room shows band markBand[k] for entry k), its sign and colour.
constexpr int kMarkBand[kEntries] = {0, 11, 12, 1, 7, 2, 6, 9, 8, 10, 4, 5, 3};
const char* const kMarkSign[kEntries] = {"影", "猫", "鯨", "蛇", "藍", "岩", "鮫", "草", "宗", "甦", "迅", "牙", "変"};
constexpr Color kMarkColour[kEntries] = {Ash,  Sand, Blood,  Pine,   Teal, Slate, Deep,
                                         Moss, Mist, Violet, Violet, Iron, Red};
// The list strip's band of each entry: its number and whom its fight is against.
// clang-format off
const char* const kListLabel[kEntries] =
    {"一　影法師", "二　斑", "三　鯨波", "四　蛇骨", "五　藍", "六　岩鉄", "七　刃鮫", "八　千草", "九　宗玄",
     "十　甦った蛇骨", "十一　迅", "十二　牙堂", "十三　変わり果てた迅"};
// clang-format on

void TextRim(Canvas& c, float x, float y, const std::string& s, int px, Color fill, Color rim) {
    for (int k = 0; k < 9; ++k)
        if (k != 4) c.Text(x + (k % 3) - 1, y + (k / 3) - 1, s, px, rim);
    c.Text(x, y, s, px, fill);
}

// A sheet of paper in a lacquered frame: one even light tone, where the room writes its black texts.
void PaperBand(Canvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0 - 4, y0 - 4, x1 + 4, y1 + 4, Ink);
    c.Rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, Ochre);
    c.Rect(x0, y0, x1, y1, Mix(White, Paper, 0.4f));
}

void Marks(Canvas& c) {
    for (int e = 0; e < kEntries; ++e) {
        const float top = kMarkBand[e] * 64.0f;
        c.Circle(32, top + 32, 29, Ink);
        c.Circle(32, top + 32, 27, Gold);
        c.Circle(32, top + 32, 23, kMarkColour[e]);
        c.Ring(32, top + 32, 19, 1.5f, Mix(kMarkColour[e], White, 0.5f));
        const std::string sign = kMarkSign[e];
        TextRim(c, 32 - Canvas::TextWidth(sign, 28) / 2.0f, top + 17, sign, 28, White, Ink);
        c.ClearMargin(0, static_cast<int>(top), 64, static_cast<int>(top) + 64);
    }
}

void ListStrip(Canvas& c) {
    for (int band = 0; band < 20; ++band) {
        const float top = band * 28.0f;
        c.VGradient(0, top, 149, top + 28, Shade(Bark, 1.2f), Shade(Bark, 0.8f));
        c.Rect(0, top, 149, top + 1, Gold);
        c.Rect(0, top + 27, 149, top + 28, Ink);
        if (band < kEntries) TextRim(c, 8, top + 6, kListLabel[band], 14, Paper, Ink);
    }
}

// The heroine of the later story, standing with her eyes closed to listen.
const Look& kListener = LookOf(Who::HeroineLater);

void Room(Canvas& c) {
    // A hall of dark boards lit by two lanterns, a koto laid on a low stand before a paper screen.
    c.VGradient(0, 0, 640, 480, Shade(Bark, 0.7f), Shade(Earth, 0.5f));
    for (int x = 0; x < 640; x += 40) c.Rect(static_cast<float>(x), 0, x + 2.0f, 480, Shade(Bark, 0.45f));
    c.Rect(170, 186, 620, 420, Mix(Paper, White, 0.3f));
    for (int x = 170; x <= 620; x += 75) c.Rect(static_cast<float>(x) - 2, 186, x + 2.0f, 420, Wood);
    for (int y = 186; y <= 420; y += 78) c.Rect(170, static_cast<float>(y) - 2, 620, y + 2.0f, Wood);
    for (float lx : {200.0f, 590.0f}) {
        c.Line({lx, 150}, {lx, 176}, 2, Ink);
        c.Ellipse(lx, 200, 18, 26, Ember);
        c.Ellipse(lx, 200, 12, 20, Gold);
        c.Rect(lx - 12, 172, lx + 12, 178, Ink);
        c.Rect(lx - 12, 222, lx + 12, 228, Ink);
    }
    // The koto: a long body with its bridges and strings.
    c.Poly({{250, 392}, {560, 360}, {566, 378}, {256, 412}}, Wood);
    c.Poly({{256, 412}, {566, 378}, {566, 388}, {258, 422}}, Shade(Wood, 0.6f));
    for (int k = 0; k < 9; ++k) {
        const float t = k / 8.0f;
        c.Line({262, 394 + t * 14}, {556, 362 + t * 14}, 1, Paper);
        c.Rect(330 + k * 24.0f, 380 - k * 2.6f + t * 10, 334 + k * 24.0f, 386 - k * 2.6f + t * 10, White);
    }
    c.Rect(270, 420, 282, 440, Shade(Wood, 0.5f));
    c.Rect(536, 388, 548, 410, Shade(Wood, 0.5f));
    DrawFigure(
        c, 30, 220, 192,
        [] {
            Pose p = Stand(999);
            p.closedEyes = true;
            p.armFront = 95;
            p.armBack = 85;
            return p;
        }(),
        kListener, false);
    // Notes drifting up from the strings.
    for (int k = 0; k < 5; ++k) {
        const float x = 300 + k * 58.0f, y = 320 - (k % 3) * 34.0f;
        c.Circle(x, y, 6, Gold);
        c.Line({x + 5, y}, {x + 5, y - 24}, 2, Gold);
        c.Line({x + 5, y - 24}, {x + 14, y - 16}, 2, Gold);
    }
    // The places the room writes on: the entry's box, its title, its mark, its credit line, its
    // band of the list; and the keys along the foot.
    c.Rect(0, 0, 92, 93, Ink);
    c.Frame(0, 0, 92, 93, 2, Gold);
    PaperBand(c, 100, 8, 538, 40);
    c.Rect(544, 4, 620, 80, Ink);
    c.Frame(544, 4, 620, 80, 2, Gold);
    PaperBand(c, 6, 100, 634, 128);
    c.Rect(0, 140, 154, 174, Ink);
    c.Frame(0, 140, 154, 174, 1, Gold);
    TextRim(c, 170, 148, "音の間", 22, Gold, Ink);
    PaperBand(c, 6, 444, 634, 472);
    c.Text(16, 450, "↑↓　曲を選ぶ　　X　聴く　　Z　止める　　C　絵を見る　　Space　戻る", 16, Ink);
}

const PicturePainter kExtrasPictures[] = {
    {kPictureMusicRoom, Room},
    {kPictureMusicRoomMarks, Marks},
    {kPictureMusicList, ListStrip},
};

}  // namespace

bool PaintExtrasPicture(Canvas& c, std::string_view name) { return PaintPictureFrom(kExtrasPictures, c, name); }

}  // namespace datagen
