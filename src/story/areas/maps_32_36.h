// 柵の村 (map 32), the village behind the palisade: 頼綱 and 権六 (quads 0 and 1) start the
// village's story events and offer her a sleep until nightfall; six more villagers. On the hill
// road (map 34) the two argue at length. At 猫ヶ崖 (map 36) 斑 lies on his ledge in the sun.
#pragma once
#include <cstdint>

#include "state/event_flags.h"
#include "state/story_state.h"
#include "story/overlays/inn.h"

struct PlatformWindow;

// Map 32's talk slots: the first meeting, and the sleep question asked by either of the two.
enum Map32Talk : std::int32_t { kMap32Meeting, kMap32SleepLord, kMap32SleepRetainer };
enum Map34Talk : std::int32_t { kMap34Argument, kMap34Again };

constexpr std::int32_t kHerbsAfterSleep = 99;

// What the sleep question keeps from one night to the next.
struct Map32Sleep {
    std::int32_t choice = kInnYes;  // the cursor of the question
    std::int32_t fadeAlpha = 0;
    std::int32_t waitTicks = 0;
};

extern MapTalkState g_Map32Talk;
extern Map32Sleep g_Map32Sleep;
extern MapTalkState g_Map34Talk;

void InitMap32Props(PlatformWindow* window);
void UpdateMap32Props(PlatformWindow* window);
void DrawMap32Props(PlatformWindow* window);
void RunMap32Talk(PlatformWindow* window, std::int32_t slot);

void InitMap34Props(PlatformWindow* window);
void UpdateMap34Props(PlatformWindow* window);
void DrawMap34Props(PlatformWindow* window);
void RunMap34Talk(PlatformWindow* window, std::int32_t slot);

void InitMap36Props(PlatformWindow* window);
void UpdateMap36Props(PlatformWindow* window);
void DrawMap36Props(PlatformWindow* window);
