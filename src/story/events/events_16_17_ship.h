// The ship: the quay held against the general's soldiers until the wall gives and she runs for it
// while the pirate captain watches (map 46); the deck, where the sea raider boards, is beaten and
// falls into the sea, and she takes up his sword (map 48).
#pragma once

struct PlatformWindow;

void StoryEvent16(PlatformWindow* window);
void StoryEvent17(PlatformWindow* window);
