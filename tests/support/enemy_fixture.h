// Field enemies on the heroine's small test layer: every record as at program start, the game's
// generator from its first seed, the heroine standing at (300, 320) on the floor of row 11.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/field_enemies.h"
#include "enemies/roamers.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/sound_control.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "support/call_record.h"
#include "support/heroine_fixture.h"

namespace testing_support {

// Which cell of an 8 by 8 sheet a quad shows: its column and row, and whether it is mirrored.
struct Cell {
    int column, row;
    bool mirrored;
    bool operator==(const Cell&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Cell& c) {
    return o << "(" << c.column << ", " << c.row << (c.mirrored ? ") mirrored" : ")");
}

class EnemyTest : public HeroineTest {
protected:
    void SetUp() override {
        HeroineTest::SetUp();
        RandSeed(1);
        g_Level = 5;
        g_Hp = g_MaxHp = 5000;
        g_Defence = 0;
        g_Attack = 100;
        g_Money = 0;
        g_Exp = 0;
        g_AttackHitActive = 0;
        g_AttackKind = kAttackNone;
        SetSpriteRect(g_HeroineHurtbox, 312, 320, 320, 352);
    }

    // What her own step, first in a map tick, does to the fight: it counts her reel from a blow down.
    static void HerStep() {
        if (g_HurtTimer >= 0) --g_HurtTimer;
    }

    // A screen x for a world x at the fixture's scroll, and back.
    static float WorldX(float screenX) { return screenX - g_ScrollX; }

    // The heroine's attack box over a screen box, live, as a normal attack.
    static void AttackBox(float left, float top, float right, float bottom, std::int32_t kind = kAttackNormal) {
        SetSpriteRect(g_AttackSprite, left, right, top, bottom);
        g_AttackHitActive = 1;
        g_AttackKind = kind;
    }
    static void NoAttack() {
        g_AttackHitActive = 0;
        g_AttackKind = kAttackNone;
    }

    // Effects started from a slot on the sound path.
    static int Started(SoundSlot slot) { return testing_support::EffectsStarted(slot, g_SoundPath); }

    using Cell = testing_support::Cell;
    static Cell CellOf(const Sprite& s) {
        const float u0 = s.v[0].u, u1 = s.v[1].u;
        const bool mirrored = u1 < u0;
        const float left = mirrored ? u1 : u0;
        return {static_cast<int>(std::lround(left * 8)),
                static_cast<int>(std::floor(std::min(s.v[0].v, s.v[2].v) * 8 + 0.01f)), mirrored};
    }
};

}  // namespace testing_support
