// The regular field enemies: three fixed arrays of records, their life states and stats, and the
// steps every kind's tick and every map's enemy set share.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "field/enemy_stats.h"
#include "state/wall.h"

struct PlatformWindow;

// Life states of a field enemy record.
constexpr std::int32_t kEnemyAlive = 0;
constexpr std::int32_t kEnemyDefeated = 2;  // drawn until it leaves the screen
constexpr std::int32_t kEnemyAbsent = 3;    // skipped by update and draw

// A record has no kind of its own: the map's set decides which kind's operations run on it.
struct FootSoldier {  // a swordsman or a gunner
    Sprite body;
    Sprite weapon;  // the swordsman's blade, or the gunner's 8 by 8 shot
    Texture bodyTexture;
    Texture altTexture;
    Texture weaponTexture;
    EnemyStats stats;
    std::int32_t state;
    FallState fall;     // the gunner's
    std::int32_t mode;  // swordsman 0 walk, 1 attack; gunner 0 aim, 1 fire
    std::int32_t wanderTimer;
    std::int32_t attackCounter;  // the swordsman's swing, the gunner's countdown
    std::int32_t weaponOut;      // blade out, or shot in flight
    std::int32_t facing;         // swordsman 1 right, 0 left; gunner 0 right, 1 left
    std::int32_t shotDirection;  // 0 flies right, 1 left
    std::int32_t frameTick;
    std::int32_t shotCooldown;
    std::int32_t hitTimer;  // swordsman: hit flash down to -1; gunner: ticks since struck, up to 31
    float worldX, worldY;
    float shotX, shotY;
};

struct Patroller {  // a patroller or a charger
    Sprite body;
    Sprite weapon;
    Texture bodyTexture;  // drawn by DrawPatroller
    Texture altTexture;   // drawn by DrawPatrollerAlt
    EnemyStats stats;
    std::int32_t state;
    FallState fall;
    std::int32_t tick;  // animation tick, or the charger's turn clock
    std::int32_t mode;  // patroller 0 idle, 1 approach, 2 attack
    std::int32_t attackTimer;
    std::int32_t weaponActive;
    std::int32_t facing;  // 0 right, 1 left
    std::int32_t contactCooldown;
    std::int32_t hitFlash;
    float worldX, worldY;
};

struct SlowGuard {
    Sprite body;
    Sprite weapon;  // stretched to 64 by 32 while it strikes
    Texture texture;
    EnemyStats stats;
    std::int32_t state;
    std::int32_t turnCounter;
    std::int32_t phase;  // 0 patrol, 1 approach, 2 wind-up, 3 strike
    std::int32_t frameTick;
    std::int32_t phaseTimer;
    std::int32_t direction;  // 0 right, 1 left
    std::int32_t strikeCooldown;
    std::int32_t contactCooldown;
    float worldX, worldY;
};

// A hit flash counted past its end: the body shows untinted. Every kind's init starts it there.
constexpr std::int32_t kNotFlashing = -1;

constexpr int kEnemyRecords = 20;
extern FootSoldier g_FootSoldiers[kEnemyRecords];
extern Patroller g_Patrollers[kEnemyRecords];
extern SlowGuard g_SlowGuards[kEnemyRecords];

// One contact cooldown per update operation, shared by every record that operation runs: each run
// on any record counts it down, so several enemies of one kind on screen run it down faster.
extern std::int32_t g_FootSoldierContactCooldown;
extern std::int32_t g_FootSoldierPlainContactCooldown;
extern std::int32_t g_PatrollerContactCooldown;
extern std::int32_t g_PatrollerChaserContactCooldown;
extern std::int32_t g_PatrollerJumperContactCooldown;

// Brings a placed record into play with the given hit points.
void ReviveEnemy(std::int32_t* hp, std::int32_t value, std::int32_t* state);
// The enemies' floor test: like the wall test, but ground kinds 6 and 7 hold them up.
bool EnemyHitsSolidTile(const Sprite& s);

// Every record and the shared cooldowns as at program start (the texture slots empty), for a test's table
// cases; the same start values ResetGameState() restores.
void ResetEnemyState();

// ---- What the kinds share -------------------------------------------------------------------

