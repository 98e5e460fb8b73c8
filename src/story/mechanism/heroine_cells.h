// The heroine's sheet cell by cell, as the events pose her: eight cells of 0.125 across, rows of 0.0625
// down. A cell whose u runs from 0.124 back to 0 is the first cell mirrored: she faces left.
#pragma once
#include "engine/sprite.h"
#include "story/mechanism/walk_cycles.h"

namespace pose {

// 鴇羽 in the first chapters (the first row): standing and mid-stride each way; then her cuts.
constexpr SheetCell kStandingRight{0, 0.125f, 0, 0.0625f};
constexpr SheetCell kStrideRight{0.125f, 0.25f, 0, 0.0625f};
constexpr SheetCell kStrideLeft{0.5f, 0.625f, 0, 0.0625f};
constexpr SheetCell kStandingLeft{0.875f, 1, 0, 0.0625f};
constexpr SheetCell kStrikeRight{0.125f, 0.25f, 0.0625f, 0.125f};
constexpr SheetCell kStrikeLeft{0.375f, 0.5f, 0.0625f, 0.125f};
// In the fortress of the prologue: her cut, her row of standing and striding, her death.
constexpr SheetCell kFortressStrikeLeft{0.875f, 1, 0.0625f, 0.125f};
constexpr SheetCell kFortressStandingRight{0, 0.125f, 0.125f, 0.1875f};
constexpr SheetCell kFortressStrideRight{0.125f, 0.25f, 0.125f, 0.1875f};
constexpr SheetCell kFortressStrideLeft{0.5f, 0.625f, 0.125f, 0.1875f};
constexpr SheetCell kFortressStandingLeft{0.875f, 1, 0.125f, 0.1875f};
constexpr SheetCell kFortressDead{0, 0.125f, 0.1875f, 0.25f};
// Struck down in her first look: lying, and reeling back facing left.
constexpr SheetCell kFallen{0.125f, 0.25f, 0.1875f, 0.25f};
constexpr SheetCell kStruckLeft{0.5f, 0.625f, 0.1875f, 0.25f};
// 小夜 with a sword, the second playable form.
constexpr SheetCell kSecondFormRight{0, 0.125f, 0.3125f, 0.375f};
constexpr SheetCell kSecondFormLeft{0.124f, 0, 0.3125f, 0.375f};
// 鴇羽 after she rises again: standing, her cut, struck, lying, at peace.
constexpr SheetCell kLaterStandingRight{0, 0.125f, 0.375f, 0.4375f};
constexpr SheetCell kLaterStandingLeft{0.124f, 0, 0.375f, 0.4375f};
constexpr SheetCell kLaterStrikeRight{0, 0.125f, 0.5f, 0.5625f};
constexpr SheetCell kLaterStrikeLeft{0.124f, 0, 0.5f, 0.5625f};
constexpr SheetCell kLaterStruck{0, 0.125f, 0.5625f, 0.625f};
constexpr SheetCell kLaterLying{0.125f, 0.25f, 0.5625f, 0.625f};
constexpr SheetCell kLaterAtPeace{0.25f, 0.375f, 0.5625f, 0.625f};

}  // namespace pose
