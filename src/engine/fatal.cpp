/*
 * Turns the first unrecoverable error into one message box and an orderly close: the text goes
 * into a fixed buffer, graphics are released, the box is shown and the window is destroyed. The
 * raised flag makes later calls return early and lets other modules stop working, until
 * ResetFatalError clears it. FormatCut shares the same cutting formatter.
 */
#include "engine/fatal.h"

#include <cstdarg>
#include <cstdio>

#include "engine/reset.h"
#include "platform/debug.h"
#include "platform/dialog.h"
#include "platform/window.h"

namespace {

constexpr std::size_t kFatalTextBytes = 128;
bool g_FatalErrorRaised = false;

// A text cut at length bytes: drops a last character whose bytes did not all fit.
void TrimPartialCharacter(char* text, std::size_t length) {
    std::size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return;
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    // Lead byte 0xE3 needs 3 bytes. With length 127 and that lead at index 125, only 2 are there,
    // so the text ends at index 125.
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length - (start - 1) < need) text[start - 1] = '\0';
}

void FormatCutV(char* out, std::size_t capacity, const char* format, va_list args) {
    if (capacity == 0) return;
    const int wanted = std::vsnprintf(out, capacity, format, args);
    if (wanted < 0)
        out[0] = '\0';
    else if (static_cast<std::size_t>(wanted) >= capacity)
        TrimPartialCharacter(out, capacity - 1);
}

}  // namespace

void FormatCut(char* out, std::size_t capacity, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatCutV(out, capacity, format, args);
    va_end(args);
}

void FatalError(PlatformWindow* window, const char* format, ...) {
    if (g_FatalErrorRaised) {
        DebugOut("FatalError: already closing\n");
        return;
    }
    // Set before the release and the box, so an error raised during either returns at once.
    g_FatalErrorRaised = true;
    char text[kFatalTextBytes];
    va_list args;
    va_start(args, format);
    FormatCutV(text, sizeof text, format, args);
    va_end(args);
    ReleaseAllGraphics(1);
    DialogTell(text, "ERROR");
    if (window) WindowDestroy(window);
}

bool FatalErrorRaised() { return g_FatalErrorRaised; }

void ResetFatalError() { g_FatalErrorRaised = false; }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_FatalErrorRaised);
