#include "bosses/boss_protocol.h"

#include <algorithm>
#include <iterator>

#include "engine/reset.h"
#include "bosses/boss03.h"
#include "bosses/boss15.h"
#include "bosses/boss10.h"
#include "bosses/bosses07_11.h"
#include "bosses/boss16.h"
#include "bosses/boss18.h"
#include "bosses/boss19.h"
#include "bosses/boss28.h"
#include "bosses/bosses05_17.h"
#include "bosses/bosses00_01.h"
#include "bosses/bosses02_12.h"
#include "bosses/bosses04_23.h"
#include "bosses/bosses06_21.h"
#include "bosses/bosses08_22.h"
#include "bosses/bosses09_14.h"
#include "bosses/bosses13.h"
#include "bosses/bosses20_24.h"
#include "bosses/bosses25_27.h"
#include "field/combat.h"
#include "field/status_hud.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

std::int32_t g_BossHitTimers[kBossHitTimerCount] = {30, 30, 30, 30, 30, 30, 30, 30, 30,
                                                    30, 30, 30, 30, 30, 30, 30, 30, 30};
std::int32_t g_BossStepOutsUndone = 0;

namespace {

constexpr float kSheetCells = 8;
constexpr float kPlateRows = 16;
constexpr float kBossSize = 32;
constexpr float kBossStartX = 1800;
constexpr float kBossStartY = 320;
constexpr float kFacingSlack = 16;  // the facing tests compare edges 16 px in from each box
constexpr float kOnScreenLeft = -32;
constexpr float kOnScreenRight = 672;

const BossEntry kBossTable[kBossEntries] = {
    {"0", InitBoss00, UpdateBoss00, DrawBoss00, &g_Boss00Stats, &g_Boss00Body, true},
    {"1", InitBoss01, UpdateBoss01, DrawBoss01, &g_Boss01Stats, &g_Boss01Body, true},
    {"2", InitBoss02, UpdateBoss02, DrawBoss02, &g_BossRec02.stats, &g_BossRec02.body, true},
    {"3", InitBoss03, UpdateBoss03, [](PlatformWindow* w) { DrawBoss03(g_BossRec03, w); }, &g_BossRec03.stats,
     &g_BossRec03.body, false},
    {"4", InitBoss04, UpdateBoss04, [](PlatformWindow* w) { DrawBoss04(g_BossRec04, w); }, &g_BossRec04.stats, &g_BossRec04.body, false},
    {"5", InitBoss05, UpdateBoss05, DrawBoss05, &g_BossRec05.stats, &g_BossRec05.body, false},
    {"6", InitBoss06, UpdateBoss06, [](PlatformWindow* w) { DrawBoss06(g_BossRec06, w); }, &g_BossRec06.stats, &g_BossRec06.body, false},
    {"7", InitBoss07, UpdateBoss07, DrawBoss07, &g_BossRec07.stats, &g_BossRec07.body, false},
    {"8", InitBoss08, UpdateBoss08, [](PlatformWindow* w) { DrawBoss08(g_BossRec08, w); }, &g_BossRec08.stats, &g_BossRec08.body, false},
    {"9", InitBoss09, UpdateBoss09, [](PlatformWindow* w) { DrawBoss09(g_BossRec09, w); }, &g_BossRec09.stats, &g_BossRec09.body, false},
    {"10", InitBoss10, UpdateBoss10, [](PlatformWindow* w) { DrawBoss10(g_BossRec10, w); }, &g_BossRec10.stats, &g_BossRec10.body, false},
    {"11", InitBoss11, UpdateBoss11, DrawBoss11, &g_BossRec11.stats, &g_BossRec11.body, false},
    {"12", InitBoss12, UpdateBoss12, DrawBoss12, &g_BossRec02.stats, &g_BossRec02.body, true},
    {"13", InitBoss13, UpdateBoss13, [](PlatformWindow* w) { DrawBoss09(g_BossRec13, w); }, &g_BossRec13.stats, &g_BossRec13.body, false},
    {"14", InitBoss14, UpdateBoss14, [](PlatformWindow* w) { DrawBoss09(g_BossRec09, w); }, &g_BossRec09.stats, &g_BossRec09.body, false},
    {"15", InitBoss15, UpdateBoss15, DrawBoss15, &g_BossRec15.stats, &g_BossRec15.body, false},
    {"16", InitBoss16, UpdateBoss16, DrawBoss16, &g_BossRec16.gunnerStats, &g_BossRec16.gunnerBody, false},
    {"17", InitBoss17, UpdateBoss17, DrawBoss17, &g_BossRec05.stats, &g_BossRec05.body, false},
    {"18", InitBoss18, UpdateBoss18, [](PlatformWindow* w) { DrawBoss09(g_BossRec18, w); }, &g_BossRec18.stats, &g_BossRec18.body, false},
    {"19", InitBoss19, UpdateBoss19, [](PlatformWindow* w) { DrawBoss19(g_BossRec19, w); }, &g_BossRec19.stats, &g_BossRec19.body, false},
    {"20", InitBoss20, UpdateBoss20, [](PlatformWindow* w) { DrawBoss20(g_BossRec20, w); }, &g_BossRec20.stats, &g_BossRec20.body, false},
    {"21", InitBoss21, UpdateBoss21, [](PlatformWindow* w) { DrawBoss06(g_BossRec06, w); }, &g_BossRec06.stats, &g_BossRec06.body, false},
    {"22", InitBoss22, UpdateBoss22, [](PlatformWindow* w) { DrawBoss08(g_BossRec08, w); }, &g_BossRec08.stats, &g_BossRec08.body, false},
    {"23", InitBoss23, UpdateBoss23, [](PlatformWindow* w) { DrawBoss04(g_BossRec04, w); }, &g_BossRec04.stats, &g_BossRec04.body, false},
    {"24", InitBoss24, UpdateBoss24, [](PlatformWindow* w) { DrawBoss24(g_BossRec20, w); }, &g_BossRec20.stats, &g_BossRec20.body, false},
    {"25", InitBoss25, UpdateBoss25, [](PlatformWindow* w) { DrawBoss25(g_BossRec25, w); }, &g_BossRec25.stats, &g_BossRec25.body, false},
    {"26", InitBoss26, UpdateBoss26, [](PlatformWindow* w) { DrawBoss20(g_BossRec25, w); }, &g_BossRec25.stats, &g_BossRec25.body, false},
    {"27", InitBoss27, UpdateBoss27, [](PlatformWindow* w) { DrawBoss24(g_BossRec25, w); }, &g_BossRec25.stats, &g_BossRec25.body, false},
    {"28", InitBoss28, UpdateBoss28, DrawBoss28, &g_BossRec28.stats, &g_BossRec28.body, false},
    {"13B", InitBoss13B, UpdateBoss13B, [](PlatformWindow* w) { DrawBoss09(g_BossRec13, w); }, &g_BossRec13.stats, &g_BossRec13.body, false},
};

void DamageOnTouch(const BossWeapon& w, std::int32_t attack, std::int32_t& touch) {
    if (!w.live || w.quad == nullptr) return;
    const Sprite& target = w.wholeBox ? g_HeroineSprite : g_HeroineHurtbox;
    if (RectsTouch(target, *w.quad) && touch >= kBossHitLockTicks) {
        DamageHeroine(attack);
        touch = 0;
    }
}

}  // namespace

