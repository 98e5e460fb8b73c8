/*
 * Steps that a boss's tick runs on its BossRecord, changing facing, state, timer and world
 * position in place. ChooseWindUp returning false leaves the neutral state as it was, so the
 * caller can go on to WalkAtHeroine. Whatever moves worldX places the body again before the wall
 * test, which reads the sprite and not the world position.
 */
#include "bosses/boss_moves.h"

#include "state/attack_state.h"

bool HeroineAttacking() { return g_AttackKind != kAttackNone; }

float AheadOf(const BossRecord& r) { return r.facing == kBossFacingRight ? 1.0f : -1.0f; }

void SetUpBossFight(BossRecord& r, const BossFightStart& start) {
    SelectNamePlate(start.plateColumn, start.plateRow);
    SetUpStandardBoss(r, start.stats);
    SetBossCell(r.body, start.column, start.row);
    // At jumpSpeed 0 the record's fall keeps what it held; the standard set-up does not touch it
    // either.
    if (start.jumpSpeed != 0) r.fall = FallState{0, start.jumpSpeed, 0, 1};
}

BossHitRules HurtInCell(int column, int row) {
    Sprite cell{};
    BossHitRules rules;
    SetBossCell(cell, column, row);
    rules.hurtU[0][0] = cell.v[0].u;
    rules.hurtU[0][1] = cell.v[1].u;
    SetBossCell(cell, column, row, Mirror::Inset);
    rules.hurtU[1][0] = cell.v[0].u;
    rules.hurtU[1][1] = cell.v[1].u;
    rules.hurtTop = cell.v[0].v;
    rules.hurtBottom = cell.v[2].v;
    return rules;
}

bool ChooseWindUp(BossRecord& r, float range, std::int32_t state) {
    if (r.aiState != 0 || HeroineAttacking() || !HeroineWithin(r.body, range)) return false;
    r.aiState = state;
    r.facing = FacingToHeroine(r.body);
    r.stateTimer = 0;
    return true;
}

void WalkAtHeroine(BossRecord& r, const BossWalkPace& pace, const WalkCycle& cycle) {
    r.facing = FacingToHeroine(r.body);
    const bool backOff = HeroineAttacking() && HeroineWithin(r.body, pace.awayRange);
    // Backing off flips the step but not the facing: facing left with away 2 gives -1 * -2 = +2, a
    // step right while it still looks at her.
    StepUnlessWall(r, AheadOf(r) * (backOff ? -pace.away : pace.toward));
    StepWalkCycle(r, cycle);
}

void LungeForward(BossRecord& r, float distance) {
    const float fromX = r.worldX;
    const float ahead = AheadOf(r);
    r.worldX += ahead * distance;
    PlaceBossBody(r.body, r.worldX, r.worldY);
    // Steps of 1 px back, as many as the lunge has whole pixels; a leftover fraction is covered by
    // the return to fromX.
    StepOutOfWall(r, -ahead, static_cast<int>(distance), fromX);
}
