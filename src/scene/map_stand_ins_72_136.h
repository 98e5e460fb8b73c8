// Stand-ins for the boss set-ups, props, talks and story events of maps 72 to 136 that
// the enemies, bosses and story do not provide yet. Each does nothing; the rows name them with the
// stand_in namespace, so a real one replaces its stand-in by dropping the prefix.
#pragma once
#include <cstdint>

#include "state/story_state.h"

struct PlatformWindow;

namespace stand_in {

#define QUORRIN_LATE_STAND_IN_STEPS(X)                                                                        \
    X(InitMap72Props) X(UpdateMap72Props) X(DrawMap72Props) X(InitMap74Props) X(UpdateMap74Props)              \
    X(DrawMap74Props) X(InitMap80Props) X(UpdateMap80Props) X(DrawMap80Props) X(UpdateMap82Props)              \
    X(DrawMap82Props) X(InitMap84Props) X(UpdateMap84Props) X(DrawNoProps) X(UpdateMap96Sign)                  \
    X(DrawMap96Props) X(InitMap104Props) X(UpdateMap104Props) X(DrawMap104Props) X(UpdateMap106Props)          \
    X(DrawMap106Props) X(InitMap108Props) X(UpdateMap108Props) X(DrawMap108Props) X(InitMap110Props)           \
    X(UpdateMap110Props) X(DrawMap110Props) X(InitMap116Props) X(UpdateMap116Props) X(DrawMap116Props)         \
    X(InitMap120Props) X(UpdateMap120Props) X(DrawMap120Props) X(UpdateMap128Doors) X(InitMap136Props)         \
    X(DrawMap136Props)                                                                                         \
    X(StoryEvent24) X(StoryEvent25) X(StoryEvent26) X(StoryEvent27) X(StoryEvent28) X(StoryEvent29)            \
    X(StoryEvent30) X(StoryEvent31) X(StoryEvent32) X(StoryEvent33) X(StoryEvent34) X(StoryEvent37)            \
    X(StoryEvent39) X(StoryEvent41) X(StoryEvent42) X(StoryEvent43) X(StoryEvent44) X(StoryEvent45)            \
    X(StoryEvent46) X(StoryEvent47) X(StoryEvent48) X(StoryEvent49) X(StoryEvent50) X(StoryEvent51)            \
    X(StoryEvent53) X(StoryEvent55) X(StoryEvent56) X(StoryEvent57) X(StoryEvent58) X(StoryEvent59)            \
    X(StoryEvent60) X(StoryEvent61) X(StoryEvent62) X(StoryEvent63) X(StoryEvent64) X(StoryEvent65)            \
    X(StoryEvent68) X(StoryEvent69)

#define QUORRIN_LATE_STAND_IN_TALKS(X) \
    X(Map72) X(Map80) X(Map84) X(Map104) X(Map106) X(Map108) X(Map110) X(Map116) X(Map120)

#define QUORRIN_STAND_IN_STEP(name) \
    inline void name(PlatformWindow*) {}
QUORRIN_LATE_STAND_IN_STEPS(QUORRIN_STAND_IN_STEP)
#undef QUORRIN_STAND_IN_STEP

#define QUORRIN_STAND_IN_TALK(name) \
    inline MapTalkState g_##name##Talk;  \
    inline void Run##name##Talk(PlatformWindow*, std::int32_t) {}
QUORRIN_LATE_STAND_IN_TALKS(QUORRIN_STAND_IN_TALK)
#undef QUORRIN_STAND_IN_TALK

inline void AdvanceMap74Talk(PlatformWindow*, std::int32_t) {}
inline void AdvanceMap104Talk(PlatformWindow*, std::int32_t) {}
inline void AdvanceMap106Talk(PlatformWindow*, std::int32_t) {}

// Their program-start state.
inline void ResetLateStandIns() {
#define QUORRIN_STAND_IN_RESET(name) g_##name##Talk = MapTalkState{};
    QUORRIN_LATE_STAND_IN_TALKS(QUORRIN_STAND_IN_RESET)
#undef QUORRIN_STAND_IN_RESET
}

}  // namespace stand_in
