/*
 * Draws what a line of story needs and holds the quads and pictures it is drawn with. ShowLine()
 * looks the text up by event and step and hands it to DrawDialogue(), which lays window, text and
 * face in turn; a fight uses the opponent's face alone. The pictures come from g_EventTextures, so
 * LoadEventResources() has to run before any of this can show.
 */
#include "story/mechanism/dialogue.h"

#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "engine/texture.h"
#include "state/story_state.h"
#include "state/story_texts.h"

namespace {

constexpr float kWindowTop = 384;
constexpr float kScreenRight = 640;
constexpr float kScreenBottom = 480;
constexpr float kFaceSize = 96;

Sprite PrologueActorStart() {
    Sprite s = StartingSprite();
    SetSpriteRect(s, -32, 0, 320, 352);
    return s;
}

Sprite EffectStart() { return PictureBox(2, 388, 91, 478); }

// Where each event picture comes from; map 22's slot is its props' own, slot 6 is free.
const char* const kEventPictureFiles[kEventTextureCount] = {
    kPictureFadeBlack,
    kPictureMessageWindow,
    kPictureFacesHeroine,
    kPictureFacesBosses,
    kPictureFacesCompanions,
    kPictureBoss13Yoichi,
    nullptr,
    nullptr,
    kPictureLoadingWakingInTheDark,
};

void DrawFace(PlatformWindow* window, Sprite& box, int sheet, int cell) {
    SetSpriteCell8x8(box, cell);
    if (sheet < 0 || sheet >= kFaceSheetCount) return;
    DrawSprite(window, g_EventTextures[kEventTextureFaceSheet0 + sheet], box);
}

}  // namespace

// These quads must stay defined above kStartValues: globals in one file are initialised in order
// of definition, and its constructor is handed them. ResetDialogueQuads() repeats the same boxes,
// so change both together.
Sprite g_MessageWindowQuad = PictureBox(0, kWindowTop, kScreenRight, kScreenBottom);
Sprite g_DialogueFaceQuad = PictureBox(0, kWindowTop, kFaceSize, kScreenBottom);
Sprite g_OpponentFaceQuad = PictureBox(kScreenRight - kFaceSize, kWindowTop, kScreenRight, kScreenBottom);
Sprite g_EventEffectQuad = EffectStart();
Sprite g_PrologueActorQuad = PrologueActorStart();

void LoadEventResources(PlatformWindow* window) {
    // The index is both the place in the file table and the texture slot, so the table must keep
    // the order of EventTextureSlot. A null entry leaves its slot as it was.
    for (int i = 0; i < kEventTextureCount; ++i)
        if (kEventPictureFiles[i]) LoadTexture(window, &g_EventTextures[i], kEventPictureFiles[i]);
    LoadTexture(window, &g_Boss00BodyTexture, kPictureRoamersBosses00_01);
    LoadSoundSegment(kSoundSlotTune, kMusicEvent, true);
}

void DrawMessageWindow(PlatformWindow* window) {
    DrawSprite(window, g_EventTextures[kEventTextureWindow], g_MessageWindowQuad);
}

void DrawDialogueFace(PlatformWindow* window, int sheet, int cell) {
    DrawFace(window, g_DialogueFaceQuad, sheet, cell);
}

void DrawOpponentFace(PlatformWindow* window, int sheet, int cell) {
    DrawFace(window, g_OpponentFaceQuad, sheet, cell);
}

void DrawFadeOverlay(PlatformWindow* window) {
    // The rectangle is set again on every call, so a size given to the shared quad elsewhere does
    // not last; its alpha is left alone.
    SetSpriteRect(g_FadeOverlay, 0, kScreenRight, 0, kScreenBottom);
    DrawSprite(window, g_EventTextures[kEventTextureOverlay], g_FadeOverlay);
}

void DrawDialogue(PlatformWindow* window, const char* text, int sheet, int cell, std::uint32_t colour) {
    // The window goes first because text and face lie inside its area. The face box ends at x 96
    // and the text starts at 100.
    DrawMessageWindow(window);
    DrawString(text, kTextX, kTextY, colour);
    DrawDialogueFace(window, sheet, cell);
}

void ShowLine(PlatformWindow* window, int event, int step, int sheet, int cell, int variant, std::uint32_t colour) {
    DrawDialogue(window, StoryTextOf(event, step, variant), sheet, cell, colour);
}

// The size counts the closing zero, and a null text gives an empty string. With size 5 and two
// three-byte characters, n stops at 4, inside the second character, and goes back to 3, so just
// the first is copied.
void CopyStoryText(char* buffer, std::size_t size, const char* text) {
    if (size == 0) return;
    std::size_t n = 0;
    if (text)
        while (text[n] != '\0' && n + 1 < size) ++n;
    // A cut inside a character goes back to where the character starts.
    if (text && text[n] != '\0')
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    for (std::size_t i = 0; i < n; ++i) buffer[i] = text[i];
    buffer[n] = '\0';
}

void ResetDialogueQuads() {
    g_MessageWindowQuad = PictureBox(0, kWindowTop, kScreenRight, kScreenBottom);
    g_DialogueFaceQuad = PictureBox(0, kWindowTop, kFaceSize, kScreenBottom);
    g_OpponentFaceQuad = PictureBox(kScreenRight - kFaceSize, kWindowTop, kScreenRight, kScreenBottom);
    g_EventEffectQuad = EffectStart();
    g_PrologueActorQuad = PrologueActorStart();
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_MessageWindowQuad, g_DialogueFaceQuad, g_OpponentFaceQuad, g_EventEffectQuad,
                               g_PrologueActorQuad);
