#include "state/scene_state.h"

#include "engine/reset.h"

std::uint8_t g_FrameNo = kSplashScene;
std::int32_t g_GameFrameNo = kNewGameState;
std::int32_t g_ReturnFrameNo = 0;
std::int32_t g_PauseKeyDelay = 30;
std::int32_t g_BgmId = 0;
std::uint32_t g_ClearData[3] = {0, 0, 0};

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_FrameNo, g_GameFrameNo, g_ReturnFrameNo, g_PauseKeyDelay, g_BgmId, g_ClearData);
