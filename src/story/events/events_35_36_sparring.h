// 鳴瀬の外れ once more: 与市's bout for money, fought until she can stand no longer (event 35), and
// 宗玄 finding her on the ground there with medicine and word of 牙堂 (event 36).
#pragma once

struct PlatformWindow;

void StoryEvent35(PlatformWindow* window);
void StoryEvent36(PlatformWindow* window);
