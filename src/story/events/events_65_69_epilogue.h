// The epilogue, one scene after another with no control given back: she wakes on 終の原 and walks to
// 小夜 (event 65); 藍 and 蛇骨 in 鳴瀬 (event 66); 千草 and 迅 in 風見の里 (event 67); 宗玄 and 斑 in
// 潮鳴りの塔 (event 68); the last meeting at 岩屋の関, after which the ending plays (event 69). Each
// scene comes out of the black, shows its lines and goes back into it.
#pragma once

struct PlatformWindow;

void StoryEvent65(PlatformWindow* window);
void StoryEvent66(PlatformWindow* window);
void StoryEvent67(PlatformWindow* window);
void StoryEvent68(PlatformWindow* window);
void StoryEvent69(PlatformWindow* window);
