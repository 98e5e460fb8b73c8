// The heroine's three control modes: hurt pose, walking poses and attack keys, wind-up and strike.
#pragma once

struct PlatformWindow;

void ControlHeroineModeZero();                     // the early heroine, weapons 0 to 4
void ControlHeroineModeOne(PlatformWindow* window);  // the second playable form
void ControlHeroineModeTwo(PlatformWindow* window);  // the later heroine, weapons 0 to 8
