#include "menus/ending.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/story_texts.h"

EndingScreen g_EndingScreen;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kCaptionColour = 0xFF00FF00;
constexpr std::uint32_t kProfileRgb = 0x00FF9B9B;  // the profile's colour; its alpha is the picture's opposite
constexpr int kCaptionX = 350;
constexpr int kProfileX = 0, kProfileY = 100;
constexpr int kProfileLines = 5;  // a fighter's card; the closing note has two
// The player's own picture in the save folder; the game's own stands in for it when there is none.
constexpr const char* kPlayerPicture = "Save/Player.png";
constexpr float kPictureWidth = 340, kPictureHeight = 480;
constexpr float kFaceSize = 96, kPlayerSize = 256;
constexpr float kPlayerX = 350, kPlayerY = 210;
constexpr int kOpaque = 255;

// The fades of the left-hand pictures: each picture has ten seconds to come in, then ten to go
// while the next one's profile shows; the last one comes in over the last twenty seconds.
constexpr std::uint32_t kPhaseMs = 10000;
constexpr std::uint32_t kLastPictureMs = 340000;

// The texts the right-hand column quotes as they stand.
constexpr const char* kQuoted[] = {
    "F2でFPS表示\n\t\t\t\t F3でエンディング再生\n\t\t\t\t (おまけセーブしてもはじめからと\n\t\t\t\t 変わりません。)",
    "FPSが60なら\n\t\t\t\t 普通に動作しています。\n\t\t\t\t （途中わざと下げたりしてます）",
    "ボステスト・・・スタートでＦ1\n\t\t\t\t レベル引継ぎ・・・この後\n\t\t\t\t アイテム引継ぎ・・・この後\n\t\t\t\t "
    "金引継ぎ・・・この後\n\t\t\t\t \n\t\t\t\t ボステスト\n\t\t\t\t エンディングまで\n\t\t\t\t 行った人限定です。",
};

constexpr RollRow Caption(std::uint32_t end, int y, int n) {
    return {end, RollShow::kCaption, kCaptionX, static_cast<std::int16_t>(y), static_cast<std::int16_t>(n)};
}
constexpr RollRow Quoted(std::uint32_t end, int y, int n) {
    return {end, RollShow::kQuoted, kCaptionX, static_cast<std::int16_t>(y), static_cast<std::int16_t>(n)};
}
constexpr RollRow Face(std::uint32_t end, int x, int y, int cell) {
    return {end, RollShow::kFace, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
            static_cast<std::int16_t>(cell)};
}
constexpr int kPlayerCredit = 6;
constexpr int kFaceX = 540, kFaceY = 330;  // where most of the faces pop up

void Fade(EndingScreen* s, int step) {
    s->pictureAlpha += step;
    if (s->pictureAlpha > kOpaque) s->pictureAlpha = kOpaque;
    if (s->pictureAlpha < 0) s->pictureAlpha = 0;
}

const char* Profile(int n) {
    const char* text = StoryTextOf(kProfileEvent, n);
    return text ? text : "";
}

void WriteClearedMarker() {
    std::uint8_t bytes[4];
    PutLe32(bytes, GameClearedMarker);
    if (!FileWriteWhole(kClearedMarkerFile, bytes, sizeof bytes))
        std::fprintf(stderr, "%s could not be written\n", FileResolve(kClearedMarkerFile).c_str());
}

// A picture that cannot be read leaves its slot empty, and an empty slot draws nothing here: the
// ending plays on without it.
bool LoadPicture(Texture* slot, const char* path) { return CreateTextureFromFile(slot, path); }

bool PlayerHasOwnPicture() {
    std::vector<std::uint8_t> probe;
    return FileReadIfThere(kPlayerPicture, 1, &probe);
}

// The player's own picture, or the game's own where there is none or it cannot be read (a damaged
// one is named on standard error by the load).
void LoadPlayerPicture(Texture* slot) {
    if (PlayerHasOwnPicture() && LoadPicture(slot, kPlayerPicture)) return;
    LoadPicture(slot, kPictureDefaultPlayer);
}

void DrawPicture(PlatformWindow* window, Texture texture, const Sprite& quad) {
    if (texture != 0) DrawSprite(window, texture, quad);
}

