/*
 * Runs a box inside the game window and blocks the caller until it is answered. RunBox opens a
 * Surface and loops: Draw paints the current DialogChoice, one event becomes a DialogInput through
 * DialogKeyInput or FromPad, and DialogApply works it into the choice until that is done. A
 * successful Open must be paired with Close, since a borrowed renderer has its target and logical
 * size changed meanwhile. Afterwards the frame code is told that the window no longer shows the
 * game's last frame.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/common/dialog_choice.h"
#include "platform/common/font_face.h"
#include "platform/common/glyph_text.h"
#include "platform/gfx.h"
#include "platform/sdl/dialog_keys.h"
#include "platform/sdl/sdl_state.h"

// The boxes are drawn inside the game window with a font of their own, on the game's renderer
// when it exists and on a renderer of the box's own otherwise: the question comes before the
// device is made, and the error box after every graphic has been released. Each box is also
// written to standard error.

namespace {

constexpr int kCell = 18;
constexpr int kAverageWidth = 10;
constexpr int kPadding = 16;
constexpr int kTitleBar = 26;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 16;
constexpr int kMinBoxWidth = 280;
// A little under half of the axis range of 32767, so a stick resting slightly off centre chooses
// nothing.
constexpr Sint16 kStickThreshold = 16000;
// The longest wait for an event before the box is painted again, so a window whose contents were
// lost recovers without input.
constexpr Uint32 kRedrawMs = 100;

struct Colour {
    Uint8 r, g, b;
};
constexpr Colour kBackdrop{0, 0, 0};
constexpr Colour kBody{236, 233, 216};
constexpr Colour kTitleColour{10, 36, 106};
constexpr Colour kEdge{64, 64, 64};
constexpr Colour kChosen{49, 106, 197};
constexpr std::uint32_t kTitleText = 0xFFFFFFFF;
constexpr std::uint32_t kBodyText = 0xFF000000;

// Where the box draws and what it opened for itself.
struct Surface {
    SDL_Renderer* renderer = nullptr;
    // True when Open made the renderer: Close then destroys it. Otherwise the renderer is the
    // game's, and Close puts back the old values below.
    bool own = false;
    SDL_Texture* oldTarget = nullptr;
    int oldLogicalW = 0, oldLogicalH = 0;
    GlyphText text;
    std::vector<SDL_GameController*> controllers;
    std::vector<SDL_Joystick*> joysticks;
    bool padSystem = false;
    // The side the stick was last seen on: -1, 0 or 1. All pads share it.
    int stickDirection = 0;
};

// Fails only when no renderer can be had, before anything else is opened, so a false return needs
// no Close. A missing font or pad system does not stop the box.
bool Open(Surface* s, SDL_Window* window) {
    if (sdlstate::g_renderer) {
        s->renderer = sdlstate::g_renderer;
        s->oldTarget = SDL_GetRenderTarget(s->renderer);
        SDL_RenderGetLogicalSize(s->renderer, &s->oldLogicalW, &s->oldLogicalH);
        SDL_SetRenderTarget(s->renderer, nullptr);
    } else {
        // Where the game draws its own frames, no GL is loaded for a box either.
        if (SdlFrameDrawing() == FrameDrawing::kByRenderer) s->renderer = SDL_CreateRenderer(window, -1, 0);
        if (!s->renderer) s->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!s->renderer) return false;
        s->own = true;
    }
    SDL_RenderSetLogicalSize(s->renderer, kFrameWidth, kFrameHeight);
    SDL_SetRenderDrawBlendMode(s->renderer, SDL_BLENDMODE_NONE);
    if (TTF_Init() == 0) GlyphTextAdopt(&s->text, OpenAnyFace(kCell, kAverageWidth), kCell);
    // SDL counts the starts of a subsystem, so the matching quit in Close leaves pads the game
    // itself started running.
    s->padSystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (s->padSystem) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            // SDL sends input only from opened devices. One with a known mapping is opened as a
            // controller, any other as a plain joystick, and FromPad reads the two kinds
            // differently.
            if (SDL_IsGameController(i)) {
                if (SDL_GameController* c = SDL_GameControllerOpen(i)) s->controllers.push_back(c);
            } else if (SDL_Joystick* j = SDL_JoystickOpen(i)) {
                s->joysticks.push_back(j);
            }
        }
    }
    return true;
}

void Close(Surface* s) {
    for (SDL_GameController* c : s->controllers) SDL_GameControllerClose(c);
    for (SDL_Joystick* j : s->joysticks) SDL_JoystickClose(j);
    if (s->padSystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The glyphs go while their renderer still exists; destroying it first would take its textures
    // along.
    GlyphTextClose(&s->text, s->renderer);
    if (s->own) {
        SDL_DestroyRenderer(s->renderer);
    } else {
        SDL_RenderSetLogicalSize(s->renderer, s->oldLogicalW, s->oldLogicalH);
        SDL_SetRenderTarget(s->renderer, s->oldTarget);
    }
}

void Fill(SDL_Renderer* r, const SDL_Rect& rect, Colour c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(r, &rect);
}

void Frame(SDL_Renderer* r, const SDL_Rect& rect, Colour c, int thickness) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
    // The outlines nest inwards, so the frame never grows past the rectangle: thickness 3 on a 100
    // by 28 button draws 100 by 28, 98 by 26 and 96 by 24.
    for (int i = 0; i < thickness; ++i) {
        SDL_Rect edge{rect.x + i, rect.y + i, rect.w - 2 * i, rect.h - 2 * i};
        SDL_RenderDrawRect(r, &edge);
    }
}

int LineCount(const char* text) {
    // A last line needs no newline: "a\nb" gives 2, and an empty text still takes 1.
    int lines = 1;
    for (const char* p = text; *p; ++p) lines += *p == '\n';
    return lines;
}

void DrawButton(Surface* s, const SDL_Rect& rect, const char* label, bool chosen) {
    Fill(s->renderer, rect, kBody);
    Frame(s->renderer, rect, chosen ? kChosen : kEdge, chosen ? 3 : 1);
    int width = GlyphTextWidth(&s->text, s->renderer, label);
    GlyphTextDraw(&s->text, s->renderer, label, rect.x + (rect.w - width) / 2, rect.y + (rect.h - kCell) / 2,
                  kBodyText);
}

void Draw(Surface* s, const char* text, const char* title, const DialogChoice& choice) {
    SDL_Renderer* r = s->renderer;
    int buttons = choice.question ? 2 : 1;
    int buttonsWidth = buttons * kButtonWidth + (buttons - 1) * kButtonGap;
    int textWidth = GlyphTextWidth(&s->text, r, text);
    int titleWidth = GlyphTextWidth(&s->text, r, title);
    // Two buttons need 2 * 100 + 16 = 216, or 248 with padding, so short texts get the minimum of
    // 280. Lines are not wrapped; the frame's width is the upper bound.
    int w = std::max({kMinBoxWidth, textWidth + 2 * kPadding, titleWidth + 2 * kPadding, buttonsWidth + 2 * kPadding});
    w = std::min(w, kFrameWidth);
    // One line of text gives 26 + 16 + 18 + 16 + 28 + 16 = 120, which puts the box's top at (480 -
    // 120) / 2 = 180.
    int h = kTitleBar + kPadding + LineCount(text) * kCell + kPadding + kButtonHeight + kPadding;
    SDL_Rect box{(kFrameWidth - w) / 2, (kFrameHeight - h) / 2, w, h};

    SDL_SetRenderDrawColor(r, kBackdrop.r, kBackdrop.g, kBackdrop.b, 255);
    // The whole picture is painted anew on each pass, because the back buffer's contents cannot be
    // relied on after a present.
    SDL_RenderClear(r);
    Fill(r, box, kBody);
    Fill(r, SDL_Rect{box.x, box.y, box.w, kTitleBar}, kTitleColour);
    Frame(r, box, kEdge, 1);
    GlyphTextDraw(&s->text, r, title, box.x + 8, box.y + (kTitleBar - kCell) / 2, kTitleText);
    GlyphTextDraw(&s->text, r, text, box.x + kPadding, box.y + kTitleBar + kPadding, kBodyText);
    int bx = box.x + (box.w - buttonsWidth) / 2;
    int by = box.y + box.h - kPadding - kButtonHeight;
    if (choice.question) {
        DrawButton(s, SDL_Rect{bx, by, kButtonWidth, kButtonHeight}, "はい(Y)", choice.yes);
        DrawButton(s, SDL_Rect{bx + kButtonWidth + kButtonGap, by, kButtonWidth, kButtonHeight}, "いいえ(N)",
                   !choice.yes);
    } else {
        DrawButton(s, SDL_Rect{bx, by, kButtonWidth, kButtonHeight}, "OK", true);
    }
    SDL_RenderPresent(r);
}

// The pad in the game's layout: the east button (or start) confirms, the D-pad or stick chooses.
DialogInput FromPad(Surface* s, const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERBUTTONDOWN:
        switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kDialogLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kDialogRight;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: return kDialogTake;
        default: return kDialogNothing;
        }
    case SDL_CONTROLLERAXISMOTION:
    case SDL_JOYAXISMOTION: {
        bool controller = e.type == SDL_CONTROLLERAXISMOTION;
        // A controller's movement also arrives as a joystick event; that one is dropped here, and
        // likewise for buttons and hats below, so one action is not taken twice.
        if (!controller && SDL_GameControllerFromInstanceID(e.jaxis.which)) return kDialogNothing;
        int axis = controller ? e.caxis.axis : e.jaxis.axis;
        Sint16 value = controller ? e.caxis.value : e.jaxis.value;
        if (axis != 0) return kDialogNothing;
        int direction = value < -kStickThreshold ? -1 : value > kStickThreshold ? 1 : 0;
        // A push counts once, as it crosses the threshold: values 20000, 25000, 0, 20000 give
        // right, nothing, nothing, right.
        bool moved = direction != 0 && direction != s->stickDirection;
        // Stored for the centre too, or a second push to the same side would be ignored.
        s->stickDirection = direction;
        if (!moved) return kDialogNothing;
        return direction < 0 ? kDialogLeft : kDialogRight;
    }
    case SDL_JOYBUTTONDOWN:
        if (SDL_GameControllerFromInstanceID(e.jbutton.which)) return kDialogNothing;
        // A plain joystick has no mapping, so its buttons are known by number alone.
        return e.jbutton.button == 1 || e.jbutton.button == 8 ? kDialogTake : kDialogNothing;
    case SDL_JOYHATMOTION:
        if (SDL_GameControllerFromInstanceID(e.jhat.which)) return kDialogNothing;
        // The hat's value is a set of bits, so a diagonal such as left and up still counts as
        // left.
        if (e.jhat.value & SDL_HAT_LEFT) return kDialogLeft;
        if (e.jhat.value & SDL_HAT_RIGHT) return kDialogRight;
        return kDialogNothing;
    case SDL_CONTROLLERDEVICEADDED:
        // In this event the number is a device index, not an instance id. SDL counts repeated
        // opens of one controller, and Close closes every entry in the list.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) s->controllers.push_back(c);
        return kDialogNothing;
    default: return kDialogNothing;
    }
}

// Runs the box until it is answered; false for No and for a box that cannot be shown.
bool RunBox(const char* text, const char* title, bool question) {
    // Written before anything can fail, so the message gets out even when there is no window.
    std::fprintf(stderr, "[%s] %s\n", title, text);
    SDL_Window* window = sdlstate::g_window.sdl;
    Surface s;
    if (!window || !Open(&s, window)) return false;
    // The title bar shows the box as well: it can be read even when no face draws the words.
    std::string caption = SDL_GetWindowTitle(window);
    std::string boxCaption = caption + " - " + title + ": " + text;
    // A title bar holds a single line.
    std::replace(boxCaption.begin(), boxCaption.end(), '\n', ' ');
    SDL_SetWindowTitle(window, boxCaption.c_str());
    DialogChoice choice;
    choice.question = question;
    bool closed = false;
    while (!choice.done) {
        Draw(&s, text, title, choice);
        SDL_Event e;
        // On a timeout the loop goes back to paint the box again.
        if (!SDL_WaitEventTimeout(&e, kRedrawMs)) continue;
        DialogInput input = kDialogNothing;
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // Remembered apart from the answer: here closing acts as Escape, and the quit is
            // passed on once the box is gone.
            closed = true;
            input = kDialogEscape;
        } else if (e.type == SDL_KEYDOWN) {
            input = DialogKeyInput(e.key);
        } else {
            input = FromPad(&s, e);
        }
        DialogApply(&choice, input);
    }
    Close(&s);
    // Without this, a next frame equal to the one before the box would be taken as already on
    // screen, and the box would stay visible.
    SdlWindowRepainted();
    SdlNoteBoxClosed();
    SDL_SetWindowTitle(window, caption.c_str());
    if (closed) {
        // The player closed the window while the box was up: the game closes as well.
        SDL_Event quit{};
        // The loop above has used up the close event, so a new one is queued for the game's own
        // loop.
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return choice.yes;
}

}  // namespace

bool DialogAskYesNo(const char* text, const char* title) { return RunBox(text, title, true); }

// The result is dropped: a box with only OK has no answer to give.
void DialogTell(const char* text, const char* title) { RunBox(text, title, false); }
