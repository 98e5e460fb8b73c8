// The headless backend's state, shared by its modules.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

struct PlatformWindow {
    bool open = false;
};

namespace headless {

struct ScheduledEvent {
    std::uint32_t at;
    PlatformEvent event;
};

struct State {
    std::uint32_t clock = 0;
    std::deque<PlatformEvent> posted;
    std::vector<ScheduledEvent> scheduled;  // kept in order of time

    std::function<void(int)> frameHook;
    int frameLimit = 1000000;
    int framesStarted = 0;
    std::uint8_t keys[256] = {};
    std::set<int> failedKeyboardFrames;

    Pad pad = Pad::kAbsent;
    bool padOpen = false;
    PadSample padSample;
    PadReadResult nextPadResult = kPadReadOk;
    int padReads = 0;

    std::deque<bool> dialogAnswers;
    std::vector<DialogRecord> dialogs;
    std::vector<std::string> debugLines;
    std::vector<std::string> calls;
    bool keepRecords = true;

    std::uint32_t randomStart = 0;  // 0: the game's own
    bool failWindowSystem = false;
    bool failWindowCreate = false;
    bool gfxAvailable = true;
    bool failTier[3] = {false, false, false};
    int failPresents = 0;
    bool failSoundStart = false;
    bool failInputStart = false;

    PlatformWindow window;
    bool device = false;
};

State& S();

// True when a scheduled event is due at the current clock.
bool ScheduledEventDue();
// The time of the earliest scheduled event, if any.
bool NextScheduledTime(std::uint32_t* at);

}  // namespace headless
