// Releasing the graphics and the one way the game reports a broken installation or device.
#pragma once

struct PlatformWindow;

// Releases every texture slot that holds a texture; a non-zero flag also releases the device and
// the font. A second call finds nothing left to release.
void ReleaseAllGraphics(int flag);

// Formats the message (printf rules, cut to 128 bytes at a character boundary), releases all
// graphics, shows the message in a box titled "ERROR" and closes the window. After it every device,
// texture, sound and load call does nothing and no second box shows.
void FatalError(PlatformWindow* window, const char* format, ...) __attribute__((format(printf, 2, 3)));

// True once FatalError has run: the game is closing.
bool FatalErrorRaised();
