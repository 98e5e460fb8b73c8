// The three side fights 千草 sets: 藍 lost again at 白砂砦 (event 51), 蛇骨 risen again in 鳴き洞
// (event 52) and 千草 herself by the marsh of 蛇ヶ淵 (event 53). Whichever is won last raises her
// spirit-orb level.
#pragma once

struct PlatformWindow;

void StoryEvent51(PlatformWindow* window);
void StoryEvent52(PlatformWindow* window);
void StoryEvent53(PlatformWindow* window);

// Map 60's set-up has put 蛇骨 back at full strength: a fight she left through a door starts again
// from its beginning, with its name plate, its tune and its readout.
void RearmCaveFightAfterSetUp();
// Once the fight is won the passage stays open until she has dropped through it.
bool CavePassageOpened();
