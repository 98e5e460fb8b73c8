/*
 * Steps shared by the later story events: walking the heroine to a mark, placing figures, closing
 * a fight, fading the beaten. A walk moves g_ScrollX, so marks are scroll values. Helpers given
 * the event's step counter raise it once their part is done, and g_AdvanceLock stays set while she
 * walks.
 */
#include "story/events/later_steps.h"

#include "field/heroine.h"
#include "field/movement.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/walk_cycles.h"

namespace {
constexpr int kNoticeSheet = 2, kNoticeCell = 1;
}  // namespace

void WalkHer(std::int32_t facing, float speed) {
    g_ScrollX += facing == kFacingLeft ? speed : -speed;
    WalkHeroine(facing);
}

namespace {
// Walking right the view moves left toward the mark, walking left it moves right.
bool ShortOfTheMark(const WalkToMark& w) {
    // Walking right to -416 with the scroll at -400 leaves 16 ahead; zero ahead still walks if
    // walksOnTheMark is set.
    const float ahead = w.facing == kFacingLeft ? w.mark - g_ScrollX : g_ScrollX - w.mark;
    return w.walksOnTheMark ? ahead >= 0 : ahead > 0;
}
}  // namespace

bool WalkingTo(const WalkToMark& w) {
    // Set on the arrival tick too, so a caller using this directly must release the key itself.
    g_AdvanceLock = 1;
    g_EventActive = 1;
    if (!ShortOfTheMark(w)) return false;
    if (w.look == WalkToMark::kEarly) {
        g_ScrollX += w.facing == kFacingLeft ? w.speed : -w.speed;
        WalkEarlyHeroine(w.facing);
    } else {
        WalkHer(w.facing, w.speed);
    }
    if (w.falls) UpdateHeroineGravity();
    return true;
}

// True just on the tick she arrives.
bool WalkUpTo(const WalkToMark& w, std::int32_t& step) {
    if (WalkingTo(w)) return false;
    if (!w.keepsKeyLocked) g_AdvanceLock = 0;
    step += 1;
    return true;
}

bool WalkingRightTo(float scroll) { return WalkingTo({scroll}); }
void WalkRightUpTo(float scroll, std::int32_t& step) { WalkUpTo({scroll}, step); }

void StandFacingRight() { Pose(g_HeroineSprite, pose::kLaterStandingRight); }
void StandFacingLeft() { Pose(g_HeroineSprite, pose::kLaterStandingLeft); }

// World 716 under scroll -416 lands at screen 300.
void PlaceFigure(Sprite& body, float worldX, float worldY) { SetSpritePos(body, worldX + g_ScrollX, worldY); }

void EndLaterFight(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 0;
    PlaceHeroine(g_HeroineSprite.v[0].y);
    step += 1;
    g_BossBattle = 0;
}

bool OtherSideFightsWon(int flagA, int flagB) { return g_EventFlags[flagA] != 0 && g_EventFlags[flagB] != 0; }

void OrbNoticeStep(PlatformWindow* window, int event, std::int32_t& step, bool othersWon) {
    if (othersWon)
        ShowLine(window, event, step, kNoticeSheet, kNoticeCell);
    else
        step += 1;
}

void RaiseOrbLevelIf(bool othersWon) {
    if (othersWon) g_SpiritOrbLevel += 1;
}

bool FadeBeatenFigure(Sprite& body, float& worldY, std::int32_t& alpha) {
    if (alpha <= 0) return true;
    // Alpha 255 gives 128 and alpha 1 gives 255, so the tint whitens as the figure vanishes; from
    // 255, worldY falls by about 51 in all.
    const int pale = 255 - alpha / 2;
    SetSpriteARGB(body, pale, pale, 255, alpha);
    worldY -= 0.2f;
    alpha -= 1;
    return false;
}
