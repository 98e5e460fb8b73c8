#include "bosses/bosses20_24_jin_seiran.h"

#include <algorithm>
#include <iterator>

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Boss20Record g_BossRec20{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 20, &g_BossRec20.texture, 1) &&
                     ListTextureSlots(kReleaseBossRecords, 21, &g_BossRec20.texture2, 1);

constexpr EnemyStats kStats{300000, 1250, 1800, 8000, 2000};
constexpr float kJumpSpeed = -12;

constexpr float kCell = 32;
constexpr float kFacingSlack = 16;  // the orbs' pull compares edges 16 px in from each box
constexpr float kOrbPull = 0.1f;    // speed gained toward her every tick, without limit
constexpr float kTeleportRange = 128;
constexpr int kStepOutBudget = 64;
constexpr std::int32_t kTeleportEnds = 21;
constexpr std::int32_t kComboEnds = 100;
constexpr std::int32_t kOrbPoseEnds = 60;
constexpr std::int32_t kReleaseEnds = 40;
constexpr std::int32_t kOrbAfterIdle20 = 200;
constexpr std::int32_t kOrbAfterIdle24 = 60;
constexpr std::int32_t kStateThrownOut = 999;  // a missed stage or no free orb: the state ends
constexpr int kSword = 0;
constexpr int kOrbFlicker = 8;  // boss 20's orb picture counter restarts here

// The frames of the sheet (the combo's are in its stage table, the orbs' in each form).
constexpr CellSpan kStand = OneCell(0, 0);
constexpr CellSpan kSetUpSword = OneCell(0, 4);
constexpr CellSpan kSetUpOrb = OneCell(2, 2);
constexpr int kComboPoseRow = 0;
constexpr CellSpan kBoss20TeleportPose = OneCell(2, 0);
constexpr CellSpan kBoss20Flash = OneCell(0, 6);
// Off the grid as the sheet has it: the cell beside the flash and a sliver of the flash's own.
constexpr SheetCell kBoss20FlashBeside{0.124f, 0.25f, 0.75f, 0.875f};
constexpr CellSpan kBoss20OrbPose = OneCell(6, 0);
constexpr CellSpan kBoss24ReleasePose = OneCell(3, 0);

const BossHitRules kRules20 = [] {
    BossHitRules r;
    r.hurtU[0][0] = 0.999f;
    r.hurtU[0][1] = 0.875f;
    r.hurtU[1][0] = 0.875f;
    r.hurtU[1][1] = 1.0f;
    r.hurtTop = 0.125f;
    r.hurtBottom = 0.25f;
    return r;
}();
const BossHitRules kRules24 = HurtInCell(4, 0);

// What differs between the two in their walk and their orbs.
struct Form {
    int firstOrb;            // boss 20's first part is its sword
    float toward, away;      // walking steps
    bool backsOffFromTouch;  // boss 24 also keeps off while she presses against it
    WalkCycle walk;
    CellSpan orb;
    bool orbFlickerCounts;  // boss 20's orbs count their picture ticks
    const BossHitRules* rules;
};
constexpr Form kForm20{1,    4,        4, false, {{{0, 0, 1, 1}, {0, 0, 1, 1}}, 0, 5, Mirror::Inset}, OneCell(2, 3),
                       true, &kRules20};
constexpr Form kForm24{0,     2,        4, true, {{{0, 0, 0, 2}, {0, 1, 0, 2}}, 0, 10, Mirror::Inset}, OneCell(5, 0),
                       false, &kRules24};

Boss20Record& R() { return g_BossRec20; }
float Ahead(const BossRecord& r) { return r.facing == kBossFacingRight ? 1.0f : -1.0f; }

// The teleport and the combo count their facing the other way round: 0 with her on the left.
std::int32_t SwordFacing(const Sprite& body) { return FacingToHeroine(body) == kBossFacingLeft ? 0 : 1; }

void MoveOrb(Boss20Record& r, int i, const Form& form) {
    Sprite& orb = r.part[i];
    if (!form.orbFlickerCounts) {
        SetBossCells(orb, form.orb);
    } else {
        if (r.partCounter[i] < kOrbFlicker) SetBossCells(orb, form.orb);
        if (r.partCounter[i] >= kOrbFlicker) r.partCounter[i] = 0;
        ++r.partCounter[i];
    }
    r.partVX[i] += BoxRight(g_HeroineSprite) - kFacingSlack > BoxLeft(orb) + kFacingSlack ? kOrbPull : -kOrbPull;
    r.partVY[i] += BoxTop(orb) + kFacingSlack < BoxBottom(g_HeroineSprite) - kFacingSlack ? kOrbPull : -kOrbPull;
    r.partX[i] += r.partVX[i];
    r.partY[i] += r.partVY[i];
    SetSpritePos(orb, r.partX[i] + g_ScrollX, r.partY[i]);
}

