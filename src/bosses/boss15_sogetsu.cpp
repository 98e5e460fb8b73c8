#include "bosses/boss15_sogetsu.h"

#include <algorithm>
#include <iterator>

#include "bosses/boss_protocol.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Boss15Record g_BossRec15{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 15, &g_BossRec15.texture, 1);

constexpr EnemyStats kStats{800000, 2050, 2400, 8000, 2000};
constexpr float kSize = 32;
constexpr float kShotSize = 16;
constexpr float kStartX = 1800;
constexpr float kStartY = 320;
constexpr float kSlack = 16;  // the facing tests compare edges 16 px in from each box

constexpr float kDashRange = 256;        // farther off than this he only walks
constexpr std::int32_t kIdleTicks = 31;  // walked at least this long before a dash
constexpr std::uint32_t kWindUpSpread = 20;
constexpr float kWalkStep = 4;
constexpr std::int32_t kWalkCycle = 40;
constexpr int kDashSteps = 65;      // 1-px steps of one dash tick
constexpr float kPassedBy = 32;     // how far past her a dash ends
constexpr float kHerScreenX = 300;  // where the heroine's box stands on the screen in a fight
constexpr int kStepOutBudget = 64;  // 1-px steps out of a wall after the move beside her
constexpr float kShotPush = 0.2f;

// The frames of the sheet (the combo's are in its stage table).
constexpr CellSpan kBoss15Stand = OneCell(0, 0);
constexpr int kBoss15WalkRow = 0;
constexpr CellSpan kBoss15HurtPose = OneCell(6, 0);
constexpr CellSpan kBoss15DashPose = OneCell(7, 0);
constexpr CellSpan kBoss15Familiar = OneCell(0, 3);
constexpr CellSpan kBoss15FamiliarShot = OneCell(1, 3);

float HerLeft() { return BoxLeft(g_HeroineSprite); }
float HerRight() { return BoxRight(g_HeroineSprite); }
float HerBottom() { return BoxBottom(g_HeroineSprite); }
float Ahead(std::int32_t facing) { return facing == kBossFacingLeft ? -1.0f : 1.0f; }

// A combo stage: from the previous stage's end to `until` (exclusive) of the state timer.
struct ComboStage {
    std::int32_t until;
    int bodyColumn, bodyRow;
    bool sword;
    int c0, r0, c1, r1;   // the sword's picture, a block of cells
    float behind, ahead;  // its box beside the body (negative: short of the body's edge)
    float rise;           // its top above the body's top; its bottom is the body's
    bool soundEachTick;
    std::int32_t checkAt;  // on this tick the stage must reach her, or the combo is over
    bool closeInOnConnect;
};
constexpr std::int32_t kNoCheck = -1;
// Facing right; facing left mirrors every box around the body and every picture.
constexpr ComboStage kCombo[] = {
    {30, 0, 1, false, 0, 0, 0, 0, 0, 0, 0, false, kNoCheck, false},             // the wind-up
    {32, 1, 1, true, 6, 1, 6, 2, -kSize, kSize, kSize, true, kNoCheck, false},  // the sweep rises ahead
    {35, 1, 1, true, 5, 1, 6, 2, 0, kSize, kSize, false, kNoCheck, false},
    {51, 1, 1, true, 2, 1, 6, 2, 3 * kSize, kSize, kSize, false, 50, true},             // over him and round behind
    {60, 0, 2, true, 2, 3, 6, 3, 0, 4 * kSize, 0, false, 59, false},                    // the thrust
    {65, 1, 2, true, 0, 4, 0, 6, kSize, -kSize, 3 * kSize, false, kNoCheck, false},     // the cut rises behind
    {90, 1, 2, true, 0, 4, 4, 6, kSize, 3 * kSize, 3 * kSize, false, kNoCheck, false},  // and comes over
    {kBoss15ComboEnds, 1, 2, false, 0, 0, 0, 0, 0, 0, 0, false, kNoCheck, false},
};

