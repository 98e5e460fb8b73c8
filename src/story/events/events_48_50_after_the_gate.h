// After the chained gate: waking at 岩屋の関 with 鬼頭 dropping by (event 48), 宗玄 handing her his
// sword in 鶴舞 (event 49), and 千草 at 蛇ヶ淵 setting her the three side fights (event 50).
#pragma once

struct PlatformWindow;

void StoryEvent48(PlatformWindow* window);
void StoryEvent49(PlatformWindow* window);
void StoryEvent50(PlatformWindow* window);
