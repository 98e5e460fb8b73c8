#pragma once
// What the message window shows this tick, read back from the headless backend's text records, and
// which of an event's texts that is.
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/story_texts.h"

// The label line and the lines under it at x 100.
inline std::string ShownText() {
    std::string text;
    for (const auto& l : headless::TextLines()) {
        if (l.x != 100 || l.y < 390) continue;
        if (!text.empty()) text += "\n";
        text += l.text;
    }
    return text;
}

// Which step's text (and variant, where the step has several) a shown text is.
inline std::string KeyOf(int event, const std::string& text) {
    for (int step = 0; step < 100; ++step)
        for (int v = 0; v < 3; ++v)
            if (const StoryText* t = FindStoryText(event, step, v); t && text == t->text)
                return std::to_string(step) + (FindStoryText(event, step, 1) ? "/" + std::to_string(v) : "");
    return "not a text of the event: " + text;
}
