// A story event's row in the tables that play events through from where a player comes upon them:
// its map and view, the steps whose lines show, and what it leaves behind; with the helpers that
// write a row's lists of steps and flags.
#pragma once
#include <cmath>
#include <initializer_list>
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
