// The attack tables tick by tick: boxes, cells, live flags, poses and sounds of every weapon's
// strokes and specials at the ticks where their rows change, and what the specials and weapon 5's
// dash do to the world around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/attacks/attack_routines.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "support/attack_trace.h"

using namespace attack_trace;

namespace {

// Runs each attack routine from its first call to its last and checks what every call leaves
// behind. Trace makes the calls and returns one Tick for each, while the before hook in Options
// runs ahead of a call to press the key, move the heroine or sample a global. Table tests compare
// whole ticks as text through FormatTick; the others read single fields. The routines work on
// globals such as the control mode, the heroine's sprite, the ground map and the scroll, so a test
// sets these before Trace and sets them again wherever an earlier trace has changed them.
class AttackTables : public AttackTest {};

// One expected tick of one trace. Neighbouring rows with the same routine label and mode are read
// from a single trace, so a new row belongs beside its fellows; placed elsewhere it still passes,
// but costs another run.
struct Row {
    // A label, but also half of the key that decides whether the last trace is reused. The left
    // and right forms need different labels: with the same label and mode, a left row following a
    // right one would be checked against the right routine's ticks.
    const char* routine;
    AttackRoutine run;
    Caller caller;
    int mode;
    // Counts calls from 0 and indexes the trace. In this table it equals the t of the expected
    // line in every row, because the presses keep the strokes running without a jump in the tick.
    int call;  // index of the call
    // The exact text FormatTick must give. Box edges are offsets from the heroine's own edges at
    // that call: with her at x 300 to 332, "L+16..R+48" is a box from 316 to 380. A box that
    // stands still while she moves therefore changes its text from tick to tick.
    const char* line;
};

// Presses that take every stroke of every weapon.
const std::vector<int> kAllStrokes = {20, 45, 70};

// A selection of ticks, not whole traces: first calls, ticks where box, cells, pose or sound
// change, and some ending calls, marked END. Modes 0 and 2 appear for the same weapon where the
// pose depends on the control mode; weapon 1's tick 25, for example, shows (1,1) in mode 0.
const Row kRows[] = {
    // Weapon 1: forward, pulled back to her, and the second swing.
    {"w1 right", WeaponOneSlashRight, Caller::kRoutine, 0, 0,
     "t=0 box L..R T..B cell 0-0 2-2 live 0 pose (0,4) [play 1 music]"},
    {"w1 right", WeaponOneSlashRight, Caller::kRoutine, 0, 4, "t=4 box L+12..R+12 T..B cell 0-0 2-2 live 1 pose (0,4)"},
    {"w1 right", WeaponOneSlashRight, Caller::kRoutine, 0, 5, "t=5 box R..R+32 T..B cell 1-1 2-2 live 1 pose (0,4)"},
    {"w1 right", WeaponOneSlashRight, Caller::kRoutine, 0, 24,
     "t=24 box L+22..R+22 T..B cell 2-2 2-2 live 1 pose (0,4)"},
    {"w1 right", WeaponOneSlashRight, Caller::kRoutine, 0, 25,
     "t=25 box L..R T..B cell 2-2 2-2 live 1 pose (1,1) [play 1 music]"},
    {"w1 right", WeaponOneSlashRight, Caller::kRoutine, 2, 29,
     "t=29 box L+16..R+16 T..B cell 3-3 2-2 live 1 pose (0,8)"},
    {"w1 right", WeaponOneSlashRight, Caller::kRoutine, 0, 39,
     "t=39 box L+12..R+12 T..B cell 5-5 2-2 live 1 pose (1,1)"},
    {"w1 left", WeaponOneSlashLeft, Caller::kRoutine, 0, 0,
     "t=0 box L..R T..B cell 0-0 2-2 m+ live 0 pose (1,4) [play 1 music]"},
    {"w1 left", WeaponOneSlashLeft, Caller::kRoutine, 2, 25,
     "t=25 box L..R T..B cell 2-2 2-2 m+ live 1 pose (0,8) [play 1 music]"},
    {"w1 left", WeaponOneSlashLeft, Caller::kRoutine, 0, 29,
     "t=29 box L-16..R-16 T..B cell 3-3 2-2 m+ live 1 pose (3,1)"},
    // Weapon 2: one heavy stroke on the sound path.
    {"w2 right", WeaponTwoSlashRight, Caller::kRoutine, 0, 0,
     "t=0 box L..R T..B cell 0-0 3-3 live 0 pose (2,4) [play 1 sound]"},
    {"w2 right", WeaponTwoSlashRight, Caller::kRoutine, 0, 10, "t=10 box L..R+32 T..B cell 1-2 3-3 live 1 pose (4,4)"},
    {"w2 right", WeaponTwoSlashRight, Caller::kRoutine, 2, 25, "t=25 box L..R T..B cell 3-3 3-3 live 1 pose (2,8)"},
    {"w2 right", WeaponTwoSlashRight, Caller::kRoutine, 0, 27, "t=27 box L..R T..B cell 3-3 3-3 live 0 pose (4,4) END"},
    {"w2 left", WeaponTwoSlashLeft, Caller::kRoutine, 0, 10, "t=10 box L-32..R T..B cell 1-2 3-3 m live 1 pose (5,4)"},
    {"w2 left", WeaponTwoSlashLeft, Caller::kRoutine, 2, 10, "t=10 box L-32..R T..B cell 1-2 3-3 m live 1 pose (2,8)m"},
    // Weapon 3: three strokes; the third opens behind her.
    {"w3 right", WeaponThreeSlashRight, Caller::kRoutine, 0, 18,
     "t=18 box R..R+32 T..B cell 1-1 4-4 live 1 pose (1,1)"},
    {"w3 right", WeaponThreeSlashRight, Caller::kRoutine, 2, 23,
     "t=23 box L..R T..B cell 1-1 4-4 live 1 pose (3,8) [play 1 music]"},
    {"w3 right", WeaponThreeSlashRight, Caller::kRoutine, 0, 35,
     "t=35 box L-32..R+32 T..B cell 2-4 4-4 live 1 pose (0,4)"},
    {"w3 right", WeaponThreeSlashRight, Caller::kRoutine, 0, 56,
     "t=56 box L-32..L T..B cell 5-5 4-4 live 1 pose (2,4)"},
    {"w3 right", WeaponThreeSlashRight, Caller::kRoutine, 2, 60,
     "t=60 box L..R+64 T..B cell 5-7 4-4 live 1 pose (2,8)"},
    {"w3 right", WeaponThreeSlashRight, Caller::kRoutine, 0, 75,
     "t=75 box R..R+64 T..B cell 6-7 4-4 live 0 pose (4,4) END"},
    {"w3 left", WeaponThreeSlashLeft, Caller::kRoutine, 0, 56,
     "t=56 box R..R+32 T..B cell 5-5 4-4 m live 1 pose (3,4)"},
    {"w3 left", WeaponThreeSlashLeft, Caller::kRoutine, 0, 70,
     "t=70 box L-64..L T..B cell 6-7 4-4 m+ live 1 pose (5,4)"},
    // Weapon 4: weapon 3's strokes in the later poses in any control mode, then a turn and a fourth.
    {"w4 right", WeaponFourSlashRight, Caller::kRoutine, 0, 0,
     "t=0 box L..R T..B cell 0--1 0--1 live 0 pose (0,8) [play 1 music]"},
    {"w4 right", WeaponFourSlashRight, Caller::kRoutine, 0, 70,
     "t=70 box R..R+64 T..B cell 6-7 4-4 live 1 pose (2,8)m"},
    {"w4 right", WeaponFourSlashRight, Caller::kRoutine, 0, 89,
     "t=89 box L-32..L T..B cell 10-10 0-0 live 1 pose (2,8)m [play 1 music]"},
    {"w4 right", WeaponFourSlashRight, Caller::kRoutine, 0, 95,
     "t=95 box L-32..R+64 T..B cell 10-13 0-0 live 1 pose (0,8)"},
    {"w4 right", WeaponFourSlashRight, Caller::kRoutine, 0, 120,
     "t=120 box L-32..R+64 T..B cell 10-13 0-0 live 0 pose (0,8) END"},
    {"w4 left", WeaponFourSlashLeft, Caller::kRoutine, 0, 23,
     "t=23 box L..R T..B cell 1-1 4-4 m live 1 pose (0,8)m [play 1 music]"},
    {"w4 left", WeaponFourSlashLeft, Caller::kRoutine, 0, 60,
     "t=60 box L-64..R T..B cell 5-7 4-4 m+ live 1 pose (2,8)m"},
    {"w4 left", WeaponFourSlashLeft, Caller::kRoutine, 0, 70, "t=70 box L-64..L T..B cell 6-7 4-4 m live 1 pose (2,8)"},
    {"w4 left", WeaponFourSlashLeft, Caller::kRoutine, 0, 91,
     "t=91 box L..R+32 T..B cell 10-11 0-0 m live 1 pose (0,8)m"},
    // Weapon 5: wound back, the second stroke, the pause with its seven sounds, the dash.
    {"w5 right", WeaponFiveSlashRight, Caller::kRoutine, 2, 0,
     "t=0 box L-32..L T..B cell 10-10 0-0 live 1 pose (0,8)m [play 1 music]"},
    {"w5 right", WeaponFiveSlashRight, Caller::kRoutine, 2, 25,
     "t=25 box R+32..R+64 T..B cell 13-13 0-0 live 1 pose (0,8)"},
    {"w5 right", WeaponFiveSlashRight, Caller::kRoutine, 2, 50, "t=50 box L..R T..B cell 10-10 1-1 live 0 pose (6,6)"},
    {"w5 right", WeaponFiveSlashRight, Caller::kRoutine, 2, 57,
     "t=57 box L..R T..B cell 10-10 1-1 live 0 pose (6,6) [play 1 music]"},
    {"w5 right", WeaponFiveSlashRight, Caller::kRoutine, 2, 58,
     "t=58 box L-64..L T..B cell 10-13 2-2 live 1 pose (0,8)"},
    {"w5 right", WeaponFiveSlashRight, Caller::kRoutine, 2, 59,
     "t=59 box L-64..R T..B cell 10-13 2-2 live 1 pose (0,8)"},
    {"w5 left", WeaponFiveSlashLeft, Caller::kRoutine, 2, 23,
     "t=23 box L-64..L T..B cell 12-13 0-0 m live 1 pose (0,8)"},
    {"w5 left", WeaponFiveSlashLeft, Caller::kRoutine, 2, 58,
     "t=58 box L..R+64 T..B cell 10-13 2-2 m live 1 pose (0,8)m"},
    // Weapon 6: widening sweeps; the left third stroke reaches further.
    {"w6 right", WeaponSixSlashRight, Caller::kRoutine, 2, 29,
     "t=29 box L-64..R+64 T..B cell 4-8 5-5 live 1 pose (3,8) [play 1 music]"},
    {"w6 right", WeaponSixSlashRight, Caller::kRoutine, 2, 50,
     "t=50 box L-64..R+96 T..B cell 9-15 5-5 live 1 pose (4,8) [play 1 music]"},
    {"w6 left", WeaponSixSlashLeft, Caller::kRoutine, 2, 50,
     "t=50 box L-128..R+64 T..B cell 9-15 5-5 m live 1 pose (4,8)m [play 1 music]"},
    // Weapon 7: a sweep, the same upside down above her head, a column.
    {"w7 right", WeaponSevenSlashRight, Caller::kRoutine, 2, 5,
     "t=5 box L..R+96 T-32..B cell 0-3 6-7 live 1 pose (0,8)"},
    {"w7 right", WeaponSevenSlashRight, Caller::kRoutine, 2, 29,
     "t=29 box L..R T-32..T cell 0-0 7-7 f live 1 pose (2,8) [play 21 music]"},
    {"w7 right", WeaponSevenSlashRight, Caller::kRoutine, 2, 63,
     "t=63 box L-32..R+32 T-64..B cell 4-6 6-8 live 1 pose (4,8)"},
    {"w7 left", WeaponSevenSlashLeft, Caller::kRoutine, 2, 35,
     "t=35 box L-96..R T-32..B cell 0-3 6-7 m f live 1 pose (2,8)m"},
    // Weapon 8: both sides, every sound twice.
    {"w8 right", WeaponEightSlashRight, Caller::kRoutine, 2, 4,
     "t=4 box L..R T-32..B cell 9-9 9-10 live 1 pose (7,8) [play 21 music, play 21 music]"},
    {"w8 right", WeaponEightSlashRight, Caller::kRoutine, 2, 5,
     "t=5 box L-128..R+128 T-32..B cell 3-11 9-10 live 1 pose (5,8)"},
    {"w8 right", WeaponEightSlashRight, Caller::kRoutine, 2, 29,
     "t=29 box L-32..R+32 T-64..B cell 0-2 8-11 live 1 pose (6,8) [play 21 music, play 21 music]"},
    {"w8 right", WeaponEightSlashRight, Caller::kRoutine, 2, 60,
     "t=60 box L..R T-32..T cell 7-7 11-11 live 1 pose (6,8)"},
    {"w8 right", WeaponEightSlashRight, Caller::kRoutine, 2, 65,
     "t=65 box L-128..R+128 T-32..B cell 3-11 11-12 live 1 pose (7,8)"},
    // Specials.
    {"mode 1 special", ModeOneSpecialRight, Caller::kSpecial, 1, 25,
     "t=25 box L-32..R+32 T..B cell 2-4 4-4 live 1 pose (3,7)"},
    {"mode 1 special", ModeOneSpecialRight, Caller::kSpecial, 1, 29,
     "t=29 box L-32..R+32 T+16..B cell 2-4 4-4 f live 1 pose (4,7)"},
    {"mode 1 special", ModeOneSpecialRight, Caller::kSpecial, 1, 55,
     "t=55 box L-32..R+32 T+16..B cell 2-4 4-4 f live 0 pose (4,7) END"},
    {"mode 1 special left", ModeOneSpecialLeft, Caller::kSpecial, 1, 29,
     "t=29 box L-32..R+32 T+16..B cell 2-4 4-4 m f live 1 pose (4,7)m"},
    {"w1 special", WeaponOneSpecialRight, Caller::kSpecial, 0, 0,
     "t=0 box L+16..R+48 T..B cell 6-7 2-2 live 1 pose - [play 1 music]"},
    {"w1 special", WeaponOneSpecialRight, Caller::kSpecial, 2, 1,
     "t=1 box L+16..R+48 T..B cell 6-7 2-2 live 1 pose (1,8)"},
    {"w1 special", WeaponOneSpecialRight, Caller::kSpecial, 0, 25,
     "t=25 box L+16..R+48 T..B cell 6-7 2-2 live 1 pose (1,1) [play 1 music]"},
    {"w1 special", WeaponOneSpecialRight, Caller::kSpecial, 0, 26,
     "t=26 box L+16..R+48 T..B cell 8-9 2-2 live 1 pose (0,4)"},
    {"w1 special left", WeaponOneSpecialLeft, Caller::kSpecial, 0, 0,
     "t=0 box L-48..R-16 T..B cell 6-7 2-2 live 1 pose - [play 1 music]"},
    {"w1 special left", WeaponOneSpecialLeft, Caller::kSpecial, 0, 26,
     "t=26 box L-48..R-16 T..B cell 8-9 2-2 m live 1 pose (1,4)"},
    {"w2 special", WeaponTwoSpecialRight, Caller::kSpecial, 0, 1, "t=1 box L..R T..B cell 4-4 3-3 live 1 pose (1,1)"},
    {"w2 special", WeaponTwoSpecialRight, Caller::kSpecial, 2, 5,
     "t=5 box R..R+64 T..B cell 7-8 3-3 live 1 pose (2,8)"},
    {"w2 special", WeaponTwoSpecialRight, Caller::kSpecial, 0, 10,
     "t=10 box R..R+64 T..B cell 7-8 3-3 live 0 pose (0,4) END"},
    {"w2 special left", WeaponTwoSpecialLeft, Caller::kSpecial, 0, 5,
     "t=5 box L-64..L T..B cell 7-8 3-3 m+ live 1 pose (1,4)"},
    {"w5 special", WeaponFiveSpecialRight, Caller::kSpecial, 2, 30,
     "t=30 box L-64..R+128 T..B cell 9-15 5-5 f live 1 pose (4,8) [play 1 music]"},
    {"w5 special", WeaponFiveSpecialRight, Caller::kSpecial, 2, 61,
     "t=61 box L-64..R+128 T..B cell 9-15 5-5 live 1 pose (3,8)"},
    {"w5 special", WeaponFiveSpecialRight, Caller::kSpecial, 2, 151,
     "t=151 box L-64..R+128 T..B cell 9-15 5-5 f live 0 pose (4,8) END"},
    {"w6 special", WeaponSixSpecialRight, Caller::kSpecial, 2, 20,
     "t=20 box L-128..R+64 T..B cell 9-15 5-5 m live 1 pose (3,8) [play 1 music]"},
    {"w6 special", WeaponSixSpecialRight, Caller::kSpecial, 2, 30,
     "t=30 box L-128..R+64 T..B cell 9-15 5-5 m f live 1 pose (4,8) [play 1 music]"},
    {"w6 special", WeaponSixSpecialRight, Caller::kSpecial, 2, 40,
     "t=40 box L-128..R+64 T..B cell 9-15 5-5 m f live 1 pose (4,8)"},
    {"w6 special left", WeaponSixSpecialLeft, Caller::kSpecial, 2, 20,
     "t=20 box L-128..R+64 T..B cell 9-15 5-5 m live 1 pose (3,8)m [play 1 music]"},
    {"w7 special", WeaponSevenSpecialRight, Caller::kSpecial, 2, 0,
     "t=0 box L-128..R T..B cell 7-11 6-6 live 1 pose (4,8) [play 1 music]"},
    {"w7 special", WeaponSevenSpecialRight, Caller::kSpecial, 2, 30,
     "t=30 box L..R+128 T..B cell 11-15 6-6 live 1 pose (1,8) [play 1 music]"},
    {"w7 special", WeaponSevenSpecialRight, Caller::kSpecial, 2, 61,
     "t=61 box L-128..R T..B cell 7-11 6-6 live 1 pose (4,8)"},
    {"w7 special left", WeaponSevenSpecialLeft, Caller::kSpecial, 2, 0,
     "t=0 box L..R+128 T..B cell 7-11 6-6 m live 1 pose (4,8)m [play 1 music]"},
    {"w8 special", WeaponEightSpecialRight, Caller::kSpecial, 2, 15,
     "t=15 box L-32..R+32 T..B cell 4-6 15-15 f live 1 pose (6,8) [play 21 music, play 21 music]"},
    {"w8 special", WeaponEightSpecialRight, Caller::kSpecial, 2, 30,
     "t=30 box L-128..R+128 T..B cell 0-12 15-15 f live 1 pose (7,8)"},
    {"w8 special", WeaponEightSpecialRight, Caller::kSpecial, 2, 31,
     "t=31 box L-32..R+32 T..B cell 4-6 15-15 live 1 pose (6,8) [play 21 music, play 21 music]"},
    {"w8 special left", WeaponEightSpecialLeft, Caller::kSpecial, 2, 5,
     "t=5 box L-128..R+128 T..B cell 0-12 15-15 live 1 pose (7,8)m"},
};

}  // namespace

