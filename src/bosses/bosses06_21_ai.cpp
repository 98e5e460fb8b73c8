#include "bosses/bosses06_21_ai.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Boss06Record g_BossRec06{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 3, &g_BossRec06.texture, 1);

constexpr EnemyStats kStats06{40000, 280, 200, 0, 0};
constexpr EnemyStats kStats21{90000, 1250, 2000, 0, 0};
constexpr float kJumpSpeed21 = -14;

constexpr float kCell = 32;
constexpr float kDash = 32;
constexpr float kCloseRange = 60;
constexpr std::int32_t kCloseAfter = 30;  // boss 6 attacks close by only after this many ticks of walking
constexpr float kSlack = 16;
constexpr float kFallStep = 4;
constexpr float kRiseLimit = 96;
constexpr float kRiseStep = 8;
constexpr float kSlamStep = 8;
constexpr float kSettleStep = 4;
constexpr float kProjectileInset = 6;  // the stone's box, 6 px in from the body's top and bottom
constexpr std::int32_t kThrowCooldown = 30;
constexpr std::int32_t kHeldCooldown = 27;
constexpr std::int32_t kSlamCooldown = 25;

// The frames of the sheet, which both forms share.
constexpr CellSpan kStand = OneCell(0, 0);
constexpr int kWalkRow = 0;
constexpr int kWalkFirstColumn = 2;
constexpr CellSpan kWindUpPose = OneCell(4, 0);
constexpr CellSpan kSwingPose = OneCell(5, 0);
constexpr CellSpan kGrabPose = OneCell(6, 0);
constexpr CellSpan kRisePose = OneCell(7, 0);
constexpr CellSpan kStone{2, 2, 3, 2};
// A swing: its opening, the full swing and the one she is held in.
struct SwingCells {
    CellSpan opening, swing, grab;
};
constexpr SwingCells kBoss06Swing{{0, 1, 0, 1}, {0, 1, 2, 1}, OneCell(0, 3)};
constexpr SwingCells kBoss21Swing{{0, 5, 1, 5}, {0, 5, 2, 5}, OneCell(0, 7)};
constexpr CellSpan kBoss06OpeningCut = OneCell(0, 1);
constexpr CellSpan kBoss06Hold{0, 2, 1, 3};
constexpr CellSpan kBoss21Hold{0, 6, 2, 7};
// The pillars of rock grow up from their foot row a cell each stage.
constexpr int kBoss06PillarColumn = 4;
constexpr int kBoss06PillarFootRow = 3;
constexpr float kSheetRows = 8.0f;
constexpr float kPillarShortLeftU = 0.499f, kPillarRightU = 0.625f, kPillarFootV = 0.5f;  // the pillar's column
constexpr int kBoss21PillarFirstColumn = 3;
constexpr int kBoss21PillarLastColumn = 4;
constexpr int kBoss21PillarFootRow = 7;
constexpr CellSpan kBoss06SlamPose = OneCell(7, 1);
constexpr CellSpan kBoss06Slam{5, 2, 7, 3};
constexpr CellSpan kBoss21BlowStart = OneCell(5, 5);
constexpr CellSpan kBoss21Blow{5, 5, 7, 7};

const BossHitRules kRules = [] {
    BossHitRules r = HurtInCell(6, 1);
    r.turnOnStrike = false;
    r.neutralWhileStunned = true;
    return r;
}();

// What differs between the two forms.
struct Form {
    float projectileSpeed;
    std::int32_t attackTimer;  // ticks of walking between attacks
    std::int32_t windUpEnds;
};
constexpr Form kForm06{16, 180, 30};
constexpr Form kForm21{32, 120, 15};

Boss06Record& R() { return g_BossRec06; }
void Place(Boss06Record& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }
bool FacesRight(const Boss06Record& r) { return r.facing == kBossFacingRight; }
float Ahead(const Boss06Record& r) { return FacesRight(r) ? 1.0f : -1.0f; }
bool Grabbed(const Boss06Record& r) { return r.auxFlag == 1; }

// A vertical step that is taken back when it ends in a wall.
void StepY(Boss06Record& r, float dy) {
    r.worldY += dy;
    Place(r);
    if (SpriteHitsWall(r.body)) {
        r.worldY -= dy;
        Place(r);
    }
}
bool StepX(Boss06Record& r, float dx) {
    r.worldX += dx;
    Place(r);
    if (!SpriteHitsWall(r.body)) return true;
    r.worldX -= dx;
    Place(r);
    return false;
}

