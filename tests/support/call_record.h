// Reading the headless backend's record of calls ("Sleep 3000", a sound loaded into a slot with its
// file and kind, ...) the way the tests ask about it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound_slots.h"

namespace testing_support {

// The start of the record of a sound call on a slot, the slot given by its name, so that the number
// stands only in the list of slots: a sound loaded into it or dropped, or its tune or effect played
// ("SoundPlay secondary slot=" and the slot's number, then a blank).
std::string SoundLoadCall(SoundSlot slot);
std::string SoundDropCall(SoundSlot slot);
std::string TunePlayCall(SoundSlot slot);
std::string EffectPlayCall(SoundSlot slot);

// How many recorded calls read exactly `call`.
int CountCalls(const std::string& call);
// How many recorded calls start with `prefix` (and hold `holding` somewhere, when it is given).
int CallsStartingWith(const std::string& prefix, const std::string& holding = "");
// How many effects were started from the slot on the path, however many of them still sound (a
// burst of one effect keeps only its newest copies sounding).
int EffectsStarted(SoundSlot slot, std::uint32_t path);
// The file of the tune that sounds now (the primary sound); empty when none does.
std::string PrimaryTune();
// The recorded calls that start with `prefix`, in their order.
std::vector<std::string> RecordedCalls(const std::string& prefix);
// The pauses of `ms` milliseconds the game took.
int SleepsOf(std::uint32_t ms);
// Where the first call that reads exactly `call` stands in the record, -1 when none does.
int FirstCallAt(const std::string& call);
// Where the last call that starts with `prefix` stands in the record, -1 when none does.
int LastCallStartingWithAt(const std::string& prefix);

// The calls recorded since the first one that starts with `from` (all of them when absent).
std::vector<std::string> CallsFrom(const std::string& from);

// True when `calls` holds `wanted` in this order (other calls may stand between them).
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& wanted);

}  // namespace testing_support
