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

// A 16-bit mono WAV: a sine of `hertz` for `ms` milliseconds at 44100 Hz.
std::vector<std::uint8_t> MakeWav(int hertz, int ms);

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A fresh folder under the system's temporary folder, made once per call.
std::string MakeTempFolder(const std::string& name);

// A game folder holding DATA/ with the effects and the title tune loaded at start-up; made once
// per process and reused.
const std::string& StartUpDataFolder();

}  // namespace fixtures
