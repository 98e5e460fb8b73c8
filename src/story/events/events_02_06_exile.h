// Her exile: she wakes alone on 灰ヶ原 in the dark (event 2), 迅 turns her out of 風見の里 (event 3),
// talks with her on 灰ヶ原 and throws her away with his orb's power (event 4), she wakes on 野分の原
// (event 5), and お糸 of 鳴瀬 begs her for help and runs ahead (event 6).
#pragma once

struct PlatformWindow;

void StoryEvent02(PlatformWindow* window);
void StoryEvent03(PlatformWindow* window);
void StoryEvent04(PlatformWindow* window);
void StoryEvent05(PlatformWindow* window);
void StoryEvent06(PlatformWindow* window);