// The stone flies along the ground and stops at the first wall or at her, whom it hurts without
// waiting for the boss's touch cooldown.
void MoveProjectile(Boss06Record& r, const Form& form) {
    if (r.partLive[2] != 1) return;
    const bool left = r.projectileDirection == kBossFacingLeft;
    r.projectileX += left ? -form.projectileSpeed : form.projectileSpeed;
    SetSpritePos(r.partB, r.projectileX + g_ScrollX, r.projectileY);
    SetBossCells(r.partB, kStone, left ? Mirror::Inset : Mirror::None);
    const bool hit = RectsTouch(r.partB, g_HeroineHurtbox);
    if (SpriteHitsWall(r.partB) || hit) r.partLive[2] = 0;
    if (hit) {
        DamageHeroine(r.stats.attack);
        r.touchCooldown = 0;
    }
}

bool OpenTick(Boss06Record& r, const Form& form) {
    MoveProjectile(r, form);
    const bool chain = r.aiState == kBoss06Chain;
    const BossWeapon weapons[3] = {
        {&r.attackBox, chain && r.partLive[0] == 1, false}, {&r.partA, chain && r.partLive[1] == 1, false}, {}};
    const bool runs = RunBossHitExchange(r, kRules, weapons, r.stunCounter, r.touchCooldown);
    if (r.stunCounter == 0) {
        // A strike ends the swing and the grab.
        r.partLive[0] = r.partLive[1] = 0;
        r.auxFlag = 0;
    }
    return runs;
}

void EndAttack(Boss06Record& r) {
    r.partLive[0] = r.partLive[1] = 0;
    r.auxFlag = 0;
    r.aiState = kBoss06Walk;
    r.auxCounter = 0;
}

void AttackTimer(Boss06Record& r, const Form& form) {
    if (r.aiState != kBoss06Walk) return;
    if (r.auxCounter < form.attackTimer) {
        ++r.auxCounter;
    } else {
        r.aiState = kBoss06WindUp;
        r.auxCounter = 0;
    }
}

// The walk toward her side, by two separate tests; `step` gives the signed step for a side.
template <typename Step>
void Walk(Boss06Record& r, Step step) {
    const auto side = [&](std::int32_t facing) {
        r.facing = facing;
        StepX(r, step(facing));
        if (r.animCounter >= 10)
            r.animCounter = 0;
        else
            SetBossCell(r.body, kWalkFirstColumn + r.animCounter / 5, kWalkRow, MirrorFor(facing));
        ++r.animCounter;
    };
    if (BoxLeft(g_HeroineSprite) + kSlack > BoxRight(r.body) - kSlack) side(kBossFacingRight);
    if (BoxRight(g_HeroineSprite) - kSlack < BoxLeft(r.body) + kSlack) side(kBossFacingLeft);
}

// Two counts a tick up to its end; a timer kept from a grab ends it on the first tick.
void WindUp(Boss06Record& r, const Form& form) {
    SetBossCells(r.body, kWindUpPose, MirrorFor(r.facing));
    if (r.stateTimer < form.windUpEnds) {
        ++r.stateTimer;
    } else {
        r.stateTimer = 0;
        r.aiState = kBoss06Chain;
    }
    if (r.aiState == kBoss06WindUp) ++r.stateTimer;
}

// 32 px toward her side, stepped back out of a wall it ends in.
void Dash(Boss06Record& r) {
    const float fromX = r.worldX;
    r.worldX += Ahead(r) * kDash;
    Place(r);
    StepOutOfWall(r, -Ahead(r), static_cast<int>(kDash), fromX);
}

void Throw(Boss06Record& r) {
    r.partLive[2] = 1;
    SpanBox(r.partB, r, 0, kCell, BoxTop(r.body) + kProjectileInset, BoxBottom(r.body) - kProjectileInset);
    r.projectileX = r.worldX;
    r.projectileY = r.worldY;
    r.projectileDirection = r.facing;
}

// The turn at the swing's height: one stone at a time, and none when the swing caught her.
void TurnAndThrow(Boss06Record& r) {
    r.facing = FacingToHeroine(r.body);
    if (!Grabbed(r) && r.partLive[2] == 0) {
        Throw(r);
        r.touchCooldown = kThrowCooldown;
    } else {
        r.touchCooldown = kHeldCooldown;
    }
}

