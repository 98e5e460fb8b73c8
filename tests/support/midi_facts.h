// What a standard MIDI file holds, read the way a player times it: its length through its tempo
// changes, its notes, and notes left sounding at its end.
#pragma once
#include <cstdint>
#include <vector>

namespace fixtures {

struct MidiFacts {
    double seconds = 0;  // 0 when the file is not a standard MIDI file
    int notes = 0, hanging = 0;
};

MidiFacts ReadMidi(const std::vector<std::uint8_t>& bytes);

}  // namespace fixtures
