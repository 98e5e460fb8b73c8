/*
 * Walks the bytes of a MIDI file chunk by chunk: the header is checked first, then each track is
 * played through event by event with its own clock, its own running status and its own count of
 * sounding notes. What the tracks yield is gathered in one MidiFacts.
 */
#include "support/midi_facts.h"

#include <algorithm>
#include <map>

namespace fixtures {

namespace {

// Reads through at(), so bytes cut short raise std::out_of_range instead of reading past the end.
std::uint32_t Be(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | b.at(at + k);
    return v;
}

}  // namespace

MidiFacts ReadMidi(const std::vector<std::uint8_t>& b) {
    MidiFacts f;
    if (b.size() < 14 || Be(b, 0, 4) != 0x4D546864 || Be(b, 4, 4) != 6) return {};
    int tracks = static_cast<int>(Be(b, 10, 2)), division = static_cast<int>(Be(b, 12, 2));
    f.division = division;
    std::size_t at = 14;
    for (int t = 0; t < tracks; ++t) {
        if (Be(b, at, 4) != 0x4D54726B) return {};
        std::size_t end = at + 8 + Be(b, at + 4, 4);
        at += 8;
        double seconds = 0, usPerQuarter = 500000;
        std::uint32_t tick = 0;
        std::uint8_t status = 0;
        std::map<int, int> on;
        while (at < end) {
            std::uint32_t delta = 0;
            std::uint8_t c;
            // Seven bits a byte, the top bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 =
            // 200 ticks.
            do c = b.at(at++), delta = delta << 7 | (c & 0x7F);
            while (c & 0x80);
            // Added before the event is read, so a tempo change counts only for later deltas: 480
            // ticks at division 480 and 500000 us add 0.5 s.
            seconds += delta * usPerQuarter / 1e6 / division;
            tick += delta;
            // Running status: a byte without the top bit is already data, and the last status
            // holds.
            if (b.at(at) & 0x80) status = b.at(at++);
            if (status == 0xFF) {
                std::uint8_t type = b.at(at++), len = b.at(at++);
                if (type == 0x51) usPerQuarter = Be(b, at, 3);
                at += len;
            } else {
                // The channel is part of the key, so one pitch on two channels is counted apart.
                int kind = status & 0xF0, key = (status & 0x0F) << 8 | b.at(at);
                int vel = kind == 0xC0 || kind == 0xD0 ? 0 : b.at(at + 1);
                at += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                if (kind == 0x90 && vel > 0) {
                    ++on[key];
                    ++f.notes;
                    // The data bytes are already passed, so the pitch lies two back.
                    f.noteOns.push_back({tick, status & 0x0F, b.at(at - 2), vel});
                }
                if (kind == 0xC0) f.programs[status & 0x0F] = b.at(at - 1);
                if (kind == 0x80 || (kind == 0x90 && vel == 0)) --on[key];
            }
        }
        for (auto& [key, n] : on) f.hanging += n;
        // The longest track gives the length.
        f.seconds = std::max(f.seconds, seconds);
        at = end;
    }
    return f;
}

}  // namespace fixtures
