// The island: the arrival on 潮見島 fading in after the voyage, the lord's daughter running down
// to meet him (map 50), and the herbalist in the caves who gives the heroine herbs (map 60).
#pragma once

struct PlatformWindow;

void StoryEvent18(PlatformWindow* window);
void StoryEvent19(PlatformWindow* window);
void StoryEvent20(PlatformWindow* window);
