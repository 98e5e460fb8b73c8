// The walks the events script: the heroine's two looks walking on her sheet, and an actor or
// posed figure walking on its own counter. Each picks its frame from the counter, then counts it.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

constexpr std::int32_t kFacingRight = 0;
constexpr std::int32_t kFacingLeft = 1;

// The later heroine (her row v 0.375 to 0.4375), four frames on g_WalkTick, mirrored to the left;
// sets g_Facing.
void WalkHeroine(std::int32_t facing);
// Her four frames on another sprite or row (the second playable form, a figure walking beside
// her): the same cells across, from v0 to v1, on g_WalkTick; g_Facing is left alone.
void WalkHeroineFrames(Sprite& s, std::int32_t facing, float v0, float v1);
// The heroine of the first chapters (the sheet's first row, or the row from rowV), three frames
// each way, unmirrored; sets g_Facing.
void WalkEarlyHeroine(std::int32_t facing, float rowV = 0.0f);
// An actor's walk on its own counter: first, second, first, third frame, frameTicks ticks each.
void WalkActor(Sprite& actor, std::int32_t& counter, SheetCell first, SheetCell second, SheetCell third,
               std::int32_t frameTicks = 10);