void SetBossCells(Sprite& s, int c0, int r0, int c1, int r1, Mirror mirror) {
    SetEnemyCells(s, c0, c1, r0, mirror, false);
    s.v[2].v = s.v[3].v = (r1 + 1) / kSheetCells;
}

void SelectNamePlate(int column, int row) {
    const float left = column == 0 ? 0.0f : 0.5f;
    SetSpriteUV(g_BossNamePlate, left, left + 0.5f, row / kPlateRows, (row + 1) / kPlateRows);
}

void BoxInFront(Sprite& box, const Sprite& body, std::int32_t facing, float width, float top) {
    if (facing == kBossFacingRight)
        SetSpriteRect(box, BoxRight(body), BoxRight(body) + width, top, BoxBottom(body));
    else
        SetSpriteRect(box, BoxLeft(body) - width, BoxLeft(body), top, BoxBottom(body));
}

void BoxBehind(Sprite& box, const Sprite& body, std::int32_t facing, float width) {
    BoxInFront(box, body, facing == kBossFacingRight ? kBossFacingLeft : kBossFacingRight, width, BoxTop(body));
}

void SpanBox(Sprite& box, const Sprite& b, std::int32_t facing, float behind, float ahead, float top, float bottom) {
    if (facing == kBossFacingRight)
        SetSpriteRect(box, BoxLeft(b) - behind, BoxRight(b) + ahead, top, bottom);
    else
        SetSpriteRect(box, BoxLeft(b) - ahead, BoxRight(b) + behind, top, bottom);
}

