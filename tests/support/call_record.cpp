/*
 * Answers questions about the headless backend's call record by comparing its entries as text. The
 * slot helpers build prefixes, and the counting and searching functions test each entry against a
 * whole line or such a prefix. Nothing here clears the record, so results cover everything it
 * holds when asked.
 */
#include "support/call_record.h"

#include <algorithm>

#include "platform/headless/headless.h"
#include "platform/headless/sound_control.h"

namespace testing_support {

namespace {

bool Starts(const std::string& call, const std::string& prefix) { return call.rfind(prefix, 0) == 0; }

std::string OnSlot(const char* call, SoundSlot slot) {
    // The closing blank ends the number: without it, the prefix for slot 1 would also match
    // entries of slot 12.
    return std::string(call) + " slot=" + std::to_string(slot) + " ";
}

}  // namespace

std::string SoundLoadCall(SoundSlot slot) { return OnSlot("SoundLoad", slot); }
std::string SoundDropCall(SoundSlot slot) { return OnSlot("SoundDrop", slot); }
std::string TunePlayCall(SoundSlot slot) { return OnSlot("SoundPlay primary", slot); }
std::string EffectPlayCall(SoundSlot slot) { return OnSlot("SoundPlay secondary", slot); }

int CountCalls(const std::string& call) {
    const auto& calls = headless::Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

int CallsStartingWith(const std::string& prefix, const std::string& holding) {
    const auto& calls = headless::Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        // An empty `holding` is found at position 0 of any string, so the default filters nothing
        // out.
        return Starts(c, prefix) && c.find(holding) != std::string::npos;
    }));
}

std::string PrimaryTune() {
    for (const auto& s : headless::PlayingSounds())
        if (s.primary) return s.file;
    return "";
}

int EffectsStarted(SoundSlot slot, std::uint32_t path) {
    const std::string prefix = EffectPlayCall(slot);
    const std::string onPath = " path=" + std::to_string(path);
    const auto& calls = headless::Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        // The path is matched at the entry's very end, so path 1 does not count path 12. The size
        // test comes first because the unsigned subtraction would wrap on a shorter entry.
        return Starts(c, prefix) && c.size() >= onPath.size() &&
               c.compare(c.size() - onPath.size(), onPath.size(), onPath) == 0;
    }));
}

std::vector<std::string> RecordedCalls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& call : headless::Calls())
        if (Starts(call, prefix)) out.push_back(call);
    return out;
}

int SleepsOf(std::uint32_t ms) { return CountCalls("Sleep " + std::to_string(ms)); }

int FirstCallAt(const std::string& call) {
    const auto& calls = headless::Calls();
    const auto at = std::find(calls.begin(), calls.end(), call);
    return at == calls.end() ? -1 : static_cast<int>(at - calls.begin());
}

int LastCallStartingWithAt(const std::string& prefix) {
    const auto& calls = headless::Calls();
    // Tests before it decrements: three entries give 2, 1, 0, and an empty record skips the loop.
    for (std::size_t i = calls.size(); i-- > 0;)
        if (Starts(calls[i], prefix)) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> CallsFrom(const std::string& from) {
    const auto& calls = headless::Calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (Starts(calls[i], from)) return {calls.begin() + static_cast<long>(i), calls.end()};
    }
    return calls;
}

bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& wanted) {
    std::size_t next = 0;
    for (const std::string& call : calls) {
        // One entry meets at most one wanted call, so a call wanted twice must be recorded twice.
        // With A, C, B against A, B, `next` goes 1, 1, 2 and the result is true; an empty `wanted`
        // is also true.
        if (next < wanted.size() && call == wanted[next]) ++next;
    }
    return next == wanted.size();
}

}  // namespace testing_support
