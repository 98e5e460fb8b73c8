#include "field/combat.h"

#include <cmath>
#include <cstdio>

#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/movement.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace {

constexpr std::int32_t kHurtTicks = 30;
constexpr std::int32_t kNumberTicks = 30;
constexpr float kKnockback = 4.0f;
constexpr float kLift = 4.0f;
constexpr std::int32_t kMinDamage = 1;
constexpr std::int32_t kMaxDamage = 9999;
constexpr float kHurtboxInset = 12.0f;

void SetHurtboxFromBox() {
    const Sprite& s = g_HeroineSprite;
    SetSpriteRect(g_HeroineHurtbox, s.v[0].x + kHurtboxInset, s.v[2].x - kHurtboxInset, s.v[0].y, s.v[2].y);
}

std::int32_t ClampDamage(std::int32_t d) { return d <= 0 ? kMinDamage : d > kMaxDamage ? kMaxDamage : d; }

// A gauge special strikes half as hard again through the enemy's defence, also scaled.
std::int32_t SpecialDamage(std::int32_t attack, std::int32_t defence) {
    const double a = 1.5 * attack;
    const double d = 1.5 * defence;
    const double g = std::trunc(a) - d;
    if (g <= 0) return kMinDamage;
    if (g > kMaxDamage) return kMaxDamage;
    return static_cast<std::int32_t>(a - d);
}

void FillGauge(std::int32_t enemyAttack) {
    Sprite& bar = g_GaugeBar;
    if (bar.v[1].x <= kGaugeFullX) {
        // A level of 0 or less only comes from a damaged save: count it as level 1.
        const std::int32_t level = g_Level < 1 ? 1 : g_Level;
        std::int32_t gain = (enemyAttack - g_Defence) / (2 * level);
        if (gain <= 0) gain = 1;
        bar.v[1].x += gain;
        bar.v[2].x += gain;
    }
    if (bar.v[1].x > kGaugeFullX) bar.v[1].x = bar.v[2].x = kGaugeFullX;
}

}  // namespace

bool RectsTouch(const Sprite& a, const Sprite& b) {
    return a.v[0].x <= b.v[2].x && a.v[0].y <= b.v[2].y && b.v[0].x <= a.v[2].x && b.v[0].y <= a.v[2].y;
}

bool HeroineReels() { return g_HurtTimer >= 0; }

void HoldTouchWhileSheReels(std::int32_t& touch) {
    if (HeroineReels()) touch = 0;
}

void HoldCountdownWhileSheReels(std::int32_t& cooldown) {
    if (HeroineReels() && cooldown < kTouchAfterRise) cooldown = kTouchAfterRise;
}

void DamageHeroine(std::int32_t damage) {
    SetHurtboxFromBox();
    // A foe whose stages or crowd ready their touches one after another would otherwise keep her
    // in her hurt pose: she always gets up before the next blow.
    if (HeroineReels()) return;
    std::int32_t lost = 0;
    if (g_Defence <= damage) {
        lost = damage - g_Defence;
        g_Hp -= lost;
    }
    PlayEffect(kSoundSlotHit, g_SoundPath);
    std::snprintf(g_DamageTakenText, sizeof g_DamageTakenText, "%d", lost);
    g_DamageTakenTimer = kNumberTicks;
    g_HurtTimer = kHurtTicks;
    // Knocked back against her facing, and lifted, unless a wall is in the way.
    const float back = g_Facing == 0 ? kKnockback : -kKnockback;
    g_ScrollX += back;
    if (HeroineHitsWall()) g_ScrollX -= back;
    MoveSprite(g_HeroineSprite, 0, -kLift);
    if (HeroineHitsWall()) MoveSprite(g_HeroineSprite, 0, kLift);
    SetSpriteRGB(g_HeroineSprite, 255, 0, 0);
    g_AttackKind = kAttackNone;
    g_AttackWindup = 0;
    g_AttackTick = 0;
    g_AttackHitActive = 0;
}

void StrikeEnemy(EnemyStats& enemy, float* x, float* y) {
    SetHurtboxFromBox();
    bool struck = true;
    std::int32_t d = 0;
    if (g_AttackKind == kAttackNormal)
        d = ClampDamage(g_Attack - enemy.defence);
    else if (g_AttackKind == kAttackSpecial)
        d = SpecialDamage(g_Attack, enemy.defence);
    else
        struck = false;
    if (struck) enemy.hp -= d;
    PlayEffect(kSoundSlotHit, g_SoundPath);
    FillGauge(enemy.attack);
    g_DamageDealtTimer = kNumberTicks;
    if (struck) std::snprintf(g_DamageDealtText, sizeof g_DamageDealtText, "%d", d);
    g_DamageDealtPos[0] = *x;
    g_DamageDealtPos[1] = *y;
}

void GrantEnemyReward(const EnemyStats& enemy) {
    AddUpTo(g_Money, enemy.moneyReward, kMoneyCap);
    if (g_Level < kLevelCap) AddUpTo(g_Exp, enemy.expReward, kExpCap);
}
