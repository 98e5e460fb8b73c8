/*
 * Turns a chosen start into writes to the game's globals. Most fields act only when chosen: a
 * negative, zero or unset value leaves its global as it was. The frame and scene numbers are
 * written in any case and come last.
 */
#include "field_start.h"

#include "engine/sprite.h"
#include "menus/boss_test.h"
#include "scene/game_scene.h"
#include "shell/app.h"
#include "shell/scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace {
constexpr float kHeroineX = 300;
constexpr float kHeroineSize = 32;
constexpr std::int32_t kBossTestFightSetUp = 28;
}  // namespace

void ApplyFieldStart(const FieldStart& start) {
    // Numbers outside the table are passed over; flags are only raised, never cleared.
    for (int f : start.flags)
        if (f >= 0 && f < kEventCount) g_EventFlags[f] = 1;
    for (int n : start.orbSkills)
        if (n >= 0 && n < kOrbSkillCount) g_OrbSkillOn[n] = 1;
    if (start.setScroll) g_ScrollX = start.scrollX;
    if (start.setTop) {
        SetSpriteRect(g_HeroineSprite, kHeroineX, kHeroineX + kHeroineSize, start.heroineTop,
                      start.heroineTop + kHeroineSize);
        // The tick position has to match the box's left and top.
        g_HeroineTickX = kHeroineX;
        g_HeroineTickY = start.heroineTop;
    }
    if (start.hp > 0) {
        g_Hp = g_MaxHp = start.hp;
        g_HpFilled = 1;
    }
    if (start.weapon >= 0 && start.weapon < kWeaponCount) {
        g_Weapon = start.weapon;
        g_WeaponOwned[start.weapon] = 1;
    }
    if (start.controlMode >= 0) g_ControlMode = start.controlMode;
    if (start.gaugeX > 0) g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = start.gaugeX;
    g_GameFrameNo = start.state;
    if (start.boss >= 0) {
        // The portraits come with the test's entry, which this start skips.
        LoadBossPortraitSheets(g_Window);
        // This comes after the plain state write, so a boss start replaces start.state.
        g_BossTestNo = start.boss;
        g_GameFrameNo = kBossTestFightSetUp;
    }
    g_FrameNo = start.scene >= 0 ? static_cast<std::uint8_t>(start.scene) : kGameScene;
}
