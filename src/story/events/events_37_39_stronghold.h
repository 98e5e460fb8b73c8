// The assault on 牙堂's new fort: the fight against him at 白砂砦, 迅 cutting him down and fighting her
// in turn (event 37); 鬼頭 stopping her on 霧降峠 to talk (event 38); 頼綱 asking her to cut the curse out
// of him at 岩屋の関 (event 39).
#pragma once

struct PlatformWindow;

void StoryEvent37(PlatformWindow* window);
void StoryEvent38(PlatformWindow* window);
void StoryEvent39(PlatformWindow* window);
