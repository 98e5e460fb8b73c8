// What every boss fight shares: the standard record, the hit counters of the bosses whose records
// keep none, the hit exchange and hurt freeze that open a standard boss's tick, the drawing rule,
// the name plate and picture cells. The table of every boss by its number is bosses/boss_table.h.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "state/wall.h"

struct PlatformWindow;

// The standard record of one or two bosses (screen pixels for the quads, world pixels for the
// position: screen x = world x + g_ScrollX). Records with values of their own extend it.
struct BossRecord {
    Sprite body;       // 32 by 32; what the heroine's attack hits
    Sprite attackBox;  // the main weapon
    Sprite partA;      // a further weapon, effect or projectile
    Sprite partB;
    EnemyStats stats;
    FallState fall;  // the jumping bosses only
    std::int32_t auxCounter;
    std::int32_t aiState;      // 0 is always the neutral state (approach or idle)
    std::int32_t animCounter;  // walk cycle; story events step it for figures
    std::int32_t stateTimer;
    std::int32_t facing;         // 1: the heroine is on the boss's left (pictures mirrored)
    float worldX, worldY;        // top-left of the body
    std::int32_t partLive[3];    // attackBox, partA, partB live: drawn and able to hurt
    std::int32_t stunCounter;    // ticks since the last strike; 30 or more: not stunned
    std::int32_t touchCooldown;  // ticks since the boss last hurt her; 30 or more: may hurt
    std::int32_t auxFlag;
    Texture texture;  // the boss's sheet of 8 by 8 cells
};

constexpr std::int32_t kBossFacingRight = 0;  // the heroine on the boss's right
constexpr std::int32_t kBossFacingLeft = 1;

// A strike freezes a boss and a touch locks its weapons for this many ticks.
constexpr std::int32_t kBossHitLockTicks = 30;

// Strike locks and touch cooldowns of the bosses whose records keep none. All 30 at program start
// and never reset by a set-up, so they carry over from one fight to the next.
constexpr int kBossHitTimerCount = 18;
extern std::int32_t g_BossHitTimers[kBossHitTimerCount];
enum BossHitTimer : int {
    kBoss01StrikeLock = 0,
    kBoss01TouchCooldown = 1,
    kBoss16BrawlerStun = 2,
    kBoss16GunnerStun = 3,
    kBoss16TouchCooldown = 4,
    kBoss05Stun = 5,
    kBoss05TouchCooldown = 6,
    kBoss17Stun = 7,
    kBoss17TouchCooldown = 8,
    kBoss07Stun = 9,
    kBoss07TouchCooldown = 10,
    kBoss11HostageLock = 11,
    kBoss11Stun = 12,
    kBoss11TouchCooldown = 13,
    kBoss19Stun = 14,
    kBoss19TouchCooldown = 15,
    kBoss13BStun = 16,
    kBoss13BTouchCooldown = 17,
};

// Picture cells of a boss sheet (8 by 8), mirrored as the enemies' cells are: most places write
// the right edge 0.001 short of the cell's edge (Inset), some the edge itself (Exact).
// The picture over the block of cells (c0, r0) to (c1, r1).
void SetBossCells(Sprite& s, int c0, int r0, int c1, int r1, Mirror mirror = Mirror::None);
inline void SetBossCell(Sprite& s, int column, int row, Mirror mirror = Mirror::None) {
    SetBossCells(s, column, row, column, row, mirror);
}
// A named block of cells, (c0, r0) to (c1, r1): each boss names the frames of its sheet by what
// they show.
struct CellSpan {
    int c0, r0, c1, r1;
};
constexpr CellSpan OneCell(int column, int row) { return {column, row, column, row}; }
inline void SetBossCells(Sprite& s, CellSpan cells, Mirror mirror = Mirror::None) {
    SetBossCells(s, cells.c0, cells.r0, cells.c1, cells.r1, mirror);
}
// A named cell as drawn facing right; mirrored, it runs from just inside its right edge (Inset).
void SetBossPicture(Sprite& s, SheetCell cell, bool mirrored);
// Mirrored while the boss faces left (standard facing).
inline Mirror MirrorFor(std::int32_t facing, Mirror mirrored = Mirror::Inset) {
    return facing == kBossFacingLeft ? mirrored : Mirror::None;
}

// Selects the boss's cell (column 0 or 1, row 0 to 15) of the name plate sheet.
void SelectNamePlate(int column, int row);

// Box helpers in screen pixels.
inline float BoxLeft(const Sprite& s) { return s.v[0].x; }
inline float BoxTop(const Sprite& s) { return s.v[0].y; }
inline float BoxRight(const Sprite& s) { return s.v[2].x; }
inline float BoxBottom(const Sprite& s) { return s.v[2].y; }
// A box beside the body, `width` wide from `top` to the body's bottom: in front is the side the
// boss faces (standard facing), behind the other.
void BoxInFront(Sprite& box, const Sprite& body, std::int32_t facing, float width, float top);
void BoxBehind(Sprite& box, const Sprite& body, std::int32_t facing, float width);
// A box from `behind` px behind the body to `ahead` px in front of it (negative: short of the
// body's edge), from `top` to `bottom`.
void SpanBox(Sprite& box, const BossRecord& r, float behind, float ahead, float top, float bottom);
// The same for a record of another shape: its body and the side it faces.
void SpanBox(Sprite& box, const Sprite& body, std::int32_t facing, float behind, float ahead, float top, float bottom);
inline void SpanBox(Sprite& box, const BossRecord& r, float behind, float ahead) {
    SpanBox(box, r, behind, ahead, BoxTop(r.body), BoxBottom(r.body));
}
// Places the body at screen (worldX + g_ScrollX, worldY).
void PlaceBossBody(Sprite& body, float worldX, float worldY);