void CatchTest(Boss06Record& r) {
    if (RectsTouch(r.attackBox, g_HeroineHurtbox)) r.auxFlag = 1;
}

// The swing, the stone or the grab's hold: ticks 0 to 29 (boss 6) or 24 (boss 21). True once
// the attack has ended.
bool Swing(Boss06Record& r, const SwingCells& cells, float openBehind, float openAhead, std::int32_t holdEnds) {
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    if (t >= 1 && t <= 19) r.partLive[0] = 1;
    if (t >= 1 && t <= 4) {
        SpanBox(r.attackBox, r, openBehind, openAhead);
        SetBossCells(r.attackBox, cells.opening, m);
    } else if (t >= 5 && t <= 14) {
        SpanBox(r.attackBox, r, kCell, kCell);
        SetBossCells(r.attackBox, cells.swing, m);
        SetBossCells(r.body, kSwingPose, m);
        CatchTest(r);
    } else if (t >= 16 && t <= 19) {
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        SpanBox(r.attackBox, r, kCell, kCell);
        SetBossCells(r.body, kGrabPose, m);
        if (Grabbed(r)) {
            r.partLive[1] = 1;
            r.partA = r.body;
            SetBossCells(r.partA, cells.grab, m);
        }
    } else if (t >= 20 && t <= holdEnds) {
        r.partLive[0] = 0;
        if (!Grabbed(r)) {
            r.stateTimer = 0;
            EndAttack(r);
            return true;
        }
        return false;
    }
    return false;
}

void Chain06(Boss06Record& r) {
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    const float y = r.groundLine6;
    if (t == 0) return Dash(r);
    if (t <= 4) {
        // Its opening cut is on its left side, whichever way it faces.
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        r.partLive[0] = 1;
        SetSpriteRect(r.attackBox, BoxLeft(r.body) - kCell, BoxLeft(r.body), BoxTop(r.body), BoxBottom(r.body));
        SetBossCells(r.attackBox, kBoss06OpeningCut, m);
        return;
    }
    if (t == 15) return TurnAndThrow(r);
    if (t <= 29) {
        if (Swing(r, kBoss06Swing, 0, 0, 29) || t < 20) return;
        SpanBox(r.partA, r, 0, kCell, BoxTop(r.body) - kCell, BoxBottom(r.body));
        SetBossCells(r.partA, kBoss06Hold, m);
        return;
    }
    if (t == 30) {
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        r.groundLine6 = r.worldY;
        r.touchCooldown = kThrowCooldown;
        SetBossCells(r.body, kRisePose, m);
    } else if (t <= 41) {
        // The pillar of rock rises in front of it as it climbs.
        r.partLive[1] = 0;
        r.partLive[0] = 1;
        const int stage = t <= 33 ? 0 : t <= 37 ? 1 : 2;
        SpanBox(r.attackBox, r, -kCell, kCell, y - stage * kCell, y + kCell);
        SetBossCells(r.attackBox, kBoss06PillarColumn, kBoss06PillarFootRow - stage, kBoss06PillarColumn,
                     kBoss06PillarFootRow, Mirror::None);
        if (!FacesRight(r)) {
            // Facing left it shows the cell's left edge a hair short of the cell.
            SetSpriteUV(r.attackBox, kPillarShortLeftU, kPillarRightU, (kBoss06PillarFootRow - stage) / kSheetRows,
                        kPillarFootV);
        }
        if (r.worldY > y - kRiseLimit) r.worldY -= kRiseStep;
    } else if (t == 42) {
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        r.touchCooldown = kSlamCooldown;
        SpanBox(r.partA, r, kCell, kCell, BoxTop(r.body), BoxBottom(r.body) + kCell);
    } else if (t <= 49) {
        r.partLive[0] = 0;
        r.partLive[1] = 1;
        StepY(r, kSlamStep);
    } else if (t <= 69) {
        StepY(r, kSettleStep);
        SetBossCells(r.body, kBoss06SlamPose);
        SpanBox(r.partA, r, kCell, kCell, BoxTop(r.body), BoxBottom(r.body) + kCell);
        SetBossCells(r.partA, kBoss06Slam);
    } else {
        EndAttack(r);  // the timer stays, so the next wind-up ends at once
    }
}

