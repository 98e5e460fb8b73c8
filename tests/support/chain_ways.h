// The ways a player takes between the story's places, for routes that play chapters in a row:
// climbing ledge by ledge to a height or out through the top of the view, hopping onto the ledge
// a thing lies on, and buying in a shop by its keys.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/playthrough_driver.h"

namespace chain_ways {

// A ledge of the ground layer: columns `first` to `last` of tile row `row`; she stands on it with
// her top one row higher. `from` is the side she jumps onto it from: -1 the left, +1 the right,
// 0 whichever she stands nearer.
struct Ledge {
    int first, last, row;
    int from = 0;
};

// Along the ledges in their order: she walks to the side of the next one, jumps and steers over
// it. Past the last she jumps straight up (`outAtTheTop`), out through the top of the view.
// Knocked down, she goes on from the ledge of the way she lands on, else the lowest above her.
playthrough::Act Climb(std::vector<Ledge> ledges, bool outAtTheTop);

// Runs with the boost the way on, hopping all the while, over the foes of a crowded road.
playthrough::Act HopAlong(std::uint8_t way);

// On the field she does `onField`; below four tenths of her hit points she takes medicine from
// the pause menu first. Lines shown are read on. For a goal that takes over every frame.
playthrough::Act Healing(playthrough::Act onField);

// She stands on the ledge (her top one row above it, at rest).
bool StandsOn(const Ledge& l);

// The shop whose door lies at `door` (a scroll): opened with Up, each count of its items bought
// on its row by the cursor keys and X, one press at a time, then left with C. Rows are the shop's
// stock as the door lays it out. Goals for the route.
struct Purchase {
    int row;
    int item;
    int count;
};
std::vector<playthrough::Goal> Shop(const std::string& where, float door, std::vector<Purchase> buys);

}  // namespace chain_ways
