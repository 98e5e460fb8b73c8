// The heroine as a new game finds her, for tests that change what a save record holds.
#pragma once
#include <algorithm>

#include "enemies/roamers.h"
#include "scene/game_over.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace testing_support {

// The heroine as a new game finds her.
inline void NewGameHeroine() {
    g_Level = 5;
    g_Exp = 0;
    g_Money = 100;
    g_Weapon = kWeaponDullBlade;
    g_Hp = 1;
    g_HpFilled = 0;
    g_MaxHp = 0;
    g_BaseStatsSet = 0;
    g_GameOverTimer = 0;
    g_SaveSpare[0] = g_SaveSpare[1] = 0;
    std::fill(std::begin(g_WeaponOwned), std::end(g_WeaponOwned), 0);
    g_WeaponOwned[kWeaponDullBlade] = 1;
    std::fill(std::begin(g_ItemCount), std::end(g_ItemCount), 0);
    g_ItemCount[0] = 5;
    g_SpiritOrbLevel = 0;
    std::fill(std::begin(g_OrbSkillOn), std::end(g_OrbSkillOn), 0);
    g_ControlMode = 0;
    g_RoamerKills = 0;
    g_ScrollX = -64;
    g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = kGaugeEmptyX;
    SetSpriteRect(g_HeroineSprite, 300, 332, 170, 202);
}

}  // namespace testing_support
