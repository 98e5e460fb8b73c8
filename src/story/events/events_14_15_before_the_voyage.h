// Before the voyage: the elder 千鶴 questions her on her first arrival at 渡瀬 (event 14); the
// gathering in 柵の村 talks of the general's men and the lord's daughter, half a year passes on a black
// screen, and a stranger brings word that sends them to the port (event 15).
#pragma once

struct PlatformWindow;

void StoryEvent14(PlatformWindow* window);
void StoryEvent15(PlatformWindow* window);
