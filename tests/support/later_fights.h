// The story fights as a player fights them, for the playthrough's routes, and the medicine the
// routes' own ways take from the pause menu's item page when her hit points run low.
#pragma once

#include "support/honest_fighter.h"
#include "support/playthrough_driver.h"

namespace later_fights {

// The act of a story fight against this boss (its number in the boss table, 13B included), fought
// by the honest fighter (support/honest_fighter.h) in the plan later_fights.cpp gives it. A fight the
// story goes on from in two ways names the way it is fought for: the temple's monster fought
// sparing 小夜, whom it carries. The act takes over every frame of the fight's goal; while the
// lines of a talk hold the fight she reads them on and only looks.
enum class Way { kWin, kSpareWhatItCarries };
playthrough::Act FightBoss(int boss, Way way = Way::kWin);

// A story fight as the honest fighter fights it, in `plan`'s way. A try begun afresh (the frames
// start again with the program) is met by a fresh fighter.
playthrough::Act Honest(honest::Plan plan);

// The items the medicine comes from: the blue herb heals a fifth of her hit points, the plain
// medicine a fifth up to 2000; before the shops sell those she has only the rice balls (a tenth up
// to 1000) and the herbs (a twentieth up to 500) of the island.
constexpr int kMedicine = 2, kBlueHerb = 7, kRiceBall = 1, kHerb = 0;

// Below four tenths of her hit points she is hurt; the medicine she takes then is the one that
// heals most of what she carries (-1 for none), from the pause menu, till eight tenths.
bool Hurt();
int Medicine();
void TakeMedicine(int frame);  // a frame of the pause menu

}  // namespace later_fights
