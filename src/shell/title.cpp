#include "shell/title.h"

#include <string>
#include <vector>

#include "engine/data_files.h"
#include "engine/fatal.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "scene/game_scene.h"
#include "shell/scene.h"
#include "state/heroine_state.h"
#include "story/mechanism/story_reset.h"

namespace {
constexpr std::size_t kClearDataBytes = sizeof g_ClearData;

constexpr float kCursorStep = 32;
constexpr std::uint32_t kCreditColour = 0xFF0000FF;
constexpr std::uint32_t kNoticeColour = 0xFFC80000;
constexpr int kCreditX = 100, kCreditY = 450;
constexpr int kNoticeX = 100, kNoticeY = 150;

constexpr const char* kCredit = "Quorrin　制作：Quorrin制作チーム";
constexpr const char* kNoticeA =
    "この物語は全部フィクションです。\n\t\t\t\t\t\t  実際に団体個人ともに同名の人がいても\n\t\t\t\t\t\t  "
    "この話とは関係ないです。";
constexpr const char* kNoticeB =
    "この物語は全部フィクションです。\n\t\t\t\t\t  実際に団体個人ともに同名の人がいても\n\t\t\t\t\t  "
    "この話とは関係ないです。";

struct TitlePictureLoad {
    const char* path;
    Texture* slot;
    const char* failure;
};

// The keys that leave the title act only once they have been seen up since the title loaded, so a
// key still held from the screen before cannot start a game the player never saw offered.
enum TitleKey : std::uint8_t { kArmConfirm = 1, kArmF1 = 2, kArmF3 = 4, kArmF4 = 8 };
std::uint8_t g_TitleArmed = 0;

void RebuildQuad(Sprite& quad, float left, float top, float right, float bottom) {
    quad = PictureBox(left, top, right, bottom);
    DebugOut("InitSelect OK!\n");
}

void ReadClearedMarker() {
    std::vector<std::uint8_t> bytes;
    // No marker is a game not yet cleared; anything else in its place is worth a line.
    if (!FileReadIfThere(kClearedMarkerFile, kClearDataBytes, &bytes)) return;
    // Only whole values are taken; the ones the file is too short for keep what they held.
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        g_ClearData[i / 4] = ReadLe32(&bytes[i]);
    }
}

void LoadTitlePictures(PlatformWindow* window) {
    const TitlePictureLoad loads[] = {
        {kPictureTitleCursor, &g_TitleCursorTexture, "sample2.png をテクスチャとして読み込めませんでした"},
        {kPictureTitleNewGame, &g_TitleNewGameTexture, "テクスチャとして読み込めませんでした"},
        {kPictureTitleContinue, &g_TitleLoadTexture, "テクスチャとして読み込めませんでした"},
    };
    for (const TitlePictureLoad& load : loads) {
        if (!CreateTextureFromFile(load.slot, load.path)) FatalError(window, "%s", load.failure);
    }
    if (GameCleared()) {
        LoadTexture(window, &g_TitlePicture, kPictureTitleCleared);
    } else if (!CreateTextureFromFile(&g_TitlePicture, kPictureTitle)) {
        FatalError(window, "テクスチャとして読み込めませんでした");
    }
}

bool DownHeld() { return KeyHeld(vk::kDown) || (g_PadButtons & kPadDown); }
bool UpHeld() { return KeyHeld(vk::kUp) || (g_PadButtons & kPadUp); }
bool ConfirmHeld() { return KeyHeld(vk::kX) || (g_PadButtons & kPadConfirm); }

// True when the key is held and has been seen up since the title loaded.
bool TitleKeyTaken(TitleKey key, bool held) {
    if (!held) {
        g_TitleArmed |= key;
        return false;
    }
    return (g_TitleArmed & key) != 0;
}

void MoveCursor(float dy) { SetSpritePos(g_TitleCursorQuad, g_TitleCursorQuad.v[0].x, g_TitleCursorQuad.v[0].y + dy); }

void LeaveTitle(std::uint8_t frameNo, std::int32_t gameFrameNo) {
    StopAllSound();
    g_FrameNo = frameNo;
    if (frameNo == kGameScene) g_GameFrameNo = gameFrameNo;
}

void DrawTitleQuads() {
    DrawSprite(nullptr, g_TitlePicture, g_TitlePictureQuad);
    DrawSprite(nullptr, g_TitleNewGameTexture, g_TitleNewGameQuad);
    DrawSprite(nullptr, g_TitleLoadTexture, g_TitleLoadQuad);
    DrawSprite(nullptr, g_TitleCursorTexture, g_TitleCursorQuad);
}

}  // namespace

