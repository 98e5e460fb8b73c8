/*
 * Writes and reads a recorded run's checksums, with or without the digests of its pieces, and says
 * in words which pieces of game state set a frame apart from that record. PiecesLines makes one
 * frame's text, ReadStoredRun turns such text back into a StoredRun, and DifferingPieces explains
 * a mismatch from the stored digests or, lacking them, by search. Digests are stored as changes
 * from frame to frame, so a frame's full set is rebuilt from frame 0 on. Piece names come from
 * ChecksumPieceName, which knows them only once GameStateChecksum has run; before that it answers
 * "piece 0" and so on.
 */
#include "stored_run.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "state.h"

namespace {

bool ReadHex(const std::string& word, std::uint64_t* value) {
    // Sixteen hex digits fill 64 bits, so a longer word is refused before strtoull could overflow.
    if (word.empty() || word.size() > 16) return false;
    char* end = nullptr;
    *value = std::strtoull(word.c_str(), &end, 16);
    // The number must take up the whole word: "12g" stops at the g and is refused.
    return *end == '\0';
}

bool ReadFrame(const std::string& word, std::size_t* frame) {
    // Nine digits at most keep the number, up to 999999999, within a 32-bit unsigned long.
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    *frame = std::strtoul(word.c_str(), nullptr, 10);
    return true;
}

// The names of the pieces, a few at most, joined by commas.
std::string Names(const std::vector<std::string>& names) {
    constexpr std::size_t kMostNamed = 8;
    std::string joined;
    for (std::size_t i = 0; i < names.size() && i < kMostNamed; ++i) joined += (i ? ", " : "") + names[i];
    // Ten names give the first eight and then "and 2 more".
    if (names.size() > kMostNamed) joined += " and " + std::to_string(names.size() - kMostNamed) + " more";
    return joined;
}

// Needs at least one name. Both callers see to it: one tests for an empty list, the other comes
// here only after a search that took back one piece or more.
std::string FirstAndThen(const std::vector<std::string>& names) {
    std::string line = names[0] + " differs first";
    if (names.size() > 1) line += " (then " + Names({names.begin() + 1, names.end()}) + ")";
    return line;
}

// Against a pieces file: each of this run's pieces set against the stored digest of its name.
std::string AgainstPieces(const StoredRun& stored, std::size_t frame, const std::vector<std::uint64_t>& now) {
    const std::vector<std::uint64_t> was = stored.DigestsAt(frame);
    std::map<std::string, std::uint64_t> storedByName;
    // Matching goes by name, not by place, so two runs that watch different lists can still be
    // compared.
    for (std::size_t i = 0; i < stored.pieces.size(); ++i) storedByName[stored.pieces[i]] = was[i];
    std::vector<std::string> differ, unstored;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::string name = ChecksumPieceName(i);
        const auto found = storedByName.find(name);
        if (found == storedByName.end())
            unstored.push_back(name);
        else if (found->second != now[i])
            differ.push_back(name);
        // A matched name is struck out, so what is left in the map at the end is what only the
        // stored run watched.
        if (found != storedByName.end()) storedByName.erase(found);
    }
    std::string line = differ.empty() ? "no piece both runs watch differs" : FirstAndThen(differ);
    if (!unstored.empty()) line += "; the stored run did not watch " + Names(unstored);
    std::vector<std::string> gone;
    for (const auto& [name, digest] : storedByName) gone.push_back(name);
    if (!gone.empty()) line += "; this run does not watch " + Names(gone);
    return line;
}

// Whether some `size` of the changed pieces, from the `from`th on, taken back to their digests of the
// frame before, give the stored checksum; `trial` holds this frame's digests with those taken back.
bool TakeBack(std::vector<std::uint64_t>& trial, const std::vector<std::uint64_t>& before,
              const std::vector<std::size_t>& changed, std::size_t from, std::size_t size, std::uint64_t storedSum,
              std::vector<std::string>& taken) {
    if (size == 0) return ChecksumOfPieces(trial) == storedSum;
    // Stops where too few pieces are left to choose from: with 5 changed and size 2, i runs from 0
    // to 3. Going on from i + 1 tries each combination once, in one order.
    for (std::size_t i = from; i + size <= changed.size(); ++i) {
        const std::size_t piece = changed[i];
        const std::uint64_t now = trial[piece];
        trial[piece] = before[piece];
        taken.push_back(ChecksumPieceName(piece));
        if (TakeBack(trial, before, changed, i + 1, size - 1, storedSum, taken)) return true;
        taken.pop_back();
        // A failed try puts this frame's digest back, so the next combination starts from an
        // unaltered trial. On success trial and taken stay as they are, and taken names the
        // answer.
        trial[piece] = now;
    }
    return false;
}