// Stats by the heroine's level: the first band whose limit her level is below, else the top row.
// With a tough rule the top row also holds once the tough-enemies flag is set.
struct StatBand {
    std::int32_t levelBelow;
    EnemyStats stats;
};
struct StatTable {
    const StatBand* bands;
    int bandCount;
    EnemyStats top;
    bool toughRule;
};
EnemyStats StatsForLevel(const StatTable& table);

// How a left-facing cell is taken from the right-facing one.
enum class Mirror : std::uint8_t {
    None,
    Inset,      // u from 0.001 inside the cell's right edge back to its left edge
    Exact,      // u from the right edge exactly
    Overreach,  // u from 0.001 past the right edge (the patroller's walk and idle)
};
// The same ways of the sheets' one grid of cells.
constexpr CellMirror CellMirrorOf(Mirror m) { return static_cast<CellMirror>(m); }
static_assert(CellMirrorOf(Mirror::Inset) == CellMirror::kInset && CellMirrorOf(Mirror::Exact) == CellMirror::kExact &&
              CellMirrorOf(Mirror::Overreach) == CellMirror::kOverreach);
// Cell (c, r) of an 8 by 8 enemy sheet; flipped turns it upside down from 0.001 inside its bottom.
void SetEnemyCell(Sprite& s, int column, int row, Mirror mirror = Mirror::None, bool flipped = false);
// A span of cells of one row, from column first to column last.
void SetEnemyCells(Sprite& s, int first, int last, int row, Mirror mirror, bool flipped);

// The body at screen (world x + scroll, world y), with or without the camera pan of an event.
void PlaceEnemy(Sprite& body, float worldX, float worldY, bool withPan);
// Wholly outside the view: x0 > 640 or x2 < 0.
bool EnemyOffScreen(const Sprite& body);
// Inside the update window, the view widened by 64 px on either side: x0 < 704 and x2 > -64.
bool EnemyInWindow(const Sprite& body);
// The 4-pixel fall step: down 4 px unless on a solid tile, undone if that lands in one.
void EnemyFallStep(Sprite& body, float worldX, float& worldY, bool withPan);
// A weapon in play touching the heroine hurts her when the shared cooldown has run out; the
// cooldown is then set and, unless below 0, counted down once.
void SharedContact(const Sprite& weapon, bool inPlay, std::int32_t attack, std::int32_t& cooldown,
                   std::int32_t afterHit);
// The heroine's attack box, live, touching the body.
bool StruckByHeroine(const Sprite& body);
// A body that has fallen to y 352 or below is out of the map.
bool FellOutOfMap(const Sprite& body);
// Fallen out of the map: absent, its weapon out of play, no pay, and true (its tick ends there).
// Otherwise, at 0 hit points or less: defeated, paid once, its weapon out of play.
bool FallOutOrDefeat(const Sprite& body, EnemyStats& stats, std::int32_t& state, std::int32_t& weaponInPlay);

// The heroine's box edges, read by every kind.
float HeroineLeft();
float HeroineRight();

// ---- Map enemy sets --------------------------------------------------------------------------

using FootSoldierOp = void (*)(FootSoldier& e, PlatformWindow* window);
using PatrollerOp = void (*)(Patroller& e, PlatformWindow* window);
using SlowGuardOp = void (*)(SlowGuard& e, PlatformWindow* window);

// The update and draw of one kind of each record type.
struct FootSoldierKind {
    FootSoldierOp update;
    FootSoldierOp draw;
};
struct PatrollerKind {
    PatrollerOp update;
    PatrollerOp draw;
};
struct SlowGuardKind {
    SlowGuardOp update;
    SlowGuardOp draw;
};

// Which kind each array's record of one index is in a set; null leaves that array alone.
struct EnemySetRow {
    const FootSoldierKind* foot;
    const PatrollerKind* patroller;
    const SlowGuardKind* guard;
};
using EnemySetKinds = EnemySetRow (*)(int index);

// One windowed update of a set over indices first to last: for each index the bodies of the arrays
// it runs are placed at (world x + scroll, world y), then each inside the window runs its update.
// Records outside the window freeze.
void UpdateEnemySetWindowed(PlatformWindow* window, int first, int last, EnemySetKinds kinds);
// The draw of a set: each record inside the window, as its update left it, drawn by its kind.
void DrawEnemySetWindowed(PlatformWindow* window, int first, int last, EnemySetKinds kinds);