bool OpenTick(Boss20Record& r, const Form& form) {
    if (!WakeBossWithParts(r)) return false;
    for (int i = form.firstOrb; i < kBossPartCount; ++i)
        if (r.partFlags[i] != 0) MoveOrb(r, i, form);
    return PartsHurtThenExchange(r, r.part, r.partFlags, *form.rules, form.firstOrb);
}

int FreeOrb(const Boss20Record& r, const Form& form) {
    for (int i = form.firstOrb; i < kBossPartCount; ++i)
        if (r.partFlags[i] == 0) return i;
    return -1;
}

// The first free orb starts beside the body on the side it faces, still. False when all are out.
bool LaunchOrb(Boss20Record& r, const Form& form) {
    const int i = FreeOrb(r, form);
    if (i < 0) return false;
    r.partX[i] = r.worldX + Ahead(r) * kCell;
    r.partY[i] = r.worldY;
    r.partVX[i] = r.partVY[i] = 0;
    r.partFlags[i] = 1;
    SetSpritePos(r.part[i], r.partX[i] + g_ScrollX, r.partY[i]);
    return true;
}

void Walk(Boss20Record& r, const Form& form) {
    r.facing = FacingToHeroine(r.body);
    const bool keepOff = g_AttackHitActive != 0 || (form.backsOffFromTouch && SpritesOverlap(g_HeroineSprite, r.body));
    StepUnlessWall(r, Ahead(r) * (keepOff ? -form.away : form.toward));
    StepWalkCycle(r, form.walk);
}

// ---- Boss 20 ----

// Behind her, by the way she looks: with her looking left it stands against her right edge,
// otherwise against her left, and slides toward her out of a wall it lands in.
void Teleport(Boss20Record& r) {
    if (r.stateTimer == 0) {
        r.facing = SwordFacing(r.body);
        const float fromX = r.worldX;
        const bool sheLooksLeft = g_Facing == 1;
        SetBossCells(r.body, kBoss20TeleportPose, sheLooksLeft ? Mirror::None : Mirror::Inset);
        r.worldX = (sheLooksLeft ? BoxRight(g_HeroineSprite) : BoxLeft(g_HeroineSprite) - kCell) - g_ScrollX;
        PlaceBossBody(r.body, r.worldX, r.worldY);
        StepOutOfWall(r, sheLooksLeft ? -1.0f : 1.0f, kStepOutBudget, fromX);
    }
    if (!CountTo(r.stateTimer, kTeleportEnds)) return;
    r.aiState = kBoss20Combo;
    r.part[kSword] = r.body;
    // The flash beside him: for her on his right the sheet's neighbouring cell, as it stands.
    if (r.facing == 0)
        SetBossCells(r.part[kSword], kBoss20Flash);
    else
        Pose(r.part[kSword], kBoss20FlashBeside);
}

// Where a combo stage's sword box reaches vertically.
enum class Edge : std::uint8_t { BodyTop, BodyBottom, AttackTop, Own };

// One stage of the combo, drawn with her on his left; with her on his right every box and picture
// is mirrored. `ahead` reaches beyond the body's edge on her side, `behind` beyond the other edge
// (negative: short of it).
struct ComboStage {
    std::int32_t last;  // the stage's last tick
    int bodyColumn;
    int c0, r0, c1, r1;  // the sword's picture
    float ahead, behind;
    Edge top;
    float topBy;
    Edge bottom;
    float bottomBy;
};
constexpr ComboStage kComboStages[] = {
    {25, 3, 0, 1, 2, 1, 64, 0, Edge::BodyTop, 0, Edge::BodyBottom, 0},
    {29, 4, 3, 3, 3, 3, 32, -32, Edge::AttackTop, 0, Edge::AttackTop, 32},
    {35, 4, 3, 2, 3, 3, 32, -32, Edge::AttackTop, -32, Edge::AttackTop, 32},
    {39, 4, 3, 1, 3, 3, 32, -32, Edge::AttackTop, -64, Edge::AttackTop, 32},
    {40, 5, 0, 2, 1, 2, 32, 0, Edge::BodyTop, 0, Edge::AttackTop, 32},
    {44, 5, 0, 2, 1, 2, 32, 0, Edge::Own, 0, Edge::AttackTop, 32},
    {64, 5, 0, 2, 1, 3, 32, 0, Edge::Own, 0, Edge::AttackTop, 64},
    {79, 6, 4, 3, 7, 3, 128, -32, Edge::BodyTop, 0, Edge::BodyBottom, 0},
    {84, 7, 6, 1, 6, 2, 0, 0, Edge::BodyTop, -32, Edge::BodyBottom, 0},
    {99, 7, 4, 1, 6, 2, 64, 0, Edge::BodyTop, -32, Edge::BodyBottom, 0},
};
// The ticks at which a stage must have reached her for the combo to go on; the first also jumps.
constexpr std::int32_t kComboChecks[] = {25, 39, 64, 79};
constexpr std::int32_t kSlashSoundTicks[] = {2, 27, 40, 82};
constexpr std::int32_t kLongCutFrom = 65, kLongCutTo = 78;
constexpr std::int32_t kSecondLatch = 40;

