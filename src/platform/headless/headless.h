// Control of the headless backend: what tests and tools use to drive the game and read what it
// asked of the platform. Game code never includes this.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/window.h"

namespace headless {

// Back to the state of a fresh process: clock 0, no keys, no pad, nothing recorded.
void Reset();

// The virtual clock. Sleeping and idling advance it at once.
void SetClock(std::uint32_t ms);
std::uint32_t Clock();
void AdvanceClock(std::uint32_t ms);

// An event delivered once the clock reaches atMs.
void ScheduleEvent(std::uint32_t atMs, const PlatformEvent& event);
void ScheduleKeyDown(std::uint32_t atMs, std::uint8_t vk);
void ScheduleClose(std::uint32_t atMs);

// Called at every keyboard read, that is at the start of every frame, with the frame's index
// from 0: the place to hold keys, advance the clock or post events for that frame.
void SetFrameHook(std::function<void(int frame)> hook);
// After this many frames the run is broken off with a message, so a test fails instead of hanging.
void SetFrameLimit(int frames);
int FramesStarted();

void SetKey(std::uint8_t vk, bool held);
void ClearKeys();
void FailKeyboardReadAtFrame(int frame);

enum class Pad { kAbsent, kOpenFails, kPresent };
void SetJoypad(Pad pad);
void SetPadSample(const PadSample& sample);
void SetPadReadResult(PadReadResult result);  // for the next read only
int PadReads();
bool PadOpen();  // opened and not closed since

// Answers of the coming yes/no questions, in order; without one a question is answered No.
void QueueDialogAnswer(bool yes);
struct DialogRecord {
    std::string title;
    std::string text;
    bool question = false;
    bool answer = false;
};
const std::vector<DialogRecord>& Dialogs();

const std::vector<std::string>& DebugLines();

// Every platform call that changes something, in order ("GfxClear FFFFFFFF", "Sleep 1000", ...).
const std::vector<std::string>& Calls();
void ClearCalls();
// Appends a line to the call record; the backends use it.
void Record(const std::string& call);
// Whether calls, debug lines and drawn fans are recorded (on after Reset, for the tests). A long run that only
// wants the game's state or pictures turns it off, so nothing piles up frame after frame.
void KeepRecords(bool on);
bool Recording();

// The seed the game's generator starts from at the program's start (its window system's start),
// in place of the game's own; 0, as after Reset, keeps the game's own. A run that must not hang on
// one sequence of random draws is played again from other starts.
void SetRandomStart(std::uint32_t seed);

// Start-up failures.
void FailWindowSystem(bool fail);
void FailWindowCreate(bool fail);
void SetGfxSystemAvailable(bool available);
void FailDeviceTier(int tier, bool fail);
void FailNextPresents(int count);
void FailSoundStart(bool fail);
void FailInputStart(bool fail);

// The file writer stops after writing its temporary file, before the rename.
void FailWritesBeforeRename(bool fail);
// The file writer cannot create its temporary file.
void FailWritesOpen(bool fail);
// The file writer stops after this many bytes of its temporary file (negative: whole writes).
void CutWritesAfter(long bytes);

// The game's face read from this file in place of its usual places (empty: those), and whether
// the system's other faces may stand in for it.
void SetGameFaceFile(const std::string& path);
void UseSystemFaces(bool on);

}  // namespace headless
