#include "enemies/roamers.h"

#include <cmath>
#include <cstdio>

#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "field/combat.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kRoamerStartX = 990;
constexpr float kRoamerStartY = 248;
constexpr float kSize = 32;
constexpr float kCell = 1.0f / 8.0f;
constexpr float kMap4EntryX = 640;
// The heights at which map 4's roamers wait at the right edge of the view, A and B first, and the
// scroll past which each wakes.
constexpr float kMap4EntryY[kRoamerCount] = {288, 288, 320, 256, 320, 224};
constexpr float kMap4WakeScroll[kRoamerCount] = {-272, -1148, -1740, -2268, -3640, -4340};
constexpr float kNear = 200;
constexpr float kFarStep = 2;
constexpr std::int32_t kActionTicks = 30;
constexpr std::int32_t kLungeFrom = 200;
constexpr std::int32_t kLungeHurtsAfter = 205;
constexpr std::int32_t kAttackEnd = 210;
constexpr std::int32_t kNumberTicks = 15;
constexpr std::int32_t kContactCooldown = 60;
constexpr float kGaugeGain = 10;
constexpr float kFallStep = 4;
constexpr float kOutOfMapTop = 352;  // as the field enemies: a roamer this low has fallen into a pit
constexpr std::uint32_t kStruckNumberColour = 0xFF000000;
constexpr std::uint32_t kHurtNumberColour = 0xFF9B0000;

std::int32_t g_RoamerNumberRise = 0;  // shared: the number over the heroine rises while it shows

Roamer StartingRoamer() {
    Roamer r{};
    r.body = StartingSprite();
    SetSpriteRect(r.body, kRoamerStartX, kRoamerStartX + kSize, kRoamerStartY, kRoamerStartY + kSize);
    SetSpriteUV(r.body, 0, 0.1f, 0, 0.125f);
    r.attackSprite = StartingSprite();
    r.stats = EnemyStats{500, 30, 1, 200, 5};
    r.facing = 1;
    return r;
}

void ReleaseRoamerTextures() {
    for (Roamer& r : g_Roamers) {
        ReleaseTexture(&r.bodyTexture);
        ReleaseTexture(&r.attackTexture);
    }
}
const bool kListed = ListGraphicsRelease(kReleaseRoamers, 0, ReleaseRoamerTextures);

void LoadRoamerTextures(PlatformWindow* window, Roamer& r) {
    LoadTexture(window, &r.bodyTexture, kPictureRoamersBosses00_01);
    LoadTexture(window, &r.attackTexture, kPictureRoamersBosses00_01);
}

// A roamer of the prologue starts a new game where it first stood, its pictures kept.
void StartAfresh(Roamer& r) {
    const Texture body = r.bodyTexture;
    const Texture attack = r.attackTexture;
    r = StartingRoamer();
    r.bodyTexture = body;
    r.attackTexture = attack;
}

float X0(const Roamer& r) { return r.body.v[0].x; }
float Hx0() { return HeroineLeft(); }
float Hx2() { return HeroineRight(); }

bool Near(const Roamer& r) {
    const float x0 = X0(r);
    return Hx2() - kNear < x0 && x0 < Hx0() + kNear && !(Hx0() < x0 && x0 < Hx2());
}
bool LeftOfHer(const Roamer& r) { return Hx2() - kNear < X0(r) && X0(r) < Hx0(); }
bool RightOfHer(const Roamer& r) { return Hx2() <= X0(r) && X0(r) < Hx0() + kNear; }

void BodyColumn(Roamer& r, int column) { SetSpriteUV(r.body, column * kCell, (column + 1) * kCell, 0, kCell); }
void AttackColumn(Roamer& r, int column) {
    SetSpriteUV(r.attackSprite, column * kCell, (column + 1) * kCell, kCell, 2 * kCell);
}

void SetXs(Sprite& s, float x0) {
    s.v[0].x = s.v[3].x = x0;
    s.v[1].x = s.v[2].x = x0 + kSize;
}

// The far walk: a roamer walking right turns back at a wall; one walking left presses on.
void WalkRoamer(Roamer& r, float step) {
    if (!EnemyHitsSolidTile(r.body) && r.facing == 0) {
        MoveSprite(r.body, step, 0);
        BodyColumn(r, 0);
    }
    if (!EnemyHitsSolidTile(r.body) && r.facing == 1) {
        MoveSprite(r.body, -step, 0);
        BodyColumn(r, 1);
    }
    if (EnemyHitsSolidTile(r.body) && r.facing == 0) {
        r.facing = 1;
        MoveSprite(r.body, -step, 0);
    }
    if (EnemyHitsSolidTile(r.body) && r.facing == 1) MoveSprite(r.body, step, 0);
}

void AnimateRoamerLunge(Roamer& r) {
    const std::int32_t t = r.attackCounter;
    const bool leftward = X0(r) <= Hx2() - kNear || X0(r) > Hx0();
    if (t == kLungeFrom) CopySpritePos(r.attackSprite, r.body);
    if (t > kLungeFrom) AttackColumn(r, leftward ? 3 : 2);
    if (t >= kLungeHurtsAfter) {
        const float y0 = r.attackSprite.v[0].y;
        const float y2 = r.attackSprite.v[2].y;
        SetSpriteRect(r.attackSprite, X0(r) + (leftward ? -kSize : kSize), X0(r) + (leftward ? 0 : 2 * kSize), y0, y2);
        PlayEffect(kSoundSlotSwordsmanSwing, g_SoundPath);
    }
}

