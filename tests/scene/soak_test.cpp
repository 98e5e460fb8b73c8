// A soak of random keys, seeded: from the start of every field map, with the story a player has
// when it first brings her there, and from the title. Whatever is pressed, for as long as it is
// pressed, the game must not crash, hang (the tick watchdog names the start and the frame), trip
// the sanitizers, or grow: its textures, fonts and heap stay level once it has warmed up.
//
// The run CI makes is short. QUORRIN_SOAK_FRAMES (frames from each start, 1200 by default) and
// QUORRIN_SOAK_SEEDS (seeds 1 to N, 1 by default) make it longer; the title's run is five times
// as long, since the splash and the title come first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>

#include "engine/input.h"
#include "field_start.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "scene/map_table.h"
#include "shell/app.h"
#include "shell/scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "support/program.h"
#include "support/tick_watchdog.h"

namespace {

constexpr std::int32_t kPauseMenuState = 1;

int Setting(const char* name, int fallback) {
    const char* v = std::getenv(name);
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}
const int kFrames = Setting("QUORRIN_SOAK_FRAMES", 1200);
const int kSeeds = Setting("QUORRIN_SOAK_SEEDS", 1);

// The story events in the order a player meets them: the map each plays on and the flag its end
// sets (the talks and props set the few flags between).
struct StoryEvent {
    int map, flag;
};
constexpr StoryEvent kStory[] = {
    {2, kFlagPrologueDone},
    {4, kFlagAwakeInTheDark},
    {6, kFlagTurnedOutOfTheHamlet},
    {4, kFlagThrownOnTheRoad},
    {14, kFlagAwakeInStrangeFields},
    {16, kFlagPleaHeard},
    {18, kFlagNightOfTheFire},
    {24, kFlagAwakeByTheRoad},
    {32, kFlagRoadOverrun},
    {36, kFlagCatSpiritMet},
    {32, kFlagVillageTalked},
    {22, kFlagCaptivesFreed},
    {32, kFlagLordRevealed},
    {42, kFlagElderMet},
    {32, kFlagLeftForPort},
    {46, kFlagQuayFought},
    {48, kFlagDeckFought},
    {50, kFlagIslandReached},
    {50, kFlagDaughterMet},
    {60, kFlagHerbalistSpoken},
    {60, kFlagTwinsFought},
    {50, kFlagHerbalistBeaten},
    {66, kFlagPassJoined},
    {74, kFlagAmbushFought},
    {80, kFlagGatekeeperBeaten},
    {82, kFlagCoveFought},
    {80, kFlagBackFromTheCove},
    {86, kFlagRivalOnTheRoad},
    {92, kFlagTempleFought},
    {86, kFlagMarshFought},
    {92, kFlagWatchKept},
    {88, kFlagGeneralOnTheRoad},
    {92, kFlagLordCarriedBack},
    {80, kFlagLordWoken},
    {18, kFlagBoutFought},
    {18, kFlagFoundByTheMaster},
    {104, kFlagFortAssaulted},
    {66, kFlagGeneralOnThePass},
    {80, kFlagCurseCut},
    {16, kFlagGeneralInTheStreet},
    {104, kFlagDuelistFallen},
    {80, kFlagMasterWaited},
    {80, kFlagDaughterJoined},
    {76, kFlagSetOffSouth},
    {108, kFlagMasterOnTheShore},
    {110, kFlagMasterTested},
    {124, kFlagChainedGatePassed},
    {80, kFlagWokeAtTheCheckpoint},
    {72, kFlagMastersSwordGiven},
    {92, kFlagSideFightsSet},
    {104, kFlagFortressSideFightWon},
    {60, kFlagCaveSideFightWon},
    {86, kFlagMarshSideFightWon},
    {68, kFlagRivalLastFormBeaten},
    {108, kFlagShoreDuelWon},
    {124, kFlagChainsCut},
    {126, kFlagFirstGuardianBeaten},
    {130, kFlagFirstGuardianBeaten},
    {132, kFlagSecondGuardianBeaten},
    {132, kFlagThirdGuardianBeaten},
    {134, kFlagFoxMaskFreed},
    {126, kFlagFourthGuardianBeaten},
    {126, kFlagFoxGiftTaken},
    {108, kFlagRivalAtPeace},
    {136, kFlagLastFightWon},
};

// The flags set when the story first brings her onto the map: every flag before the end of the
// first event that plays there, or, for a road of no event of its own, before the first event
// further along the way.
int FlagsBefore(int map) {
    for (const StoryEvent& e : kStory)
        if (e.map == map) return e.flag;
    for (const StoryEvent& e : kStory)
        if (e.map >= map) return e.flag;
    return 80;
}

std::vector<const MapEntry*> AllMaps() {
    std::vector<const MapEntry*> rows;
    for (int i = 0; i < g_MapRows2To70Count; ++i) rows.push_back(&g_MapRows2To70[i]);
    for (int i = 0; i < g_MapRows72To136Count; ++i) rows.push_back(&g_MapRows72To136[i]);
    return rows;
}

// Where she comes onto the map: the first exit of the table that leads there, or the map's own
// set-up where none does (the prologue, the ship).
FieldStart StartOf(const MapEntry& map) {
    FieldStart s;
    s.state = map.map;
    for (int f = 0; f < FlagsBefore(map.map); ++f) s.flags.push_back(f);
    for (const MapEntry* row : AllMaps()) {
        for (int k = 0; k < row->exitCount; ++k) {
            const MapExit& e = row->exits[k];
            if (e.target != map.map) continue;
            s.setScroll = true;
            s.scrollX = e.arrivalScroll;
            s.setTop = true;
            s.heroineTop = e.arrival == Arrival::KeepHeight ? 320 : e.arrivalY;
            return s;
        }
    }
    return s;
}

// A player who cannot read: keys held in bursts of a few frames to a second, walking more
// than not, each burst a random handful of the game's keys (never Escape, which closes).
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : rng_(seed) {}
    void Press() {
        if (--left_ <= 0) {
            left_ = std::uniform_int_distribution<int>(1, 60)(rng_);
            held_.clear();
            for (std::uint8_t k : kKeys)
                if (std::uniform_int_distribution<int>(0, 3)(rng_) == 0) held_.push_back(k);
            if (std::uniform_int_distribution<int>(0, 1)(rng_) == 0)
                held_.push_back(std::uniform_int_distribution<int>(0, 1)(rng_) ? vk::kRight : vk::kLeft);
            // The pause menu now and then, and out of it again after a while there.
            const bool paused = g_GameFrameNo == kPauseMenuState;
            if (std::uniform_int_distribution<int>(0, paused ? 2 : 24)(rng_) == 0) held_.push_back(vk::kSpace);
        }
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        for (std::uint8_t k : held_) g_KeyState[k] = kKeyHeld;
        // X and Z are tapped as much as held, as a player reads and strikes.
        if (std::uniform_int_distribution<int>(0, 2)(rng_) == 0) g_KeyState[vk::kX] = 0;
        if (std::uniform_int_distribution<int>(0, 2)(rng_) == 0) g_KeyState[vk::kZ] = 0;
    }

private:
    static constexpr std::uint8_t kKeys[] = {vk::kLeft, vk::kRight, vk::kUp, vk::kDown, vk::kZ,
                                             vk::kX,    vk::kC,     vk::kA,  vk::kS};
    std::mt19937 rng_;
    int left_ = 0;
    std::vector<std::uint8_t> held_;
};

