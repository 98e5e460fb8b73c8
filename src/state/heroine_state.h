// The heroine's state that the whole game reads: her boxes and pictures, motion and facing, hurt
// state, stats and equipment, the spirit gauge and the HUD's damage numbers. The attack routines
// keep the state of the running attack in field/attack_state.h.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "state/weapons.h"

// Boxes and pictures (screen pixels; a box runs from corner 0 to corner 2).
extern Sprite g_HeroineSprite;   // her 32 by 32 box and body picture, normally at x 300 to 332
extern Sprite g_HeroineHurtbox;  // her box narrowed by 12 px each side: what enemies hit
extern Sprite g_HeroineHomeBox;  // (300,170)-(332,202), where U and a home request put her
extern Sprite g_PortraitSprite;  // HUD face (0,384)-(96,480)
extern Sprite g_HpPlateSprite;   // HUD plate behind the hit points (322,396)-(481,428), alpha 100
extern float g_HeroineScreenX;   // screen x of her box's left edge (300)

// Motion, facing and animation.
extern float g_HeroineTickX;  // whole-pixel left x and top y, stored at the start of her tick
extern float g_HeroineTickY;
extern float g_VelocityY;           // px per tick, negative is up
extern float g_GravityPause;        // her gravity step does nothing while this is not 0
extern std::int32_t g_Facing;       // 0 right, 1 left
extern std::int32_t g_WalkTick;     // walking animation counter
extern std::int32_t g_ControlMode;  // 0 early heroine, 1 second playable form, 2 later heroine
extern std::int32_t g_HurtTimer;    // 30 when hit, counted down; controllable again below 0

// Walking, blink dash and jump.
extern float g_ScrollXBeforeStep;     // the scroll as the walking step began
extern std::int32_t g_ScrollBlocked;  // 1 after a walking step undone at a wall or an attack tick
extern std::int32_t g_BlinkCooldown;
extern std::int32_t g_JumpLatch;  // one jump per press of the jump key

// Controls: one attack-key latch per control mode, and the wind-up the spirit orbs take off.
extern std::int32_t g_AttackKeyLatch0;
extern std::int32_t g_AttackKeyLatch1;
extern std::int32_t g_AttackKeyLatch2;
extern std::int32_t g_WindupReduction;
extern std::int32_t g_SaveResumeFrame;  // the set-up state of the map whose save spot was used

// Stats and equipment.
constexpr int kOrbSkillCount = 10;
constexpr int kItemKinds = 15;
constexpr int kItemCounters = 20;  // the items' counts and five spare counters, all saved
constexpr std::int32_t kLevelCap = 130;
// The purse and the experience stop here, however long she fights: the HUD's purse has eight digits.
constexpr std::int32_t kMoneyCap = 99999999;
constexpr std::int32_t kExpCap = 99999999;
// Adds a reward to a tally that stops at its cap.
inline void AddUpTo(std::int32_t& tally, std::int32_t amount, std::int32_t cap) {
    const std::int64_t sum = static_cast<std::int64_t>(tally) + amount;
    tally = sum > cap ? cap : static_cast<std::int32_t>(sum);
}
extern std::int32_t g_Level;         // 5 at start
extern std::int32_t g_NextLevelExp;  // 999 until the level's own value is set
extern std::int32_t g_Exp;
extern std::int32_t g_Hp;  // 1 at start
extern std::int32_t g_MaxHp;
extern std::int32_t g_HpFilled;  // 0: the next status step fills the hit points
extern std::int32_t g_Money;     // 100 at start
extern std::int32_t g_Attack;    // this tick's attack and defence
extern std::int32_t g_Defence;
extern std::int32_t g_BaseAttack;
extern std::int32_t g_BaseDefence;
extern std::int32_t g_BaseStatsSet;  // 1 once the first status step has set the level's values
extern std::int32_t g_Weapon;        // 0 to 8
extern std::int32_t g_WeaponOwned[kWeaponCount];
extern const std::int32_t g_WeaponAttackBonus[kWeaponCount];
extern std::int32_t g_SpiritOrbLevel;  // spirit-orb skills learned
extern std::int32_t g_OrbSkillOn[kOrbSkillCount];
extern std::int32_t g_ItemCount[kItemCounters];  // 5 of item 0 at start
extern std::int32_t g_SaveSpare[2];              // carried by the save record only
extern std::int32_t g_BoostHeld;                 // 1 while the boost key is held

// The spirit gauge: corners 1 and 2 carry its value, x 106 empty to 250 full.
constexpr float kGaugeEmptyX = 106.0f;
constexpr float kGaugeFullX = 250.0f;
extern Sprite g_GaugeBar;
inline bool GaugeFull() { return g_GaugeBar.v[2].x >= kGaugeFullX; }

// The damage numbers the HUD shows for 30 ticks.
constexpr int kDamageTextSize = 100;
extern char g_DamageTakenText[kDamageTextSize];
extern std::int32_t g_DamageTakenTimer;
extern char g_DamageDealtText[kDamageTextSize];
extern std::int32_t g_DamageDealtTimer;
extern float g_DamageDealtPos[2];

// Her pictures.
extern Texture g_HeroineBodyTexture;     // kPictureHeroine, cells 1/8 wide, 1/16 high
extern Texture g_HeroineFaceTexture;     // kPictureFacesHeroine, faces of modes 0 and 2
extern Texture g_SecondFormFaceTexture;  // kPictureFacesCompanions, faces of mode 1
extern Texture g_AttackEffectTexture;    // kPictureAttackEffects
extern Texture g_PlateTexture;           // kPicturePlates, HP plate and boss name plates
