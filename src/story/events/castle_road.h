// The road to the castle town and the checkpoint: 頼綱 and 小夜 catch up with her on 霧降峠 (event 23),
// 蛇骨's ambush in a house of 鶴舞 (event 24), and the gatekeeper 岩鉄 at 岩屋の関 with 鯨波
// looking on (event 25).
#pragma once

struct PlatformWindow;

void StoryEvent23(PlatformWindow* window);
void StoryEvent24(PlatformWindow* window);
void StoryEvent25(PlatformWindow* window);
