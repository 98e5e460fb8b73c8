// Modal boxes: the start-up question, its notice and the error box.
#pragma once

// Asks a yes/no question; true only for Yes (a box that cannot be shown counts as No).
bool DialogAskYesNo(const char* text, const char* title);
// Shows a box with an OK button and waits for the player.
void DialogTell(const char* text, const char* title);
