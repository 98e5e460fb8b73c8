// The way back from the fort: 鬼頭 waiting in the street of 鳴瀬 to settle it by the spear (event 40),
// and 疾風's one clean pass at 白砂砦, after which 迅 talks with her at last (event 41).
#pragma once

struct PlatformWindow;

void StoryEvent40(PlatformWindow* window);
void StoryEvent41(PlatformWindow* window);
