// The heroine's attack routines: one per weapon, kind of attack and facing. The control mode
// starts an attack and calls its routine once per tick; each call performs one row of the
// attack's hand-timed script (box, effect picture, pose, live flag, sounds, combo presses).
#pragma once
#include <cstdint>

struct PlatformWindow;

// Weapon 0. The caller passes the tick (0 to 9) in g_AttackTick, sets the strike pose before the
// call and advances the tick after it.
void SlideBasicSlashRight();
void SlideBasicSlashLeft();
// Weapon 0's gauge special, both facings; it ends itself (gauge emptied, heroine re-placed).
void SpiritBurst();

// Every other routine advances g_AttackTick itself and returns 1 on the call that ends its
// attack, 0 on every other call. The caller then ends the attack (and for a special empties the
// gauge).
std::int32_t WeaponOneSlashRight();
std::int32_t WeaponOneSlashLeft();
std::int32_t WeaponTwoSlashRight();
std::int32_t WeaponTwoSlashLeft();
std::int32_t WeaponThreeSlashRight();
std::int32_t WeaponThreeSlashLeft();
std::int32_t WeaponFourSlashRight();
std::int32_t WeaponFourSlashLeft();
std::int32_t WeaponFiveSlashRight();
std::int32_t WeaponFiveSlashLeft();
std::int32_t WeaponSixSlashRight();
std::int32_t WeaponSixSlashLeft();
std::int32_t WeaponSevenSlashRight();
std::int32_t WeaponSevenSlashLeft();
std::int32_t WeaponEightSlashRight();
std::int32_t WeaponEightSlashLeft();

std::int32_t ModeOneSpecialRight();
std::int32_t ModeOneSpecialLeft();
std::int32_t WeaponOneSpecialRight();
std::int32_t WeaponOneSpecialLeft();
std::int32_t WeaponTwoSpecialRight();
std::int32_t WeaponTwoSpecialLeft();
std::int32_t WeaponThreeSpecialRight();  // also weapon 4's special
std::int32_t WeaponThreeSpecialLeft();
std::int32_t WeaponFiveSpecialRight();
std::int32_t WeaponFiveSpecialLeft();
std::int32_t WeaponSixSpecialRight();
std::int32_t WeaponSixSpecialLeft();
std::int32_t WeaponSevenSpecialRight();
std::int32_t WeaponSevenSpecialLeft();
std::int32_t WeaponEightSpecialRight();
std::int32_t WeaponEightSpecialLeft();

// The routines by weapon and facing (0 right, 1 left), for the control modes' routine tables.
using AttackRoutine = std::int32_t (*)();
// Weapons 1 to 8; nullptr for weapon 0 (the basic slash above) and any other number.
AttackRoutine SlashRoutine(std::int32_t weapon, std::int32_t facing);
// Weapons 1 to 8 (weapon 4 borrows weapon 3's); nullptr for weapon 0 (SpiritBurst) and any other.
// Which weapons a control mode lets use their special is the control mode's rule.
AttackRoutine SpecialRoutine(std::int32_t weapon, std::int32_t facing);

// Draws the attack box with the attack effect sheet while the attack shows an effect: on ticks
// after the first while the box hurts.
void DrawAttackEffect(PlatformWindow* window);
