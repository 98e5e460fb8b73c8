// The game's one random generator: the C runtime's classic 15-bit sequence, so every run replays.
#pragma once
#include <cstdint>

constexpr int kRandMax = 0x7FFF;

void RandSeed(std::uint32_t seed);  // the game starts with seed 1
int RandNext();                     // 0 to kRandMax
