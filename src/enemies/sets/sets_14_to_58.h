// The enemy sets of the early field maps: the outskirts, the forest roads, the harbour town and the
// quay, the caves beyond. Swordsmen and patrollers take the maps' own hit points.
#pragma once

struct PlatformWindow;

// Map 14: ten swordsmen; once story flag 45 is set (the later visits), patrollers and slow guards
// besides, all at their band's strength.
void SetupEnemies14(PlatformWindow* window);
void UpdateEnemies14(PlatformWindow* window);
void DrawEnemies14(PlatformWindow* window);
// Maps 24 and 30: swordsmen only.
void SetupEnemies24(PlatformWindow* window);
void SetupEnemies30(PlatformWindow* window);
void UpdateEnemies24(PlatformWindow* window);
void DrawEnemies24(PlatformWindow* window);
// Maps 34, 38, 40, 44, 52 and 54: swordsmen and patrollers inside the window.
void SetupEnemies34(PlatformWindow* window);
void SetupEnemies38(PlatformWindow* window);
void SetupEnemies40(PlatformWindow* window);
void SetupEnemies44(PlatformWindow* window);
void SetupEnemies52(PlatformWindow* window);
void SetupEnemies54(PlatformWindow* window);
void UpdateEnemies34(PlatformWindow* window);
void UpdateEnemies54(PlatformWindow* window);  // its swordsmen always come at her
void DrawEnemies34(PlatformWindow* window);
// Map 36: patrollers only.
void SetupEnemies36(PlatformWindow* window);
void UpdateEnemies36(PlatformWindow* window);
void DrawEnemies36(PlatformWindow* window);
// Map 46, the quay: twenty enemies crowded into one stretch, all acting wherever the view is.
void SetupEnemies46(PlatformWindow* window);
void UpdateEnemies46(PlatformWindow* window);
void DrawEnemies46(PlatformWindow* window);  // also maps 56 and 58
// While the quay is held, every absent swordsman and patroller comes straight back near its end.
void ReviveQuayEnemies();
// Maps 56 and 58 share one set; each brings absent records back at once over its own stretch.
void SetupEnemies56(PlatformWindow* window);
void UpdateEnemies56(PlatformWindow* window);
void UpdateEnemies58(PlatformWindow* window);