void RoamerAttackCycle(Roamer& r) {
    if (r.attackCounter < kLungeFrom) {
        // Drawn back for the lunge: the wind-up faces away from her.
        BodyColumn(r, RightOfHer(r) ? 0 : 1);
    } else if (r.attackCounter < kAttackEnd) {
        BodyColumn(r, X0(r) >= Hx0() + kNear || X0(r) < Hx2() ? 2 : 3);
        AnimateRoamerLunge(r);
    } else {
        r.attackCounter = 0;
        r.actionLatch = 0;
        SetSpriteRect(r.attackSprite, 0, 0, 0, 0);
    }
    ++r.attackCounter;
}

void NearAction(Roamer& r, float startX) {
    if (LeftOfHer(r)) {
        BodyColumn(r, 0);
        r.facing = 0;
    }
    if (RightOfHer(r)) {
        BodyColumn(r, 1);
        r.facing = 1;
    }
    if (r.actionLatch == 0) r.action = RandNext() % 5;
    if (r.action <= 3) {
        MoveSprite(r.body, r.action <= 1 ? 1.0f : -1.0f, 0);
        if (EnemyHitsSolidTile(r.body)) SetXs(r.body, startX);
        r.actionLatch = 1;
        if (r.actionTimer > kActionTicks) {
            r.actionLatch = 0;
            r.actionTimer = 0;
        }
        ++r.actionTimer;
    } else {
        r.actionLatch = 1;
        RoamerAttackCycle(r);
    }
    DropRoamer(r.body);
}

// The roamer stands on the world: whatever moved the scroll since its last tick moves it too.
void FollowScroll(Roamer& r) {
    if (r.scrollSynced == 1) {
        MoveSprite(r.body, g_ScrollX - r.scrollSeen, 0);
        MoveSprite(r.attackSprite, g_ScrollX - r.scrollSeen, 0);
    }
    r.scrollSeen = g_ScrollX;
    r.scrollSynced = 1;
}

// Where the body shows this frame: the scroll may have moved after its update.
float PendingShift(const Roamer& r) { return r.scrollSynced == 1 ? g_ScrollX - r.scrollSeen : 0.0f; }

void Struck(Roamer& r) {
    if (g_AttackKind == kAttackNone || g_AttackHitActive != 1 || r.hitLatch != 0 || r.numberTimer >= 2) return;
    if (!RectsTouch(r.body, g_AttackSprite)) return;
    if (g_AttackKind == kAttackNormal) {
        r.stats.hp -= g_Attack - r.stats.defence;  // no lower limit: a defence above her attack heals it
        PlayEffect(kSoundSlotSlash, g_SoundPath);
    } else if (g_Weapon == kWeaponDullBlade) {
        r.stats.hp -= 2 * g_Attack - r.stats.defence;
        PlayEffect(kSoundSlotSlash, g_SoundPath);
    }
    r.numberTimer = kNumberTicks;
    Sprite& bar = g_GaugeBar;
    if (bar.v[1].x <= kGaugeFullX) {
        bar.v[1].x += kGaugeGain;
        bar.v[2].x += kGaugeGain;
    }
    if (bar.v[1].x > kGaugeFullX) bar.v[1].x = bar.v[2].x = kGaugeFullX;
    r.hitLatch = 1;
}

// The number a strike on it shows; false when the strike did no damage and shows none.
bool StrikeNumber(const Roamer& r, std::int32_t* number) {
    if (g_AttackKind == kAttackNormal)
        *number = g_Attack - r.stats.defence;
    else if (g_AttackKind == kAttackSpecial && g_Weapon == kWeaponDullBlade)
        *number = 2 * g_Attack - r.stats.defence;
    else
        return false;
    return true;
}

void DrawNumber(std::int32_t n, float x, float y, std::uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    DrawString(text, static_cast<int>(x), static_cast<int>(y), colour);
}

}  // namespace

Roamer g_Roamers[kRoamerCount] = {StartingRoamer(), StartingRoamer(), StartingRoamer(),
                                  StartingRoamer(), StartingRoamer(), StartingRoamer()};
std::int32_t g_RoamerKills = 0;

void DropRoamer(Sprite& s) {
    float ys[4];
    for (int i = 0; i < 4; ++i) ys[i] = s.v[i].y;
    if (!EnemyHitsSolidTile(s))
        for (SpriteVertex& v : s.v) v.y += kFallStep;
    if (EnemyHitsSolidTile(s))
        for (int i = 0; i < 4; ++i) s.v[i].y = ys[i];
}

