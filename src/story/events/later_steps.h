// What the later chapters' events share: her walk by the scroll on the later heroine's row, her
// standing picture, a posed figure placed where the view stands, the end of a won fight, and the
// spirit-orb notice of the three side fights.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

struct PlatformWindow;

constexpr float kLaterWalkSpeed = 4;  // px a tick her walk moves the view

// One tick of her walk: the view moves `speed` px the other way and her walk picture turns over.
void WalkHer(std::int32_t facing, float speed = kLaterWalkSpeed);
// A walk up to a mark on the scroll. By default she walks right on the later heroine's row at the
// later pace until the view stands on `mark`, then the key is given back; a walk of the first
// chapters strides on her first look, some walk a tick more with the view on the mark, fall as
// they go, or keep the key locked for the line that follows.
struct WalkToMark {
    enum Look : std::uint8_t { kLater, kEarly };
    float mark;
    std::int32_t facing = kFacingRight;
    float speed = kLaterWalkSpeed;
    Look look = kLater;
    bool walksOnTheMark = false;
    bool falls = false;
    bool keepsKeyLocked = false;
};
// A tick of the walk: the scene held and the key locked, she walks while the view has not reached
// the mark; true while she walks, false once she is there (the key still locked).
bool WalkingTo(const WalkToMark& walk);
// A walk step: she walks until she is there (at once if she already is); then the key is given back
// unless the walk keeps it, and the step goes on. True on the tick she gets there.
bool WalkUpTo(const WalkToMark& walk, std::int32_t& step);
// The later chapters' walk-in right up to `scroll`, as a tick and as a step.
bool WalkingRightTo(float scroll);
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