// Each routine's trace at the ticks where its rows change. Every routine runs from a fresh
// state (its own counters at 0), so these are the first uses of a run.
TEST_F(AttackTables, RoutinesDrawTheirRowsTickByTick) {
    // Label and mode of the trace now held in ticks. The empty label matches no row, so the first
    // row is certain to start a trace.
    std::string current;
    int currentMode = -1;
    std::vector<Tick> ticks;
    for (const Row& row : kRows) {
        // Compares the label by content and the mode by value with the previous row only. "w1
        // right" goes from mode 0 to 2 and back to 0, which makes three traces, the third a repeat
        // of the first.
        if (current != row.routine || currentMode != row.mode) {
            current = row.routine;
            currentMode = row.mode;
            // Must come before Trace, so that no picture of the previous routine is left over.
            // Weapon 1's special shows why: its tick 0 expects pose "-", none set yet, and a pose
            // left by an earlier trace would show there instead.
            ClearPictures();
            g_ControlMode = row.mode;
            Options o;
            o.caller = row.caller;
            // The specials get these presses as well, so their rows also state that pressing the
            // key during a special does not alter those ticks.
            o.before = PressAt(kAllStrokes);
            ticks = Trace(row.run, o);
        }
        // Adds the label and mode to any failure below, since one loop body serves every row and
        // the line number alone would not tell which row failed.
        SCOPED_TRACE(std::string(row.routine) + " in control mode " + std::to_string(row.mode));
        // Guards the index on the next line. A routine that ends too early stops the whole test
        // here, whereas a wrong line is only recorded and the remaining rows are still compared.
        ASSERT_LT(row.call, static_cast<int>(ticks.size()));
        EXPECT_EQ(FormatTick(ticks[row.call]), row.line);
    }
}