// Against a checksum file: the fewest changed pieces whose digests of the frame before give it.
std::string AgainstChecksum(std::uint64_t storedSum, const std::vector<std::uint64_t>& before,
                            const std::vector<std::uint64_t>& now) {
    std::vector<std::size_t> changed;
    std::vector<std::string> changedNames;
    for (std::size_t i = 0; i < now.size() && i < before.size(); ++i) {
        if (before[i] == now[i]) continue;
        changed.push_back(i);
        changedNames.push_back(ChecksumPieceName(i));
    }
    // Without a digest from the frame before for every piece there is nothing to take back, and
    // the search is skipped.
    if (before.size() == now.size()) {
        // Each try sums all the digests again and the tries grow steeply: 20 changed pieces make
        // 20 + 190 + 1140 = 1350 of them at sizes 1 to 3.
        constexpr std::size_t kMostTakenBack = 3;
        std::vector<std::uint64_t> trial = now;
        std::vector<std::string> taken;
        for (std::size_t size = 1; size <= kMostTakenBack && size <= changed.size(); ++size) {
            if (TakeBack(trial, before, changed, 0, size, storedSum, taken))
                return FirstAndThen(taken) + ": this run changed it where the stored run left it as it was";
        }
    }
    if (changed.empty()) return "this run changed no watched piece here, the stored run some";
    return "this run changed " + Names(changedNames) +
           " here and no few of them alone account for it (a pieces file of the stored run would name the piece)";
}

}  // namespace

// Null when the frame has no stored checksum. The pointer leads into sums, so it holds only as
// long as that vector is left alone.
const std::uint64_t* StoredRun::SumAt(std::size_t frame) const {
    if (frame < sums.size() && sums[frame].first == frame) return &sums[frame].second;  // as the tool writes it
    for (const auto& [f, sum] : sums)
        if (f == frame) return &sum;
    return nullptr;
}

std::vector<std::uint64_t> StoredRun::DigestsAt(std::size_t frame) const {
    std::vector<std::uint64_t> digests(pieces.size());
    // Later changes overwrite earlier ones. A frame past the last recorded change gets the digests
    // as they last stood.
    for (std::size_t f = 0; f <= frame && f < changes.size(); ++f)
        for (const auto& [piece, digest] : changes[f]) digests[piece] = digest;
    return digests;
}

bool ReadStoredRun(const std::string& text, StoredRun* run, std::string* error) {
    *run = StoredRun();
    std::map<std::string, std::size_t> pieceOf;
    std::istringstream lines(text);
    std::string line;
    // The count goes up for skipped lines too, so an error names the line as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        std::size_t frame = 0;
        std::uint64_t value = 0;
        const auto refuse = [&](const std::string& why) {
            *error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // The word count is tested first, so words[0] and words.back() are never taken from an
        // empty list.
        if ((words.size() != 2 && words.size() != 3) || !ReadFrame(words[0], &frame) || !ReadHex(words.back(), &value))
            return refuse("not a \"frame checksum\" or \"frame piece digest\" line");
        if (words.size() == 2) {
            run->sums.emplace_back(frame, value);
            continue;
        }
        // A piece's line follows its frame's checksum; frame 0 names every piece.
        if (run->sums.empty() || run->sums.back().first != frame) return refuse("a piece before its frame's checksum");
        // A name met before keeps its first number; a new one gets the next index in pieces.
        auto [at, added] = pieceOf.emplace(words[1], run->pieces.size());
        if (added) {
            if (frame != 0) return refuse("piece " + words[1] + " was not on frame 0");
            run->pieces.push_back(words[1]);
        }
        // Frames without piece lines get empty entries: after frame 0, a change on frame 5 makes
        // the size 6, with 1 to 4 empty.
        if (run->changes.size() <= frame) run->changes.resize(frame + 1);
        run->changes[frame].emplace_back(at->second, value);
    }
    return true;
}

std::string PiecesLines(std::size_t frame, std::uint64_t sum, const std::vector<std::uint64_t>& before,
                        const std::vector<std::uint64_t>& now) {
    char digest[24];
    std::snprintf(digest, sizeof digest, " %016" PRIx64 "\n", sum);
    std::string text = std::to_string(frame) + digest;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Frame 0 writes every piece, as ReadStoredRun refuses a name first met later; after that
        // an unchanged digest is left out.
        if (frame > 0 && i < before.size() && before[i] == now[i]) continue;
        std::snprintf(digest, sizeof digest, " %016" PRIx64 "\n", now[i]);
        text += std::to_string(frame) + " " + ChecksumPieceName(i) + digest;
    }
    return text;
}

std::string DifferingPieces(const StoredRun& stored, std::size_t frame, std::uint64_t storedSum,
                            const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& now) {
    return stored.HasPieces() ? AgainstPieces(stored, frame, now) : AgainstChecksum(storedSum, before, now);
}
