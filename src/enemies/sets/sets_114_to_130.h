// The enemy sets of the last field maps: gunners, chargers and jumping patrollers, slow guards,
// most of every array in play. Map 122 runs map 112's update and draw.
#pragma once

struct PlatformWindow;

void SetupEnemies114(PlatformWindow* window);
void SetupEnemies116(PlatformWindow* window);
void SetupEnemies118(PlatformWindow* window);
void SetupEnemies120(PlatformWindow* window);
void SetupEnemies122(PlatformWindow* window);
// Every body already on screen from the first drawn frame.
void SetupEnemies130(PlatformWindow* window);
// Gunners, chargers, slow guards over all twenty records (maps 114 and 130).
void UpdateEnemies114(PlatformWindow* window);
void DrawEnemies114(PlatformWindow* window);
// Chargers in patroller records 0 to 9, jumping patrollers in 10 to 19.
void UpdateEnemies116(PlatformWindow* window);
void DrawEnemies116(PlatformWindow* window);
// As map 116 with gunners 0 to 9 only (maps 118 and 120).
void UpdateEnemies118(PlatformWindow* window);
void DrawEnemies118(PlatformWindow* window);
void DrawEnemies120(PlatformWindow* window);
