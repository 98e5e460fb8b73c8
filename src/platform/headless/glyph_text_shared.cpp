// The headless picture of the frame draws text with the very face and glyph drawer of the game.
#include "platform/sdl/font_face.cpp"
#include "platform/sdl/glyph_text.cpp"
