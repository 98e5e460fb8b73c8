// The heroine against the world: walking moves the scroll, the blink dash jumps it, and her own
// jump and gravity step moves her box against the ground layer.
#pragma once

// The walking step and the blink dash: the first half of the ground layer's tick, before it draws.
void WalkAndBlinkStep();
// True when her box overlaps a wall tile of the ground layer.
bool HeroineHitsWall();
// One jump and gravity step.
void UpdateHeroineGravity();
