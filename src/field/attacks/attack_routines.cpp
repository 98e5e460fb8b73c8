#include "field/attacks/attack_routines.h"

// First cut: every attack ends at once.
void SlideBasicSlashRight() {}
void SlideBasicSlashLeft() {}
void SpiritBurst() {}
std::int32_t WeaponOneSlashRight() { return 1; }
std::int32_t WeaponOneSlashLeft() { return 1; }
std::int32_t WeaponTwoSlashRight() { return 1; }
std::int32_t WeaponTwoSlashLeft() { return 1; }
std::int32_t WeaponThreeSlashRight() { return 1; }
std::int32_t WeaponThreeSlashLeft() { return 1; }
std::int32_t WeaponFourSlashRight() { return 1; }
std::int32_t WeaponFourSlashLeft() { return 1; }
std::int32_t WeaponFiveSlashRight() { return 1; }
std::int32_t WeaponFiveSlashLeft() { return 1; }
std::int32_t WeaponSixSlashRight() { return 1; }
std::int32_t WeaponSixSlashLeft() { return 1; }
std::int32_t WeaponSevenSlashRight() { return 1; }
std::int32_t WeaponSevenSlashLeft() { return 1; }
std::int32_t WeaponEightSlashRight() { return 1; }
std::int32_t WeaponEightSlashLeft() { return 1; }
std::int32_t ModeOneSpecialRight() { return 1; }
std::int32_t ModeOneSpecialLeft() { return 1; }
std::int32_t WeaponOneSpecialRight() { return 1; }
std::int32_t WeaponOneSpecialLeft() { return 1; }
std::int32_t WeaponTwoSpecialRight() { return 1; }
std::int32_t WeaponTwoSpecialLeft() { return 1; }
std::int32_t WeaponThreeSpecialRight() { return 1; }
std::int32_t WeaponThreeSpecialLeft() { return 1; }
std::int32_t WeaponFiveSpecialRight() { return 1; }
std::int32_t WeaponFiveSpecialLeft() { return 1; }
std::int32_t WeaponSixSpecialRight() { return 1; }
std::int32_t WeaponSixSpecialLeft() { return 1; }
std::int32_t WeaponSevenSpecialRight() { return 1; }
std::int32_t WeaponSevenSpecialLeft() { return 1; }
std::int32_t WeaponEightSpecialRight() { return 1; }
std::int32_t WeaponEightSpecialLeft() { return 1; }
AttackRoutine SlashRoutine(std::int32_t, std::int32_t) { return nullptr; }
AttackRoutine SpecialRoutine(std::int32_t, std::int32_t) { return nullptr; }
void DrawAttackEffect(PlatformWindow*) {}
