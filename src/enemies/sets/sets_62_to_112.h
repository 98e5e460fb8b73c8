// The enemy sets of the later field maps: swordsmen (gunners among them once the gunners have
// joined), patrollers and slow guards at the strength of the heroine's level band.
#pragma once

struct PlatformWindow;

void SetupEnemies62(PlatformWindow* window);
void SetupEnemies64(PlatformWindow* window);
void SetupEnemies70(PlatformWindow* window);
void SetupEnemies84(PlatformWindow* window);
void SetupEnemies94(PlatformWindow* window);
// Records 0 to 9 of all three arrays, inside the update window (maps 62, 64, 70, 84, 94).
void UpdateEnemies62(PlatformWindow* window);
void DrawEnemies62(PlatformWindow* window);  // maps 62, 64, 70
// Map 78: sixty enemies at random along the floor, and every one that goes comes back at once.
void SetupEnemies78(PlatformWindow* window);
void UpdateEnemies78(PlatformWindow* window);
void DrawEnemies78(PlatformWindow* window);
// Map 90: patrollers and slow guards.
void SetupEnemies90(PlatformWindow* window);
void UpdateEnemies90(PlatformWindow* window);
void DrawEnemies90(PlatformWindow* window);
// Map 96: all twenty of each array.
void SetupEnemies96(PlatformWindow* window);
void UpdateEnemies96(PlatformWindow* window);
void DrawEnemies84(PlatformWindow* window);  // records 0 to 19 (maps 84, 94, 96)
// Map 98: ten slow guards, or the full set once story flag 51 is set.
void SetupEnemies98(PlatformWindow* window);
void UpdateEnemies98(PlatformWindow* window);
void DrawEnemies98(PlatformWindow* window);
// Maps 100 and 106: ten gunners, ten patrollers (jumping ones on 106), ten slow guards.
void SetupEnemies100(PlatformWindow* window);
void SetupEnemies106(PlatformWindow* window);
void UpdateEnemies100(PlatformWindow* window);
void UpdateEnemies106(PlatformWindow* window);
void DrawEnemies100(PlatformWindow* window);
// Map 112 (and 122): gunners, jumping patrollers and slow guards over all twenty records.
void SetupEnemies112(PlatformWindow* window);
void UpdateEnemies112(PlatformWindow* window);
void DrawEnemies112(PlatformWindow* window);
