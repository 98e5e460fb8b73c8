// A story begun afresh.
#pragma once

// Everything the story keeps back to how it stands at program start: the flags, the steps, the
// events' private counters and fade counters, the event-held scene, the pan, the advance key's
// gate and lock, the dialogue quads, where the prologue's roamer count begins, and bosses 0 and 1
// (their hit points and places). A new game and
// the game over call it, so a second game in one run plays as the first; a load calls it before
// it restores the saved flags. Pictures, tunes, actors and map talks stay as they are.
void ResetStoryState();