// A decision tick without a press: only what the table gives "with a request" waits for it.
// Weapon 1 takes its tick-25 pose either way (its box and sound wait); weapons 5 to 8 take their
// decision tick's pose and cells on the ending call; weapons 3 and 4 keep their pose for the press.
TEST_F(AttackTables, DecisionTicksWithoutAPressSetOnlyWhatNeedsNoRequest) {
    // Unlike the rows above, each case carries its own presses and gets its own trace. The presses
    // are chosen to reach one decision and leave it unanswered: none for the first decision, {5},
    // {10} or {15} to pass the first and stop at the second, {10, 40} to stop at weapon 4's last.
    struct Case {
        const char* routine;
        AttackRoutine run;
        int mode;
        std::vector<int> presses;
        // The index of the call, which can differ from the t in the line. Weapon 1 without a press
        // is at t=25 on call 25, but its next call already shows t=61 and END, so the tick jumps
        // to the end instead of counting up to it.
        int call;
        // Best read beside the pressed rows of kRows. At tick 25 in mode 0 weapon 1 shows pose
        // (1,1) both ways, but with a press the box is back at L..R, live and with a sound;
        // without one it stays at L+22..R+22, not live and silent.
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {"w1 right", WeaponOneSlashRight, 0, {}, 25, "t=25 box L+22..R+22 T..B cell 2-2 2-2 live 0 pose (1,1)"},
        {"w1 right", WeaponOneSlashRight, 0, {}, 26, "t=61 box L+22..R+22 T..B cell 2-2 2-2 live 0 pose (1,1) END"},
        {"w1 right", WeaponOneSlashRight, 2, {}, 25, "t=25 box L+22..R+22 T..B cell 2-2 2-2 live 0 pose (0,8)"},
        {"w1 left", WeaponOneSlashLeft, 0, {}, 25, "t=25 box L-22..R-22 T..B cell 2-2 2-2 m+ live 0 pose (3,1)"},
        {"w1 left", WeaponOneSlashLeft, 2, {}, 26, "t=61 box L-22..R-22 T..B cell 2-2 2-2 m+ live 0 pose (0,8) END"},
        {"w3 right", WeaponThreeSlashRight, 0, {}, 23, "t=23 box R..R+32 T..B cell 1-1 4-4 live 0 pose (1,1)"},
        {"w4 right", WeaponFourSlashRight, 0, {10, 40}, 89, "t=89 box R..R+64 T..B cell 6-7 4-4 live 0 pose (2,8)m"},
        {"w5 right", WeaponFiveSlashRight, 2, {}, 29, "t=29 box R+32..R+64 T..B cell 10-10 1-1 live 0 pose (2,8) END"},
        {"w5 right", WeaponFiveSlashRight, 2, {10}, 50, "t=50 box L..R+64 T..B cell 10-10 1-1 live 0 pose (6,6) END"},
        {"w5 left", WeaponFiveSlashLeft, 2, {}, 29, "t=29 box L-64..L-32 T..B cell 10-10 1-1 m live 0 pose (2,8)m END"},
        {"w6 right", WeaponSixSlashRight, 2, {}, 29, "t=29 box L-32..R+64 T..B cell 4-8 5-5 live 0 pose (3,8) END"},
        {"w6 right", WeaponSixSlashRight, 2, {15}, 50, "t=50 box L-64..R+64 T..B cell 9-15 5-5 live 0 pose (4,8) END"},
        {"w7 right", WeaponSevenSlashRight, 2, {}, 29, "t=29 box L..R+96 T-32..B cell 0-0 7-7 f live 0 pose (2,8) END"},
        {"w7 right", WeaponSevenSlashRight, 2, {5}, 59, "t=59 box L..R+96 T-32..B cell 4-5 8-8 live 0 pose (3,8) END"},
        {"w8 right", WeaponEightSlashRight, 2, {}, 29,
         "t=29 box L-128..R+128 T-32..B cell 0-2 8-11 live 0 pose (6,8) END"},
        {"w8 right", WeaponEightSlashRight, 2, {5}, 59,
         "t=59 box L-32..R+32 T-64..B cell 7-7 11-11 live 0 pose (6,8) END"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.routine) + " in control mode " + std::to_string(c.mode));
        // Cleared for every case, because two cases of the same routine and mode still run
        // separately and the second must not start with the pictures of the first.
        ClearPictures();
        g_ControlMode = c.mode;
        Options o;
        // An empty list presses nothing, which is how the first decision of a routine is left
        // without a request.
        o.before = PressAt(c.presses);
        std::vector<Tick> ticks = Trace(c.run, o);
        // Several cases read the very last call, so a routine that ended one call sooner would put
        // the index past the end of the vector.
        ASSERT_LT(c.call, static_cast<int>(ticks.size()));
        EXPECT_EQ(FormatTick(ticks[c.call]), c.line);
    }
}

