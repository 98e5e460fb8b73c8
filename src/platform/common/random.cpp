/*
 * Steps one shared linear congruential state, so equal seeds repeat.
 */
#include "platform/random.h"

namespace {
std::uint32_t g_randState = 1;
}

void RandSeed(std::uint32_t seed) { g_randState = seed; }

// The low 16 bits, which cycle soonest, are dropped.
int RandNext() {
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & kRandMax);
}
