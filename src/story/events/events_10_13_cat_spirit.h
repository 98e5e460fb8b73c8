// The chapter of 斑, the cat-spirit swordsman: he wakes her orb on 猫ヶ崖 (event 10); 頼綱 and 権六
// talk with her properly in 柵の村 (event 11); in 裂け谷 he holds the two across a pit, leaps it,
// fights her and leaves her his sword (event 12); home in the village 頼綱 says who he is (event 13).
#pragma once

struct PlatformWindow;

void StoryEvent10(PlatformWindow* window);
void StoryEvent11(PlatformWindow* window);
void StoryEvent12(PlatformWindow* window);
void StoryEvent13(PlatformWindow* window);