float EdgeY(const Boss20Record& r, Edge e, float by) {
    switch (e) {
    case Edge::BodyTop: return BoxTop(r.body) + by;
    case Edge::BodyBottom: return BoxBottom(r.body) + by;
    case Edge::AttackTop: return r.partVY[kSword] + by;
    case Edge::Own: return BoxTop(r.part[kSword]) + by;
    }
    return 0;
}

void PlaceStage(Boss20Record& r, const ComboStage& s) {
    const Mirror m = r.facing == 0 ? Mirror::None : Mirror::Inset;
    SetBossCell(r.body, s.bodyColumn, kComboPoseRow, m);
    const float top = EdgeY(r, s.top, s.topBy), bottom = EdgeY(r, s.bottom, s.bottomBy);
    const float left = BoxLeft(r.body), right = BoxRight(r.body);
    if (r.facing == 0)
        SetSpriteRect(r.part[kSword], left - s.ahead, right + s.behind, top, bottom);
    else
        SetSpriteRect(r.part[kSword], left - s.behind, right + s.ahead, top, bottom);
    SetBossCells(r.part[kSword], s.c0, s.r0, s.c1, s.r1, m);
}

template <std::size_t N>
bool Among(std::int32_t t, const std::int32_t (&ticks)[N]) {
    return std::find(std::begin(ticks), std::end(ticks), t) != std::end(ticks);
}

// A stage that reached her readies the sword to hurt again; the first one also jumps him up.
void CheckStage(Boss20Record& r, std::int32_t t) {
    if (!SpritesOverlap(r.part[kSword], g_HeroineSprite)) {
        r.stateTimer = kStateThrownOut;
        return;
    }
    if (t == kComboChecks[0]) r.fall.jumpRequest = 1;
    r.touchCooldown = kBossHitLockTicks;
}

// Every stage draws its blade and hurts with it; a stage that reaches her readies the next one to
// hurt again, and the blade is put away when the last stage ends.
void Combo(Boss20Record& r) {
    const std::int32_t t = r.stateTimer;
    if (t >= kComboEnds) {
        r.stateTimer = 0;
        r.aiState = kBoss20Walk;
        r.partFlags[kSword] = 0;
        return;
    }
    if (t == 0) r.facing = SwordFacing(r.body);
    if (t == 0 || t == kSecondLatch) r.partVY[kSword] = BoxTop(r.body);
    r.partFlags[kSword] = 1;
    const ComboStage* stage = std::begin(kComboStages);
    while (stage->last < t) ++stage;
    PlaceStage(r, *stage);
    if (Among(t, kSlashSoundTicks)) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    if (t >= kLongCutFrom && t <= kLongCutTo) PlayEffect(kSoundSlotBlast, g_MusicPath);
    if (Among(t, kComboChecks)) CheckStage(r, t);
    ++r.stateTimer;
}

// Lets go of an orb beside him and holds the pose; with both orbs out the state ends at once.
void ReleaseOrb20(Boss20Record& r) {
    if (r.stateTimer == 0 && !LaunchOrb(r, kForm20)) r.stateTimer = kStateThrownOut;
    // The pose's cell faces left: mirrored with her on his right.
    const Mirror m = r.facing == kBossFacingRight ? Mirror::Inset : Mirror::None;
    if (r.stateTimer < kOrbPoseEnds) SetBossCells(r.body, kBoss20OrbPose, m);
    if (CountTo(r.stateTimer, kOrbPoseEnds)) r.aiState = kBoss20Walk;
}

// Close by he goes behind her; long idle with an orb in hand he lets it go. On every other tick his
// sword is put away: only the combo draws it again, tick by tick.
void Choose20(Boss20Record& r) {
    if (r.aiState == kBoss20Walk && HeroineWithin(r.body, kTeleportRange)) {
        r.aiState = kBoss20Teleport;
        r.facing = SwordFacing(r.body);
        r.partFlags[kSword] = 0;
    } else if (r.aiState == kBoss20Walk && r.idleCounter > kOrbAfterIdle20 && FreeOrb(r, kForm20) >= 0) {
        r.aiState = kBoss20Orb;
        r.idleCounter = 0;
    } else {
        r.partFlags[kSword] = 0;
    }
    ++r.idleCounter;
}

