#include "story/mechanism/story_reset.h"

#include "story/event_flags.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/story_state.h"

void ResetStoryState() {
    ClearEventFlags();
    ClearEventSteps();
    ResetStorySharedState();
    ResetEventState();
    ResetDialogueQuads();
}