void SpanBox(Sprite& box, const BossRecord& r, float behind, float ahead, float top, float bottom) {
    SpanBox(box, r.body, r.facing, behind, ahead, top, bottom);
}

void PlaceBossBody(Sprite& body, float worldX, float worldY) { SetSpritePos(body, worldX + g_ScrollX, worldY); }

bool StepOutOfWall(Sprite& body, float& worldX, float worldY, float step, int budget, float fromX) {
    for (int i = 0; i < budget && SpriteHitsWall(body); ++i) {
        worldX += step;
        PlaceBossBody(body, worldX, worldY);
    }
    if (!SpriteHitsWall(body)) return true;
    worldX = fromX;
    PlaceBossBody(body, worldX, worldY);
    ++g_BossStepOutsUndone;
    return false;
}

bool StepOutOfWall(BossRecord& r, float step, int budget, float fromX) {
    return StepOutOfWall(r.body, r.worldX, r.worldY, step, budget, fromX);
}

void StepUnlessWall(BossRecord& r, float dx) {
    r.worldX += dx;
    PlaceBossBody(r.body, r.worldX, r.worldY);
    if (!SpriteHitsWall(r.body)) return;
    r.worldX -= dx;
    PlaceBossBody(r.body, r.worldX, r.worldY);
}

void StepWalkCycle(BossRecord& r, const WalkCycle& walk) {
    constexpr int kFrames = 4;
    if (r.animCounter >= kFrames * walk.ticksPerFrame || r.animCounter < 0) {
        r.animCounter = 1;
        return;
    }
    const bool left = r.facing == kBossFacingLeft;
    SetBossCell(r.body, walk.columns[left ? 1 : 0][r.animCounter / walk.ticksPerFrame], walk.row,
                left ? walk.leftMirror : Mirror::None);
    ++r.animCounter;
}

bool HeroineWithin(const Sprite& body, float d) {
    return BoxRight(g_HeroineSprite) >= BoxLeft(body) - d && BoxLeft(g_HeroineSprite) <= BoxRight(body) + d;
}

std::int32_t FacingToHeroine(const Sprite& body) {
    return BoxLeft(g_HeroineSprite) + kFacingSlack <= BoxRight(body) - kFacingSlack ? kBossFacingLeft
                                                                                     : kBossFacingRight;
}

std::int32_t FacingAfterStrike(const Sprite& body) {
    return BoxRight(g_HeroineSprite) - kFacingSlack <= BoxLeft(body) + kFacingSlack ? kBossFacingLeft
                                                                                    : kBossFacingRight;
}

void SetUpStandardBoss(BossRecord& r, const EnemyStats& stats) {
    for (Sprite* q : {&r.body, &r.attackBox, &r.partA, &r.partB}) InitSprite(*q, kBossSize, kBossSize);
    r.worldX = kBossStartX;
    r.worldY = kBossStartY;
    r.stats = stats;
    std::fill(std::begin(r.partLive), std::end(r.partLive), 0);
    r.stunCounter = kBossHitLockTicks;
    r.touchCooldown = kBossHitLockTicks;
    r.auxFlag = 0;
}