// The right-hand column's row for this tick.
void ShowRollRow(EndingScreen* s, PlatformWindow* window, const RollRow& row) {
    switch (row.show) {
    case RollShow::kCaption:
    case RollShow::kQuoted: DrawString(StaffRollText(row), row.x, row.y, kCaptionColour); break;
    case RollShow::kPlayer:
        DrawString(StaffRollText(row), row.x, row.y, kCaptionColour);
        s->smallQuad = PictureBox(kPlayerX, kPlayerY, kPlayerX + kPlayerSize, kPlayerY + kPlayerSize);
        DrawPicture(window, s->textures[kEndingPlayerPicture], s->smallQuad);
        break;
    case RollShow::kFace:
        SetSpriteCell8x8(s->smallQuad, row.n);
        SetSpritePos(s->smallQuad, row.x, row.y);
        DrawPicture(window, s->textures[kEndingFaceSheet], s->smallQuad);
        break;
    case RollShow::kNothing: break;
    }
}

// The left-hand picture for this tick; true once the six minutes are over.
bool StepPictures(EndingScreen* s, std::uint32_t t) {
    if (t >= kEndingLengthMs) {
        SetSpriteARGB(s->pictureQuad, 255, 255, 255, kOpaque);
        return true;
    }
    if (t >= kLastPictureMs) {
        s->picture = kEndingPictures - 1;
        Fade(s, 1);
    } else {
        const int phase = static_cast<int>(t / kPhaseMs);
        const int k = phase / 2;
        if (phase % 2 == 0) {
            s->picture = k;
            Fade(s, 1);
            if (k == 0) s->caption = Profile(0);
        } else {
            Fade(s, -1);
            s->caption = Profile(k + 1);  // after the last picture of the row, the closing note
        }
    }
    SetSpriteARGB(s->pictureQuad, 255, 255, 255, s->pictureAlpha);
    return false;
}

}  // namespace

const RollRow kStaffRoll[] = {
    Caption(5000, 200, 0),
    Caption(10000, 100, 1),
    Caption(15000, 130, 2),
    Caption(24000, 260, 3),
    Caption(30000, 300, 4),
    Caption(32000, 160, 5),
    {47000, RollShow::kPlayer, kCaptionX, 160, kPlayerCredit},
    Face(47700, 500, 200, 0),
    Face(47900, 500, 210, 1),
    Face(48100, 500, 220, 2),
    Face(48300, 500, 230, 3),
    Caption(57000, 240, 7),
    Face(57200, 400, 110, 4),
    Face(57400, 400, 120, 5),
    Face(57800, 400, 130, 6),
    Caption(68000, 120, 8),
    Face(68200, 500, 230, 7),
    Caption(77000, 150, 9),
    Face(77200, kFaceX, kFaceY, 8),
    Caption(84000, 170, 10),
    Caption(87000, 240, 11),
    Face(87800, kFaceX, kFaceY, 9),
    Face(87900, kFaceX, kFaceY, 10),
    Face(88000, kFaceX, kFaceY, 11),
    Face(88100, kFaceX, kFaceY, 12),
    Face(88200, kFaceX, kFaceY, 13),
    Face(88800, kFaceX, kFaceY, 14),
    Caption(94000, 50, 12),
    Caption(102000, 50, 13),
    Caption(116000, 240, 14),
    Face(117000, kFaceX, kFaceY, 15),
    Face(117500, kFaceX, kFaceY, 16),
    Face(117700, kFaceX, kFaceY, 17),
    Face(118000, kFaceX, kFaceY, 18),
    Face(118500, kFaceX, kFaceY, 19),
    Caption(123000, 240, 15),
    Quoted(127000, 240, 0),
    Face(127200, kFaceX, kFaceY, 20),
    Face(127400, kFaceX, kFaceY, 21),
    Quoted(131000, 240, 1),
    Caption(137500, 240, 16),
    Face(138300, kFaceX, kFaceY, 22),
    Face(138400, kFaceX, kFaceY, 23),
    Face(138500, kFaceX, kFaceY, 24),
    Face(138600, kFaceX, kFaceY, 32),
    Face(138700, kFaceX, kFaceY, 33),
    Face(139300, kFaceX, kFaceY, 34),
    Caption(149000, 120, 17),
    Caption(158000, 150, 18),
    Caption(168000, 240, 19),
    Caption(178000, 240, 20),
    Face(179000, kFaceX, kFaceY, 35),
    Face(180500, kFaceX, kFaceY, 36),
    Face(182000, kFaceX, kFaceY, 37),
    Face(183300, kFaceX, kFaceY, 38),
    Face(183400, kFaceX, kFaceY, 40),
    Face(183500, kFaceX, kFaceY, 41),
    Face(183600, kFaceX, kFaceY, 42),
    Face(183700, kFaceX, kFaceY, 43),
    Face(189300, kFaceX, kFaceY, 48),
    Caption(210000, 240, 21),
    Caption(220000, 170, 22),
    Caption(230000, 240, 23),
    Caption(240000, 240, 24),
    Caption(300000, 240, 25),
    Caption(320000, 240, 26),
    Caption(340000, 240, 27),
    Quoted(360000, 20, 2),
    {0xFFFFFFFFu, RollShow::kNothing, 0, 0, 0},
};
const int kStaffRollRows = static_cast<int>(std::size(kStaffRoll));

