/*
 * Picks the heroine's attack routine by weapon and facing from two tables, and holds weapon 0's
 * special and the drawing of the attack box. The routines in the tables count their own ticks in
 * g_AttackTick, while SpiritBurst is stepped by g_BurstTick and ends itself. They pass their
 * results on through shared state: the attack box, the hit flag and her pose.
 */
#include "field/attacks/attack_routines.h"

#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/texture.h"
#include "field/attacks/attack_script.h"
#include "field/heroine.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"

namespace {

using attack_script::P;
using attack_script::Pose;

constexpr std::int32_t kBurstRightTicks = 10;  // striking right while the counter is below this
// Calls with the counter at 0 to 9 strike right, 10 to 19 strike left, and the one at 20 ends the
// burst.
constexpr std::int32_t kBurstLeftTicks = 20;   // then left while below this; then the end
constexpr float kBurstReach = 32;              // the strike box beside her, as wide as she is

// Her strike poses after the prologue and during it (story flag 0 clear).
constexpr Pose kBurstRightPose = P(1, 1), kBurstRightProloguePose = P(5, 1);
constexpr Pose kBurstLeftPose = P(3, 1), kBurstLeftProloguePose = P(7, 1);

void EmptyGauge() {
    for (SpriteVertex& corner : g_GaugeBar.v) corner.x = kGaugeEmptyX;
}

constexpr AttackRoutine kSlashes[][2] = {
    {nullptr, nullptr},
    {WeaponOneSlashRight, WeaponOneSlashLeft},
    {WeaponTwoSlashRight, WeaponTwoSlashLeft},
    {WeaponThreeSlashRight, WeaponThreeSlashLeft},
    {WeaponFourSlashRight, WeaponFourSlashLeft},
    {WeaponFiveSlashRight, WeaponFiveSlashLeft},
    {WeaponSixSlashRight, WeaponSixSlashLeft},
    {WeaponSevenSlashRight, WeaponSevenSlashLeft},
    {WeaponEightSlashRight, WeaponEightSlashLeft},
};
// Needs as many rows as kSlashes, since Pick checks the weapon against that table's count alone.
constexpr AttackRoutine kSpecials[][2] = {
    {nullptr, nullptr},
    {WeaponOneSpecialRight, WeaponOneSpecialLeft},
    {WeaponTwoSpecialRight, WeaponTwoSpecialLeft},
    {WeaponThreeSpecialRight, WeaponThreeSpecialLeft},
    {WeaponThreeSpecialRight, WeaponThreeSpecialLeft},  // weapon 4 borrows weapon 3's
    {WeaponFiveSpecialRight, WeaponFiveSpecialLeft},
    {WeaponSixSpecialRight, WeaponSixSpecialLeft},
    {WeaponSevenSpecialRight, WeaponSevenSpecialLeft},
    {WeaponEightSpecialRight, WeaponEightSpecialLeft},
};
constexpr std::int32_t kRoutineWeapons = sizeof(kSlashes) / sizeof(kSlashes[0]);

// A weapon outside 0 to 8 or a facing other than 0 and 1 gives nullptr, as does row 0, so callers
// have to test the result before calling it.
AttackRoutine Pick(const AttackRoutine (*table)[2], std::int32_t weapon, std::int32_t facing) {
    if (weapon < 0 || weapon >= kRoutineWeapons || facing < 0 || facing > 1) return nullptr;
    return table[weapon][facing];
}

}  // namespace

void SpiritBurst() {
    const float l = g_HeroineSprite.v[0].x, r = g_HeroineSprite.v[2].x;
    const float t = g_HeroineSprite.v[0].y, b = g_HeroineSprite.v[2].y;
    // Starts from her own box, so the end call leaves the attack box lying on her instead of
    // beside her.
    SetSpriteRect(g_AttackSprite, l, r, t, b);
    const bool prologue = g_EventFlags[kFlagPrologueDone] == 0;
    if (g_BurstTick < kBurstRightTicks) {
        // Runs on each right-hand tick, so a burst counted from 0 starts ten instances.
        PlayEffect(kSoundSlotSlash, g_MusicPath);
        g_EventActive = 0;
        g_AttackHitActive = 1;
        attack_script::SetPose(prologue ? kBurstRightProloguePose : kBurstRightPose);
        SetSpriteRect(g_AttackSprite, r, r + kBurstReach, t, b);
    } else if (g_BurstTick < kBurstLeftTicks) {
        g_AttackHitActive = 1;
        attack_script::SetPose(prologue ? kBurstLeftProloguePose : kBurstLeftPose);
        SetSpriteRect(g_AttackSprite, l - kBurstReach, l, t, b);
    } else {
        EmptyGauge();
        g_AttackHitActive = 0;
        g_AttackKind = kAttackNone;
        // She lands on the tile grid; in mid-air the nearest row may be solid.
        PlaceHeroineClearOfWalls(t);
        return;
    }
    // The end call has returned above without touching the counter; a new burst needs it set back
    // to 0 first.
    ++g_BurstTick;
}

AttackRoutine SlashRoutine(std::int32_t weapon, std::int32_t facing) { return Pick(kSlashes, weapon, facing); }
AttackRoutine SpecialRoutine(std::int32_t weapon, std::int32_t facing) { return Pick(kSpecials, weapon, facing); }

void DrawAttackEffect(PlatformWindow* window) {
    if (g_AttackTick != 0 && g_AttackHitActive != 0) DrawSprite(window, g_AttackEffectTexture, g_AttackSprite);
}
