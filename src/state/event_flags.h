// Story progress: one flag per story event done, one step counter per event.
#pragma once
#include <cstdint>

constexpr int kEventCount = 1000;

extern std::int32_t g_EventFlags[kEventCount];  // 0 not done, 1 done; 0 to 99 are saved
extern std::int32_t g_EventStep[kEventCount];

void ClearEventFlags();
void ClearEventSteps();
