#include "story/story_events.h"

#include "story/story_state.h"

// The events themselves come with the story; until then only the prologue's advance timer runs.
void RunPrologueEvent(PlatformWindow*) { ++g_AdvanceTimer; }
void StoryEvent02(PlatformWindow*) {}
void StoryEvent04(PlatformWindow*) {}
