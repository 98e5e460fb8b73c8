// The enemy sets of the later field maps.
#pragma once

struct PlatformWindow;

// Map 62: swordsmen (gunners among them once the gunners have joined), patrollers, slow guards.
void SetupEnemies62(PlatformWindow* window);
// Records 0 to 9 of all three arrays, inside the update window (maps 62, 64, 70, 84, 94).
void UpdateEnemies62(PlatformWindow* window);
void DrawEnemies62(PlatformWindow* window);
