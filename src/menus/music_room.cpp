/*
 * Plays tunes from a list by row number: the row under the cursor is also the sound slot its tune
 * sits in and its band on the list strip. InitMusicRoom has to run first, since it fills both the
 * textures and the sound slots. Each tick UpdateMusicRoom moves the cursor, cuts the quads to the
 * new row through ShowEntry and then acts on the play, stop and leave keys. DrawMusicRoom works
 * from those quads and the cursor, so it shows what the last update set.
 */
#include "menus/music_room.h"

#include <cstdio>

#include "engine/data_files.h"
#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "state/scene_state.h"

Texture g_MusicRoomTextures[kMusicRoomPictures] = {};
std::int32_t g_MusicRoomCursor = 0;
std::int32_t g_MusicRoomHold = 0;
Sprite g_MusicRoomBackQuad = PictureBox(0, 0, 640, 480);
Sprite g_MusicRoomIconQuad = PictureBox(2, 2, 89, 90);
Sprite g_MusicRoomListQuad = PictureBox(2, 143, 151, 171);
Sprite g_MusicRoomMarkQuad = PictureBox(550, 10, 614, 74);
Sprite g_MusicRoomPortraitQuad = PictureBox(0, 0, 640, 480);

namespace {
const bool kListed = ListTextureSlots(kReleaseMusicRoomSaveBossTest, 0, g_MusicRoomTextures, kMusicRoomPictures);

constexpr int kRoomPicture = 0, kListStrip = 2, kMarks = 3;
// The index is the texture slot, so the order is tied to kRoomPicture, kListStrip, kMarks and the
// pictureSlot values in kEntries. InitMusicRoom skips a null entry.
constexpr const char* kPictureFiles[kMusicRoomPictures] = {
    kPictureMusicRoom,
    nullptr,
    kPictureMusicList,
    kPictureMusicRoomMarks,
    nullptr,
    kPictureLoadingCastle,
    kPictureLoadingGate,
    kPictureLoadingPrologue,
    kPictureLoadingShip,
    kPictureLoadingIsland,
    kPictureLoadingMarsh,
    kPictureLoadingNight,
};
constexpr float kBand = 0.05f;  // one entry's share of the list strip and of the marks
constexpr int kTitleX = 120, kTitleY = 15;
constexpr int kCreditX = 10, kCreditY = 105;
constexpr std::uint32_t kTextColour = 0xFF000000;
constexpr std::int32_t kDownRepeat = 20;  // Down steps once every 21 ticks while held
constexpr std::int32_t kPlayAfter = 30;   // X plays once 31 ticks have passed since the last move
constexpr std::int32_t kHoldCap = 1000000;
constexpr std::uint32_t kPadStop = 0x80;
constexpr const char* kComposer = "作曲：汐見 遥";

// A row's position picks its sound slot and its band of the list strip, so moving a row also
// changes which part of the strip it shows. markV0 does not depend on that order: 0.55 in the
// second row cuts the marks from 0.55 to 0.60.
constexpr MusicRoomEntry kEntries[kMusicRoomEntries] = {
    {kMusicFightKageboshi, 0.0f, 0.1f, 0.2f, 0.25f, 0.0f, 7, "影、砦を破る", "黒鉄砦　影法師との一戦"},
    {kMusicFightMadara, 0.1f, 0.2f, 0.25f, 0.3f, 0.55f, 6, "猫又は日向に眠る", "裂け谷　斑との一戦"},
    {kMusicFightGeiha, 0.0f, 0.1f, 0.7f, 0.75f, 0.6f, 0, "海賊船長の高笑い", "隠れ入り江　鯨波との一戦"},
    {kMusicFightJakotsu, 0.0f, 0.1f, 0.5f, 0.55f, 0.05f, 10, "蛇ヶ淵の妖し火", "蛇ヶ淵　蛇骨との一戦"},
    {kMusicFightAi, 0.0f, 0.1f, 0.6f, 0.65f, 0.35f, 9, "島の薬師", "潮見島　藍との一戦"},
    {kMusicFightGantetsu, 0.0f, 0.1f, 0.55f, 0.6f, 0.1f, 0, "通さぬ関", "岩屋の関　岩鉄との一戦"},
    {kMusicFightHazame, 0.0f, 0.1f, 0.45f, 0.5f, 0.3f, 0, "甲板の鮫", "潮切丸の甲板　刃鮫との一戦"},
    {kMusicFightChigusa, 0.0f, 0.1f, 0.65f, 0.7f, 0.45f, 0, "三つの戦いの主", "蛇ヶ淵　千草との一戦"},
    {kMusicFightSogen, 0.0f, 0.1f, 0.35f, 0.4f, 0.4f, 8, "老剣士の二刀", "潮鳴りの塔　宗玄との一戦"},
    {kMusicFightJakotsuRevived, 0.0f, 0.1f, 0.85f, 0.9f, 0.5f, 0, "甦る妖玉", "鳴き洞　甦った蛇骨との一戦"},
    {kMusicFightJin, 0.0f, 0.1f, 0.4f, 0.45f, 0.2f, 5, "白砂の宿敵", "白砂砦　迅との一戦"},
    {kMusicFightGado, 0.1f, 0.2f, 0.15f, 0.2f, 0.25f, 0, "黒鉄砦の主", "白砂砦　牙堂との一戦"},
    {kMusicFightJinLast, 0.6f, 0.7f, 0.1f, 0.15f, 0.15f, 11, "変わり果てた宿敵", "霧降峠　迅との最後の一戦"},
};

using namespace menu_keys;

void ShowEntry(const MusicRoomEntry& e, int entry) {
    SetSpriteUV(g_MusicRoomIconQuad, e.iconU0, e.iconU1, e.iconV0, e.iconV1);
    Pose(g_MusicRoomListQuad, OnRow(kWholeWidth, kBand * entry, kBand * (entry + 1)));
    Pose(g_MusicRoomMarkQuad, OnRow(kWholeWidth, e.markV0, e.markV0 + kBand));
}

// The room's tunes took the slots of the game's first sounds, the strike and the advance sound
// among them: leaving puts those sounds back, or the game would play tunes in their place.
void Leave() {
    g_FrameNo = kTitleScene;
    // Slots 0 to 12, the same range InitMusicRoom filled with tunes.
    ReloadStartSounds(0, kMusicRoomEntries - 1);
}

}  // namespace

