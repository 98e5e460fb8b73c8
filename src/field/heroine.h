// The heroine each tick: her update, placement, pictures, HUD face and the object tiles under her.
#pragma once

struct PlatformWindow;

// One heroine tick: home box, untint, the control step of her control mode, her hurt box.
void UpdateHeroine(PlatformWindow* window);
// Puts her box at x 300 to 332 with its top on the 32-pixel row of y, and ends any attack.
void PlaceHeroine(float y);
// PlaceHeroine, then, when the snapped box sits in a wall, the other row, or else the unsnapped
// top: for placements in the middle of play, where the nearest row may be solid.
void PlaceHeroineClearOfWalls(float y);
// Her five pictures (the body, two face sheets and the attack effects only while not loaded).
void LoadHeroineTextures(PlatformWindow* window);
// The HUD face cell and HP plate row for her form, weapon, story and gauge.
void UpdatePortrait();
// Her body, then her face in the HUD.
void DrawHeroine(PlatformWindow* window);
// Whether a corner of her box lies on a save spot (object tile 1) or an inn door (tile 28).
bool HeroineOnSaveTile();
bool HeroineOnInnTile();
// The control steps call it when her box overlaps a wall after their step.
void ResetFallState();