// One frame of the scene switch, the clock on by the frame's 16 ms as the loop would have it.
void Frame() {
    headless::AdvanceClock(16);
    headless::ClearTextLines();
    GfxClear(0xFFFFFFFF);
    GfxBeginScene();
    RunSceneStep(g_Window);
    GfxEndScene();
    GfxPresent();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

struct Level {
    int textures, fonts;
    std::size_t heap;
};
Level Now() { return {headless::LiveTextures(), headless::LiveFonts(), HeapInUse()}; }

// Plays one start for the soak's frames and holds its level: what the first quarter of the run
// (the set-up and whatever it loads) reached, the rest may not pass.
void Soak(const std::string& what, unsigned seed, int frames = kFrames) {
    SCOPED_TRACE(what);
    headless::KeepRecords(false);
    testing_support::TickWatchdog watchdog(what);
    RandomPlayer player(seed);
    const int warm = frames / 4;
    Level top{};
    for (int frame = 0; frame < frames; ++frame) {
        watchdog.Beat(frame);
        player.Press();
        Frame();
        const Level now = Now();
        if (frame < warm) {
            top = {std::max(top.textures, now.textures), std::max(top.fonts, now.fonts), std::max(top.heap, now.heap)};
            continue;
        }
        // A map change reloads its sheets, so the count may swing; it may not climb past the first
        // quarter's highest by more than one map's worth of pictures.
        ASSERT_LE(now.textures, top.textures + 64) << "frame " << frame;
        ASSERT_LE(now.fonts, top.fonts) << "frame " << frame;
        if (top.heap > 0) {
            ASSERT_LE(now.heap, top.heap + (8u << 20)) << "frame " << frame;
        }
    }
    headless::KeepRecords(true);
    for (const auto& d : headless::Dialogs()) ADD_FAILURE() << "a box came up: " << d.title << ": " << d.text;
    if (std::getenv("QUORRIN_SOAK_TRACE"))
        std::printf("%s: scene %d, state %d, hp %d\n", what.c_str(), g_FrameNo, g_GameFrameNo, g_Hp);
}

class RandomKeySoak : public ::testing::Test {};

TEST_F(RandomKeySoak, FromEveryMapsStartWithTheStorySoFar) {
    int maps = 0;
    for (unsigned seed = 1; seed <= static_cast<unsigned>(kSeeds); ++seed) {
        for (const MapEntry* map : AllMaps()) {
            ASSERT_TRUE(testing_support::StartShell());
            FieldStart start = StartOf(*map);
            start.enabled = true;
            ApplyFieldStart(start);
            Soak("map " + std::to_string(map->map) + " seed " + std::to_string(seed), seed * 1000 + map->map);
            if (HasFatalFailure()) return;
            ++maps;
        }
    }
    std::printf("soaked %d map starts, %d frames each, seeds 1 to %d\n", maps / kSeeds, kFrames, kSeeds);
}

TEST_F(RandomKeySoak, FromTheTitle) {
    for (unsigned seed = 1; seed <= static_cast<unsigned>(kSeeds); ++seed) {
        ASSERT_TRUE(testing_support::StartShell());
        Soak("the title, seed " + std::to_string(seed), seed, 5 * kFrames);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
