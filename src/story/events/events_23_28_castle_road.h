// The road to the castle town and the checkpoint: 頼綱 and 小夜 catch up with her on 霧降峠 (event 23),
// 蛇骨's ambush in a house of 鶴舞 (event 24), and the gatekeeper 岩鉄 at 岩屋の関 with 鯨波
// looking on (event 25); 鯨波's fight on his ship in the cove (event 26), his rice balls back at the
// checkpoint (event 27), and 迅 passing her on the road at 蛇ヶ淵 (event 28).
#pragma once

struct PlatformWindow;

void StoryEvent23(PlatformWindow* window);
void StoryEvent24(PlatformWindow* window);
void StoryEvent25(PlatformWindow* window);
void StoryEvent26(PlatformWindow* window);
void StoryEvent27(PlatformWindow* window);
void StoryEvent28(PlatformWindow* window);
