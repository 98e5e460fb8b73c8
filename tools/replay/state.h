// The game state a replay checks and shows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One number that changes whenever any of the watched game state changes.
std::uint64_t GameStateChecksum();
// The checksum is made of the digests of the watched pieces of state, each counted in its own place.
// These are the last checksum's digests in that order, a piece's name ("hp", "steps", "bossrecord03",
// "foot[4]"), and the checksum the digests make.
void LastChecksumPieces(std::vector<std::uint64_t>* digests);
std::string ChecksumPieceName(std::size_t piece);
std::uint64_t ChecksumOfPieces(const std::vector<std::uint64_t>& digests);
// The main game state as text, one "name value" a line, each value a number as the game holds it.
std::string GameStateDump();
// A value of the dump by name ("frameno", "gameframeno", "scroll", "top"); false when there is none.
bool GameStateValue(const std::string& name, double* value);
