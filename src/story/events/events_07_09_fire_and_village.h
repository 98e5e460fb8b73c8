// The night of the fire on 鳴瀬の外れ (event 7): お糸's farmhouse burns, the masked 鬼灯 is fought,
// 迅 beats her in front of 宗玄 and has her carried away. She wakes by the road to 中洲村 (event 8)
// and meets 頼綱 and 権六 in 柵の村, who run off at an explosion (event 9).
#pragma once

struct PlatformWindow;

void StoryEvent07(PlatformWindow* window);
void StoryEvent08(PlatformWindow* window);
void StoryEvent09(PlatformWindow* window);
