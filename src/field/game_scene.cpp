#include "field/game_scene.h"

std::int32_t g_GameFrameNo = 2;
std::int32_t g_ReturnFrameNo = 0;
std::int32_t g_BgmId = 0;

// Field play comes with the map machinery; until then the game scene is an empty white field.
void InitFieldResources(PlatformWindow*) {}

void RunGameScene(PlatformWindow*) {}
