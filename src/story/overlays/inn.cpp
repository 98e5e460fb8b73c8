/*
 * Steps a stay at the inn through three phases, one call of RunInn per tick. While asking, the
 * cursor can move, and confirm either closes on no or, if the money covers the price, pays, heals
 * and starts the night. The fade alpha then climbs to full black and falls back to 0, one unit a
 * tick; phase and alpha sit in globals because they carry the stay from one call to the next.
 * LoadInnTextures fills the picture slots these draws use.
 */
#include "story/overlays/inn.h"

#include <cstdio>

#include "engine/data_files.h"
#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "engine/texture.h"
#include "platform/clock.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "story/mechanism/dialogue.h"

Sprite g_InnPictureQuad = PictureBox(192, 50, 448, 306);
Sprite g_InnChoiceQuad = PictureBox(260, 310, 380, 370);
std::int32_t g_InnChoice = kInnYes;
std::int32_t g_InnPhase = kInnAsking;
std::int32_t g_InnFadeAlpha = 0;

namespace {

enum InnPicture { kKeeperPic, kChoicePic };
constexpr int kFullBlack = 255;
char g_Question[96];

// Closing: the counters back to the question, and a moment's pause.
bool Close() {
    g_InnPhase = kInnAsking;
    g_InnFadeAlpha = 0;
    ClockSleepMs(kInnNightMs);
    return false;
}

void ShowFade(PlatformWindow* window) {
    SetFadeAlpha(g_InnFadeAlpha);
    DrawFadeOverlay(window);
}

}  // namespace

void LoadInnTextures(PlatformWindow* window) {
    // Same order as InnPicture, whose values index the slots when drawing.
    const char* const files[] = {kPictureInnkeeper, kPictureShopWindow};
    for (int i = 0; i < 2; ++i)
        if (g_InnTextures[i] == 0) LoadTexture(window, &g_InnTextures[i], files[i]);
}

void DrawInnChoiceWindow(PlatformWindow* window) { DrawSprite(window, g_InnTextures[kChoicePic], g_InnChoiceQuad); }

void AskYesNo(std::int32_t& choice) {
    if (choice == kInnYes && menu_keys::DownHeld()) choice = kInnNo;
    if (choice == kInnNo && menu_keys::UpHeld()) choice = kInnYes;
    DrawString(choice == kInnYes ? "⇒はい\n　いいえ" : "　はい\n⇒いいえ", 265, 315, kTextBlack);
}

bool RunInn(PlatformWindow* window, std::int32_t price) {
    g_EventActive = 1;
    DrawSprite(window, g_InnTextures[kKeeperPic], g_InnPictureQuad);
    DrawInnChoiceWindow(window);
    DrawMessageWindow(window);
    std::snprintf(g_Question, sizeof g_Question, "宿屋：\nらっしゃ\n%d円だけど泊まってく？", price);
    DrawString(g_Question, kTextX, kTextY, kTextBlack);
    // Only while asking: a change of mind during the night would stop the fade half way, leave
    // the screen dark and the stay paid for.
    if (g_InnPhase == kInnAsking) AskYesNo(g_InnChoice);
    const bool confirm = menu_keys::ConfirmHeld();
    if (g_InnChoice == kInnNo) {
        if (!confirm) return true;
        g_EventActive = 0;
        return Close();
    }
    switch (g_InnPhase) {
    case kInnAsking:
        // Without enough money confirm does nothing and the question stays. Exactly the price is
        // enough: 50 of 50 leaves her 0.
        if (confirm && price <= g_Money) {
            g_Money -= price;
            g_Hp = g_MaxHp;
            g_InnPhase = kInnDarkening;
        }
        return true;
    case kInnDarkening:
        // Tested before the step: from 0, 255 ticks bring the alpha to 255, and the 256th turns
        // the phase and pauses.
        if (g_InnFadeAlpha == kFullBlack) {
            g_InnPhase = kInnBrightening;
            ClockSleepMs(kInnNightMs);
        } else {
            ++g_InnFadeAlpha;
        }
        ShowFade(window);
        return true;
    default:
        if (g_InnFadeAlpha < 1) return Close();
        --g_InnFadeAlpha;
        ShowFade(window);
        return true;
    }
}

namespace {
// Built after the globals above, which therefore already hold their initial values here.
const StartValues kStartValues(g_InnPictureQuad, g_InnChoiceQuad, g_InnChoice, g_InnPhase, g_InnFadeAlpha);
}  // namespace