void UpdateRoamer(PlatformWindow*, Roamer& r) {
    const float startX = std::trunc(X0(r));
    if (r.dead == 1) return;
    if (Near(r)) {
        NearAction(r, startX);
    } else {
        WalkRoamer(r, kFarStep);
        DropRoamer(r.body);
    }
    FollowScroll(r);
    Struck(r);
    if (r.stats.hp < 1) {
        AddUpTo(g_Exp, r.stats.expReward, kExpCap);  // paid at any level
        r.dead = 1;
        AddUpTo(g_RoamerKills, 1, kRoamerKillCap);
        AddUpTo(g_Money, r.stats.moneyReward, kMoneyCap);
        return;
    }
    if (r.body.v[0].y >= kOutOfMapTop) {
        // Fallen into a pit: out of the fight, and counted so a fight waiting for it can end.
        r.dead = 1;
        AddUpTo(g_RoamerKills, 1, kRoamerKillCap);
        return;
    }
    HoldCountdownWhileSheReels(r.contactCooldown);
    if (r.attackCounter > kLungeHurtsAfter && r.contactCooldown < 1 && RectsTouch(g_HeroineHurtbox, r.attackSprite)) {
        DamageHeroine(r.stats.attack);
        r.contactCooldown = kContactCooldown;
    }
    if (r.contactCooldown >= 0)
        --r.contactCooldown;
    else
        r.contactCooldown = 0;
}

void DrawRoamer(PlatformWindow* window, Roamer& r) {
    const float shift = PendingShift(r);
    if (r.dead != 1) {
        Sprite body = r.body;
        MoveSprite(body, shift, 0);
        DrawSprite(window, r.bodyTexture, body);
    }
    if (r.numberTimer >= 2) {
        std::int32_t n = 0;
        if (StrikeNumber(r, &n)) DrawNumber(n, std::trunc(X0(r) + shift), r.body.v[0].y, kStruckNumberColour);
        --r.numberTimer;
    }
    if (r.numberTimer < 2) r.hitLatch = 0;
    // A roamer that falls mid-lunge takes its lunge with it, even when the blow left it at 0.
    if (r.attackCounter > kLungeHurtsAfter && r.stats.hp >= 0 && r.dead != 1) {
        Sprite lunge = r.attackSprite;
        MoveSprite(lunge, shift, 0);
        DrawSprite(window, r.attackTexture, lunge);
    }
    if (r.contactCooldown >= 2 && r.dead != 1) {
        DrawNumber(r.stats.attack - g_Defence, HeroineLeft(), g_HeroineSprite.v[0].y - g_RoamerNumberRise,
                   kHurtNumberColour);
        ++g_RoamerNumberRise;
    } else {
        g_RoamerNumberRise = 0;
    }
}

void LoadRoamerA(PlatformWindow* window) {
    LoadRoamerTextures(window, g_Roamers[0]);
    // A new game's prologue meets both roamers again, wherever an earlier game left them.
    if (g_EventFlags[kFlagPrologueDone] == 0) StartAfresh(g_Roamers[0]);
}

void LoadRoamerB(PlatformWindow* window) {
    LoadRoamerTextures(window, g_Roamers[1]);
    LoadSoundSegment(kSoundSlotHit, kEffectHit, false);
    if (g_EventFlags[kFlagPrologueDone] == 0) StartAfresh(g_Roamers[1]);
}

void UpdateRoamerA(PlatformWindow* window) { UpdateRoamer(window, g_Roamers[0]); }
void UpdateRoamerB(PlatformWindow* window) { UpdateRoamer(window, g_Roamers[1]); }
void DrawRoamerA(PlatformWindow* window) { DrawRoamer(window, g_Roamers[0]); }
void DrawRoamerB(PlatformWindow* window) { DrawRoamer(window, g_Roamers[1]); }

void SetupRoamers4(PlatformWindow* window) {
    for (int k = 0; k < kRoamerCount; ++k) {
        Roamer& r = g_Roamers[k];
        LoadRoamerTextures(window, r);
        r.stats.hp = 500;
        SetSpritePos(r.body, kMap4EntryX, kMap4EntryY[k]);
        r.scrollSynced = 0;  // parked on the screen until it wakes
    }
}

void UpdateRoamers4(PlatformWindow* window) {
    for (int k = 0; k < kRoamerCount; ++k) {
        Roamer& r = g_Roamers[k];
        const bool onScreen = r.body.v[0].x < 640 && r.body.v[2].x > -32;
        if (g_ScrollX < kMap4WakeScroll[k] || onScreen) UpdateRoamer(window, r);
    }
}

void DrawRoamers4(PlatformWindow* window) {
    for (Roamer& r : g_Roamers) DrawRoamer(window, r);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_RoamerNumberRise, g_Roamers, g_RoamerKills);

void ResetRoamerState() { kStartValues.Restore(); }

namespace {

// A loaded slot meets the roamers as a fresh start does, not where a lost run left them (mid-lunge,
// facing her); each keeps the pictures it holds, which the map's set-up loads again over them.
void RoamersAsAtStart() {
    const KeptMembers pictures(g_Roamers, &Roamer::bodyTexture, &Roamer::attackTexture);
    kStartValues.Restore();  // the tally of kills too, which the slot then gives back
    pictures.PutBack();
}
const bool kPlayListed = ListPlayReset(RoamersAsAtStart);

}  // namespace