// Every special runs its length with the gauge left to the caller; its hits are special hits.
TEST_F(AttackTables, SpecialsRunTheirLengthAndLeaveTheGaugeToTheirEnd) {
    // Pairs the two directions of a special, which must take the same number of calls. The count
    // includes the ending call: weapon 2's special runs from t=0 to t=10, which makes 11.
    struct Case {
        const char* name;
        AttackRoutine right, left;
        int calls;
    };
    // Weapons 3 and 4 share one entry, as a single pair of routines is listed for both.
    const Case cases[] = {
        {"mode 1", ModeOneSpecialRight, ModeOneSpecialLeft, 56},
        {"weapon 1", WeaponOneSpecialRight, WeaponOneSpecialLeft, 51},
        {"weapon 2", WeaponTwoSpecialRight, WeaponTwoSpecialLeft, 11},
        {"weapons 3 and 4", WeaponThreeSpecialRight, WeaponThreeSpecialLeft, 151},
        {"weapon 5", WeaponFiveSpecialRight, WeaponFiveSpecialLeft, 152},
        {"weapon 6", WeaponSixSpecialRight, WeaponSixSpecialLeft, 212},
        {"weapon 7", WeaponSevenSpecialRight, WeaponSevenSpecialLeft, 212},
        {"weapon 8", WeaponEightSpecialRight, WeaponEightSpecialLeft, 212},
    };
    for (const Case& c : cases) {
        for (AttackRoutine routine : {c.right, c.left}) {
            SCOPED_TRACE(c.name);
            // Refilled for each routine, not once per case: the gauge is empty after every trace,
            // so without this the left special would start empty and the count of full calls would
            // be 0. Moving the two right-hand corners is what makes the bar full.
            g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = kGaugeFullX;
            Options o;
            o.caller = Caller::kSpecial;
            int fullOnEveryCall = 0;
            // Runs ahead of each call, so it sees the state the previous call left. The whole &&
            // expression is the condition of the ?:, and 1 is added only if the gauge is full and
            // the attack is still a special one. What the last call does is not seen here; the
            // check after the trace covers it.
            o.before = [&](int) { fullOnEveryCall += GaugeFull() && g_AttackKind == kAttackSpecial ? 1 : 0; };
            EXPECT_EQ(static_cast<int>(Trace(routine, o).size()), c.calls);
            // Equality with the number of calls means that no call found the gauge drained or the
            // attack kind changed. A special that emptied the gauge itself halfway would fall
            // short here, even if its length were right.
            EXPECT_EQ(fullOnEveryCall, c.calls);
            EXPECT_FALSE(GaugeFull()) << "emptied by the caller at the end";
        }
    }
}

