#include "field/background.h"

#include <array>
#include <initializer_list>

#include "engine/reset.h"
#include "state/event_flags.h"
#include "state/scene_state.h"

std::uint8_t g_BackgroundIndex = 0;
Texture g_BackgroundTextures[kBackgroundCount] = {};
Sprite g_BackgroundSprite = PictureBox(0, 0, 640, 384);

namespace {

const bool kListed = ListTextureSlots(kReleaseBackgroundAndAtlases, 0, g_BackgroundTextures, kBackgroundCount);

// How a map picks its background from the story so far.
enum class Rule : std::uint8_t {
    Keep,      // no background of its own: the one before stays
    Fixed,     // always `plain`
    Ruined,    // `ruined` while the land lies ruined (F46 without F50), else `plain`
    Village,   // the village road's five stages
    Town,      // the castle town: the village road's stages, then the town itself once the curse is cut
    Fortress,  // the fortress coast's three stages
    Farm,      // the farm on the post town's edge: the night picture while its fire burns, then as Ruined
};

struct Choice {
    Rule rule = Rule::Keep;
    std::uint8_t plain = 0;
    std::uint8_t ruined = 0;
};

constexpr int kStates = 138;
// The places drawn after the first 24 pictures.
constexpr std::uint8_t kHouseRoom = 24, kTowerHall = 25, kSandFort = 26, kSandFortRedSky = 27, kCastleTown = 28;

constexpr std::array<Choice, kStates> BuildTable() {
    std::array<Choice, kStates> t{};
    auto set = [&t](std::initializer_list<int> states, Choice c) {
        for (int s : states) t[s] = c;
    };
    set({2}, {Rule::Fixed, 1, 0});
    set({4, 62, 64, 66, 68, 70, 84}, {Rule::Fixed, 2, 0});
    set({6, 14, 16, 76}, {Rule::Ruined, 3, 4});
    set({18}, {Rule::Farm, 3, 4});
    set({22, 24, 30, 34, 36, 38, 40, 42, 44, 46}, {Rule::Village, 0, 0});
    set({72}, {Rule::Town, 0, 0});
    set({28}, {Rule::Fixed, 0, 0});
    set({32}, {Rule::Fixed, 10, 0});
    set({48, 82}, {Rule::Ruined, 11, 12});
    set({50, 52, 94, 96, 98, 106, 108, 112, 114, 116, 118, 120, 122, 124}, {Rule::Ruined, 13, 14});
    set({104}, {Rule::Ruined, kSandFort, kSandFortRedSky});
    set({54}, {Rule::Ruined, 15, 16});
    set({56, 58, 60, 80, 90}, {Rule::Fixed, 17, 0});  // the caves
    set({74}, {Rule::Fixed, kHouseRoom, 0});
    set({78, 100, 102, 110}, {Rule::Fixed, kTowerHall, 0});
    set({86, 88, 92}, {Rule::Fortress, 0, 0});
    set({126, 128, 130, 132, 134}, {Rule::Fixed, 23, 0});
    set({136}, {Rule::Fixed, 19, 0});
    return t;
}
constexpr std::array<Choice, kStates> kTable = BuildTable();

std::uint8_t VillageBackground() {
    if (Flag(kFlagCurseCut)) return 9;
    if (Flag(kFlagBoutFought)) return 8;
    if (!Flag(kFlagNightFallen) && !Flag(kFlagLordRevealed)) return 5;
    if (Flag(kFlagLeftForPort)) return 7;
    return 6;
}

std::uint8_t FortressBackground() {
    if (Flag(kFlagCurseCut) || !Flag(kFlagTempleFought)) return 20;
    if (Flag(kFlagBoutFought)) return 22;
    return 21;
}

}  // namespace

void SelectFieldBackground() {
    if (g_GameFrameNo < 0 || g_GameFrameNo >= kStates) return;
    const Choice& c = kTable[g_GameFrameNo];
    switch (c.rule) {
    case Rule::Keep: break;
    case Rule::Fixed: g_BackgroundIndex = c.plain; break;
    case Rule::Farm:
        if (!Flag(kFlagNightOfTheFire)) {
            g_BackgroundIndex = c.ruined;  // the dark sky serves for the night the farmhouse burns
            break;
        }
        [[fallthrough]];
    case Rule::Ruined: g_BackgroundIndex = Flag(kFlagBoutFought) && !Flag(kFlagCurseCut) ? c.ruined : c.plain; break;
    case Rule::Village: g_BackgroundIndex = VillageBackground(); break;
    case Rule::Town: g_BackgroundIndex = Flag(kFlagCurseCut) ? kCastleTown : VillageBackground(); break;
    case Rule::Fortress: g_BackgroundIndex = FortressBackground(); break;
    }
}

void DrawFieldBackground(PlatformWindow* window) {
    DrawSprite(window, g_BackgroundTextures[g_BackgroundIndex], g_BackgroundSprite);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_BackgroundIndex, g_BackgroundTextures, g_BackgroundSprite);
