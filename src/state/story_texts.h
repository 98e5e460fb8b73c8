// The story's dialogue texts as the build compiled them from the text files of data/story.
#pragma once
#include <cstdint>

// One text a line step shows: the speaker's label, a full-width colon and a line break, then its
// lines. Steps that choose between texts number them as variants from 0.
struct StoryText {
    std::int16_t event;
    std::int16_t step;
    std::int8_t variant;
    const char* label;
    const char* text;
    const char* file;  // where the text is written, for the checks that name it
    int line;
    const char* mood;  // the mood the line is written in, as the bible's table of faces names it; "" unmarked
};
// Sorted by event, step and variant; each at most once.
extern const StoryText g_StoryTexts[];
extern const int g_StoryTextCount;

// The text of the event's step (and variant); null when none is written.
const StoryText* FindStoryText(int event, int step, int variant = 0);
// Its whole text ready to draw; null when none is written.
const char* StoryTextOf(int event, int step, int variant = 0);