// Steps the body `step` px at a time along x while it lies on a wall tile, at most `budget` steps;
// a body still in a wall then goes back to `fromX`, where its move began. False in that case.
bool StepOutOfWall(BossRecord& r, float step, int budget, float fromX);
// The same for a record of another shape: its body and world position.
bool StepOutOfWall(Sprite& body, float& worldX, float worldY, float step, int budget, float fromX);
// Moves the body `step` px at a time along x until `done` or the body stands on a wall tile, at
// most `budget` steps.
template <typename Done>
void StepUntil(BossRecord& r, float step, int budget, Done done) {
    for (int i = 0; i < budget && !done() && !SpriteHitsWall(r.body); ++i) {
        r.worldX += step;
        PlaceBossBody(r.body, r.worldX, r.worldY);
    }
}
// Step-outs that ran out of steps and undid their move since program start.
extern std::int32_t g_BossStepOutsUndone;

// A step of dx px along x, taken back when the body then lies on a wall tile.
void StepUnlessWall(BossRecord& r, float dx);

// A walk of four pictures on one row of the sheet, `ticksPerFrame` ticks each, chosen by
// animCounter. Each tick shows the counter's picture and counts on; once the counter has reached
// the walk's end it starts again at 1 and the picture is left as it was.
struct WalkCycle {
    int columns[2][4];  // by facing: the heroine on the right, on the left
    int row;
    int ticksPerFrame;
    Mirror leftMirror;  // how the left-facing pictures are drawn (None: cells of their own)
};
void StepWalkCycle(BossRecord& r, const WalkCycle& walk);

// The heroine (her whole box) is within d pixels of the body on either side, whatever her height.
bool HeroineWithin(const Sprite& body, float d);
// Turning to her: 1 when her left edge + 16 is at or left of the body's right edge - 16.
std::int32_t FacingToHeroine(const Sprite& body);
// The skeleton's strike turn: 1 when her right edge - 16 is at or left of the body's left edge + 16.
std::int32_t FacingAfterStrike(const Sprite& body);

// The standard set-up: the four quads 32 by 32 at the screen's top-left, the world position
// (1800, 320), the stats, no live parts, both counters at 30 and auxFlag 0. The behaviour state,
// animation counter, state timer and facing are left as they stand.
void SetUpStandardBoss(BossRecord& r, const EnemyStats& stats);

// One weapon quad's part in the touch test of a tick.
struct BossWeapon {
    const Sprite* quad = nullptr;
    bool live = false;
    bool wholeBox = false;  // tested against her whole box, not her hurtbox
};

// What differs between the standard bosses in the opening of their tick.
struct BossHitRules {
    bool turnOnStrike = true;
    bool neutralWhileStunned = false;  // the attack is abandoned: aiState 0 while frozen
    float hurtU[2][2] = {};            // hurt picture by facing: u left, u right
    float hurtTop = 0, hurtBottom = 0;
};

// A live weapon quad on her hurtbox with the touch ready: the blow lands for `attack` and the touch
// starts its cooldown again. True when it lands. While she reels the touch is held at 0: a chain
// that readies its touch again stage by stage, or a weapon still on her, would catch her again
// before she is up; once up, she has the whole cooldown to step out.
bool HurtOnTouch(const Sprite& quad, bool live, std::int32_t attack, std::int32_t& touch);
// The tick's count of a touch cooldown, which stops once ready, and of a stun counter, which
// stops one past it.
void CountTouch(std::int32_t& touch);
void CountStun(std::int32_t& stun);

// The opening of a standard boss's tick: place the body, stop while an event holds the scene,
// touch damage through the live weapons, the two counters, being struck, the hurt freeze.
// True when the behaviour runs this tick. The counters are the record's own or, for the bosses
// that keep theirs in g_BossHitTimers, those.
bool RunBossHitExchange(BossRecord& r, const BossHitRules& rules, const BossWeapon (&weapons)[3], std::int32_t& stun,
                        std::int32_t& touch);

// The drawing rule: the body while at least partly on screen (right edge above -32, left edge
// below 672).
bool BossBodyOnScreen(const Sprite& body);
void DrawBossBodyIfOnScreen(PlatformWindow* window, Texture texture, const Sprite& body);
// The body by that rule, then the weapon quads named live, all with the record's sheet.
void DrawBossParts(PlatformWindow* window, const BossRecord& r, bool attackBox, bool partA, bool partB);

// The draws that serve the standard records, each for the bosses of its record (boss 3 has its own):
// the body by the rule above, then the weapon quads that are live, wherever they are.
void DrawBoss04(const BossRecord& r, PlatformWindow* window);  // 4, 23: attackBox late in state 2
void DrawBoss06(BossRecord& r, PlatformWindow* window);        // 6, 21: placed first; three flags
void DrawBoss08(const BossRecord& r, PlatformWindow* window);  // 8, 22
void DrawBoss09(const BossRecord& r, PlatformWindow* window);  // 9, 13, 13B, 14, 18
void DrawBoss10(const BossRecord& r, PlatformWindow* window);  // 10: attackBox and partA
void DrawBoss19(const BossRecord& r, PlatformWindow* window);  // 19; story event 53 draws 23 with it
