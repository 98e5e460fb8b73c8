// What the events of the assault share: a line step of a table, and the heroine coming down after a
// fight wherever it left her.
#pragma once
#include <cstddef>
#include <cstdint>

#include "bosses/boss_protocol.h"
#include "engine/sprite.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "state/heroine_state.h"
#include "state/wall.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/steps.h"

struct PlatformWindow;

constexpr float kAssaultFloorTop = 320;  // her top on the usual row

// A body stands: on the usual row, or on whatever floor a fight left it on.
inline bool OnAFloor(const Sprite& body) {
    Sprite below = body;
    MoveSprite(below, 0, 1);
    return BoxTop(body) == kAssaultFloorTop || SpriteHitsWall(below);
}
inline bool HeroineOnAFloor() { return OnAFloor(g_HeroineSprite); }

// One tick of her coming down: gravity while she is in the air; once she stands, put on her row
// with her attack put away. True once she stands.
inline bool SettleHeroine() {
    if (!HeroineOnAFloor()) {
        UpdateHeroineGravity();
        return false;
    }
    PlaceHeroine(BoxTop(g_HeroineSprite));
    return true;
}
