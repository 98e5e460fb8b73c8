// The game window and its message queue.
#pragma once
#include <cstdint>

struct PlatformWindow;  // opaque: the one game window

enum PlatformEventType : std::uint8_t {
    kEventNone = 0,
    kEventQuit,     // the quit message: the loop ends with `code`
    kEventClose,    // a close request (close box, Escape's post); default handling destroys the window
    kEventDestroy,  // the window is gone
    kEventKeyDown,  // a key went down: `key` holds its virtual-key code
    kEventOther,    // anything else the window system delivered
};

struct PlatformEvent {
    PlatformEventType type = kEventNone;
    std::uint8_t key = 0;
    int code = 0;
};

// Starts the window system; false when it cannot start (the class registration of old).
bool WindowSystemStart();
void WindowSystemStop();

// Opens and shows the window with a client area of width by height; null on failure.
PlatformWindow* WindowCreate(const char* caption, int width, int height);
// Destroys the window; a kEventDestroy follows in the queue.
void WindowDestroy(PlatformWindow* window);
bool WindowExists(PlatformWindow* window);
void WindowSetFullscreen(PlatformWindow* window, bool on);
void WindowShowCursor(bool on);

// Takes the oldest pending event; false when none is pending. Posted events come first.
bool WindowPollEvent(PlatformEvent* out);
// Queues an event behind the ones already posted (PostMessage of old).
void WindowPostEvent(const PlatformEvent& event);
