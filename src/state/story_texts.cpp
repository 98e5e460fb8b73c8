/*
 * Finds a text by binary search, so g_StoryTexts has to stay sorted by the same three-part key.
 */
#include "state/story_texts.h"

#include <algorithm>
#include <tuple>

const StoryText* FindStoryText(int event, int step, int variant) {
    auto key = std::make_tuple(event, step, variant);
    const StoryText* end = g_StoryTexts + g_StoryTextCount;
    const StoryText* found = std::lower_bound(g_StoryTexts, end, key, [](const StoryText& t, const auto& k) {
        return std::make_tuple(int{t.event}, int{t.step}, int{t.variant}) < k;
    });
    // The search yields the first entry not below the key: with (5, 2, 0) missing it may be (5, 3,
    // 0). The end test comes first because end can't be read.
    if (found == end || std::make_tuple(int{found->event}, int{found->step}, int{found->variant}) != key)
        return nullptr;
    return found;
}

const char* StoryTextOf(int event, int step, int variant) {
    const StoryText* found = FindStoryText(event, step, variant);
    return found ? found->text : nullptr;
}
