#include "enemies/field_enemies.h"

#include "field/tile_layers.h"

FootSoldier g_FootSoldiers[kEnemyRecords];
Patroller g_Patrollers[kEnemyRecords];
SlowGuard g_SlowGuards[kEnemyRecords];

namespace {

void ReleaseEnemyTextures() {
    for (FootSoldier& e : g_FootSoldiers) {
        ReleaseTexture(&e.bodyTexture);
        ReleaseTexture(&e.altTexture);
        ReleaseTexture(&e.weaponTexture);
    }
    for (Patroller& e : g_Patrollers) {
        ReleaseTexture(&e.bodyTexture);
        ReleaseTexture(&e.altTexture);
    }
    for (SlowGuard& e : g_SlowGuards) ReleaseTexture(&e.texture);
}
const bool kListed = ListGraphicsRelease(kReleaseFieldEnemies, 0, ReleaseEnemyTextures);

int TileIndex(float screen, float scroll) {
    double offset = static_cast<double>(screen) - static_cast<double>(scroll);
    if (!(offset > -2147483648.0)) offset = -2147483648.0;
    if (offset > 2147483647.0) offset = 2147483647.0;
    return static_cast<std::int32_t>(offset) / kTileSize;
}

// Kinds 4 and 5 are open air to a walking enemy; everything else holds it up.
bool PointOnSolid(float x, float y) {
    std::uint8_t kind = GroundCell(TileIndex(y, g_ScrollY), TileIndex(x, g_ScrollX));
    return kind != 4 && kind != 5;
}

}  // namespace

void ReviveEnemy(std::int32_t* hp, std::int32_t value, std::int32_t* state) {
    *hp = value;
    *state = kEnemyAlive;
}

bool EnemyHitsSolidTile(const Sprite& s) {
    const SpriteVertex* c = s.v;
    return PointOnSolid(c[0].x, c[0].y) || PointOnSolid(c[1].x - 1, c[1].y) || PointOnSolid(c[2].x - 1, c[2].y - 1) ||
           PointOnSolid(c[3].x, c[3].y - 1);
}
