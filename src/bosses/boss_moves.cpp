#include "bosses/boss_moves.h"

#include "state/attack_state.h"

bool HeroineAttacking() { return g_AttackKind != kAttackNone; }

float AheadOf(const BossRecord& r) { return r.facing == kBossFacingRight ? 1.0f : -1.0f; }

void WalkAtHeroine(BossRecord& r, const BossWalkPace& pace, const WalkCycle& cycle) {
    r.facing = FacingToHeroine(r.body);
    const bool backOff = HeroineAttacking() && HeroineWithin(r.body, pace.awayRange);
    StepUnlessWall(r, AheadOf(r) * (backOff ? -pace.away : pace.toward));
    StepWalkCycle(r, cycle);
}

void LungeForward(BossRecord& r, float distance) {
    const float fromX = r.worldX;
    const float ahead = AheadOf(r);
    r.worldX += ahead * distance;
    PlaceBossBody(r.body, r.worldX, r.worldY);
    StepOutOfWall(r, -ahead, static_cast<int>(distance), fromX);
}