void Chain21(Boss06Record& r) {
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    const float y = r.groundLine21;
    if (t == 0) {
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        Dash(r);
        return;
    }
    if (t == 15) {
        TurnAndThrow(r);
        SpanBox(r.attackBox, r, kCell, kCell);
        SetBossCells(r.attackBox, kBoss21Swing.swing, MirrorFor(r.facing));
        return;
    }
    if (t <= 24) {
        if (Swing(r, kBoss21Swing, kCell, 0, 24) || t < 20) return;
        SpanBox(r.partA, r, kCell, kCell, BoxTop(r.body) - kCell, BoxBottom(r.body));
        SetBossCells(r.partA, kBoss21Hold, m);
        return;
    }
    if (t == 25) {
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        r.groundLine21 = r.worldY;
        r.touchCooldown = kThrowCooldown;
        r.fall.jumpRequest = 1;
        SetBossCells(r.body, kRisePose, m);
    } else if (t <= 41) {
        r.partLive[1] = 0;
        r.partLive[0] = 1;
        const int stage = t <= 29 ? 0 : t <= 37 ? 1 : 2;
        SpanBox(r.attackBox, r, 0, kCell, y - stage * kCell, y + kCell);
        SetBossCells(r.attackBox, kBoss21PillarFirstColumn, kBoss21PillarFootRow - stage, kBoss21PillarLastColumn,
                     kBoss21PillarFootRow, m);
    } else if (t == 42) {
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        r.touchCooldown = kSlamCooldown;
        SetBossCells(r.partA, kBoss21BlowStart, m);
    } else if (t <= 49) {
        // The blow comes down behind it.
        r.partLive[0] = 0;
        r.partLive[1] = 1;
        SpanBox(r.partA, r, kCell, -kCell, y - 2 * kCell, y - kCell);
    } else if (t <= 69) {
        SpanBox(r.partA, r, kCell, kCell, y - 2 * kCell, y + kCell);
        SetBossCells(r.partA, kBoss21Blow, m);
    } else {
        EndAttack(r);
    }
}

void RunStates(Boss06Record& r, const Form& form, void (*chain)(Boss06Record&)) {
    if (r.aiState == kBoss06WindUp) WindUp(r, form);
    if (r.aiState == kBoss06Chain) {
        chain(r);
        ++r.stateTimer;
    }
}

void SetUp(const EnemyStats& stats, int plateColumn, int plateRow) {
    Boss06Record& r = R();
    SelectNamePlate(plateColumn, plateRow);
    SetUpStandardBoss(r, stats);
    SetBossCells(r.body, kStand);
}

}  // namespace

void InitBoss06(PlatformWindow*) { SetUp(kStats06, 0, 9); }

void InitBoss21(PlatformWindow*) {
    SetUp(kStats21, 1, 7);
    R().fall = FallState{0, kJumpSpeed21, 0, 1};
}

void UpdateBoss06(PlatformWindow*) {
    Boss06Record& r = R();
    if (!OpenTick(r, kForm06)) return;
    Place(r);
    AttackTimer(r, kForm06);
    if (r.aiState == kBoss06Walk && HeroineWithin(r.body, kCloseRange) && r.auxCounter > kCloseAfter) {
        r.aiState = kBoss06WindUp;
        r.auxCounter = 0;
    }
    if (r.aiState == kBoss06Walk)
        Walk(r, [](std::int32_t facing) { return facing == kBossFacingRight ? 2.0f : -2.0f; });
    RunStates(r, kForm06, Chain06);
    // It settles on the ground by a fall step of its own.
    if (!SpriteHitsWall(r.body)) StepY(r, kFallStep);
    Place(r);
}

void UpdateBoss21(PlatformWindow*) {
    Boss06Record& r = R();
    if (g_EventActive == 0) r.fall.jumpRequest = 0;
    if (!OpenTick(r, kForm21)) return;
    Place(r);
    AttackTimer(r, kForm21);
    if (r.aiState == kBoss06Walk) {
        // Toward her, and back off while her blow is out.
        Walk(r, [](std::int32_t facing) {
            const float toward = facing == kBossFacingRight ? 1.0f : -1.0f;
            return g_AttackHitActive == 0 ? 4 * toward : -3 * toward;
        });
        if (HeroineWithin(r.body, kCloseRange) && r.auxCounter < kCloseAfter) {
            r.aiState = kBoss06WindUp;
            r.auxCounter = 0;
        }
    }
    RunStates(r, kForm21, Chain21);
    Place(r);
    ApplyGravity(r.body, r.worldY, r.fall);
    Place(r);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec06);
