// A run of a script stored to set later runs against: a checksum file ("frame checksum" lines, as
// --sums writes) or a pieces file (as --pieces writes: each frame's "frame checksum" line followed by
// "frame piece digest" lines, every watched piece on frame 0 in the checksum's order and on each
// frame after the pieces that changed).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct StoredRun {
    std::vector<std::pair<std::size_t, std::uint64_t>> sums;  // frame, checksum, in the file's order
    // A pieces file's pieces, in the checksum's order, and the digests each frame changed.
    std::vector<std::string> pieces;
    std::vector<std::vector<std::pair<std::size_t, std::uint64_t>>> changes;  // by frame: piece, digest

    bool HasPieces() const { return !pieces.empty(); }
    // The stored checksum of the frame, or null when the file has none.
    const std::uint64_t* SumAt(std::size_t frame) const;
    // The pieces' digests after the frame (a pieces file's).
    std::vector<std::uint64_t> DigestsAt(std::size_t frame) const;
};

// The stored run the text holds; false, with the line named, when it is neither kind of file.
bool ReadStoredRun(const std::string& text, StoredRun* run, std::string* error);

// The lines of a pieces file for one frame: its checksum, then every piece on frame 0, else those
// whose digests differ from the frame before's.
std::string PiecesLines(std::size_t frame, std::uint64_t sum, const std::vector<std::uint64_t>& before,
                        const std::vector<std::uint64_t>& now);

// The watched pieces that account for a frame's checksum differing from the stored run's, this run's
// digests there being `now` and at the frame before, where both runs agreed, `before`.
//
// Against a pieces file each piece is set against its stored digest, and the pieces that differ are
// named, first watched first. Against a checksum file there are no stored digests: the fewest
// pieces, up to three, that this run changed and that, taken back to their digests of the frame
// before, give the stored checksum are named (this run changed them where the stored run left them
// as they were); when no such few account for it, the line names what this run changed there.
std::string DifferingPieces(const StoredRun& stored, std::size_t frame, std::uint64_t storedSum,
                            const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& now);
