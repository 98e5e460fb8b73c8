// Every exit she walks through is taken at every speed she moves at: walking, running and the
// boost of each orb skill, toward it from either side, from a step short of it and from a run,
// whether a step lands inside its window, passes over it or is stopped by a wall beyond it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "scene/game_scene.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "support/field_scene.h"

namespace testing_support {
namespace {

struct Speed {
    const char* what;
    int px;
    int skill;  // the orb skill the boost runs with; -1 walks without the boost
};
constexpr Speed kSpeeds[] = {
    {"walking", 4, -1},
    {"running", 12, 0},
    {"the boost of skill 1", 16, 1},
    {"the boost of skill 6", 32, 6},
};

std::vector<const MapEntry*> AllRows() {
    std::vector<const MapEntry*> rows;
    for (int i = 0; i < g_MapRows2To70Count; ++i) rows.push_back(&g_MapRows2To70[i]);
    for (int i = 0; i < g_MapRows72To136Count; ++i) rows.push_back(&g_MapRows72To136[i]);
    return rows;
}

// The exits she walks into: a window, a threshold or a spot of the scroll at a height she stands
// at, not a door request, a story move or a climb out of the top.
bool WalkedThrough(const MapExit& e) {
    return !e.request && e.test != ScrollTest::Anywhere && e.height != HeightTest::OutOfTheTop;
}

bool Wall(int row, int column) { return !GroundKindIsOpen(GroundCell(row, column)); }
int LeftColumn(int scroll) { return TileOfPixel(300.0 - scroll); }
int RightColumn(int scroll) { return TileOfPixel(331.0 - scroll); }

// Her box open at this scroll and top, with ground under one of its columns.
bool StandsAt(int scroll, int top) {
    const int l = LeftColumn(scroll), r = RightColumn(scroll), row = top / 32;
    return !Wall(row, l) && !Wall(row, r) && (Wall(row + 1, l) || Wall(row + 1, r));
}

// The lowest floor she stands on at this scroll whose top the exit's height test takes.
std::optional<int> StandingTop(const MapExit& e, int scroll, float placed) {
    for (int top = 320; top >= 0; top -= 32) {
        if (placed >= 0 && top < placed) continue;  // the set-up stands her higher: she falls to it
        if (StandsAt(scroll, top) && ExitHeightPasses(e.height, static_cast<float>(top))) return top;
    }
    return std::nullopt;
}

// The late story: every flag of it but the last scenes' and the port's call, then the exit's gate.
void SetStoryFor(const MapExit& e) {
    std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    for (int f = 0; f < kFlagLastFightWon; ++f) g_EventFlags[f] = f != kFlagLeftForPort;
    if (e.flags.set >= 0) g_EventFlags[e.flags.set] = 1;
    if (e.flags.clear >= 0) g_EventFlags[e.flags.clear] = 0;
}

struct Approach {
    int direction;  // -1 walks left (the scroll grows), +1 right
    int edge;       // the scroll of the exit's near edge
};

// The sides she can come from: the scroll just outside the exit's near edge, walking toward it.
std::vector<Approach> Approaches(const MapExit& e) {
    const int a = static_cast<int>(e.a), b = static_cast<int>(e.b);
    switch (e.test) {
    case ScrollTest::Below: return {{+1, a - 1}};
    case ScrollTest::AtOrBelow: return {{+1, a}};
    case ScrollTest::Above: return {{-1, a + 1}};
    case ScrollTest::AtOrAbove: return {{-1, a}};
    case ScrollTest::Window: return {{+1, b}, {-1, a}};
    case ScrollTest::WindowOpen: return {{+1, b - 1}, {-1, a}};
    case ScrollTest::Exact: return {{+1, a}, {-1, a}};
    default: return {};
    }
}

// The tower floor an exit's own condition asks for (the towers' way down differs on the lowest
// floor); 0 for every other exit.
int FloorFor(const MapExit& e) {
    if (!e.condition) return 0;
    for (int floor : {0, 1, 5}) {
        g_TowerFloor = floor;
        if (e.condition()) return floor;
    }
    return 0;
}

class ExitSpeeds : public FieldScene {
protected:
    void TearDown() override { std::memset(g_EventFlags, 0, sizeof g_EventFlags); }
};

TEST_F(ExitSpeeds, EveryExitIsTakenAtEverySpeedFromEitherSide) {
    int exits = 0, approaches = 0, runs = 0;
    for (const MapEntry* row : AllRows()) {
        const MapEntry& m = *row;
        for (int k = 0; k < m.exitCount; ++k) {
            const MapExit& e = m.exits[k];
            if (!WalkedThrough(e)) continue;
            int sidesTested = 0;
            for (const Approach& side : Approaches(e)) {
                ForgetGameState();
                SetStoryFor(e);
                CopyMapLayers(m.map);
                if (m.patchLayers) m.patchLayers(nullptr);
                const auto top = StandingTop(e, side.edge, m.placedTop);
                if (!top) continue;
                // How far she can walk up to the edge on the same floor, a step beyond the longest.
                int room = 0;
                while (room < 6 * 32 && StandsAt(side.edge + side.direction * (room + 1), *top)) ++room;
                if (room == 0) continue;  // a wall or a pit right before it: nobody comes that way
                ++sidesTested;
                for (const Speed& speed : kSpeeds)
                    for (int distance : {1, std::min(room, 5 * speed.px + 3)}) {
                        SCOPED_TRACE("map " + std::to_string(m.map) + " exit " + std::to_string(k + 1) +
                                     (side.direction < 0 ? ", walking left" : ", walking right") + ", " + speed.what +
                                     ", from " + std::to_string(distance) + " px short");
                        // An enemy's blow knocks her back: the run starts again later, when the
                        // enemies have walked on.
                        bool taken = false, hurt = true;
                        for (int attempt = 0; attempt < 6 && hurt && !taken; ++attempt) {
                            ForgetGameState();
                            SetStoryFor(e);
                            FieldStart start =
                                MapStartAt(m.map, {}, {}, static_cast<float>(side.edge + side.direction * distance),
                                           static_cast<float>(*top));
                            if (speed.skill >= 0) start.orbSkills = {speed.skill};
                            start.hp = 30000;
                            g_TowerFloor = FloorFor(e);
                            Enter(start);
                            // A set-up that stands her higher lets her come down first.
                            const int wait = (m.placedTop >= 0 ? 30 : 0) + 40 * attempt;
                            for (int tick = 0; tick < wait; ++tick) Tick();
                            hurt = false;
                            for (int tick = 0; tick < distance / 4 + 40 && !taken; ++tick) {
                                std::memset(g_KeyState, 0, sizeof g_KeyState);
                                g_KeyState[side.direction < 0 ? vk::kLeft : vk::kRight] = kKeyHeld;
                                if (speed.skill >= 0) g_KeyState[vk::kA] = kKeyHeld;
                                // At a door she presses Up as she comes to it.
                                if (e.upKey && std::abs(g_ScrollX - static_cast<float>(side.edge)) <= speed.px + 32)
                                    g_KeyState[vk::kUp] = kKeyHeld;
                                Frame();
                                hurt |= g_HurtTimer > 0;
                                taken = e.target == kStayOnMap || e.target == m.map ? g_ScrollX == e.arrivalScroll
                                                                                    : (g_GameFrameNo & ~1) == e.target;
                            }
                        }
                        EXPECT_TRUE(taken) << "still at scroll " << g_ScrollX << " top " << g_HeroineSprite.v[0].y
                                           << " in state " << g_GameFrameNo;
                        ++runs;
                    }
            }
            EXPECT_GT(sidesTested, 0) << "map " << m.map << " exit " << k + 1 << ": no floor leads to it";
            ++exits;
            approaches += sidesTested;
        }
    }
    std::printf("%d exits walked through, from %d sides, at %zu speeds: %d runs\n", exits, approaches,
                std::size(kSpeeds), runs);
}

}  // namespace
}  // namespace testing_support
