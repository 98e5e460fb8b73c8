// Stand-ins for the enemy sets, boss set-ups, props, talks and story events that the maps' rows
// call and that the enemies, bosses and story do not provide yet. Each does nothing; the rows name
// them with this namespace, so a real one replaces its stand-in by dropping the prefix.
#pragma once
#include <cstdint>

#include "state/story_state.h"

struct PlatformWindow;

namespace stand_in {

#define QUORRIN_STAND_IN_STEPS(X)                                                                            \
    X(InitMap22Props)                                                                                    \
    X(UpdateMap22Props) X(DrawMap22Props) X(InitMap24Props) X(UpdateMap24Props) X(DrawMap24Props)             \
    X(InitMap30Props) X(UpdateMap30Props) X(DrawMap30Props) X(InitMap32Props) X(UpdateMap32Props)             \
    X(DrawMap32Props) X(InitMap34Props) X(UpdateMap34Props) X(DrawMap34Props) X(InitMap36Props)               \
    X(UpdateMap36Props) X(DrawMap36Props) X(InitMap42Props) X(UpdateMap42Props) X(DrawMap42Props)             \
    X(InitMap50Props) X(UpdateMap50Props) X(DrawMap50Props) X(UpdateMap52ShopDoor)                           \
    X(StoryEvent10) X(StoryEvent11) X(StoryEvent12) X(StoryEvent13) X(StoryEvent14) X(StoryEvent15)           \
    X(StoryEvent35) X(StoryEvent36) X(StoryEvent38) X(StoryEvent40)           \
    X(StoryEvent52) X(StoryEvent54) X(StoryEvent66) X(StoryEvent67)

#define QUORRIN_STAND_IN_TALKS(X)                                                                            \
    X(Map24) X(Map30) X(Map32) X(Map34) X(Map50)

#define QUORRIN_STAND_IN_STEP(name) \
    inline void name(PlatformWindow*) {}
QUORRIN_STAND_IN_STEPS(QUORRIN_STAND_IN_STEP)
#undef QUORRIN_STAND_IN_STEP

#define QUORRIN_STAND_IN_TALK(name) \
    inline MapTalkState g_##name##Talk;  \
    inline void Run##name##Talk(PlatformWindow*, std::int32_t) {}
QUORRIN_STAND_IN_TALKS(QUORRIN_STAND_IN_TALK)
#undef QUORRIN_STAND_IN_TALK

// Their program-start state.
inline void ResetStandIns() {
#define QUORRIN_STAND_IN_RESET(name) g_##name##Talk = MapTalkState{};
    QUORRIN_STAND_IN_TALKS(QUORRIN_STAND_IN_RESET)
#undef QUORRIN_STAND_IN_RESET
}

}  // namespace stand_in
