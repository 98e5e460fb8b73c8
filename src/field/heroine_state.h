// The heroine's state that the whole game reads.
#pragma once
#include <cstdint>

extern std::int32_t g_Hp;  // hit points
