#include "story/story_events.h"

// The events of map 4 come with their own group.
void StoryEvent02(PlatformWindow*) {}
void StoryEvent04(PlatformWindow*) {}
