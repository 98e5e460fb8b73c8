/*
 * Defines the heroine's globals with their program-start values and lists them in two StartValues
 * records for ResetGameState(). The small builders make her starting quads while static
 * initialisation runs. Within one source file that initialisation follows the order of definition,
 * so the records stay at the end, after the variables they name.
 */
#include "state/heroine_state.h"

#include "engine/reset.h"

namespace {

// Takes its edges as left, top, right, bottom, but SetSpriteRect wants left, right, top, bottom,
// hence the swapped middle arguments: (300, 170, 332, 202) is passed on as 300, 332, 170, 202, a
// 32 by 32 box.
Sprite StartingBox(float left, float top, float right, float bottom, std::uint8_t alpha = 255) {
    Sprite s = StartingSprite(alpha);
    SetSpriteRect(s, left, right, top, bottom);
    return s;
}

// Left and right both start at 106, so the bar has no width and GaugeFull() is false until corner
// 2 reaches 250.
Sprite StartingGauge() {
    Sprite s = StartingBox(kGaugeEmptyX, 458, kGaugeEmptyX, 473);
    SetSpriteUV(s, 0.0f, 1.0f, 0.0f, 0.1f);
    return s;
}

}  // namespace

Sprite g_HeroineSprite = StartingBox(300, 170, 332, 202);
Sprite g_HeroineHurtbox = {};
Sprite g_HeroineHomeBox = StartingBox(300, 170, 332, 202);
Sprite g_PortraitSprite = StartingBox(0, 384, 96, 480);
Sprite g_HpPlateSprite = StartingBox(322, 396, 481, 428, kHpPlateStartAlpha);
// Matches the left edge given to the two boxes above; change the three together.
float g_HeroineScreenX = 300.0f;

float g_HeroineTickX = 0;
float g_HeroineTickY = 0;
float g_VelocityY = 0;
float g_GravityPause = 0;
std::int32_t g_Facing = 0;
std::int32_t g_WalkTick = 0;
std::int32_t g_ControlMode = 0;
std::int32_t g_HurtTimer = 0;

float g_ScrollXBeforeStep = 0;
std::int32_t g_ScrollBlocked = 0;
std::int32_t g_BlinkCooldown = 0;
std::int32_t g_JumpLatch = 0;

std::int32_t g_AttackKeyLatch0 = 0;
std::int32_t g_AttackKeyLatch1 = 0;
std::int32_t g_AttackKeyLatch2 = 0;
std::int32_t g_WindupReduction = 0;
std::int32_t g_SaveResumeFrame = 0;

std::int32_t g_Level = 5;
std::int32_t g_NextLevelExp = 999;
std::int32_t g_Exp = 0;
std::int32_t g_Hp = 1;
std::int32_t g_MaxHp = 0;
std::int32_t g_HpFilled = 0;
std::int32_t g_Money = 100;
std::int32_t g_Attack = 0;
std::int32_t g_Defence = 0;
std::int32_t g_BaseAttack = 0;
std::int32_t g_BaseDefence = 0;
std::int32_t g_BaseStatsSet = 0;
std::int32_t g_Weapon = kWeaponDullBlade;
// The 1 fills index 0 alone and the rest become 0, so she starts owning one weapon.
std::int32_t g_WeaponOwned[kWeaponCount] = {1};
// Indexed like g_WeaponOwned, and not rising throughout: index 2 adds 500, index 3 only 300. Being
// const, it needs no place in the reset records.
const std::int32_t g_WeaponAttackBonus[kWeaponCount] = {30, 100, 500, 300, 400, 900, 1000, 2000, 4000};
std::int32_t g_SpiritOrbLevel = 0;
std::int32_t g_OrbSkillOn[kOrbSkillCount] = {};
// Five of item 0; the other counters start at 0.
std::int32_t g_ItemCount[kItemCounters] = {5};
std::int32_t g_SaveSpare[2] = {};
std::int32_t g_BoostHeld = 0;

Sprite g_GaugeBar = StartingGauge();

char g_DamageTakenText[kDamageTextSize] = {};
std::int32_t g_DamageTakenTimer = 0;
char g_DamageDealtText[kDamageTextSize] = {};
std::int32_t g_DamageDealtTimer = 0;
float g_DamageDealtPos[2] = {};

Texture g_HeroineBodyTexture = 0;
Texture g_HeroineFaceTexture = 0;
Texture g_SecondFormFaceTexture = 0;
Texture g_AttackEffectTexture = 0;
Texture g_PlateTexture = 0;

// What this module's state holds when the program starts, for ResetGameState(): her progress and
// pictures, and apart from them her moment of play, which a loaded slot finds as a fresh start has it.
const StartValues kStartValues(g_ControlMode, g_WindupReduction, g_SaveResumeFrame, g_Level, g_NextLevelExp, g_Exp,
                               g_Hp, g_MaxHp, g_HpFilled, g_Money, g_Attack, g_Defence, g_BaseAttack, g_BaseDefence,
                               g_BaseStatsSet, g_Weapon, g_WeaponOwned, g_SpiritOrbLevel, g_OrbSkillOn, g_ItemCount,
                               g_SaveSpare, g_HeroineBodyTexture, g_HeroineFaceTexture, g_SecondFormFaceTexture,
                               g_AttackEffectTexture, g_PlateTexture);
// A new global goes into one record: here if it is momentary, above if it is progress.
// g_ControlMode is listed above, though defined among the motion values.
const StartValues kPlayStartValues(kPlayPart, g_HeroineSprite, g_HeroineHurtbox, g_HeroineHomeBox, g_PortraitSprite,
                                   g_HpPlateSprite, g_HeroineScreenX, g_HeroineTickX, g_HeroineTickY, g_VelocityY,
                                   g_GravityPause, g_Facing, g_WalkTick, g_HurtTimer, g_ScrollXBeforeStep,
                                   g_ScrollBlocked, g_BlinkCooldown, g_JumpLatch, g_AttackKeyLatch0, g_AttackKeyLatch1,
                                   g_AttackKeyLatch2, g_BoostHeld, g_GaugeBar, g_DamageTakenText, g_DamageTakenTimer,
                                   g_DamageDealtText, g_DamageDealtTimer, g_DamageDealtPos);