// Weapon 1's special box stays where its first tick put it; weapon 2's keeps its height and never
// reaches behind her; boxes that follow her fall with her.
TEST_F(AttackTables, SpecialBoxesStayOrFollowAsTheirRowsSay) {
    // Shared by the three traces below. She drops 2 pixels before every call except the first, so
    // tick 0 still sees her at the starting height and call n sees her 2n pixels lower.
    Options falling;
    falling.caller = Caller::kSpecial;
    falling.before = [](int call) {
        if (call > 0) MoveSprite(g_HeroineSprite, 0, 2);
    };
    // Over 51 calls she falls 50 times, 100 pixels in all, from 320 to 420. The box stays at 316,
    // 320, so its top ends 100 pixels above hers, the -100 expected of the last tick.
    const std::vector<Tick> one = Trace(WeaponOneSpecialRight, falling);
    EXPECT_EQ(g_AttackSprite.v[0].x, 316);
    EXPECT_EQ(g_AttackSprite.v[0].y, 320) << "the height of tick 0";
    EXPECT_EQ(one[50].top, -100);

    // The trace before has left her 100 pixels lower; each trace here starts from the same
    // rectangle again.
    SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
    // The top is measured from her, so a box fixed in height seems to rise by 2 each tick: 0 at
    // tick 0, -10 at tick 5, -20 at tick 10. The left offset goes from 0 to 32 once the box starts
    // at her right edge.
    for (const Tick& t : Trace(WeaponTwoSpecialRight, falling)) {
        SCOPED_TRACE(FormatTick(t));
        EXPECT_GE(t.left, 0) << "never behind her";
        EXPECT_EQ(t.top, -2 * t.t) << "kept at the height of tick 0";
    }

    SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
    // Only the calls that reset the phase (one in 61) leave the box a tick behind.
    int behind = 0;
    // This box is set from her position again on nearly every call, which gives an offset of 0. On
    // a call that leaves it alone she has fallen 2 pixels since it was last set, hence the -2.
    for (const Tick& t : Trace(WeaponSevenSpecialRight, falling)) {
        if (t.top == 0) continue;
        EXPECT_EQ(t.top, -2) << FormatTick(t);
        ++behind;
    }
    // The special takes 212 calls, which hold three full spans of 61 (183 calls) with 29 left
    // over, so three resets are met. A different count means that the length of the phase or of
    // the special has changed.
    EXPECT_EQ(behind, 3);
}

