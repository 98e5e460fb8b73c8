// The southern shore and the chained gate: 宗玄 meeting the two of them in the shore town and going
// ahead (event 45), his test of her at the top of 潮鳴りの塔 (event 46), and 与市 at 鎖の門, the blast
// that swallows 小夜 and his going into the smoke for her (event 47).
#pragma once
#include <cstdint>

struct PlatformWindow;

// The step of event 47 at which 与市's charges go off under the gate.
constexpr std::int32_t kGateChargesGoOffStep = 21;

void StoryEvent45(PlatformWindow* window);
void StoryEvent46(PlatformWindow* window);
void StoryEvent47(PlatformWindow* window);
