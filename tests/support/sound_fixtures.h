// Tiny sound files made in memory: standard MIDI tunes and WAV effects, and a game folder with the
// sounds the program loads at start-up.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// A format-0 MIDI file at 120 beats a minute: `notes` one after another, each `noteMs` long, on a
// piano (program 0) at full velocity.
std::vector<std::uint8_t> MakeMidi(const std::vector<int>& notes, int noteMs);

// A format-0 file of one track holding exactly these bytes (events, end-of-track included or not).
std::vector<std::uint8_t> MidiOfTrack(const std::vector<std::uint8_t>& track);

// Damaged copies of a tune as a broken install holds them (cut short, noise after the header, a
// track length past the file, a missing end-of-track event, events that cannot be read...) and
// tunes that take no time to play: every one must be refused as music.
struct DamagedTune {
    const char* what;
    std::vector<std::uint8_t> bytes;
};
std::vector<DamagedTune> DamagedTunes(const std::vector<std::uint8_t>& tune);

// A 16-bit mono WAV: a sine of `hertz` for `ms` milliseconds at 44100 Hz.
std::vector<std::uint8_t> MakeWav(int hertz, int ms);

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A fresh folder under the system's temporary folder, made once per call.
std::string MakeTempFolder(const std::string& name);

// A game folder holding DATA/ with the effects and the title tune loaded at start-up; made once
// per process and reused.
const std::string& StartUpDataFolder();

}  // namespace fixtures
