#include "story/mechanism/story_reset.h"

#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "engine/reset.h"
#include "state/event_flags.h"
#include "state/story_state.h"
#include "story/events/events_01_prologue.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"

void ResetStoryState() {
    // The areas' talks, walkers and signs and the events' own ticks as a fresh program start has them.
    ResetStoryStartValues();
    ClearEventFlags();
    ClearEventSteps();
    ResetStorySharedState();
    ResetEventState();
    ResetDialogueQuads();
    ResetPrologueState();
    // The first two foes keep their hit points from fight to fight; a new story meets them whole.
    StartBosses00And01Afresh();
}
