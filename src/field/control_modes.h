// The heroine's three control modes: hurt pose, walking poses and attack keys, wind-up and strike.
#pragma once
#include <cstdint>

#include "field/attacks/attack_routines.h"

struct PlatformWindow;

void ControlHeroineModeZero();                       // the early heroine, weapons 0 to 4
void ControlHeroineModeOne(PlatformWindow* window);  // the second playable form
void ControlHeroineModeTwo(PlatformWindow* window);  // the later heroine, weapons 0 to 8

constexpr std::int32_t kControlModeEarly = 0, kControlModeSecond = 1, kControlModeLater = 2;

// Whether a normal attack in control mode `mode` strikes with `weapon`: the early heroine has strokes
// for weapons 0 to 4 only (with another the attack ends at once); the other forms strike with all.
bool ModeStrikesWith(std::int32_t mode, std::int32_t weapon);

// The modes' own steps of an attack after its wind-up (the attack trace runs them too).
// The end of a stroke, and of a special, which also empties the gauge.
void EndAttack();
void EndSpecial();
// One call of a routine, and the ending on its result 1; no routine ends at once.
void RunRoutine(AttackRoutine routine, void (*end)());
// One tick of weapon 0's slash in modes 0 and 2: the strike pose and the slide of the facing, ten
// ticks counted, then the end.
void BasicSlashStep();