Texture g_TitlePicture = 0;
Texture g_TitleNewGameTexture = 0;
Texture g_TitleLoadTexture = 0;
Texture g_TitleCursorTexture = 0;
Sprite g_TitlePictureQuad = StartingSprite();
Sprite g_TitleNewGameQuad = StartingSprite();
Sprite g_TitleLoadQuad = StartingSprite();
Sprite g_TitleCursorQuad = PictureBox(465, 353, 497, 385);
std::int32_t g_TitleCursor = 0;
std::int32_t g_TitleKeyLatch = 0;

namespace {
const bool kTitleSlotsListed = ListTextureSlots(kReleaseDeviceAndTitle, 1, &g_TitleCursorTexture, 1) &&
                               ListTextureSlots(kReleaseDeviceAndTitle, 2, &g_TitleNewGameTexture, 1) &&
                               ListTextureSlots(kReleaseDeviceAndTitle, 3, &g_TitleLoadTexture, 1) &&
                               ListTextureSlots(kReleaseDeviceAndTitle, 4, &g_TitlePicture, 1);
}  // namespace

bool GameCleared() { return g_ClearData[0] == GameClearedMarker; }

void startinit(PlatformWindow* window) {
    LoadSoundSegment(kSoundSlotTitleTune, kMusicTitle, true);
    PlayMusic(kSoundSlotTitleTune);
    ReadClearedMarker();
    g_Hp = 1;
    LoadTitlePictures(window);
    if (GfxGetBlendMode() == kGfxBlendOff) GfxSetBlendMode(kGfxBlendSourceOne);
    g_TitleArmed = 0;
    g_FrameNo = kTitleRunScene;
}

void InitSelectFirstItem() { RebuildQuad(g_TitleNewGameQuad, 500, 350, 570, 382); }
void InitSelectSecondItem() { RebuildQuad(g_TitleLoadQuad, 500, 380, 570, 412); }
void InitSelectBackground() { RebuildQuad(g_TitlePictureQuad, 0, 0, kFrameWidth, kFrameHeight); }

void RunTitleMenu(PlatformWindow*) {
    bool down = DownHeld();
    bool up = UpHeld();
    if (down && g_TitleKeyLatch == 0) {
        if (g_TitleCursor == 0) {
            MoveCursor(kCursorStep);
            g_TitleCursor = 1;
        }
        g_TitleKeyLatch = 1;
    }
    if (up && g_TitleKeyLatch == 0 && g_TitleCursor == 1) {
        MoveCursor(-kCursorStep);
        g_TitleCursor = 0;
    }
    if (!up && !down) g_TitleKeyLatch = 0;

    DrawTitleQuads();
    DrawString(kCredit, kCreditX, kCreditY, kCreditColour);

    bool confirm = TitleKeyTaken(kArmConfirm, ConfirmHeld());
    bool f1 = TitleKeyTaken(kArmF1, KeyHeld(vk::kF1));
    bool f3 = TitleKeyTaken(kArmF3, KeyHeld(vk::kF3));
    bool f4 = TitleKeyTaken(kArmF4, KeyHeld(vk::kF4));
    if (confirm) {
        // A new game finds the story as at program start, whatever an earlier game left.
        if (g_TitleCursor == 0) ResetStoryState();
        LeaveTitle(kGameScene, g_TitleCursor == 0 ? kNewGameState : kLoadScreenState);
        DrawString(kNoticeA, kNoticeX, kNoticeY, kNoticeColour);
        return;
    }
    if (!GameCleared()) return;
    if (f1) {
        LeaveTitle(kGameScene, kBossTestState);  // stops all sound, once
        DrawString(kNoticeB, kNoticeX, kNoticeY, kNoticeColour);
    }
    if (f3) {
        // F3 wins over F1: the ending replaces the boss test chosen a moment before.
        StopAllSound();
        g_FrameNo = kEndingScene;
        DrawString(kNoticeB, kNoticeX, kNoticeY, kNoticeColour);
        return;
    }
    // The music room is the cleared game's third reward, beside the boss test and the ending.
    if (f4 && !f1) LeaveTitle(kGameScene, kMusicRoomState);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_TitleArmed, g_TitleCursorTexture, g_TitleNewGameTexture, g_TitleLoadTexture,
                               g_TitlePicture, g_TitleCursorQuad, g_TitlePictureQuad, g_TitleNewGameQuad,
                               g_TitleLoadQuad, g_TitleCursor, g_TitleKeyLatch);