void PlaceBody(Boss15Record& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }
void PlacePart(Sprite& s, const Boss15Record& r, int part) {
    SetSpritePos(s, r.partX[part] + g_ScrollX, r.partY[part]);
}

// The touch damage of the live shots and the sword, one hurt per 30 ticks; then the counters.
void HurtHer(Boss15Record& r) {
    for (int k = 0; k < kBoss15Familiars; ++k) {
        std::int32_t& live = r.flags[kBoss15FirstShotLive + k];
        if (HurtOnTouch(r.familiarShot[k], live == 1, r.stats.attack, r.touchCooldown)) live = 0;
    }
    HurtOnTouch(r.sword, r.flags[kBoss15SwordOn] == 1, r.stats.attack, r.touchCooldown);
    CountTouch(r.touchCooldown);
    CountStun(r.stunCounter);
}

// False while he is frozen in his hurt picture; his state, and a live sword, stay as they were.
bool StruckOrFrozen(Boss15Record& r) {
    if (RectsTouch(g_AttackSprite, r.body) && g_AttackHitActive == 1 && r.stunCounter >= kBossHitLockTicks) {
        StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
        r.stunCounter = 0;
        r.facing = HerRight() - kSlack < BoxLeft(r.body) + kSlack ? kBossFacingLeft : kBossFacingRight;
    }
    if (r.stunCounter < kBossHitLockTicks) {
        SetBossCells(r.body, kBoss15HurtPose, MirrorFor(r.facing));
        return false;
    }
    if (g_AttackHitActive != 1) r.stunCounter = kBossHitLockTicks;
    return true;
}

// Walking, he dashes once he has walked long enough with her near; the wind-up of the combo that
// follows starts somewhere in its first 20 ticks.
void ChooseToDash(Boss15Record& r) {
    const Sprite& b = r.body;
    r.flags[kBoss15SwordOn] = 0;
    const bool far = BoxRight(b) < HerLeft() - kDashRange || BoxLeft(b) > HerRight() + kDashRange;
    if (far || r.idleCounter < kIdleTicks) {
        ++r.idleCounter;
        return;
    }
    r.state = kBoss15Dash;
    r.facing = FacingToHeroine(b);
    r.idleCounter = 0;
    r.stateTimer = static_cast<std::int32_t>(static_cast<std::uint32_t>(RandNext()) * ClockNowMs() % kWindUpSpread);
}

int WalkColumn(std::int32_t c) {
    if (c < 10) return 0;
    if (c < 20) return 1;
    if (c < 30) return 0;
    return 2;
}

// Toward her, or away while her attack is out; a step into a wall is taken back.
void Walk(Boss15Record& r) {
    r.facing = FacingToHeroine(r.body);
    const float step = Ahead(r.facing) * (g_AttackHitActive != 0 ? -kWalkStep : kWalkStep);
    r.worldX += step;
    PlaceBody(r);
    if (SpriteHitsWall(r.body)) {
        r.worldX -= step;
        PlaceBody(r);
    }
    std::int32_t& c = r.animCounter;
    if (c >= kWalkCycle) c = 0;
    SetBossCell(r.body, WalkColumn(c), kBoss15WalkRow, MirrorFor(r.facing));
    ++c;
}

bool PassedHer(const Boss15Record& r) {
    if (r.facing == kBossFacingRight) return HerRight() + kPassedBy <= BoxRight(r.body);
    return BoxLeft(r.body) <= HerLeft() - kPassedBy;
}

// Her attack ends the dash. He stops flush against a wall on either side: a body left a pixel
// inside one would sink deeper with every dash tick while she stands between him and it.
void Dash(Boss15Record& r) {
    if (g_AttackHitActive != 0) {
        r.state = kBoss15Walk;
    } else if (PassedHer(r)) {
        r.state = kBoss15Combo;
    } else {
        const float dir = Ahead(r.facing);
        for (int i = 0; i < kDashSteps; ++i) {
            r.worldX += dir;
            PlaceBody(r);
            if (SpriteHitsWall(r.body)) {
                r.worldX -= dir;
                PlaceBody(r);
                break;
            }
        }
    }
    SetBossCells(r.body, kBoss15DashPose);
    ++r.animCounter;
}

