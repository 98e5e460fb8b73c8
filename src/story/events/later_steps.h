// What the later chapters' events share: her walk by the scroll on the later heroine's row, her
// standing picture, a posed figure placed where the view stands, the end of a won fight, and the
// spirit-orb notice of the three side fights.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/steps.h"

struct PlatformWindow;

constexpr float kLaterWalkSpeed = 4;  // px a tick her walk moves the view

// One tick of her walk: the view moves `speed` px the other way and her walk picture turns over.
void WalkHer(std::int32_t facing, float speed = kLaterWalkSpeed);
// A tick of a walk-in: the scene held and the key locked, she walks right while the view is right of
// `scroll`; true while she walks, false once she is there (the key still locked).
bool WalkingRightTo(float scroll);
// A walk-in step: she walks right, the key locked, until the view is at `scroll` or left of it
// (at once if it already is); then the key is given back and the step goes on.
void WalkRightUpTo(float scroll, std::int32_t& step);
// Her standing picture, facing right or left.
void StandFacingRight();
void StandFacingLeft();
// A figure's body at its world place as the view stands this tick.
void PlaceFigure(Sprite& body, float worldX, float worldY);

// A won fight gives the scene back to the story: she lands on her row with her attack put away,
// the step goes on and the name plate goes.
void EndLaterFight(std::int32_t& step);

// The side fight's notice and raise: the raise comes only with the other two fights already won.
bool OtherSideFightsWon(int flagA, int flagB);
// The notice step: with the others won, the notice as a line; otherwise the step passes at once.
void OrbNoticeStep(PlatformWindow* window, int event, std::int32_t& step, bool othersWon);
void RaiseOrbLevelIf(bool othersWon);

// One tick of the fade a beaten guardian goes out with: while its alpha lasts it turns from pale blue
// to white, rises 0.2 px and fades; true once the alpha is spent.
bool FadeBeatenFigure(Sprite& body, float& worldY, std::int32_t& alpha);
