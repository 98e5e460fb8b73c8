// The game state a replay checks and shows.
#pragma once
#include <cstdint>
#include <string>

// One number that changes whenever any of the watched game state changes.
std::uint64_t GameStateChecksum();
// The main game state as text, one "name value" a line, each value a number as the game holds it.
std::string GameStateDump();
// A value of the dump by name ("frameno", "gameframeno", "scroll", "top"); false when there is none.
bool GameStateValue(const std::string& name, double* value);