const ComboStage& StageAt(std::int32_t t) {
    for (const ComboStage& s : kCombo)
        if (t < s.until) return s;
    return kCombo[std::size(kCombo) - 1];
}

// A connect at the great sweep brings him beside her for the thrust; from a wall there he steps
// toward her, where there is room, and stays where he was if he finds none.
void CloseIn(Boss15Record& r) {
    const float fromX = r.worldX;
    r.worldX = kHerScreenX - g_ScrollX - Ahead(r.facing) * kSize;
    PlaceBody(r);
    StepOutOfWall(r.body, r.worldX, r.worldY, Ahead(r.facing), kStepOutBudget, fromX);
}

void CheckStage(Boss15Record& r, const ComboStage& s) {
    if (!SpritesOverlap(r.sword, g_HeroineSprite)) {
        r.stateTimer = kBoss15ComboMissed;
        return;
    }
    r.touchCooldown = kBossHitLockTicks - 1;  // the sword may hurt her again straight away
    PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    if (s.closeInOnConnect) CloseIn(r);
}

void Combo(Boss15Record& r) {
    const std::int32_t t = r.stateTimer;
    if (t >= kBoss15ComboEnds) {
        r.state = kBoss15Walk;
        return;
    }
    const ComboStage& s = StageAt(t);
    const Mirror mirror = MirrorFor(r.facing);
    SetBossCell(r.body, s.bodyColumn, s.bodyRow, mirror);
    r.flags[kBoss15SwordOn] = s.sword ? 1 : 0;
    if (s.sword) {
        SpanBox(r.sword, r.body, r.facing, s.behind, s.ahead, BoxTop(r.body) - s.rise, BoxBottom(r.body));
        SetBossCells(r.sword, s.c0, s.r0, s.c1, s.r1, mirror);
    }
    if (s.soundEachTick) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    if (t == s.checkAt) CheckStage(r, s);
    ++r.stateTimer;
}

// ---- the familiars ----

// Its drift speed, quickened toward her and held to the familiars' top speed.
void Quicken(float& v, float by) { v = std::clamp(v + by, -kBoss15FamiliarTopSpeed, kBoss15FamiliarTopSpeed); }

// One axis of a familiar's move; a step into a wall is taken back, its speed kept.
void Drift(Boss15Record& r, int k, float& position, float speed) {
    Sprite& f = r.familiar[k];
    position += speed;
    PlacePart(f, r, kBoss15FirstFamiliar + k);
    if (SpriteHitsWall(f)) {
        position -= speed;
        PlacePart(f, r, kBoss15FirstFamiliar + k);
    }
}

void Fire(Boss15Record& r, int k) {
    const int shot = kBoss15FirstShot + k;
    const int fam = kBoss15FirstFamiliar + k;
    r.flags[kBoss15FirstShotLive + k] = 1;
    r.partX[shot] = r.partX[fam];
    r.partY[shot] = r.partY[fam];
    r.partVX[shot] = 0;
    r.shotDirection[k] = r.familiarFacing[k];
}

void MoveFamiliar(Boss15Record& r, int k) {
    const int p = kBoss15FirstFamiliar + k;
    Sprite& f = r.familiar[k];
    PlacePart(f, r, p);
    const float a = static_cast<float>(RandNext() % 3) / 10.0f;
    r.familiarFacing[k] = BoxRight(f) - kSlack >= HerLeft() + kSlack ? kBossFacingLeft : kBossFacingRight;
    SetBossCells(f, kBoss15Familiar, MirrorFor(r.familiarFacing[k]));
    Quicken(r.partVX[p], BoxRight(f) - kSlack > HerLeft() + kSlack ? -a : a);
    Quicken(r.partVY[p], BoxTop(f) + kSlack < HerBottom() - kSlack ? a : -a);
    Drift(r, k, r.partX[p], r.partVX[p]);
    Drift(r, k, r.partY[p], r.partVY[p]);
    if (r.fireTimer[k] <= kBoss15FireAfter)
        ++r.fireTimer[k];
    else {
        Fire(r, k);
        r.fireTimer[k] = 0;
    }
}

