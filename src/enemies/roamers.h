// The roamers of the first maps: two on the prologue map, six on map 4. They live in screen
// pixels, walk at the heroine from afar and, near her, pick a short walk or a long lunging attack.
#pragma once
#include <cstdint>

#include "enemies/field_enemies.h"

struct PlatformWindow;

struct Roamer {
    Sprite body;          // screen pixels
    Sprite attackSprite;  // the lunge picture and hit box
    Texture bodyTexture;
    Texture attackTexture;
    EnemyStats stats;
    std::int32_t facing;       // 0 walking right, 1 walking left
    std::int32_t action;       // the current random action, 0 to 4
    std::int32_t actionLatch;  // 1 while an action runs
    std::int32_t actionTimer;
    std::int32_t attackCounter;  // the attack's clock, 0 to 210
    std::int32_t contactCooldown;
    std::int32_t numberTimer;  // its damage number shows while 2 or more
    std::int32_t hitLatch;     // 1 from a strike until the number has run out
    std::int32_t dead;
    // The world under the roamer moves with the scroll: the scroll its body was last placed for,
    // and whether it has been placed for one since it was parked on the screen.
    float scrollSeen;
    std::int32_t scrollSynced;
};

constexpr int kRoamerCount = 6;  // roamers A and B first
extern Roamer g_Roamers[kRoamerCount];
extern std::int32_t g_RoamerKills;                 // roamers defeated; saved
constexpr std::int32_t kRoamerKillCap = 99999999;  // the tally stops here

void LoadRoamerA(PlatformWindow* window);
void LoadRoamerB(PlatformWindow* window);
void UpdateRoamerA(PlatformWindow* window);
void UpdateRoamerB(PlatformWindow* window);
void DrawRoamerA(PlatformWindow* window);
void DrawRoamerB(PlatformWindow* window);
void SetupRoamers4(PlatformWindow* window);
void UpdateRoamers4(PlatformWindow* window);
void DrawRoamers4(PlatformWindow* window);

void UpdateRoamer(PlatformWindow* window, Roamer& r);
void DrawRoamer(PlatformWindow* window, Roamer& r);
// The 4-pixel fall step of a quad, undone when it lands in a solid tile.
void DropRoamer(Sprite& s);

// Every roamer and the kill count as at program start, for a test's table cases; the same start
// values ResetGameState() restores.
void ResetRoamerState();
