// Which scene runs and which state the game scene is in: read and written by every piece.
#pragma once
#include <cstdint>

// The scene numbers of g_FrameNo. Each scene with a set-up has an enter value that runs the set-up
// and moves on to its run value in the same frame.
constexpr std::uint8_t kTitleScene = 0;
constexpr std::uint8_t kTitleRunScene = 1;
constexpr std::uint8_t kGameScene = 10;
constexpr std::uint8_t kGameRunScene = 11;
constexpr std::uint8_t kSplashScene = 20;
constexpr std::uint8_t kSplashRunScene = 21;
constexpr std::uint8_t kEndingScene = 32;
constexpr std::uint8_t kEndingRunScene = 33;
constexpr std::uint8_t kCarryOverScene = 34;
constexpr std::uint8_t kCarryOverRunScene = 35;
constexpr std::uint8_t kCarryOverSlotScene = 36;
constexpr std::uint8_t kCarryOverSlotRunScene = 37;

// The game scene's screen states of g_GameFrameNo (maps are numbered by their set-up state: even
// values from 2 set a map up, the odd value after runs it).
constexpr std::int32_t kPauseMenuState = 0;
constexpr std::int32_t kPauseMenuRunState = 1;
constexpr std::int32_t kNewGameState = 2;  // the prologue's set-up
constexpr std::int32_t kSaveScreenState = 8;
constexpr std::int32_t kSaveScreenRunState = 9;
constexpr std::int32_t kLoadScreenState = 10;
constexpr std::int32_t kLoadScreenRunState = 11;
constexpr std::int32_t kMusicRoomState = 12;
constexpr std::int32_t kMusicRoomRunState = 13;
constexpr std::int32_t kBossTestState = 26;
constexpr std::int32_t kBossSelectState = 27;
constexpr std::int32_t kBossFightState = 28;
constexpr std::int32_t kBossFightRunState = 29;

extern std::uint8_t g_FrameNo;        // the scene number; the splash at program start
extern std::int32_t g_GameFrameNo;    // even: a map's set-up; odd: its tick; 2 is the prologue's set-up
extern std::int32_t g_ReturnFrameNo;  // the tick state of the map being played
extern std::int32_t g_PauseKeyDelay;  // ticks before the pause key is taken again
extern std::int32_t g_BgmId;          // the tune held in sound slot 0
extern std::uint32_t g_ClearData[3];  // what the title read from the game-cleared marker file

// The game-cleared marker: the only content of "Save/NowData.dat" once the ending has been seen.
// Its bytes ("CLR1") hold none of the line-end or end-of-file codes a text reader would bend.
constexpr std::uint32_t GameClearedMarker = 0x31524C43;
constexpr const char* kClearedMarkerFile = "Save/NowData.dat";
