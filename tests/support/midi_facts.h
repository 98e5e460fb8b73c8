// What a standard MIDI file holds, read the way a player times it: its length through its tempo
// changes, its notes, and notes left sounding at its end; and each note and instrument as written.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace fixtures {

struct MidiNote {
    std::uint32_t tick;  // from the start of its track
    int channel, key, velocity;
};

struct MidiFacts {
    double seconds = 0;  // 0 when the file is not a standard MIDI file
    int notes = 0, hanging = 0;
    int division = 0;             // ticks a quarter note
    std::map<int, int> programs;  // channel -> the program it was last given
    std::vector<MidiNote> noteOns;
};

MidiFacts ReadMidi(const std::vector<std::uint8_t>& bytes);

}  // namespace fixtures
