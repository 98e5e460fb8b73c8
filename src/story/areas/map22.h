// 裂け谷 (map 22) by night: 斑 poses at the pit's edge with his two captives beyond it, the scene
// of the rescue. Before nightfall the gorge shows nothing.
#pragma once

#include "state/event_flags.h"

struct PlatformWindow;

constexpr int kRescueEvent = 12;        // the rescue at the pit
constexpr int kRescueFigureSteps = 18;  // 斑's figure stands until the rescue reaches this step

void InitMap22Props(PlatformWindow* window);
void UpdateMap22Props(PlatformWindow* window);
void DrawMap22Props(PlatformWindow* window);

// The gorge's column as its layer has it, rows 0 to 11: where the rescue shut a wall behind her,
// the air and the floor tile come back when it opens.
void RestoreGorgeColumn(int column);