void Behave20(Boss20Record& r) {
    Choose20(r);
    switch (r.aiState) {
    case kBoss20Walk: Walk(r, kForm20); break;
    case kBoss20Teleport: Teleport(r); break;
    case kBoss20Combo: Combo(r); break;
    case kBoss20Orb: ReleaseOrb20(r); break;
    default: break;
    }
}

// ---- Boss 24 ----

void Release24(Boss20Record& r) {
    if (r.stateTimer == 0) {
        PlayEffect(kSoundSlotSlash, g_MusicPath);
        if (!LaunchOrb(r, kForm24)) r.stateTimer = kStateThrownOut;
    }
    if (r.stateTimer < kReleaseEnds) SetBossCells(r.body, kBoss24ReleasePose, MirrorFor(r.facing));
    if (CountTo(r.stateTimer, kReleaseEnds)) r.aiState = kBoss24Walk;
}

void Behave24(Boss20Record& r) {
    if (r.aiState == kBoss24Walk && FreeOrb(r, kForm24) >= 0 && r.idleCounter > kOrbAfterIdle24) {
        r.aiState = kBoss24Release;
        r.idleCounter = 0;
    }
    ++r.idleCounter;
    if (r.aiState == kBoss24Walk) Walk(r, kForm24);
    if (r.aiState == kBoss24Release) Release24(r);
}

void SetUp(int plateColumn, int plateRow) {
    Boss20Record& r = R();
    SelectNamePlate(plateColumn, plateRow);
    SetUpStandardBoss(r, kStats);
    // No orb out: orbs still flying from the last fight would fly on, and hurt her, in this one.
    std::fill(std::begin(r.partFlags), std::end(r.partFlags), 0);
    std::fill(std::begin(r.partCounter), std::end(r.partCounter), 0);
    SetBossCells(r.body, kStand, Mirror::Inset);
    for (Sprite& q : r.part) InitSprite(q, kCell, kCell);
    SetBossCells(r.part[kSword], kSetUpSword, Mirror::Inset);
    SetBossCells(r.part[1], kSetUpOrb);
    SetBossCells(r.part[2], kSetUpOrb);
    r.fall = FallState{0, kJumpSpeed, 0, 1};
    PlaceBossBody(r.body, r.worldX, r.worldY);
    r.stateTimer = 0;
}

}  // namespace

bool WakeBossWithParts(BossRecord& r) {
    PlaceBossBody(r.body, r.worldX, r.worldY);
    r.fall.jumpRequest = 0;
    return g_EventActive == 0;
}

bool PartsHurtThenExchange(BossRecord& r, const BossPartQuads& parts, BossPartFlags& flags, const BossHitRules& rules,
                           int firstSpent) {
    for (int i = 0; i < kBossPartCount; ++i)
        if (HurtOnTouch(parts[i], flags[i] != 0, r.stats.attack, r.touchCooldown) && i >= firstSpent) flags[i] = 0;
    static const BossWeapon kNoWeapons[3] = {};
    return RunBossHitExchange(r, rules, kNoWeapons, r.stunCounter, r.touchCooldown);
}

bool CountTo(std::int32_t& timer, std::int32_t end) {
    if (timer >= end) {
        timer = 0;
        return true;
    }
    ++timer;
    return false;
}

void DrawBossSheetParts(const BossRecord& r, const BossPartQuads& parts, const BossPartFlags& flags, Texture sheet,
                        PlatformWindow* window) {
    DrawSprite(window, sheet, r.body);
    for (int i = 0; i < kBossPartCount; ++i)
        if (flags[i] != 0) DrawSprite(window, sheet, parts[i]);
}

void InitBoss20(PlatformWindow*) { SetUp(0, 15); }

void InitBoss24(PlatformWindow*) {
    SetUp(1, 10);
    R().aiState = kBoss24Walk;
}

void UpdateBoss20(PlatformWindow*) {
    Boss20Record& r = R();
    if (!OpenTick(r, kForm20)) return;
    Behave20(r);
    ApplyGravity(r.body, r.worldY, r.fall);
}

void UpdateBoss24(PlatformWindow*) {
    Boss20Record& r = R();
    if (!OpenTick(r, kForm24)) return;
    Behave24(r);
    ApplyGravity(r.body, r.worldY, r.fall);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec20);
