// The ending: six minutes on black, a column of captions and little faces on the right, on the left
// the opponents' pictures fading in and out, each announced by a profile; the song over it all. It
// writes the game-cleared marker and leads into the carry-over screens.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kEndingPictures = 18;       // the large pictures, kStaffRollPictures
constexpr int kEndingFaceSheet = 18;      // textures[18]: the first face sheet
constexpr int kEndingPlayerPicture = 19;  // textures[19]: the player's own picture
constexpr int kEndingTextures = 20;

// The one record behind the ending and the carry-over screens.
struct EndingScreen {
    std::int32_t picture = 0;  // the large picture shown, 0 to 17
    Sprite pictureQuad{};      // 340 by 480 at the left edge, white at pictureAlpha
    Sprite smallQuad{};        // a face, or the player's picture, on the right
    Texture textures[kEndingTextures] = {};
    std::uint32_t startMs = 0;
    std::uint32_t nowMs = 0;
    const char* caption = "";  // the profile shown in the dark between two pictures
    std::int32_t pictureAlpha = 0;
    // The carry-over screens' state.
    std::int32_t carryLevel = 0;
    std::int32_t carryItems = 0;
    std::int32_t carryMoney = 0;
    std::int32_t cursor = 0;         // the options row, then the slot
    std::int32_t confirmCursor = 0;  // 0 yes, 1 no
};

extern EndingScreen g_EndingScreen;

constexpr std::uint32_t kEndingLengthMs = 360000;

// Scene 32: the pictures, the song, the marker, the clock.
void StartEnding(EndingScreen* screen, PlatformWindow* window);
// Scene 33, every tick: the right-hand column by the time since the start, the pictures' fades;
// at six minutes the song stops and the carry-over options follow.
void UpdateEnding(EndingScreen* screen, PlatformWindow* window);
void DrawEnding(EndingScreen* screen, PlatformWindow* window);
// Lets go of the ending's pictures (at shutdown, and before an ending loads them again).
void ReleaseEndingPictures();

// The texts of the ending, as data/story holds them: the right-hand column's captions by number,
// the profiles 0 to 16 and the closing note after them.
constexpr int kStaffRollEvent = 900;
constexpr int kProfileEvent = 901;
constexpr int kProfiles = 17;
constexpr int kClosingNote = kProfiles;  // the step after the last profile

// One row of the right-hand column: what shows until endMs.
enum class RollShow : std::uint8_t { kCaption, kQuoted, kFace, kPlayer, kNothing };
struct RollRow {
    std::uint32_t endMs;
    RollShow show;
    std::int16_t x, y;
    std::int16_t n;  // the caption's number, the quoted text's, or the face cell
};
extern const RollRow kStaffRoll[];
extern const int kStaffRollRows;
// The row that shows at t milliseconds after the start: the first whose end lies beyond t.
const RollRow& StaffRollRowAt(std::uint32_t t);
// The text a caption row draws (null for a face or an empty row).
const char* StaffRollText(const RollRow& row);
