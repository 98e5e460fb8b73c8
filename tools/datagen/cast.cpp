#include "cast.h"

#include <array>

namespace datagen {

namespace {

using namespace pal;
using HS = HairStyle;

const Character& Member(Who who) {
    // Figures: skin, hair, tunic, trim, legs, blade, hair style, then what some wear besides (aura,
    // gear, bulk, cloak, mask, tail).
    // clang-format off
    static const std::array<Character, static_cast<std::size_t>(Who::Count)> cast = {{
        // In the fortress a blade's undyed robe, pale against its dark walls and the guards' red.
        {"鴇羽", {Skin, Hair, Mix(Paper, Mist, 0.5f), Stone, Earth, Ash, HS::Ponytail}, Red, Stone, 0},
        {"鴇羽", {Skin, Hair, Red, Gold, Iron, White, HS::Ponytail}, Red, Shade(Red, 0.8f), 0},
        {"鴇羽", {Skin, Hair, Violet, Gold, Night, Rose, HS::Ponytail}, Red, Shade(Violet, 0.8f), 0},
        // Dressed as she is when she takes up the fight.
        {"小夜", {Skin, Ochre, Teal, Ice, Deep, Ice, HS::Long}, Teal, Teal, 0},
        // The lord in hiding: grey hair and beard, an indigo coat over a farmer's plain trousers.
        {"頼綱", {Skin, Ash, Deep, Ochre, Slate, kClear, HS::Short}, Bark, Ochre, 2},
        // His retainer: broad, in brown work clothes.
        {"権六", {Skin, Bark, Wood, Sand, Earth, kClear, HS::Short, kClear, Gear::Blade, 1.2f}, Moss, Leaf, 0},
        // The elder: white hair in a knot, a plum coat, a cane.
        {"千鶴", {Skin, White, Violet, Paper, Slate, kClear, HS::Short}, Earth, Sand, 0},
        {"囚人", {Skin, Earth, Stone, Ash, Slate, kClear, HS::Short}, Ash, Stone, 1},
        {"お糸", {Skin, Wood, Rose, White, Bark, kClear, HS::Ponytail}, Sky, Paper, 0},
        // Ash-grey hooded robes, a dark mask with one glowing eye, a red blade: pale enough to read
        // against the fortress's dark walls.
        {"影法師", {Ash, Ink, Ash, Stone, Iron, Red, HS::Hood, kClear, Gear::Blade, 1, Blood, Ink}, Ember, Ink, 6},
        // Dark clothes, a lantern-orange mask, a red cloak.
        {"鬼灯", {Skin, Iron, Deep, Ember, Ink, White, HS::Short, kClear, Gear::Blade, 1.1f, Red, Ember}, Red, Blood,
         3},
        {"迅", {Skin, Ink, Violet, Ash, Night, Ice, HS::Spiky, kClear, Gear::Blade, 1, Deep}, Violet,
         Shade(Violet, 0.8f), 1},
        {"迅", {Skin, Ink, Ink, Violet, Blood, Rose, HS::Spiky, kClear, Gear::Blade, 1.1f, Violet}, Violet,
         Shade(Violet, 0.8f), 1},
        {"迅",
         {Mix(Ash, Violet, 0.2f), Ink, Blood, Violet, Ink, Red, HS::Spiky, kClear, Gear::Blade, 1.1f, Night, Violet},
         Violet, Shade(Violet, 0.8f), 1},
        {"斑", {Skin, Sand, Sky, Earth, Deep, White, HS::Cat, kClear, Gear::Blade, 1, kClear, kClear, Sand}, Ochre, Sky,
         1},
        {"鯨波", {Skin, Bark, Blood, Gold, Ink, Mist, HS::Short, kClear, Gear::Greatsword, 1.4f, Ink}, Moss, Pine, 2},
        {"刃鮫", {Skin, Ink, Teal, Ice, Deep, Mix(Leaf, Gold, 0.5f), HS::Spiky, kClear, Gear::Greatsword, 1.2f}, Teal,
         Deep, 0},
        {"刃鮫", {Skin, Ink, Shade(Teal, 0.7f), Iron, Night, Ash, HS::Spiky, kClear, Gear::Spear, 1.2f}, Teal, Deep, 0},
        // One person in both fights: her green vines in the first, purple thorns in the second.
        {"藍", {Skin, Deep, Teal, Paper, Pine, Ash, HS::Long}, Leaf, Moss, 0},
        {"岩鉄", {Skin, Hair, Slate, Iron, Iron, Stone, HS::Helmet, kClear, Gear::Greatsword, 1.55f}, Slate, Iron, 2},
        // A pale, snake-eyed man with long oiled hair, a green robe and a bone staff.
        {"蛇骨",
         {Mix(Ash, Leaf, 0.25f), Ink, Pine, Moss, Night, Paper, HS::Long, kClear, Gear::Spear, 1, Shade(Pine, 0.7f)},
         Gold, Blood, 1},
        {"雷蔵", {Skin, Ember, Night, Gold, Deep, Gold, HS::Spiky, kClear, Gear::Spear, 1.15f}, Ochre, Earth, 5},
        {"宗玄", {Skin, White, Deep, Paper, Slate, Mist, HS::Short}, Ink, Moss, 2},
        {"小夜",
         {Mix(Violet, Ash, 0.3f), Night, Shade(Violet, 0.7f), Rose, Night, Rose, HS::Spiky, kClear, Gear::Dagger, 1.7f,
          kClear, Blood},
         Teal, Teal, 0},
        {"与市", {Skin, Earth, Ochre, Bark, Earth, Ash, HS::Short}, Bark, Slate, 0},
        {"牙堂", {Skin, Ash, Iron, Gold, Ink, Stone, HS::Bald, kClear, Gear::Spear, 1.4f, Blood}, Stone, Blood, 2},
        {"蒼月", {Skin, Ash, Deep, Paper, Night, Ice, HS::Long, kClear, Gear::Blade, 1, Sky, White}, Teal, Deep, 0},
        // The same man with the fox mask put away, once the 虚 has let him go.
        {"蒼月", {Skin, Ash, Deep, Paper, Night, Ice, HS::Long, kClear, Gear::Blade, 1, Sky}, Teal, Deep, 0},
        // Morning mist keeps her distance with a hand-gun; evening mist comes in with her fists.
        {"朝霧", {Skin, Rose, Sky, Mist, Deep, Iron, HS::Ponytail, kClear, Gear::Gun}, Violet, Rose, 0},
        {"夕霧", {Skin, Rose, Violet, Rose, Night, Ash, HS::Ponytail, kClear, Gear::Dagger}, Violet, Rose, 0},
        {"鬼頭", {Skin, Ash, Deep, Gold, Iron, Mist, HS::Helmet, kClear, Gear::Spear, 1.2f, Red}, Stone, Deep, 2},
        {"疾風", {Skin, Ash, Night, Sky, Ink, White, HS::Long}, Deep, Sky, 0},
        {"千草", {Skin, Ink, Teal, Paper, Night, Ice, HS::Long, kClear, Gear::Blade, 1, Deep}, Ember, Red, 5},
        // Pale wind-blue hair cut short and a sky robe with dark trim: not the herbalist's long dark hair.
        {"青嵐", {Skin, Ice, Sky, Deep, Deep, Sky, HS::Short, kClear, Gear::Spear, 1.1f, Deep}, Teal, Violet, 0},
        {"紅蓮", {Skin, Blood, Ember, Gold, Blood, Gold, HS::Spiky, kClear, Gear::Spear, 1.1f, Blood}, Rose, Violet, 0},
        {"白露", {Skin, White, Paper, Ice, Stone, Ice, HS::Long, kClear, Gear::Spear, 1, Mist}, Rose, Violet, 0},
        {"黒曜", {Ash, Ink, Slate, Violet, Iron, Violet, HS::Hood, kClear, Gear::Spear, 1.1f, Violet}, Rose, Violet, 0},
        // Pale as ash under a dark mask, so it shows against the last castle's night and the red sky; the
        // horns of its face stand on its figure too.
        {"虚",
         {White, Ash, Ash, Violet, Slate, Violet, HS::Long, kClear, Gear::Blade, 1.15f, Violet, Ink, kClear, Paper},
         Red, Ink, 4},
    }};
    // clang-format on
    return cast[static_cast<std::size_t>(who)];
}

// The rows of the face sheets, each one person's (each cell's mood is the table of faces' own,
// face_moods.h), then the cells of a row that show the same person in another look.
struct FaceRow {
    int sheet, first, last;  // inclusive cells
    Who who;
    FaceKind portrait;
};

constexpr FaceKind F = FaceKind::Face, B = FaceKind::Fighter;

constexpr FaceRow kFaceRows[] = {
    {0, 0, 25, Who::Heroine, F},     {0, 32, 38, Who::Jin, B},
    {0, 40, 41, Who::Kageboushi, B}, {0, 42, 43, Who::Hoozuki, B},
    {0, 48, 51, Who::Yoichi, B},     {0, 52, 54, Who::Sougetsu, B},
    {0, 56, 59, Who::Sougen, B},     {1, 0, 3, Who::Madara, B},
    {1, 4, 5, Who::Hazame, B},       {1, 6, 7, Who::Seiran, B},
    {1, 8, 10, Who::Geiha, B},       {1, 11, 11, Who::Chigusa, B},
    {1, 14, 14, Who::Chigusa, B},    {1, 12, 13, Who::Utsuro, B},
    {1, 16, 16, Who::Guren, B},      {1, 17, 17, Who::Hakuro, B},
    {1, 18, 18, Who::Kokuyou, B},    {1, 24, 26, Who::Ai, B},
    {1, 32, 33, Who::Gantetsu, B},   {1, 40, 41, Who::Jakotsu, B},
    {1, 44, 44, Who::Jakotsu, B},    {1, 42, 42, Who::Kitou, B},
    {1, 43, 43, Who::Hayate, B},     {1, 48, 49, Who::Raizou, B},
    {1, 56, 58, Who::Gadou, B},      {2, 0, 0, Who::Chizuru, F},
    {2, 8, 8, Who::Yoritsuna, F},    {2, 9, 9, Who::Gonroku, F},
    {2, 10, 10, Who::Sayo, F},       {2, 11, 11, Who::OrbBeast, B},
    {2, 12, 15, Who::Sayo, F},       {2, 16, 16, Who::Asagiri, FaceKind::Pair},
    {2, 17, 17, Who::Asagiri, B},    {2, 18, 18, Who::Yuugiri, B},
    {2, 19, 20, Who::Prisoner, F},   {2, 21, 21, Who::Oito, F},
    {2, 22, 22, Who::Sayo, F},
};

struct OtherLook {
    int sheet, cell;
    Who who;
};

// The heroine's face as the game shows it at each time (the prologue's, including the full gauge's
// face in the HUD; after she rises again, including her HUD faces of that time), the rival's and
// the raider's later fights, and the sorcerer come home unmasked.
constexpr OtherLook kOtherLooks[] = {
    {0, 2, Who::HeroinePrologue},  {0, 5, Who::HeroinePrologue}, {0, 10, Who::HeroinePrologue},
    {0, 24, Who::HeroinePrologue}, {0, 3, Who::HeroineLater},    {0, 4, Who::HeroineLater},
    {0, 18, Who::HeroineLater},    {0, 19, Who::HeroineLater},   {0, 20, Who::HeroineLater},
    {0, 21, Who::HeroineLater},    {0, 22, Who::HeroineLater},   {0, 23, Who::HeroineLater},
    {0, 25, Who::HeroineLater},    {0, 33, Who::JinHard},        {0, 36, Who::JinLost},
    {0, 37, Who::JinLost},         {1, 5, Who::HazameBack},      {0, 54, Who::SougetsuBare},
};

const FaceRow* RowOf(int sheet, int cell) {
    for (const FaceRow& r : kFaceRows)
        if (r.sheet == sheet && cell >= r.first && cell <= r.last) return &r;
    return nullptr;
}

}  // namespace

const Character& CastMember(Who who) { return Member(who); }

FaceLook FaceOf(Who who) {
    const Character& m = Member(who);
    const Look& l = m.look;
    const bool covered = l.style == HairStyle::Hood || l.style == HairStyle::Helmet;
    return {l.skin, l.hair, m.eyes, m.backdrop, l.style, m.extra, covered ? l.trim : kClear, l.tunic};
}

Who BossCharacter(int boss) {
    static constexpr Who bosses[] = {
        Who::Kageboushi, Who::Hoozuki,  Who::Jin,     Who::Madara,   Who::Geiha,   Who::Hazame,
        Who::Ai,         Who::Gantetsu, Who::Jakotsu, Who::Raizou,   Who::Sougen,  Who::OrbBeast,
        Who::JinHard,    Who::Yoichi,   Who::Gadou,   Who::Sougetsu, Who::Asagiri, Who::HazameBack,
        Who::Kitou,      Who::Hayate,   Who::JinLost, Who::Ai,       Who::Jakotsu, Who::Chigusa,
        Who::Seiran,     Who::Guren,    Who::Hakuro,  Who::Kokuyou,  Who::Utsuro,
    };
    return bosses[boss];
}

FaceCell FaceCellOf(int sheet, int cell) {
    const FaceRow* row = RowOf(sheet, cell);
    if (!row) return {false, Who::Heroine, FaceKind::Face};
    FaceCell f{true, row->who, row->portrait};
    for (const OtherLook& o : kOtherLooks)
        if (o.sheet == sheet && o.cell == cell) f.who = o.who;
    return f;
}

void DrawBust(Canvas& c, float ox, float oy, float s, Who who, Mood mood, float foot) {
    const Look& fig = LookOf(who);
    const FaceLook face = FaceOf(who);
    auto P = [&](float u, float v) { return Pt{ox + u * s, oy + v * s}; };
    auto line = [&](float u0, float v0, float u1, float v1, float t, Color col) {
        c.Line(P(u0, v0), P(u1, v1), t * s, col);
    };
    if (fig.aura != kClear) c.Ring(ox + 48 * s, oy + 52 * s, 40 * s, 3 * s, fig.aura);
    if (fig.cape != kClear) c.Poly({P(6, foot), P(16, 70), P(80, 70), P(90, foot)}, fig.cape);
    if (fig.style == HairStyle::Long || fig.style == HairStyle::Ponytail)
        c.Ellipse(ox + 48 * s, oy + 56 * s, 31 * s, 36 * s, Shade(fig.hair, 0.85f));
    // The weapon rises behind the right shoulder, as the figure carries it; the village folk carry none.
    if (fig.blade != kClear) switch (fig.gear) {
        case Gear::Blade:
            line(74, 98, 79, 82, 5, fig.trim);
            line(72, 80, 86, 84, 3, fig.trim);
            line(79, 82, 92, 12, 4.5f, fig.blade);
            line(80, 78, 91, 18, 1.2f, Mix(fig.blade, White, 0.6f));
            break;
        case Gear::Greatsword:
            line(70, 98, 76, 82, 6, fig.trim);
            line(66, 80, 86, 86, 4, fig.trim);
            line(76, 82, 92, 4, 9, fig.blade);
            line(78, 76, 91, 12, 2, Mix(fig.blade, White, 0.6f));
            break;
        case Gear::Spear:
            line(62, 98, 88, 14, 3.5f, Wood);
            c.Poly({P(92, 0), P(84, 16), P(92, 18)}, fig.blade);
            break;
        case Gear::Gun:
            line(58, 96, 70, 88, 6, Wood);
            line(68, 89, 94, 70, 5, fig.blade);
            line(90, 72, 94, 69, 7, fig.trim);
            break;
        case Gear::Dagger:
            line(76, 98, 80, 86, 4, fig.trim);
            line(80, 86, 88, 60, 4, fig.blade);
            break;
        }
    const float half = 22 * fig.bulk, low = 30 * fig.bulk;
    c.Poly({P(48 - low, foot), P(48 - half, 76), P(48 + half, 76), P(48 + low, foot)}, fig.tunic);
    line(38, 77, 48, 92, 3, fig.trim);
    line(58, 77, 48, 92, 3, fig.trim);
    DrawHead(c, ox, oy, s, face, mood);
    // A band across the eyes (over a mask the face has of its own), in the colour the figure wears
    // it, with the glint of the eyes behind.
    if (fig.mask != kClear) {
        c.Rect(ox + 25 * s, oy + 42 * s, ox + 71 * s, oy + 54 * s, fig.mask);
        for (float u : {37.5f, 58.5f}) c.Ellipse(ox + u * s, oy + 48 * s, 3.5f * s, 1.6f * s, Gold);
    }
}

void DrawFaceCell(Canvas& out, int x, int y, int size, int sheet, int cell, Mood mood) {
    const FaceCell f = FaceCellOf(sheet, cell);
    if (!f.known) return;
    if (f.portrait == FaceKind::Face) {
        DrawFace(out, x, y, size, FaceOf(f.who), mood);
        return;
    }
    Canvas c(size, size);
    const float s = size / 96.0f;
    const Color backdrop = CastMember(f.who).backdrop;
    c.VGradient(1, 1, size - 1.0f, size - 1.0f, Shade(backdrop, 1.25f), Shade(backdrop, 0.75f));
    if (f.portrait == FaceKind::Pair) {
        DrawBust(c, -10 * s, 30 * s, 0.64f * s, Who::Yuugiri, mood);
        DrawBust(c, 44 * s, 26 * s, 0.64f * s, Who::Asagiri, mood);
    } else {
        DrawBust(c, 0, 0, s, f.who, mood);
    }
    c.Frame(0, 0, static_cast<float>(size), static_cast<float>(size), 2 * s, Ink);
    c.ClearMargin(0, 0, size, size);
    out.Blit(c, x, y);
}

}  // namespace datagen
