// A simple, deterministic player for boss fights: she switches on every spirit-orb skill she has
// learned, walks at the boss and strikes when it is near (or, every other burst, when it starts
// an attack of its own), fires her special whenever the gauge is
// full, takes each weapon she owns in turn, jumps as the boss attacks and now and then, and backs
// off after a long burst.
#pragma once
#include <array>
#include <cstdint>

#include "engine/sprite.h"

namespace testing_support {

// The keys held on one tick.
struct HeldKeys {
    std::array<std::uint8_t, 4> key{};
    int count = 0;
    void Add(std::uint8_t k) { key[static_cast<std::size_t>(count++)] = k; }
    bool Has(std::uint8_t k) const;
};

class ScriptedHeroine {
public:
    // Her choices before the fight's first tick: the learned skills on, as the pause menu would.
    ScriptedHeroine();
    // The keys for this tick of the fight against a boss whose body is `body` (screen pixels) and
    // that is (or is not) running one of its attacks.
    // Between strokes she may also take the next weapon she owns, as the pause menu would give it.
    HeldKeys NextTick(const Sprite& body, bool bossAttacks);

    // Called just before the boss's update: her stroke, from wind-up to end, is not cut short, as
    // the boss's weapons cannot reach her hurtbox meanwhile (they still see her box). So steady
    // attack shows whether the boss can be beaten rather than how well she plays.
    static void ShieldStroke();

private:
    void TakeNextWeaponIfDue();
    int tick_ = 0;
    int weaponTurn_ = -1;
    int backOffUntil_ = 0;
    bool pressedLastTick_ = false;
    bool bossAttacked_ = false;
};

}  // namespace testing_support
