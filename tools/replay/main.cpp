// replay SCRIPT [--game DIR] [--out DIR] [--sums FILE] [--pieces FILE] [--compare FILE] [--state FILE]
//        [--sounds FILE]
// Runs the game headless as the script plays it; see README.md.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <malloc.h>
#include <sys/mman.h>

#include "platform/files.h"
#include "replay.h"

namespace {

// A FIFO or a device named as a script is refused with the reason, as the game refuses one.
bool ReadText(const std::string& path, std::string* text) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!FileReadWholeAt(path, &bytes, &why)) {
        std::fprintf(stderr, "replay: %s: %s\n", path.c_str(), why.c_str());
        return false;
    }
    text->assign(bytes.begin(), bytes.end());
    return true;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: replay SCRIPT [--game DIR] [--out DIR] [--sums FILE] [--pieces FILE] [--compare FILE]"
                 " [--state FILE] [--sounds FILE]\n");
    return 2;
}

// Names each shot the script asks for that was not written, the frame not reached or the file not
// made; true when there was one.
bool ReportLostShots(const ReplayScript& script, const ReplayOptions& options, const ReplayResult& result) {
    bool lost = false;
    for (const ScriptShot& shot : script.shots) {
        const std::string path = options.outFolder + "/" + shot.file;
        if (std::find(result.shotsWritten.begin(), result.shotsWritten.end(), path) != result.shotsWritten.end())
            continue;
        std::fprintf(stderr, "replay: shot %s of frame %d was not written: %s\n", path.c_str(), shot.frame,
                     shot.frame + 1 < result.frames ? "the file could not be made" : "the run ended before it");
        lost = true;
    }
    return lost;
}

// A run's memory comes from a heap grown once at start and backed by huge pages where the system
// lends them: a run with shots decodes its pictures (some 30 MiB by map 4's first frame), which
// faulted in 4 KiB at a time were a third of its start-up. Blocks below the bound stay in the heap,
// and freed memory stays with it for the next map's pictures.
constexpr std::size_t kHeapBlockBytes = std::size_t{32} << 20;  // the largest bound malloc takes
constexpr int kHeapBlocks = 4;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

void GrowHeapOnce() {
    if (!mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockBytes)) || !mallopt(M_TRIM_THRESHOLD, INT32_MAX))
        return;
    void* blocks[kHeapBlocks] = {};
    for (void*& block : blocks) block = std::malloc(kHeapBlockBytes - 4096);
    std::uintptr_t low = UINTPTR_MAX, high = 0;
    for (void* block : blocks) {
        if (!block) continue;
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        low = std::min(low, at);
        high = std::max(high, at + kHeapBlockBytes - 4096);
    }
    low = (low + kHugePage - 1) & ~(kHugePage - 1);
    high &= ~(kHugePage - 1);
    if (high > low) madvise(reinterpret_cast<void*>(low), high - low, MADV_HUGEPAGE);
    for (void* block : blocks) std::free(block);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    GrowHeapOnce();
    std::string scriptPath = argv[1], sums, piecesPath, compare, statePath, soundsPath;
    ReplayOptions options;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string value = argv[++i];
        if (arg == "--game")
            options.gameFolder = value;
        else if (arg == "--out")
            options.outFolder = value;
        else if (arg == "--sums")
            sums = value;
        else if (arg == "--pieces")
            piecesPath = value;
        else if (arg == "--compare")
            compare = value;
        else if (arg == "--state")
            statePath = value;
        else if (arg == "--sounds")
            soundsPath = value;
        else
            return Usage();
    }
    std::string text, error;
    ReplayScript script;
    if (!ReadText(scriptPath, &text)) return 2;
    if (!ParseReplayScript(text, &script, &error)) {
        std::fprintf(stderr, "replay: %s: %s\n", scriptPath.c_str(), error.c_str());
        return 2;
    }
    StoredRun stored;
    if (!compare.empty()) {
        std::string expected;
        if (!ReadText(compare, &expected)) return 2;
        if (!ReadStoredRun(expected, &stored, &error)) {
            std::fprintf(stderr, "replay: %s: %s\n", compare.c_str(), error.c_str());
            return 2;
        }
        options.stored = &stored;
    }
    options.recordPieces = !piecesPath.empty();
    options.recordSounds = !soundsPath.empty();
    // Shots into a folder that is not there yet would all be lost.
    std::error_code folderError;
    std::filesystem::create_directories(options.outFolder, folderError);
    ReplayResult result = RunReplay(script, options);
    for (const std::string& shot : result.shotsWritten) std::printf("wrote %s\n", shot.c_str());
    const bool shotsLost = ReportLostShots(script, options, result);
    if (!sums.empty() && !WriteText(sums, ChecksumText(result.checksums))) return 2;
    if (!piecesPath.empty() && !WriteText(piecesPath, result.pieces)) return 2;
    if (!soundsPath.empty() && !WriteText(soundsPath, result.sounds)) return 2;
    if (!statePath.empty()) {
        if (!WriteText(statePath, result.finalState)) return 2;
    } else {
        std::fputs(result.finalState.c_str(), stdout);
    }
    std::printf("frames %d, exit code %d\n", result.frames, result.exitCode);
    if (!compare.empty()) {
        std::string difference = CompareChecksums(result.checksums, stored, result.differingPieces);
        if (!difference.empty()) {
            std::printf("replay differs: %s\n", difference.c_str());
            return 1;
        }
        std::printf("replay matches %s\n", compare.c_str());
    }
    return shotsLost ? 2 : 0;
}
