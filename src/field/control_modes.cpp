#include "field/control_modes.h"

void ControlHeroineModeZero() {}
void ControlHeroineModeOne(PlatformWindow*) {}
void ControlHeroineModeTwo(PlatformWindow*) {}
