// The inn: the innkeeper asks the price, yes pays, refills the heroine's hit points and fades the
// screen to black and back; no closes it.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

struct PlatformWindow;

enum InnPhase : std::int32_t { kInnAsking = 0, kInnDarkening = 1, kInnBrightening = 2 };
enum InnChoice : std::int32_t { kInnYes = 0, kInnNo = 1 };
constexpr std::uint32_t kInnNightMs = 1000;  // the pause at full black, and before the inn closes

extern Sprite g_InnPictureQuad;
extern Sprite g_InnChoiceQuad;
extern std::int32_t g_InnChoice;  // kept between visits
extern std::int32_t g_InnPhase;
extern std::int32_t g_InnFadeAlpha;

void LoadInnTextures(PlatformWindow* window);
// The small window of the yes/no choice.
void DrawInnChoiceWindow(PlatformWindow* window);
// Down moves the cursor from yes to no, then Up from no to yes (both held: yes); the marker drawn.
void AskYesNo(std::int32_t& choice);
// One tick of the inn at this price: true while it stays open, false on the tick it finishes.
bool RunInn(PlatformWindow* window, std::int32_t price);
