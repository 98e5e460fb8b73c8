// From the shore town to the heart of 虚ろ城: 雷蔵's duel in the shore town and her walk on along
// the shore (event 55), the chains of 鎖の門 cut with the 血吸刀 (event 56), and the first three
// guardians of the castle, 青嵐 (event 57), 紅蓮 (event 58) and 白露 (event 59), each of whom fades
// away when beaten.
#pragma once
#include <cstdint>

struct PlatformWindow;

// The step of event 56 that follows her cut through the gate's chains.
constexpr std::int32_t kChainsCutStep = 3;

void StoryEvent55(PlatformWindow* window);
void StoryEvent56(PlatformWindow* window);
void StoryEvent57(PlatformWindow* window);
void StoryEvent58(PlatformWindow* window);
void StoryEvent59(PlatformWindow* window);