const MusicRoomEntry& MusicRoomEntryOf(int entry) { return kEntries[entry]; }

void InitMusicRoom(PlatformWindow* window) {
    // A slot already holding a texture is kept, so coming back to the room loads nothing twice.
    for (int i = 0; i < kMusicRoomPictures; ++i)
        if (kPictureFiles[i] && g_MusicRoomTextures[i] == 0)
            LoadTexture(window, &g_MusicRoomTextures[i], kPictureFiles[i]);
    g_MusicRoomCursor = 0;
    for (int k = 0; k < kMusicRoomEntries; ++k) LoadSoundSegment(k, kEntries[k].tune, true);
}

void UpdateMusicRoom(PlatformWindow*) {
    // Up steps on every tick it is held, and puts the hold count back to 0 even on the first row.
    // Down and X both need a higher count, so neither acts while Up is held.
    if (UpHeld()) {
        if (g_MusicRoomCursor > 0) g_MusicRoomCursor -= 1;
        g_MusicRoomHold = 0;
    }
    if (DownHeld() && g_MusicRoomCursor != kMusicRoomEntries - 1 && g_MusicRoomHold > kDownRepeat) {
        g_MusicRoomCursor += 1;
        g_MusicRoomHold = 0;
    }
    ShowEntry(kEntries[g_MusicRoomCursor], g_MusicRoomCursor);
    // Held on, X starts the tune afresh every tick; let go, it plays on from the last start.
    if (ConfirmHeld() && g_MusicRoomHold > kPlayAfter) PlayMusic(g_MusicRoomCursor);
    // Tested after X, so with both held the tune just started is stopped in the same tick.
    if (KeyHeld(vk::kZ) || Pad(kPadStop)) StopAllSound();
    if (KeyHeld(vk::kSpace)) Leave();
    // The cap keeps the count from overflowing when the room is left idle; the thresholds of 20
    // and 30 lie far below it.
    if (g_MusicRoomHold < kHoldCap) g_MusicRoomHold += 1;
}

void DrawMusicRoom(PlatformWindow* window) {
    const MusicRoomEntry& e = kEntries[g_MusicRoomCursor];
    DrawSprite(window, g_MusicRoomTextures[kRoomPicture], g_MusicRoomBackQuad);
    DrawSprite(window, g_MusicRoomTextures[1], g_MusicRoomIconQuad);
    char credit[160];
    std::snprintf(credit, sizeof credit, "%s　／　%s", kComposer, e.credit);
    DrawString(e.title, kTitleX, kTitleY, kTextColour);
    DrawString(credit, kCreditX, kCreditY, kTextColour);
    DrawSprite(window, g_MusicRoomTextures[kListStrip], g_MusicRoomListQuad);
    DrawSprite(window, g_MusicRoomTextures[kMarks], g_MusicRoomMarkQuad);
    // Slot 0 is the room's own background, which leaves 0 free to mean that an entry has no
    // picture.
    if (BackHeld() && e.pictureSlot != 0)
        DrawSprite(window, g_MusicRoomTextures[e.pictureSlot], g_MusicRoomPortraitQuad);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_MusicRoomTextures, g_MusicRoomCursor, g_MusicRoomHold, g_MusicRoomBackQuad,
                               g_MusicRoomIconQuad, g_MusicRoomListQuad, g_MusicRoomMarkQuad, g_MusicRoomPortraitQuad);
