#include "field/movement.h"

void WalkAndBlinkStep() {}
bool HeroineHitsWall() { return false; }
void UpdateHeroineGravity() {}
