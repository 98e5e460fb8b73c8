// Runs one attack routine the way the control modes do and records every tick: the attack box
// relative to the heroine, the effect cells, the live flag, the pose, the sounds and the result.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace attack_trace {

enum class Caller : std::uint8_t {
    kRoutine,      // a normal attack routine: ends on its result 1
    kSpecial,      // a special: ends on its result 1 and then empties the gauge
    kBasicSlash,   // weapon 0: the caller counts the tick and ends at 10
    kSpiritBurst,  // ends itself
};

struct Tick {
    std::int32_t t = 0;  // g_AttackTick (the burst: g_BurstTick) at the call
    std::string box;     // "L-32..R+32 T..B", "R..R+32", "L-32..L": against the heroine box
    std::string cell;    // effect cells "c0-c1 r0-r1" with "m", "m+", "f" marks
    std::int32_t live = 0;
    std::string pose;    // "(c,r)" or "(c,r)m"
    std::string sounds;  // "play 1 music, play 21 music, stop 1"
    std::int32_t result = 0;
    bool drawn = false;  // whether the game's effect drawing drew the box this frame
    float scrollX = 0;
    // The same as numbers: box edges against L, R, T, B; cells and pose decoded.
    float left = 0, right = 0, top = 0, bottom = 0;
    int cellFirst = 0, cellLast = -1, rowFirst = 0, rowLast = -1;
    std::string cellMirror;  // "", "m" or "m+"
    bool cellFlipped = false;
    int poseCol = 0, poseRow = 0;
    bool poseMirrored = false;
    bool cellSet = false, poseSet = false;  // false while still as ClearPictures left them
};

struct Options {
    Caller caller = Caller::kRoutine;
    int maxCalls = 400;
    // Called before each call with its index from 0: hold keys, move the heroine.
    std::function<void(int call)> before;
};

// A started sound system with the effects of the fixed slots, and the heroine at (300,320).
void SetUpField();
void TearDownField();

// No effect cells and no pose yet (all texture coordinates 0), so a trace tells the cells and
// poses a routine sets from those it leaves.
void ClearPictures();

// The attack key held or released for the next call.
void HoldAttackKey(bool held);
// A key press at exactly these calls (released at every other).
std::function<void(int)> PressAt(std::vector<int> calls);

// Runs the routine through the control modes' own steps (for weapon 0 and the burst, the routine
// named by the second form) until the attack has ended, one Tick per call.
std::vector<Tick> Trace(std::int32_t (*routine)(), const Options& options = {});
std::vector<Tick> Trace(void (*routine)(), Caller caller, const Options& options = {});
// One tick as the tables write it, the pose "-" while none was set; and every tick of a trace, for
// reading against the tables, each with the scroll after it and "drawn" when the effect showed.
std::string FormatTick(const Tick& tick);
std::string Format(const std::vector<Tick>& ticks);

// A test with the field of SetUpField: open ground everywhere, the heroine standing at x 300.
class AttackTest : public ::testing::Test {
protected:
    void SetUp() override { SetUpField(); }
    void TearDown() override { TearDownField(); }
};

}  // namespace attack_trace
