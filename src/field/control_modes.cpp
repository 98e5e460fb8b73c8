#include "field/control_modes.h"

#include "field/attacks/attack_routines.h"
#include "field/heroine.h"
#include "field/heroine_keys.h"
#include "field/movement.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/weapons.h"

using namespace heroine_keys;

namespace {

constexpr std::int32_t kModeOneWindup = 30;
constexpr std::int32_t kPrologueWindup = 30;
constexpr int kSkillWindup5 = 4, kSkillWindup10 = 5, kSkillWindup20 = 8;
constexpr int kSkillBlink = 9;
constexpr std::int32_t kEarlyLastWeapon = kWeaponVioletFang;  // the early heroine's strokes end with this weapon

// A cell of the body sheet. A mirrored cell is drawn flipped left to right, its left u just inside
// the cell's right edge; `exact` mirrors it edge to edge.
struct BodyCell {
    int col;
    int row;
    bool mirrored = false;
    bool exact = false;
};

void SetPose(const BodyCell& p) {
    const float left = p.col / 8.0f;
    const float right = (p.col + 1) / 8.0f;
    const float top = p.row / 16.0f;
    const float bottom = (p.row + 1) / 16.0f;
    if (!p.mirrored)
        SetSpriteUV(g_HeroineSprite, left, right, top, bottom);
    else
        SetSpriteUV(g_HeroineSprite, p.exact ? right : right - 0.001f, left, top, bottom);
}

// Her blink, each way, on the body sheet.
constexpr BodyCell kBlinkRight{6, 4}, kBlinkLeft{7, 4};
// The second form's stroke on the attack sheet, each way.
constexpr SheetCell kSecondStrokeRight{0.0f, 0.125f, 0.25f, 0.3125f};
constexpr SheetCell kSecondStrokeLeft{0.124f, 0.0f, 0.25f, 0.3125f};

// Walking frames: the column shown up to each last tick; past the last range the walk restarts.
struct WalkFrame {
    std::int32_t lastTick;
    int col;
};
struct WalkCycle {
    const WalkFrame* frames;
    int count;
};
constexpr WalkFrame kEarlyRight[] = {{4, 1}, {10, 2}, {15, 3}};
constexpr WalkFrame kEarlyLeft[] = {{4, 4}, {9, 5}, {14, 6}};
constexpr WalkFrame kLaterStride[] = {{4, 0}, {10, 1}, {15, 0}, {20, 2}};

// Everything that tells one form of hers from another.
struct Form {
    int walkRow;
    WalkCycle right, left;
    bool leftMirrored;  // the left walk and stand show the right columns flipped
    int idleCol[2];     // standing on the walking row, by facing: right, left
    BodyCell hurt[2], windup[2], strike[2];
};

const Form kEarly = {0,      {kEarlyRight, 3}, {kEarlyLeft, 3},  false,
                     {0, 7}, {{3, 3}, {4, 3}}, {{0, 1}, {2, 1}}, {{1, 1}, {3, 1}}};
const Form kPrologue = {2,      {kEarlyRight, 3}, {kEarlyLeft, 3},  false,
                        {0, 7}, {{5, 3}, {6, 3}}, {{4, 1}, {6, 1}}, {{5, 1}, {7, 1}}};
const Form kSecond = {5,      {kLaterStride, 4},      {kLaterStride, 4},      true,
                      {0, 0}, {{7, 5}, {7, 5, true}}, {{3, 5}, {3, 5, true}}, {{4, 5}, {4, 5, true, true}}};
const Form kLater = {6,      {kLaterStride, 4},      {kLaterStride, 4},      true,
                     {0, 0}, {{0, 9}, {0, 9, true}}, {{6, 6}, {6, 6, true}}, {{0, 8}, {0, 8, true}}};

bool StoryStarted() { return g_EventFlags[kFlagPrologueDone] != 0; }
bool Skill(int n) { return g_OrbSkillOn[n] != 0; }
int FacingIndex() { return g_Facing == 1 ? 1 : 0; }

// The second form walks on another row while her gauge is full.
int WalkRow(const Form& form) { return &form == &kSecond && GaugeFull() ? 7 : form.walkRow; }

// One walking tick one way: the frame of g_WalkTick, or a restart past the last frame.
void WalkFrameStep(const Form& form, const WalkCycle& cycle, bool mirrored) {
    for (int i = 0; i < cycle.count; ++i) {
        if (g_WalkTick >= 0 && g_WalkTick <= cycle.frames[i].lastTick) {
            SetPose({cycle.frames[i].col, WalkRow(form), mirrored});
            g_WalkTick += 1;
            return;
        }
    }
    g_WalkTick = 1;
}

void WalkingPoses(const Form& form) {
    if (WalkRight()) {
        WalkFrameStep(form, form.right, false);
        g_Facing = 0;
    } else if (g_Facing == 0) {
        SetPose({form.idleCol[0], WalkRow(form)});
    }
    if (WalkLeft()) {
        WalkFrameStep(form, form.left, form.leftMirrored);
        g_Facing = 1;
    } else if (g_Facing == 1) {
        SetPose({form.idleCol[1], WalkRow(form), form.leftMirrored});
    }
}

// Attack and special keys with the mode's latch: one attack per press, Z before X.
void LatchedAttackKeys(std::int32_t& latch) {
    if (AttackHeld() && latch == 0) {
        g_AttackKind = kAttackNormal;
        latch = 1;
    }
    if (SpecialHeld() && GaugeFull() && latch == 0) {
        g_AttackKind = kAttackSpecial;
        latch = 1;
    }
}

void ReleaseLatch(std::int32_t& latch) {
    if (!AttackHeld() && !SpecialHeld()) latch = 0;
}

void BlinkPose() {
    if (!(g_BoostHeld == 1 && Skill(kSkillBlink)) || !BlinkHeld()) return;
    if (RightHeld()) {
        g_Facing = 1;
        SetPose(kBlinkRight);
    }
    if (LeftHeld()) {
        g_Facing = 0;
        SetPose(kBlinkLeft);
    }
}

void SaveSpotTest() {
    if (HeroineOnSaveTile() && UpHeld()) {
        g_SaveResumeFrame = g_GameFrameNo - 1;
        g_GameFrameNo = kSaveScreenState;
    }
}

void InnDoorTest() {
    if (HeroineOnInnTile() && UpHeld()) {
        g_OverlayMode = kOverlayInnOpening;
        g_EventActive = 1;
    }
}

std::int32_t WindupReduction() {
    if (Skill(kSkillWindup20)) return 20;
    if (Skill(kSkillWindup10)) return 10;
    if (Skill(kSkillWindup5)) return 5;
    return 0;
}

std::int32_t AtLeastZero(std::int32_t v) { return v < 0 ? 0 : v; }

// Wind-up ticks before a normal attack strikes, for mode 0 (story started) and mode 2.
std::int32_t Windup(bool laterForm) {
    g_WindupReduction = WindupReduction();
    const std::int32_t r = g_WindupReduction;
    switch (g_Weapon) {
    case kWeaponDullBlade:
    case kWeaponBlueCrane:
    case kWeaponGuardless: return AtLeastZero(30 - r);
    case kWeaponGreenYellow: return AtLeastZero(50 - r);
    case kWeaponVioletFang: return laterForm ? AtLeastZero(20 - r) : 10;
    default: return 10;
    }
}

// The weapon-0 slash: ten striking ticks counted here.
void BasicSlash(const Form& form) {
    if (g_AttackTick < kBasicSlashTicks) {
        SetPose(form.strike[FacingIndex()]);
        if (g_Facing == 1)
            SlideBasicSlashLeft();
        else
            SlideBasicSlashRight();
        g_AttackTick += 1;
    } else {
        EndAttack();
    }
}

// Modes 0 and 2: the prologue's form before the story starts, the early form after it, the later one.
const Form& EarlyOrLaterForm(bool laterForm) {
    const bool prologue = !laterForm && !StoryStarted();
    return laterForm ? kLater : prologue ? kPrologue : kEarly;
}

// Modes 0 and 2: wind-up, then the weapon's stroke.
void AttackStep(const Form& form, bool laterForm) {
    const bool prologue = !laterForm && !StoryStarted();
    const std::int32_t w = prologue ? kPrologueWindup : Windup(laterForm);
    if (g_AttackWindup < w) {
        SetPose(form.windup[FacingIndex()]);
        g_AttackWindup += 1;
    } else if (prologue || g_Weapon == kWeaponDullBlade) {
        BasicSlash(form);
    } else {
        const bool allowed = ModeStrikesWith(laterForm ? kControlModeLater : kControlModeEarly, g_Weapon);
        RunRoutine(allowed ? SlashRoutine(g_Weapon, g_Facing) : nullptr, EndAttack);
    }
    g_ScrollBlocked = 1;
}

// Modes 0 and 2: the spirit burst of weapon 0 ends itself; weapons without a special only empty
// the gauge.
void SpecialStep(bool laterForm) {
    if ((!laterForm && !StoryStarted()) || g_Weapon == kWeaponDullBlade) {
        SpiritBurst();
        return;
    }
    const bool allowed = laterForm || (g_Weapon >= kWeaponBlueCrane && g_Weapon <= kWeaponGuardless);
    RunRoutine(allowed ? SpecialRoutine(g_Weapon, g_Facing) : nullptr, EndSpecial);
}

bool HurtStep(const Form& form) {
    if (g_HurtTimer < 0) return false;
    EndAttack();
    SetPose(form.hurt[FacingIndex()]);
    g_HurtTimer -= 1;
    return true;
}

void GravityStep() {
    if (HeroineHitsWall()) ResetFallState();
    UpdateHeroineGravity();
}

// Modes 0 and 2 share their skeleton; the story's start and the later form tell them apart.
void ControlEarlyOrLater(bool laterForm) {
    const bool prologue = !laterForm && !StoryStarted();
    const Form& form = EarlyOrLaterForm(laterForm);
    if (HurtStep(form)) return;
    std::int32_t& latch = laterForm ? g_AttackKeyLatch2 : g_AttackKeyLatch0;
    switch (g_AttackKind) {
    case kAttackNone:
        WalkingPoses(form);
        if (prologue) {
            if (AttackHeld()) g_AttackKind = kAttackNormal;
            if (SpecialHeld() && GaugeFull()) g_AttackKind = kAttackSpecial;
        } else {
            LatchedAttackKeys(latch);
            ReleaseLatch(latch);
            BlinkPose();
        }
        SaveSpotTest();
        if (!laterForm && !prologue) InnDoorTest();
        break;
    case kAttackNormal: AttackStep(form, laterForm); break;
    case kAttackSpecial: SpecialStep(laterForm); break;
    default: break;
    }
    GravityStep();
}

// The second form's own stroke: thirty wind-up ticks, then ten live ticks of a box beside her.
void ModeOneStroke() {
    const int f = FacingIndex();
    if (g_AttackWindup < kModeOneWindup) {
        SetPose(kSecond.windup[f]);
        g_AttackWindup += 1;
    } else if (g_AttackTick < 10) {
        g_AttackHitActive = 1;
        SetPose(kSecond.strike[f]);
        Pose(g_AttackSprite, f == 0 ? kSecondStrokeRight : kSecondStrokeLeft);
        const SpriteVertex* h = g_HeroineSprite.v;
        const float reach = f == 0 ? 32.0f : 0.0f;
        const float back = f == 0 ? 0.0f : 32.0f;
        SetSpriteRect(g_AttackSprite, h[0].x - back, h[2].x + reach, h[0].y + 8, h[2].y + 8);
        g_AttackTick += 1;
    } else {
        EndAttack();
    }
    g_ScrollBlocked = 1;
}

}  // namespace

