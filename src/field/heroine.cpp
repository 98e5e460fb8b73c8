#include "field/heroine.h"

void UpdateHeroine(PlatformWindow*) {}
void PlaceHeroine(float) {}
void PlaceHeroineClearOfWalls(float) {}
void LoadHeroineTextures(PlatformWindow*) {}
void UpdatePortrait() {}
void DrawHeroine(PlatformWindow*) {}
bool HeroineOnSaveTile() { return false; }
bool HeroineOnInnTile() { return false; }
void ResetFallState() {}
