// The later chapters' story fights as a player fights them, for the playthrough's routes: she
// closes in and strikes, uses her gauge special once it is full, and takes medicine from the pause
// menu's item page when her hit points run low. Each fight reads only what the screen shows: where
// the bodies stand, her hit points and items.
#pragma once

#include "support/honest_fighter.h"
#include "support/playthrough_driver.h"

namespace later_fights {

// The act of a story fight against this boss (its number in the boss table, 13B included): the
// honest fighter's for the fights it wins along the route (later_fights.cpp names them), else the
// shared player's below. The act
// takes over every frame of the fight's goal: it also reads on through the event's lines, and opens
// the pause menu for medicine while she is hurt.
// How she meets its blows: she leaps after each stroke of hers, or stands her ground and strikes
// (kJumpWeapons and kStand alike: she reads the drawn weapons of none of the bosses left to her).
enum class Style { kLeap, kJumpWeapons, kStand };
playthrough::Act FightBoss(int boss, Style style = Style::kLeap);
// The same fight in a way of this one fight's own (its field frames; the lines and medicine stay the
// shared player's): for a fight the story goes on from in two ways, such as the temple's monster
// fought sparing 小夜. It stays that way when the honest fighter fights the boss's other way.
playthrough::Act FightBoss(int boss, playthrough::Act way);

// A story fight as the honest fighter (support/honest_fighter.h) fights it, from what the screen
// shows, in `plan`'s way. It takes over every frame of the fight's goal; while the lines of a talk
// hold the fight she reads them on and only looks. A try begun afresh (the frames start again with
// the program) is met by a fresh fighter.
playthrough::Act Honest(honest::Plan plan);

// Her own leaps as she sees them in a fight: where she stood as it began, and whether she stands
// there now or rises or falls. Read once a map tick.
class Footing {
public:
    void Read();
    bool Down() const { return down_; }
    bool Falling() const { return falling_; }

private:
    float floor_ = -1, lastTop_ = 0;
    bool down_ = true, falling_ = false;
};

// On through her combination: the attack key pressed afresh every other tick, as each stroke asks.
void PressOnThroughTheCombination(int frame);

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
