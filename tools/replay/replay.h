// Running the game from program start on the headless backend, as a script plays it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "script.h"
#include "stored_run.h"

struct ReplayOptions {
    std::string gameFolder = ".";       // holds DATA/ (and Save/, which the run may write)
    std::string outFolder = ".";        // where screenshots go
    const StoredRun* stored = nullptr;  // a stored run to set this one against, if any
    bool recordPieces = false;          // write the pieces file of this run into ReplayResult::pieces
    bool recordSounds = false;          // write the sound cues of this run into ReplayResult::sounds
};

struct ReplayResult {
    int exitCode = 0;
    int frames = 0;
    std::vector<std::uint64_t> checksums;  // the state after each frame, frame 0 first
    std::string finalState;
    std::vector<std::string> shotsWritten;
    std::string differingPieces;  // at the first frame unlike the stored run's, the pieces that differ
    std::string pieces;           // the pieces file, when recorded
    std::string sounds;           // the sound cues, when recorded, closed by an "MS end" line
};

ReplayResult RunReplay(const ReplayScript& script, const ReplayOptions& options);

// The checksum file: one "frame checksum" line per frame.
std::string ChecksumText(const std::vector<std::uint64_t>& checksums);
// Compares a run with a stored one; empty when they agree, else a line naming the first frame that
// differs, followed by differingPieces when there are any.
std::string CompareChecksums(const std::vector<std::uint64_t>& checksums, const StoredRun& stored,
                             const std::string& differingPieces);
// The same against the text of a checksum file.
std::string CompareChecksums(const std::vector<std::uint64_t>& checksums, const std::string& expectedText);
