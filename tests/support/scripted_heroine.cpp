#include "support/scripted_heroine.h"

#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"

namespace testing_support {

namespace {

constexpr int kBurstTicks = 400;  // after this long at the boss she backs off once
constexpr int kBackOffTicks = 40;
constexpr int kJumpEvery = 150;
constexpr int kWeaponEvery = 1500;
constexpr float kReach = 24;         // gap to the boss at which she stops walking and strikes
constexpr float kHeroineLeft = 300;  // her box stays at screen x 300
constexpr float kHeroineWidth = 32;
constexpr std::int32_t kFacingRight = 0;

int StrongestOwnedWeapon() {
    int strongest = 0;
    for (int w = 0; w < kWeaponCount; ++w)
        if (g_WeaponOwned[w] == 1 && g_WeaponAttackBonus[w] > g_WeaponAttackBonus[strongest]) strongest = w;
    return strongest;
}

// The n-th, counting round, of the weapons she owns besides `except`; `except` without others.
int OtherOwnedWeapon(int except, int n) {
    int others[kWeaponCount];
    int count = 0;
    for (int w = 0; w < kWeaponCount; ++w)
        if (g_WeaponOwned[w] == 1 && w != except) others[count++] = w;
    return count == 0 ? except : others[n % count];
}

}  // namespace

bool HeldKeys::Has(std::uint8_t k) const {
    for (int i = 0; i < count; ++i)
        if (key[static_cast<std::size_t>(i)] == k) return true;
    return false;
}

ScriptedHeroine::ScriptedHeroine() {
    for (int k = 0; k < kOrbSkillCount; ++k) g_OrbSkillOn[k] = k < g_SpiritOrbLevel ? 1 : 0;
}

// Her strongest weapon on every other turn, one of the others in between, between strokes.
void ScriptedHeroine::TakeNextWeaponIfDue() {
    const int turn = tick_ / kWeaponEvery;
    if (turn == weaponTurn_ || g_AttackKind != kAttackNone) return;
    weaponTurn_ = turn;
    const int strongest = StrongestOwnedWeapon();
    g_Weapon = turn % 2 == 0 ? strongest : OtherOwnedWeapon(strongest, turn / 2);
}

// Her hurtbox far above the field, where no boss weapon reaches; her box stays where she is.
void ScriptedHeroine::ShieldStroke() {
    if (g_AttackKind != kAttackNone)
        SetSpriteRect(g_HeroineHurtbox, kHeroineLeft, kHeroineLeft + kHeroineWidth, -4000, -3968);
}

HeldKeys ScriptedHeroine::NextTick(const Sprite& body, bool bossAttacks) {
    TakeNextWeaponIfDue();
    if (tick_ % kBurstTicks == kBurstTicks - 1) backOffUntil_ = tick_ + kBackOffTicks;

    HeldKeys keys;
    const float bossLeft = body.v[0].x, bossRight = body.v[2].x;
    const bool bossOnRight = (bossLeft + bossRight) / 2 >= kHeroineLeft + kHeroineWidth / 2;
    const float gap = bossOnRight ? bossLeft - (kHeroineLeft + kHeroineWidth) : kHeroineLeft - bossRight;
    const bool facingBoss = (g_Facing == kFacingRight) == bossOnRight;
    bool press = false;
    if (tick_ < backOffUntil_) {
        keys.Add(bossOnRight ? vk::kLeft : vk::kRight);
    } else if (g_AttackKind == kAttackNone && (gap > kReach || !facingBoss)) {
        keys.Add(bossOnRight ? vk::kRight : vk::kLeft);
    } else if (g_AttackKind == kAttackNone && (tick_ / kBurstTicks) % 2 == 1 && !bossAttacks) {
        // Every other burst she waits within reach for the boss's own attack and strikes into it.
    } else {
        // One press per tick pair: a stroke starts at once and asks for its later presses.
        press = !pressedLastTick_;
        if (press) keys.Add(GaugeFull() ? vk::kX : vk::kZ);
    }
    pressedLastTick_ = press;
    // She jumps over the boss's attack as it starts, and now and then anyway.
    if (((bossAttacks && !bossAttacked_) || tick_ % kJumpEvery == 0 || tick_ + kBackOffTicks / 2 == backOffUntil_))
        keys.Add(vk::kC);
    bossAttacked_ = bossAttacks;
    ++tick_;
    return keys;
}

}  // namespace testing_support
