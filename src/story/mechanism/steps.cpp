/*
 * Supplies the small moves event scripts are built from: counters, fades, pans, strides, fights,
 * gifts and lines. RunEventOf() drives a script for one tick, and the helpers called inside it
 * report through their return value or raise the step they are given. They share g_EventActive and
 * g_AdvanceLock, which decide whether the advance key may move the step, so a helper that sets
 * them also governs the key test at the end of the tick.
 */
#include "story/mechanism/steps.h"

#include <cstdio>

#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "field/status_hud.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/walk_cycles.h"
#include "story/overlays/shop.h"

namespace {
constexpr int kReadoutX = 365;
constexpr int kReadoutY = 455;
constexpr int kReadoutSize = 32;
// The readout's panel, beside the name plate, holds two six-figure numbers at the font's own
// spacing; a longer readout (the last fight's seven figures) is set a character at a time, closer.
constexpr int kReadoutPanelRight = 524;
constexpr int kDigitAdvance = 12, kCondensedDigitAdvance = 11, kCondensedSlashAdvance = 6, kWideAdvance = 18;

int CondensedAdvance(char c) {
    if (c >= '0' && c <= '9') return kCondensedDigitAdvance;
    return c == '/' ? kCondensedSlashAdvance : kWideAdvance;
}

// Its width at the font's spacing, closely enough to tell whether it fits: digits and the slash
// are half wide, anything else (the middle dot) full.
int ReadoutWidth(const char* text) {
    int width = 0;
    for (const char* c = text; *c; ++c) {
        const unsigned char b = static_cast<unsigned char>(*c);
        // Continuation bytes of UTF-8 are skipped, so a character of several bytes is counted
        // once, by its first byte.
        if ((b & 0xC0) == 0x80) continue;
        width += b < 0x80 ? kDigitAdvance : kWideAdvance;
    }
    return width;
}

}  // namespace

// The test comes before the count: from 0 with n = 2 the fourth call is the first to return true.
// It stays true after that until the caller resets the counter.
bool CountPast(std::int32_t& counter, std::int32_t n) {
    bool past = counter > n;
    counter += 1;
    return past;
}

// The step is cut at the target, so 250 going to 255 by 10 lands on 255. `by` must be positive or
// the fade never arrives.
bool StepFade(std::int32_t& alpha, std::int32_t by, std::int32_t target) {
    if (alpha < target)
        alpha = alpha + by < target ? alpha + by : target;
    else if (alpha > target)
        alpha = alpha - by > target ? alpha - by : target;
    SetFadeAlpha(alpha);
    return alpha == target;
}

// The sign of the speed must point at the target, otherwise the pan jumps there at once. An
// overshoot is put right on the next call: from 0 to 10 at 4 it goes 4, 8, 12, then 10 and true.
bool StepCameraPan(float target, float speed) {
    bool short_of = speed > 0 ? g_CameraPanX < target : g_CameraPanX > target;
    if (short_of) {
        g_CameraPanX += speed;
        return false;
    }
    g_CameraPanX = target;
    return true;
}

void StopEventMusic() {
    StopAllSound();
    g_BgmId = kEventTune;
}

void RestartEventTune(const char* file) {
    LoadSoundSegment(kSoundSlotTune, file, true);
    PlayMusic(kSoundSlotTune);
    StopAllSound();
    PlayMusic(kSoundSlotTune);
}

// Meant for a single tick: raising the step keeps the next tick from restarting the tune. The
// boss's HP at this moment becomes the readout's denominator.
void FightStart(std::int32_t& step, const char* tune, std::int32_t bossHp, std::int32_t& maxHp, std::int32_t bgmId) {
    g_BossBattle = 1;
    RestartEventTune(tune);
    g_BgmId = bgmId;
    maxHp = bossHp;
    step += 1;
    ClockSleepMs(kFightStartPauseMs);
}