bool ModeStrikesWith(std::int32_t mode, std::int32_t weapon) {
    return mode != kControlModeEarly || (weapon >= 0 && weapon <= kEarlyLastWeapon);
}

void EndAttack() {
    g_AttackKind = kAttackNone;
    g_AttackWindup = 0;
    g_AttackTick = 0;
    g_AttackHitActive = 0;
}

void EndSpecial() {
    EndAttack();
    g_BurstTick = -1;
    for (SpriteVertex& v : g_GaugeBar.v) v.x = kGaugeEmptyX;
}

void RunRoutine(AttackRoutine routine, void (*end)()) {
    if (!routine || routine() == 1) end();
}

void BasicSlashStep() { BasicSlash(EarlyOrLaterForm(g_ControlMode == 2)); }

void ControlHeroineModeZero() { ControlEarlyOrLater(false); }

void ControlHeroineModeTwo(PlatformWindow*) { ControlEarlyOrLater(true); }

void ControlHeroineModeOne(PlatformWindow*) {
    if (HurtStep(kSecond)) return;
    switch (g_AttackKind) {
    case kAttackNone:
        WalkingPoses(kSecond);
        LatchedAttackKeys(g_AttackKeyLatch1);
        break;
    case kAttackNormal: ModeOneStroke(); break;
    case kAttackSpecial: RunRoutine(g_Facing == 1 ? ModeOneSpecialLeft : ModeOneSpecialRight, EndSpecial); break;
    default: break;
    }
    // Her latch lets go during a stroke too, so a second press follows the first at once.
    ReleaseLatch(g_AttackKeyLatch1);
    SaveSpotTest();
    GravityStep();
}
