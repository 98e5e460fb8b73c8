/*
 * Plays the window system with one shared window and two event sources, a posted queue and a timed
 * schedule. WindowPollEvent hands out one event per call, posted ones first, so a due scheduled
 * event waits until the queue is empty.
 */
#include "platform/window.h"

#include "platform/headless/state.h"
#include "platform/random.h"

using headless::Record;
using headless::S;

bool WindowSystemStart() {
    Record("WindowSystemStart");
    if (S().randomStart != 0) RandSeed(S().randomStart);
    return !S().failWindowSystem;
}

void WindowSystemStop() { Record("WindowSystemStop"); }

PlatformWindow* WindowCreate(const char* caption, int width, int height) {
    Record("WindowCreate " + std::string(caption) + " " + std::to_string(width) + "x" + std::to_string(height));
    if (S().failWindowCreate) return nullptr;
    S().window.open = true;
    // The window lives in the shared state, so the caller must not free it, and a second create
    // gives the same pointer.
    return &S().window;
}

void WindowDestroy(PlatformWindow* window) {
    // A second destroy stops here, so each opening posts at most one destroy event.
    if (!window || !window->open) return;
    Record("WindowDestroy");
    window->open = false;
    PlatformEvent e;
    e.type = kEventDestroy;
    WindowPostEvent(e);
}

bool WindowExists(PlatformWindow* window) { return window && window->open; }

void WindowSetFullscreen(PlatformWindow*, bool on) { Record(on ? "WindowFullscreen 1" : "WindowFullscreen 0"); }

void WindowShowCursor(bool on) { Record(on ? "ShowCursor 1" : "ShowCursor 0"); }

bool WindowPollEvent(PlatformEvent* out) {
    auto& s = S();
    if (!s.posted.empty()) {
        *out = s.posted.front();
        s.posted.pop_front();
        return true;
    }
    if (headless::ScheduledEventDue()) {
        *out = s.scheduled.front().event;
        s.scheduled.erase(s.scheduled.begin());
        return true;
    }
    return false;
}

void WindowPostEvent(const PlatformEvent& event) { S().posted.push_back(event); }
