// 小夜's watch: in the temple she tends her father and the fallen 鴇羽 while the ruins shake (event
// 31); on the road the general lets her pass and 鴇羽 comes after her on her own feet, changed
// (event 32); the two go back for 頼綱 (event 33), and at 岩屋の関 he wakes (event 34).
#pragma once

struct PlatformWindow;

void StoryEvent31(PlatformWindow* window);
void StoryEvent32(PlatformWindow* window);
void StoryEvent33(PlatformWindow* window);
void StoryEvent34(PlatformWindow* window);
