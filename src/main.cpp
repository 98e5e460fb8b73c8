// The program entry: the real window, sound and input, then the game.
#include "shell/app.h"

int main() { return WinMain(); }