// Weapon 3's flurry draws once per tick, shows the cell pair and pose of that draw and starts its
// sound on every tick.
TEST_F(AttackTables, FlurryPicksOneRandomFramePerTick) {
    // Indexed by the random pick, and valid for control mode 0 only, which is why the mode is set
    // before the trace.
    const char* modeZeroPoses[4] = {"(1,1)", "(0,4)", "(2,4)", "(4,4)"};
    g_ControlMode = 0;
    // Fixes the random sequence so that it can be replayed after the trace. Nothing may draw a
    // number between this line and the trace, or the two sequences would no longer line up.
    RandSeed(1);
    Options o;
    o.caller = Caller::kSpecial;
    const std::vector<Tick> ticks = Trace(WeaponThreeSpecialRight, o);
    ASSERT_EQ(ticks.size(), 151u);
    std::vector<int> picks;
    // Stops one short of the 151 calls: the last is the ending call, and no pick is checked for
    // it.
    for (int i = 0; i < 150; ++i) {
        const Tick& t = ticks[i];
        SCOPED_TRACE(FormatTick(t));
        // Turns the first cell back into the pick: cells 8-9 give 0, 10-11 give 1, 12-13 give 2
        // and 14-15 give 3.
        const int r = (t.cellFirst - 8) / 2;
        // The two limits must hold before the pick is used as an index into the four poses.
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 4);
        EXPECT_EQ(t.cellLast, t.cellFirst + 1);
        EXPECT_EQ(t.pose, modeZeroPoses[r]);
        EXPECT_EQ(t.sounds, "play 1 music");
        picks.push_back(r);
    }
    // Same seed, same sequence. Comparing the picks in order also proves one draw per tick: a
    // second draw anywhere in the first 149 calls would shift the later picks against this replay.
    RandSeed(1);
    for (int r : picks) EXPECT_EQ(RandNext() % 4, r);
}

