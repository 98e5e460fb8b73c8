// 迅's last form on 霧降峠 (event 54): he flickers into view behind her, eaten by his orb, asks to be
// cut free and fights her; afterwards his blade 赤刃刀 is hers.
#pragma once

struct PlatformWindow;

void StoryEvent54(PlatformWindow* window);

// Map 68's set-up has put 迅 back at full strength: a fight she walked away from starts again from
// its beginning, with its name plate, its tune and its readout.
void RearmRivalFightAfterSetUp();
