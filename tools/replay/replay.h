// Running the game from program start on the headless backend, as a script plays it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "script.h"

struct ReplayOptions {
    std::string gameFolder = ".";  // holds DATA/ (and Save/, which the run may write)
    std::string outFolder = ".";   // where screenshots go
};

struct ReplayResult {
    int exitCode = 0;
    int frames = 0;
    std::vector<std::uint64_t> checksums;  // the state after each frame, frame 0 first
    std::string finalState;
    std::vector<std::string> shotsWritten;
};

ReplayResult RunReplay(const ReplayScript& script, const ReplayOptions& options);

// The checksum file: one "frame checksum" line per frame.
std::string ChecksumText(const std::vector<std::uint64_t>& checksums);
// Compares a run with a checksum file; empty when they agree, else a line naming the first frame
// that differs.
std::string CompareChecksums(const std::vector<std::uint64_t>& checksums, const std::string& expectedText);