// The dash moves the world under her, up to 96 pixels, never into a wall, and leaves the scroll
// on the 4-pixel grid that exits and scripted walks test.
TEST_F(AttackTables, WeaponFiveDashScrollsTheWorldAndKeepsTheGrid) {
    // Scroll and world run in opposite directions: her world x is her screen x minus the scroll,
    // so 300 at scroll -1000 is 1300. A dash to the right makes the scroll smaller, one to the
    // left makes it larger.
    struct Case {
        const char* name;
        bool left;
        float heroineX;  // her screen x; 300 in play, elsewhere in some scripted scenes
        // A column of the ground map, 32 pixels wide: column 43 begins at world x 1376, and column
        // 39 ends at 1280.
        int wallColumn;  // -1: none
        float startScroll, endScroll;
    };
    // With the wall at 1376 and her right edge at 1332, 44 pixels are free and the scroll ends at
    // -1044. From x 302 only 42 are free, and the dash covers 40 to stay on the grid. To the left,
    // her edge at 1300 or 1302 leaves 20 or 22 pixels before 1280, and both give 20.
    const Case cases[] = {
        {"open ground to the right", false, 300, -1, -1000, -1096},
        {"open ground to the left", true, 300, -1, -1000, -904},
        {"a wall ahead stops her at it", false, 300, 43, -1000, -1044},
        {"a wall to the left stops her at it", true, 300, 39, -1000, -980},
        {"off her usual x, still on the grid", false, 302, 43, -1000, -1040},
        {"off her usual x to the left", true, 302, 39, -1000, -980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is global and keeps the wall of the case before, so every tile is opened again
        // first.
        for (auto& row : g_GroundMap) {
            for (auto& tile : row) tile = kGroundOpen;
        }
        if (c.wallColumn >= 0) {
            // The wall fills the column from top to bottom, so it stands in her way whatever row
            // she is in.
            for (int row = 0; row < kGroundRows; ++row) g_GroundMap[row][c.wallColumn] = kGroundWall;
        }
        SetSpriteRect(g_HeroineSprite, c.heroineX, c.heroineX + 32, 320, 352);
        g_ScrollX = c.startScroll;
        Options o;
        // The dash comes only after both decisions are answered: the press at call 10 serves the
        // one at tick 29, the press at call 40 the one at tick 50.
        o.before = PressAt({10, 40});
        const std::vector<Tick> ticks = Trace(c.left ? WeaponFiveSlashLeft : WeaponFiveSlashRight, o);
        // Makes sure that ticks 57 and 58 exist, and fixes the length at 86 calls whether or not a
        // wall cuts the dash short.
        ASSERT_EQ(ticks.size(), 86u);
        EXPECT_EQ(ticks[57].scrollX, c.startScroll) << "nothing moves before tick 58";
        // The whole distance is covered within this single call, so tick 58 already shows the
        // final scroll.
        EXPECT_EQ(ticks[58].scrollX, c.endScroll);
        EXPECT_EQ(ticks.back().scrollX, c.endScroll) << "one dash only";
        // The dash must show in the scroll alone; moving her sprite as well would count the
        // distance twice in world terms.
        EXPECT_EQ(g_HeroineSprite.v[0].x, c.heroineX) << "she keeps her place on screen";
    }

    // Started inside a wall she does not move at all.
    for (auto& row : g_GroundMap) {
        // With walls everywhere there is not one free step in front of her, the lower limit of the
        // dash: it must give 0, not a move out of the wall.
        for (auto& tile : row) tile = kGroundWall;
    }
    SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
    // The last case left the scroll at -980 and her at x 302, so both are put back before this
    // trace.
    g_ScrollX = -1000;
    Options o;
    o.before = PressAt({10, 40});
    // Tick 58 is the one where the dash would move the world, so an unchanged scroll here means no
    // step was taken.
    EXPECT_EQ(Trace(WeaponFiveSlashRight, o)[58].scrollX, -1000);
}