const RollRow& StaffRollRowAt(std::uint32_t t) {
    for (const RollRow& row : kStaffRoll)
        if (t < row.endMs) return row;
    return kStaffRoll[kStaffRollRows - 1];
}

const char* StaffRollText(const RollRow& row) {
    switch (row.show) {
    case RollShow::kQuoted: return kQuoted[row.n];
    case RollShow::kCaption:
    case RollShow::kPlayer: {
        const char* text = StoryTextOf(kStaffRollEvent, row.n);
        return text ? text : "";
    }
    default: return nullptr;
    }
}

void ReleaseEndingPictures() {
    for (Texture& t : g_EndingScreen.textures) ReleaseTexture(&t);
}

void StartEnding(EndingScreen* s, PlatformWindow*) {
    // The marker first: a player who has seen the game through keeps that, whatever else fails.
    WriteClearedMarker();
    for (Texture& t : s->textures) ReleaseTexture(&t);
    static_assert(std::size(kStaffRollPictures) == kEndingPictures);
    for (int k = 0; k < kEndingPictures; ++k) LoadPicture(&s->textures[k], kStaffRollPictures[k]);
    LoadPicture(&s->textures[kEndingFaceSheet], kPictureFacesHeroine);
    LoadPlayerPicture(&s->textures[kEndingPlayerPicture]);
    GfxSetBlendMode(kGfxBlendAlpha);  // the drawing state a picture load sets: the fades need it
    s->pictureQuad = PictureBox(0, 0, kPictureWidth, kPictureHeight);
    SetSpriteARGB(s->pictureQuad, 255, 255, 255, 0);
    s->smallQuad = PictureBox(0, 0, kFaceSize, kFaceSize);
    g_BossBattle = 1;
    PlayMediaFile(kSongEnding);
    s->picture = 0;
    s->startMs = ClockNowMs();
}

void UpdateEnding(EndingScreen* s, PlatformWindow* window) {
    GfxClear(kBlack);
    s->nowMs = ClockNowMs();
    s->smallQuad = PictureBox(0, 0, kFaceSize, kFaceSize);
    const std::uint32_t t = s->nowMs - s->startMs;
    ShowRollRow(s, window, StaffRollRowAt(t));
    if (StepPictures(s, t)) {
        StopMediaFile();
        g_FrameNo = kCarryOverScene;
        s->pictureAlpha = 0;
    }
}

void DrawEnding(EndingScreen* s, PlatformWindow* window) {
    const std::uint32_t alpha = static_cast<std::uint32_t>(kOpaque - s->pictureAlpha);
    DrawPicture(window, s->textures[s->picture], s->pictureQuad);
    // While a picture fades, the rows of its profile go dark as the profile comes up, so the words
    // never stand over the face behind them.
    if (alpha > 0 && s->pictureAlpha > 0 && s->textures[s->picture] != 0) {
        Sprite veil = PictureBox(kProfileX, kProfileY - 2, kPictureWidth,
                                 static_cast<float>(kProfileY + kProfileLines * kFontCellHeight + 4));
        SetSpriteARGB(veil, 0, 0, 0, static_cast<int>(alpha));
        DrawSprite(window, 0, veil);
    }
    DrawString(s->caption, kProfileX, kProfileY, (alpha << 24) | kProfileRgb);
}

namespace {
const bool kListed = ListGraphicsRelease(kReleaseEnding, 0, ReleaseEndingPictures);
}  // namespace

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_EndingScreen);
