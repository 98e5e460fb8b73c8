/*
 * Holds the one State that the headless clock, dialogs, graphics and debug output share, and lets
 * a test script it. A test calls Reset, then sets the clock, schedules events, queues answers or
 * asks for failures; the platform functions consume these as the game runs. What they did is read
 * back through Calls, Dialogs and DebugLines. File, font face, sound and graphics settings live
 * outside State and are forwarded to their own modules.
 */
#include <algorithm>

#include "platform/common/files_fault.h"
#include "platform/common/font_face.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/state.h"

namespace headless {

State& S() {
    static State state;
    return state;
}

namespace {
// Compares through the signed difference so that order survives the 32-bit clock wrapping:
// 0xFFFFFFF0 against 0x10 gives -32, so it is earlier. This holds while the two times are less
// than 2^31 ms apart.
bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }
}  // namespace

// Looking at the front is enough because ScheduleEvent keeps the list sorted; an event at exactly
// the current time is due.
bool ScheduledEventDue() { return !S().scheduled.empty() && !Before(S().clock, S().scheduled.front().at); }

bool NextScheduledTime(std::uint32_t* at) {
    if (S().scheduled.empty()) return false;
    *at = S().scheduled.front().at;
    return true;
}

void Reset() {
    // Replacing State drops events, answers and records at once, but the settings kept elsewhere
    // must be put back one by one, or they would leak into the next test.
    S() = State{};
    FileSetWriteFault(kFileWriteNoFault);
    FileSetWriteCut(-1);
    FaceSetGameFile("");
    FaceSetSystemFaces(true);
    ResetSoundAndText();
    ResetGraphics();
}

void SetClock(std::uint32_t ms) { S().clock = ms; }
std::uint32_t Clock() { return S().clock; }
void AdvanceClock(std::uint32_t ms) { S().clock += ms; }

void ScheduleEvent(std::uint32_t atMs, const PlatformEvent& event) {
    auto& list = S().scheduled;
    // Stops at the first strictly later event, so events with equal times stay in the order they
    // were scheduled: 20 added to 10, 20, 30 goes just before 30.
    auto pos = std::find_if(list.begin(), list.end(), [&](const ScheduledEvent& e) { return Before(atMs, e.at); });
    list.insert(pos, ScheduledEvent{atMs, event});
}

void ScheduleKeyDown(std::uint32_t atMs, std::uint8_t vk) {
    PlatformEvent e;
    e.type = kEventKeyDown;
    e.key = vk;
    ScheduleEvent(atMs, e);
}

void ScheduleClose(std::uint32_t atMs) {
    PlatformEvent e;
    e.type = kEventClose;
    ScheduleEvent(atMs, e);
}

void SetFrameHook(std::function<void(int)> hook) { S().frameHook = std::move(hook); }
void SetFrameLimit(int frames) { S().frameLimit = frames; }
int FramesStarted() { return S().framesStarted; }

void SetKey(std::uint8_t vk, bool held) { S().keys[vk] = held ? kKeyHeld : 0; }
void ClearKeys() { std::fill(std::begin(S().keys), std::end(S().keys), 0); }
void FailKeyboardReadAtFrame(int frame) { S().failedKeyboardFrames.insert(frame); }

void SetJoypad(Pad pad) { S().pad = pad; }
void SetPadSample(const PadSample& sample) { S().padSample = sample; }
void SetPadReadResult(PadReadResult result) { S().nextPadResult = result; }
int PadReads() { return S().padReads; }
bool PadOpen() { return S().padOpen; }

void QueueDialogAnswer(bool yes) { S().dialogAnswers.push_back(yes); }
const std::vector<DialogRecord>& Dialogs() { return S().dialogs; }

const std::vector<std::string>& DebugLines() { return S().debugLines; }

const std::vector<std::string>& Calls() { return S().calls; }
void ClearCalls() { S().calls.clear(); }
void Record(const std::string& call) {
    // While recording is off new calls are dropped, but those already kept stay until ClearCalls
    // or Reset.
    if (S().keepRecords) S().calls.push_back(call);
}
void KeepRecords(bool on) { S().keepRecords = on; }
bool Recording() { return S().keepRecords; }

void SetRandomStart(std::uint32_t seed) { S().randomStart = seed; }
void FailWindowSystem(bool fail) { S().failWindowSystem = fail; }
void FailWindowCreate(bool fail) { S().failWindowCreate = fail; }
void SetGfxSystemAvailable(bool available) { S().gfxAvailable = available; }
void FailDeviceTier(int tier, bool fail) {
    if (tier >= 0 && tier < 3) S().failTier[tier] = fail;
}
void FailNextPresents(int count) { S().failPresents = count; }
void FailSoundStart(bool fail) { S().failSoundStart = fail; }
void FailInputStart(bool fail) { S().failInputStart = fail; }

// Shares one setting with FailWritesOpen: the later call replaces the earlier, and false from
// either clears both.
void FailWritesBeforeRename(bool fail) { FileSetWriteFault(fail ? kFileWriteFailBeforeRename : kFileWriteNoFault); }
void FailWritesOpen(bool fail) { FileSetWriteFault(fail ? kFileWriteFailOpen : kFileWriteNoFault); }
void CutWritesAfter(long bytes) { FileSetWriteCut(bytes); }
void SetGameFaceFile(const std::string& path) { FaceSetGameFile(path); }
void UseSystemFaces(bool on) { FaceSetSystemFaces(on); }

}  // namespace headless
