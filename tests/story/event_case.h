// A story event's row in the tables that play events through from where a player comes upon them:
// its map and view (or the arrival she walks in by), the steps whose lines show, the fight in it and
// what it leaves behind; a step's row ticked once from an arrival; with the helpers that write a
// row's lists of steps, lines and flags.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace testing_support {

constexpr float kAnyScroll = NAN;  // a scroll the row does not check
constexpr int kAnyState = -1;      // a screen state the row does not check

// Where a step finds the view when it begins.
struct StepScroll {
    int step;
    float scroll;
};

// Where a player comes upon a story event: its map, the story flags already set and the view. The
// tables of events played through begin their rows with it.
struct EventAt {
    const char* name;
    int event;
    int map;
    std::vector<int> flags;  // story flags already set
    float scroll;
};

struct EventCase : EventAt {
    std::vector<int> shown;  // the steps whose texts show, in order
    int endFlag;
    int nextState = kAnyState;  // g_GameFrameNo on the tick the flag is set
    float endScroll = kAnyScroll;
    std::vector<StepScroll> checkpoints = {};
};

// The line a step's table row expects; `text` names another step whose text the step shows again.
struct ExpectedLine {
    int step;
    int sheet, cell;
    int text = -1;
};

// Runs of consecutive line steps, each from its first step, one face (sheet, cell) each.
using LineRuns = std::vector<std::pair<int, std::vector<std::pair<int, int>>>>;

inline std::vector<ExpectedLine> RunsOfLines(const LineRuns& runs) {
    std::vector<ExpectedLine> out;
    for (const auto& [from, faces] : runs) {
        int step = from;
        for (auto [sheet, cell] : faces) out.push_back({step++, sheet, cell});
    }
    return out;
}
// Several lists of expected lines in one.
inline std::vector<ExpectedLine> Joined(std::initializer_list<std::vector<ExpectedLine>> parts) {
    std::vector<ExpectedLine> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Where a player comes upon an event by walking in: its map, the story flags 0 to the last one set
// before it, her scroll and top, and the weapon in her hand.
struct Arrival {
    int map;
    int lastFlag;
    float scroll;
    float top = 320;
    int weapon = -1;  // -1 keeps the one she starts the game with
};

// The fight of an event played through: three ticks into its step the opponent's hit points are
// struck to 0; a tune the row names is the one the fight starts.
struct PlayFight {
    int step = -1;  // -1: no fight
    std::int32_t* opponentHp = nullptr;
    std::int32_t tuneId = 0;     // g_BgmId; 0: not checked
    const char* tune = nullptr;  // the file that sounds; nullptr: not checked
};

// An event played from where a player comes upon it, reading each line, to its flag; then what it
// leaves, with the view as each step began.
struct PlayCase {
    const char* name;
    int event;
    Arrival from;
    int endFlag;
    LineRuns lineRuns;
    PlayFight fight;
    std::function<void(const std::map<int, float>& scrollAt)> leaves;
};
inline void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

// One tick of a step from where a player comes upon its event, the scene prepared as the step
// finds it.
struct StepCase {
    const char* name;
    int event;
    Arrival at;
    int step;
    std::function<void()> prepare;  // after the map's set-up, before the tick
    std::function<void()> check;
};
inline void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Steps from to to, both included.
inline std::vector<int> Steps(int from, int to) {
    std::vector<int> s;
    for (int i = from; i <= to; ++i) s.push_back(i);
    return s;
}
// Several lists of steps in one.
inline std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// Every story flag a player has set before the event.
inline std::vector<int> FlagsBelow(int flag) { return Steps(0, flag - 1); }

}  // namespace testing_support
