// The keys of the real backend's boxes: only fresh presses answer.
#include "platform/sdl/dialog_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds key presses by hand and runs them through DialogKeyInput, which turns an event into an
// input, and DialogApply, which changes the choice by it. The repeat flag, which SDL sets while a
// key is held down, is what separates the ignored presses from those that answer.
SDL_KeyboardEvent Press(SDL_Keycode key, bool repeat) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.state = SDL_PRESSED;
    e.repeat = repeat ? 1 : 0;
    e.keysym.sym = key;
    return e;
}

}  // namespace

TEST(DialogKeys, ARepeatedKeyAnswersNothingAndAFreshOneAnswers) {
    struct Case {
        const char* what;
        bool question;
        std::vector<SDL_KeyboardEvent> presses;
        bool done, yes;
    };
    // clang-format off
    const Case cases[] = {
        {"Return held from the question does not close the notice", false,
         {Press(SDLK_RETURN, true), Press(SDLK_SPACE, true)}, false, false},
        {"then a fresh Return closes it", false, {Press(SDLK_RETURN, true), Press(SDLK_RETURN, false)}, true, false},
        {"a held X does not close an error box", false, {Press(SDLK_x, true)}, false, false},
        {"a held Y or N does not answer the question", true, {Press(SDLK_y, true), Press(SDLK_n, true)}, false, true},
        {"a fresh N answers No at once", true, {Press(SDLK_n, true), Press(SDLK_n, false)}, true, false},
        {"a fresh Y answers Yes at once", true, {Press(SDLK_RIGHT, false), Press(SDLK_y, false)}, true, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Fresh for each case, but shared by its presses: in the last one Y must still answer Yes
        // after Right has acted on the same choice.
        DialogChoice choice;
        choice.question = c.question;
        for (const SDL_KeyboardEvent& e : c.presses) DialogApply(&choice, DialogKeyInput(e));
        EXPECT_EQ(choice.done, c.done) << c.what;
        EXPECT_EQ(choice.yes, c.yes) << c.what;
    }
}

TEST(DialogKeys, ALetGoKeyDoesNothing) {
    SDL_KeyboardEvent up = Press(SDLK_RETURN, false);
    // The state field still says pressed, so the event type alone must make this a release.
    up.type = SDL_KEYUP;
    EXPECT_EQ(DialogKeyInput(up), kDialogNothing);
}
