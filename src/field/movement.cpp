/*
 * Moves the heroine sideways by shifting g_ScrollX under a box that keeps its screen x, and up or
 * down by moving the box itself. Each move is made first and tested against the walls afterwards,
 * then undone, stepped back or snapped to a tile row. The walk runs before the dash, and both
 * depend on g_BoostHeld, which the status HUD's update sets.
 */
#include "field/movement.h"

#include <cmath>

#include "field/heroine_keys.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"

using namespace heroine_keys;

namespace {

constexpr float kWalkSpeed = 4.0f;
constexpr float kBlinkDistance = 96.0f;
constexpr float kBlinkStepBack = 4.0f;
// A dash ending deep in rock gives up after this many step-backs and stays where it started.
constexpr int kBlinkMaxStepBacks = 24;
constexpr std::int32_t kBlinkCooldownRight = 30;
constexpr std::int32_t kBlinkCooldownLeft = 29;
constexpr float kJumpSpeed = -14.0f;
// Orb skills read by walking and jumping.
constexpr int kSkillRun12 = 0, kSkillRun16 = 1, kSkillRun32 = 6;
constexpr int kSkillJump16 = 2, kSkillJump18 = 3, kSkillJump20 = 7;
constexpr int kSkillBlink = 9;

bool Skill(int n) { return g_OrbSkillOn[n] != 0; }
bool BlinkReady() { return g_BoostHeld == 1 && Skill(kSkillBlink); }

// Skills are tried from the fastest down, so with several on the best one counts, and only while
// the boost is held.
float WalkSpeed() {
    if (g_BoostHeld != 1) return kWalkSpeed;
    if (Skill(kSkillRun32)) return 32.0f;
    if (Skill(kSkillRun16)) return 16.0f;
    if (Skill(kSkillRun12)) return 12.0f;
    return kWalkSpeed;
}

float JumpSpeed() {
    if (g_BoostHeld != 1) return kJumpSpeed;
    if (Skill(kSkillJump20)) return -20.0f;
    if (Skill(kSkillJump18)) return -18.0f;
    if (Skill(kSkillJump16)) return -16.0f;
    return kJumpSpeed;
}

void WalkingStep() {
    // Recorded before the early returns, so it is refreshed on ticks without a step too.
    g_ScrollXBeforeStep = g_ScrollX;
    if (g_AttackKind != kAttackNone || g_EventActive != 0 || g_HurtTimer > 0) return;
    // With the boost and the blink skill a held blink key dashes instead of walking.
    if (BlinkHeld() && BlinkReady()) return;
    const float s = WalkSpeed();
    bool stepped = false;
    if (WalkLeft()) {
        g_ScrollX += s;
        stepped = true;
    }
    if (WalkRight()) {
        g_ScrollX -= s;
        stepped = true;
    }
    if (!stepped) return;
    if (HeroineHitsWall()) {
        // A blocked step is undone whole, not shortened to touch the wall, and the scroll loses
        // any fraction.
        g_ScrollX = std::trunc(g_ScrollXBeforeStep);
        g_ScrollBlocked = 1;
    } else {
        g_ScrollBlocked = 0;
    }
}

// The dash moves the world by 96 px (direction -1 right, +1 left) and steps back out of a wall.
void Dash(float direction) {
    const float start = g_ScrollX;
    g_ScrollX += direction * kBlinkDistance;
    // Testing starts at the far end, so she can land beyond a wall lying within the 96 px. After
    // 24 steps of 4 px the last test is made at the start itself.
    for (int i = 0; HeroineHitsWall(); ++i) {
        if (i == kBlinkMaxStepBacks) {
            g_ScrollX = start;
            return;
        }
        g_ScrollX -= direction * kBlinkStepBack;
    }
}

void BlinkDash() {
    // Without the boost or the skill the cooldown stands still as well.
    if (!BlinkReady()) return;
    const bool blink = BlinkHeld();
    if (blink && RightHeld() && g_BlinkCooldown <= 0) {
        Dash(-1.0f);
        g_BlinkCooldown = kBlinkCooldownRight;
    }
    const bool blinkLeft = blink && LeftHeld();
    if (blinkLeft) {
        if (g_BlinkCooldown <= 0) {
            Dash(+1.0f);
            g_BlinkCooldown = kBlinkCooldownLeft;
        } else {
            g_BlinkCooldown -= 1;
        }
    }
    // A dash to the right sets 30 and loses 1 here in the same tick, while one to the left sets 29
    // and skips this line, so both leave 29.
    if (!blinkLeft && g_BlinkCooldown > 0) g_BlinkCooldown -= 1;
}

bool OpenBelow(std::uint8_t kind) { return kind == 4 || kind == 5; }

// Kinds 6 and 7 are open to the wall test but carry her here.
bool Standing() {
    // Looks one row below her top, under her leftmost and rightmost pixels; one foot on a tile
    // that is not open is enough.
    const int row = TileOfPixel(g_HeroineTickY) + 1;
    const int left = TileOfPixel(static_cast<double>(g_HeroineTickX) - g_ScrollX);
    const int right = TileOfPixel(static_cast<double>(g_HeroineTickX) + 31 - g_ScrollX);
    return !(OpenBelow(GroundCell(row, left)) && OpenBelow(GroundCell(row, right)));
}

void SetHeroineTopAndBottom(float top) {
    Sprite& s = g_HeroineSprite;
    s.v[0].y = s.v[1].y = top;
    s.v[2].y = s.v[3].y = top + kTileSize;
}

}  // namespace

void WalkAndBlinkStep() {
    WalkingStep();
    BlinkDash();
}

bool HeroineHitsWall() { return SpriteHitsWall(g_HeroineSprite); }

void UpdateHeroineGravity() {
    if (g_GravityPause != 0) return;
    if (Standing()) {
        if (JumpHeld() && g_AttackKind != kAttackSpecial && g_JumpLatch == 0 && g_EventActive == 0) {
            g_VelocityY = JumpSpeed();
            // The latch opens only when she stands with the key released, so holding it through a
            // landing does not jump again.
            g_JumpLatch = 1;
        } else if (!JumpHeld() && g_EventActive == 0) {
            g_JumpLatch = 0;
        }
    }
    g_VelocityY += g_Gravity;
    if (g_VelocityY > kFallSpeedCap) g_VelocityY = kFallSpeedCap;
    // Rounding down keeps whole pixels: a speed of 2.6 falls 2, and -2.6 rises 3.
    MoveSprite(g_HeroineSprite, 0, std::floor(g_VelocityY));
    if (HeroineHitsWall()) {
        const float top = g_HeroineSprite.v[0].y;
        // Falling into ground at top 70 snaps back up to 64; rising into a ceiling there snaps
        // down to 96.
        const int row = g_VelocityY > 0 ? TileOfPixel(top) : TileOfPixel(static_cast<double>(top) + 31);
        const float snapped = static_cast<float>(row * kTileSize);
        g_HeroineTickY = snapped;
        g_VelocityY = 0;
        SetHeroineTopAndBottom(snapped);
    }
}
