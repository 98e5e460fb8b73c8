// The heroine's sheet cell by cell, as the events pose her: eight cells of 0.125 across, rows of 0.0625
// down. A cell whose u runs from 0.124 back to 0 is the first cell mirrored: she faces left.
#pragma once
#include "engine/sprite.h"
#include "story/mechanism/walk_cycles.h"

namespace pose {

// 鴇羽 in the first chapters (the first row): standing and mid-stride each way; then her cuts.
constexpr SheetCell kStandingRight = HeroineSheetCell(0, 0);
constexpr SheetCell kStrideRight = HeroineSheetCell(1, 0);
constexpr SheetCell kStrideLeft = HeroineSheetCell(4, 0);
constexpr SheetCell kStandingLeft = HeroineSheetCell(7, 0);
constexpr SheetCell kStrikeRight = HeroineSheetCell(1, 1);
constexpr SheetCell kStrikeLeft = HeroineSheetCell(3, 1);
// In the fortress of the prologue: her cut, her row of standing and striding, her death.
constexpr SheetCell kFortressStrikeLeft = HeroineSheetCell(7, 1);
constexpr SheetCell kFortressStandingRight = HeroineSheetCell(0, 2);
constexpr SheetCell kFortressStrideRight = HeroineSheetCell(1, 2);
constexpr SheetCell kFortressStrideLeft = HeroineSheetCell(4, 2);
constexpr SheetCell kFortressStandingLeft = HeroineSheetCell(7, 2);
constexpr SheetCell kFortressDead = HeroineSheetCell(0, 3);
// Struck down in her first look: lying, and reeling back facing left.
constexpr SheetCell kFallen = HeroineSheetCell(1, 3);
constexpr SheetCell kStruckLeft = HeroineSheetCell(4, 3);
// 小夜 with a sword, the second playable form.
constexpr SheetCell kSecondFormRight = HeroineSheetCell(0, 5);
constexpr SheetCell kSecondFormLeft = HeroineSheetCell(0, 5, CellMirror::kInset);
// 鴇羽 after she rises again: standing, her cut, struck, lying, at peace.
constexpr SheetCell kLaterStandingRight = HeroineSheetCell(0, 6);
constexpr SheetCell kLaterStandingLeft = HeroineSheetCell(0, 6, CellMirror::kInset);
constexpr SheetCell kLaterStrikeRight = HeroineSheetCell(0, 8);
constexpr SheetCell kLaterStrikeLeft = HeroineSheetCell(0, 8, CellMirror::kInset);
constexpr SheetCell kLaterStruck = HeroineSheetCell(0, 9);
constexpr SheetCell kLaterLying = HeroineSheetCell(1, 9);
constexpr SheetCell kLaterAtPeace = HeroineSheetCell(2, 9);

}  // namespace pose
