// 蛇ヶ淵: in the ruined temple 蛇骨 wakes the orb in 小夜, who strikes her father down as a monster
// that 鴇羽 must beat without killing the girl inside (event 29); further on she beats 蛇骨, whose
// curse fells her: if 小夜 lived, 小夜 takes up a sword and holds off 刃鮫 back from the sea, else the
// story ends there (event 30).
#pragma once

struct PlatformWindow;

void StoryEvent29(PlatformWindow* window);
void StoryEvent30(PlatformWindow* window);
