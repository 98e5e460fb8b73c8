// Releasing the graphics and the one way the game reports a broken installation or device.
#pragma once
#include <cstddef>

struct PlatformWindow;

// Releases every listed texture slot that holds a texture, row by row (render/texture.h); a
// non-zero flag also releases the device and what belongs to it. A second call finds nothing left.
void ReleaseAllGraphics(int flag);

// Formats the message (printf rules, cut to 128 bytes at a character boundary), releases all
// graphics, shows the message in a box titled "ERROR" and closes the window. After it every device,
// texture, sound and load call does nothing and no second box shows.
void FatalError(PlatformWindow* window, const char* format, ...) __attribute__((format(printf, 2, 3)));

// True once FatalError has run: the game is closing.
bool FatalErrorRaised();
// Its program-start value: no error raised.
void ResetFatalError();

// printf into a buffer of `capacity` bytes; a longer text is cut so that it never ends inside a
// UTF-8 character.
void FormatCut(char* out, std::size_t capacity, const char* format, ...) __attribute__((format(printf, 3, 4)));
