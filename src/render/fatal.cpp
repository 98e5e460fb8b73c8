/*
 * Ends the game on an error it cannot go on from: the first call formats the message, releases the
 * graphics, shows the box and destroys the window, while the flag it raises turns later calls into
 * a debug line.
 */
#include "render/fatal.h"

#include <cstdarg>
#include <cstdio>

#include "platform/debug.h"
#include "platform/dialog.h"
#include "platform/gfx.h"
#include "platform/window.h"

namespace {

constexpr int kFatalTextBytes = 128;
bool g_FatalErrorRaised = false;

// Shortens a text cut at a byte limit so that it does not end inside a UTF-8 character.
void TrimPartialCharacter(char* text, int length) {
    int end = length;
    int start = end;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return;
    unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    int need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Example: with 127 bytes kept and a three-byte lead at index 125, only 2 of its 3 bytes are
    // there, so the text ends at 125.
    if (end - (start - 1) < need) text[start - 1] = '\0';
}

}  // namespace

void ReleaseAllGraphics(int flag) {
    if (flag) GfxReleaseDevice();
}

void FatalError(PlatformWindow* window, const char* format, ...) {
    if (g_FatalErrorRaised) {
        DebugOut("FatalError: already closing\n");
        return;
    }
    // Raised before the steps below, so an error reported during them returns at the check above.
    g_FatalErrorRaised = true;
    char text[kFatalTextBytes];
    va_list args;
    va_start(args, format);
    int wanted = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (wanted >= kFatalTextBytes) TrimPartialCharacter(text, kFatalTextBytes - 1);
    ReleaseAllGraphics(1);
    DialogTell(text, "ERROR");
    WindowDestroy(window);
}

bool FatalErrorRaised() { return g_FatalErrorRaised; }
