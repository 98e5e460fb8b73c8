// Stand-ins for the boss set-ups and story events of maps 72 to 136 that
// the enemies, bosses and story do not provide yet. Each does nothing; the rows name them with the
// stand_in namespace, so a real one replaces its stand-in by dropping the prefix.
#pragma once
struct PlatformWindow;

namespace stand_in {

// One name a line, so that each piece that replaces its stand-in deletes its own line.
#define QUORRIN_LATE_STAND_IN_STEPS(X)

#define QUORRIN_STAND_IN_STEP(name) \
    inline void name(PlatformWindow*) {}
QUORRIN_LATE_STAND_IN_STEPS(QUORRIN_STAND_IN_STEP)
#undef QUORRIN_STAND_IN_STEP

}  // namespace stand_in