void HoldTouchWhileSheReels(const BossHitRules& rules, std::int32_t& touch) {
    if (rules.waitsWhileSheReels && g_HurtTimer >= 0) touch = 0;
}

bool RunBossHitExchange(BossRecord& r, const BossHitRules& rules, const BossWeapon (&weapons)[3],
                        std::int32_t& stun, std::int32_t& touch) {
    PlaceBossBody(r.body, r.worldX, r.worldY);
    if (g_EventActive != 0) return false;
    HoldTouchWhileSheReels(rules, touch);
    for (const BossWeapon& w : weapons) DamageOnTouch(w, r.stats.attack, touch);
    if (touch < kBossHitLockTicks) ++touch;
    if (stun < kBossHitLockTicks + 1) ++stun;
    if (RectsTouch(g_AttackSprite, r.body) && g_AttackHitActive == 1 && stun >= kBossHitLockTicks) {
        StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
        stun = 0;
        if (rules.turnOnStrike) r.facing = FacingAfterStrike(r.body);
    }
    if (stun < kBossHitLockTicks) {
        const int f = r.facing == kBossFacingLeft ? 1 : 0;
        SetSpriteUV(r.body, rules.hurtU[f][0], rules.hurtU[f][1], rules.hurtTop, rules.hurtBottom);
        if (rules.neutralWhileStunned) r.aiState = 0;
        return false;
    }
    return true;
}

bool BossBodyOnScreen(const Sprite& body) {
    return BoxRight(body) > kOnScreenLeft && BoxLeft(body) < kOnScreenRight;
}

void DrawBossBodyIfOnScreen(PlatformWindow* window, Texture texture, const Sprite& body) {
    if (BossBodyOnScreen(body)) DrawSprite(window, texture, body);
}

void DrawBossParts(PlatformWindow* window, const BossRecord& r, bool attackBox, bool partA, bool partB) {
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    if (attackBox) DrawSprite(window, r.texture, r.attackBox);
    if (partA) DrawSprite(window, r.texture, r.partA);
    if (partB) DrawSprite(window, r.texture, r.partB);
}

void DrawBoss04(const BossRecord& r, PlatformWindow* window) {
    DrawBossParts(window, r, r.aiState == 2 && r.stateTimer > 1, false, false);
}

void DrawBoss06(BossRecord& r, PlatformWindow* window) {
    PlaceBossBody(r.body, r.worldX, r.worldY);
    DrawBossParts(window, r, r.partLive[0] == 1, r.partLive[1] == 1, r.partLive[2] == 1);
}

void DrawBoss08(const BossRecord& r, PlatformWindow* window) { DrawBossParts(window, r, r.partLive[0] != 0, false, false); }
void DrawBoss09(const BossRecord& r, PlatformWindow* window) { DrawBossParts(window, r, r.partLive[0] == 1, false, false); }
void DrawBoss10(const BossRecord& r, PlatformWindow* window) {
    DrawBossParts(window, r, r.partLive[0] == 1, r.partLive[1] == 1, false);
}
void DrawBoss19(const BossRecord& r, PlatformWindow* window) { DrawBossParts(window, r, r.partLive[0] != 0, false, false); }

const BossEntry* FindBoss(int number) {
    if (number < 0 || number >= kBossEntries) return nullptr;
    return &kBossTable[number];
}

void ResetBossState() {
    std::fill(std::begin(g_BossHitTimers), std::end(g_BossHitTimers), kBossHitLockTicks);
    g_BossStepOutsUndone = 0;
    ResetBosses00And01();
    ResetBosses02And12();
    ResetBoss03();
    ResetBosses07And11();
    ResetBoss15();
    ResetBoss16();
    ResetBosses05And17();
    ResetBosses04And23();
    ResetBosses06And21();
    ResetBosses08And22();
    ResetBoss10();
    ResetBoss18();
    ResetBoss19();
    ResetBoss28();
    ResetBosses09And14();
    ResetBosses13();
    ResetBosses20And24();
    ResetBosses25To27();
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(
    g_BossHitTimers, g_BossStepOutsUndone);
