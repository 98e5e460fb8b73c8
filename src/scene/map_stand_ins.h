// Stand-ins for the story events that the maps' rows call and that the story does not provide yet.
// Each does nothing; the rows name them with this namespace, so a real one replaces its stand-in by
// dropping the prefix.
#pragma once

struct PlatformWindow;

namespace stand_in {

// One name a line, so that each piece that replaces its stand-in deletes its own line.
#define QUORRIN_STAND_IN_STEPS(X)

#define QUORRIN_STAND_IN_STEP(name) \
    inline void name(PlatformWindow*) {}
QUORRIN_STAND_IN_STEPS(QUORRIN_STAND_IN_STEP)
#undef QUORRIN_STAND_IN_STEP

}  // namespace stand_in
