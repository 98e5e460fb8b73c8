// What the keys and buttons do in a box: the question's Yes and No, the notice's OK.
#pragma once
#include <cstdint>

enum DialogInput : std::uint8_t {
    kDialogNothing = 0,
    kDialogLeft,     // Left: towards Yes
    kDialogRight,    // Right, Tab: towards No
    kDialogPickYes,  // Y: Yes at once
    kDialogPickNo,   // N: No at once
    kDialogTake,     // Return, X, Space, the pad's confirm: take the chosen button
    kDialogEscape,   // Escape, closing the window: No, at once
};

struct DialogChoice {
    bool question = false;
    bool yes = true;  // the chosen button; a question opens on Yes
    bool done = false;
};

void DialogApply(DialogChoice* choice, DialogInput input);
