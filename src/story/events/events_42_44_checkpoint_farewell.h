// 岩屋の関 and the road below 物見の塔: 宗玄 waiting for her at the checkpoint and sending her south
// (event 42), 小夜 joining her there with 頼綱's leave (event 43), and the two of them setting off
// from the foot of the tower (event 44).
#pragma once

struct PlatformWindow;

void StoryEvent42(PlatformWindow* window);
void StoryEvent43(PlatformWindow* window);
void StoryEvent44(PlatformWindow* window);