void DrawReadoutText(const char* text) {
    // Two six-figure numbers and the slash take 13 * 12 = 156 px and end at 521, which fits. Seven
    // figures each would end at 545; set closer they take 14 * 11 + 6 = 160 px from 364 and end at
    // 524.
    if (kReadoutX + ReadoutWidth(text) <= kReadoutPanelRight) {
        DrawString(text, kReadoutX, kReadoutY, kTextBlack);
        return;
    }
    int x = kReadoutX - 1;
    for (const char* c = text; *c;) {
        // The rest of the array is zero, so even a four-byte character stays terminated.
        char one[5] = {*c};
        int n = 1;
        while (n < 4 && (static_cast<unsigned char>(c[n]) & 0xC0) == 0x80) {
            one[n] = c[n];
            ++n;
        }
        DrawString(one, x, kReadoutY, kTextBlack);
        x += CondensedAdvance(*c);
        c += n;
    }
}
void DrawFightReadout(std::int32_t hp, std::int32_t maxHp, Readout form) {
    char text[kReadoutSize];
    int a = static_cast<int>(hp), b = static_cast<int>(maxHp);
    switch (form) {
    case Readout::kColumns: std::snprintf(text, sizeof text, "%5d/%5d", a, b); break;
    case Readout::kDot: std::snprintf(text, sizeof text, "%d・%d", a, b); break;
    case Readout::kPlain: std::snprintf(text, sizeof text, "%d/%d", a, b); break;
    }
    DrawReadoutText(text);
}

// With the event inactive and the lock on, the advance key cannot move the step; the caller does
// so when this returns true.
bool FightTick(PlatformWindow* window, std::int32_t hp, std::int32_t maxHp, Readout form, int sheet, int cell) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    DrawFightReadout(hp, maxHp, form);
    DrawOpponentFace(window, sheet, cell);
    return hp < 1;
}

void RunEventOf(PlatformWindow* window, std::span<const EventRun> runs, int event) {
    for (const EventRun& run : runs) {
        if (run.event != event) continue;
        // A reference, so the figures and the advance test see a step the tick has just changed.
        // The key comes last, and a press shows its new line on the next tick.
        std::int32_t& step = g_EventStep[event];
        run.tick(window, step);
        if (run.figures) run.figures(window, step);
        switch (run.advance) {
        case EventAdvance::kTimed: AdvanceTimed(step); break;
        case EventAdvance::kStrict: AdvanceStrict(step); break;
        case EventAdvance::kLoose: AdvanceLoose(step); break;
        case EventAdvance::kPrologue: AdvancePrologue(step); break;
        }
        return;
    }
}

void GiveItems(std::int32_t item, std::int32_t count) {
    if (item < 0 || item >= kItemCounters || count <= 0) return;
    std::int32_t& carried = g_ItemCount[item];
    // A count already at or over the limit leaves no room instead of a negative one. With room for
    // 2 and 5 given, 2 are taken and the notice names 3.
    const std::int32_t room = carried < kMostOfAnItemCarried ? kMostOfAnItemCarried - carried : 0;
    const std::int32_t taken = count < room ? count : room;
    carried += taken;
    if (taken == count) return;
    char notice[128];
    std::snprintf(notice, sizeof notice, "これ以上は持てないので、%d個は置いていった。",
                  static_cast<int>(count - taken));
    ShowFieldNotice(notice);
}

void EndEvent(int flag) {
    g_EventFlags[flag] = 1;
    g_EventActive = 0;
    g_AdvanceLock = 1;
}

void ReloadEventResources(PlatformWindow* window) {
    LoadEventResources(window);
    g_BgmId = kEventTune;
}

// Returns the signed distance moved, 0 once there: a gap of -10 at speed 4 gives -4, -4, -2, then
// 0.
float StrideScrollToward(float target, float speed) {
    const float gap = target - g_ScrollX;
    const float stride = gap > speed ? speed : gap < -speed ? -speed : gap;
    g_ScrollX += stride;
    return stride;
}

// The view moves against her, so a rising scroll means she walks left. The window must be at least
// `speed` wide, or a stride could step over it and back without end.
std::int32_t StrideIntoScrollWindow(float low, float high, float speed) {
    if (g_ScrollX < low) {
        g_ScrollX += speed;
        return kFacingLeft;
    }
    if (g_ScrollX > high) {
        g_ScrollX -= speed;
        return kFacingRight;
    }
    return kNoStride;
}

void ShowEventLine(PlatformWindow* window, int event, const EventLine& line, std::uint32_t colour) {
    // A line that does not unlock leaves the lock as it stands; it does not set it.
    if (line.unlocks) g_AdvanceLock = 0;
    ShowLine(window, event, line.step, line.sheet, line.cell, 0, colour);
}

// World x plus scroll gives screen x: 500 at scroll -300 lands on 200. Call it after the tick's
// scrolling and before DrawActor(), which uses the quad as it stands.
void PlaceActor(int i) { SetSpritePos(g_EventActorQuads[i], g_EventActorPos[i].x + g_ScrollX, g_EventActorPos[i].y); }

void DrawActor(PlatformWindow* window, int i) { DrawSprite(window, g_EventActorTexture, g_EventActorQuads[i]); }