// A shot quickens the way its familiar faced and flies through walls until it meets her.
void MoveShot(Boss15Record& r, int k) {
    if (r.flags[kBoss15FirstShotLive + k] != 1) return;
    const int p = kBoss15FirstShot + k;
    SetBossCells(r.familiarShot[k], kBoss15FamiliarShot);
    r.partVX[p] += r.shotDirection[k] == kBossFacingRight ? kShotPush : -kShotPush;
    r.partX[p] += r.partVX[p];
    PlacePart(r.familiarShot[k], r, p);
}

}  // namespace

void InitBoss15(PlatformWindow*) {
    Boss15Record& r = g_BossRec15;
    SelectNamePlate(1, 8);
    r.worldX = kStartX;
    r.worldY = kStartY;
    for (Sprite* s : {&r.body, &r.sword, &r.familiar[0], &r.familiar[1], &r.familiarShot[0], &r.familiarShot[1]})
        InitSprite(*s, kSize, kSize);
    for (Sprite& s : r.familiarShot) InitSprite(s, kShotSize, kShotSize);
    std::fill(std::begin(r.partX), std::end(r.partX), kStartX);
    std::fill(std::begin(r.partY), std::end(r.partY), kStartY);
    std::fill(std::begin(r.partVX), std::end(r.partVX), 0.0f);
    std::fill(std::begin(r.partVY), std::end(r.partVY), 0.0f);
    std::fill(std::begin(r.flags), std::end(r.flags), 0);
    SetBossCells(r.body, kBoss15Stand);
    // The familiars are drawn from the set-up on, before their first move places them and gives
    // them a picture.
    for (int k = 0; k < kBoss15Familiars; ++k) {
        PlacePart(r.familiar[k], r, kBoss15FirstFamiliar + k);
        SetBossCells(r.familiar[k], kBoss15Familiar, MirrorFor(r.familiarFacing[k]));
        SetBossCells(r.familiarShot[k], kBoss15FamiliarShot);
    }
    r.stats = kStats;
    r.stunCounter = kBossHitLockTicks;
    r.touchCooldown = kBossHitLockTicks;
}

void UpdateBoss15(PlatformWindow*) {
    Boss15Record& r = g_BossRec15;
    PlaceBody(r);
    if (g_EventActive != 0) return;
    UpdateBoss15Familiars(r);
    HurtHer(r);
    if (!StruckOrFrozen(r)) return;
    if (r.state == kBoss15Walk) ChooseToDash(r);
    switch (r.state) {
    case kBoss15Walk: Walk(r); break;
    case kBoss15Dash: Dash(r); break;
    case kBoss15Combo: Combo(r); break;
    default: break;
    }
}

void UpdateBoss15Familiars(Boss15Record& r) {
    for (int k = 0; k < kBoss15Familiars; ++k) MoveFamiliar(r, k);
    for (int k = 0; k < kBoss15Familiars; ++k) MoveShot(r, k);
}

void DrawBoss15(PlatformWindow* window) {
    const Boss15Record& r = g_BossRec15;
    DrawSprite(window, r.texture, r.body);
    if (r.flags[kBoss15SwordOn] == 1) DrawSprite(window, r.texture, r.sword);
    for (const Sprite& f : r.familiar) DrawSprite(window, r.texture, f);
    for (int k = 0; k < kBoss15Familiars; ++k)
        if (r.flags[kBoss15FirstShotLive + k] == 1) DrawSprite(window, r.texture, r.familiarShot[k]);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec15);
