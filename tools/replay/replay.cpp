#include "replay.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "bosses/boss_table.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound_control.h"
#include "shell/app.h"
#include "state.h"
#include "state/event_flags.h"

namespace {

PadSample SampleFromMask(std::uint32_t mask) {
    PadSample s;
    if (mask & 0x1) s.y = -1000;
    if (mask & 0x2) s.y = 1000;
    if (mask & 0x4) s.x = -1000;
    if (mask & 0x8) s.x = 1000;
    for (int n = 0; n < 10; ++n) {
        if (mask & (0x10u << n)) s.buttons[n] = kKeyHeld;
    }
    return s;
}

bool StopReached(const ReplayScript& script) {
    for (const ScriptStop& stop : script.stops) {
        double value = 0;
        if (GameStateValue(stop.name, &value) && value == stop.value) return true;
    }
    return false;
}

void RequestClose() {
    PlatformEvent close;
    close.type = kEventClose;
    WindowPostEvent(close);
}

}  // namespace

ReplayResult RunReplay(const ReplayScript& script, const ReplayOptions& options) {
    ReplayResult result;
    headless::Reset();
    headless::KeepRecords(false);  // a long run keeps only the state and the shots it asks for
    ResetGameState();
    headless::KeepSoundCues(options.recordSounds);
    headless::SetFrameLimit(script.frames + 100);
    FileSetRoot(options.gameFolder);
    if (script.answers.empty()) headless::QueueDialogAnswer(false);
    for (bool yes : script.answers) headless::QueueDialogAnswer(yes);
    if (!script.pad.empty()) headless::SetJoypad(headless::Pad::kPresent);
    if (!script.shots.empty()) headless::EnableSoftRender(true);
    result.checksums.reserve(static_cast<std::size_t>(script.frames) + 2);

    // Set against a stored run, the pieces' digests of the last frame both runs agree on are kept,
    // from program start on, until the first frame that differs; recording pieces, those of the
    // frame before.
    std::vector<std::uint64_t> before, now;
    const bool watchPieces = options.stored || options.recordPieces;
    auto notePieces = [&](std::uint64_t sum) {
        const std::size_t frame = result.checksums.size() - 1;
        LastChecksumPieces(&now);
        if (options.recordPieces) result.pieces += PiecesLines(frame, sum, before, now);
        if (options.stored && result.differingPieces.empty()) {
            const std::uint64_t* storedSum = options.stored->SumAt(frame);
            if (storedSum && *storedSum != sum)
                result.differingPieces = DifferingPieces(*options.stored, frame, *storedSum, before, now);
        }
        // Once the runs part, the frame before stays the last they agreed on.
        if (options.recordPieces || result.differingPieces.empty()) before.swap(now);
    };
    if (watchPieces) {
        GameStateChecksum();
        LastChecksumPieces(&before);
    }

    // The key changes by frame (a frame's own in the script's order), taken as their frames come:
    // a long script holds hundreds, and every frame would look through them all.
    std::vector<ScriptKeyChange> keys = script.keys;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ScriptKeyChange& a, const ScriptKeyChange& b) { return a.frame < b.frame; });
    std::size_t nextKey = 0;

    bool closing = false;
    headless::SetFrameHook([&](int frame) {
        if (frame > 0) {
            result.checksums.push_back(GameStateChecksum());
            if (watchPieces) notePieces(result.checksums.back());
            for (const ScriptShot& shot : script.shots) {
                if (shot.frame != frame - 1) continue;
                std::string path = options.outFolder + "/" + shot.file;
                if (headless::SavePicturePng(headless::PresentedFrame(), path)) result.shotsWritten.push_back(path);
            }
        }
        if (!closing && (frame >= script.frames || StopReached(script))) {
            closing = true;
            RequestClose();
        }
        if (frame == 0 && script.start.enabled) {
            CreateTextFont();  // the splash, which makes the font, is skipped
            ApplyFieldStart(script.start);
        }
        while (nextKey < keys.size() && keys[nextKey].frame < frame) ++nextKey;
        for (; nextKey < keys.size() && keys[nextKey].frame == frame; ++nextKey)
            headless::SetKey(keys[nextKey].vk, keys[nextKey].held);
        for (const ScriptPadChange& p : script.pad) {
            if (p.frame == frame) headless::SetPadSample(SampleFromMask(p.mask));
        }
        for (const ScriptBossHp& b : script.bossHp) {
            if (b.frame == frame) FindBoss(b.boss)->stats->hp = b.hp;
        }
        for (const ScriptStepChange& s : script.steps) {
            if (s.frame == frame) g_EventStep[s.event] = s.step;
        }
        result.frames = frame + 1;
    });
    result.exitCode = WinMain();
    if (result.frames > 0) {
        result.checksums.push_back(GameStateChecksum());
        if (watchPieces) notePieces(result.checksums.back());
    }
    result.finalState = GameStateDump();
    if (options.recordSounds) result.sounds = headless::SoundCues() + std::to_string(ClockNowMs()) + " end\n";
    headless::SetFrameHook(nullptr);
    return result;
}

// One line a frame, "FRAME CHECKSUM" with the checksum in 16 hex digits, written by hand: a long
// run's thirty thousand lines through the formatted print were a twentieth of its time.
std::string ChecksumText(const std::vector<std::uint64_t>& checksums) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(checksums.size() * 24);
    char frame[24];
    for (std::size_t i = 0; i < checksums.size(); ++i) {
        int n = 0;
        std::size_t f = i;
        do frame[n++] = static_cast<char>('0' + f % 10);
        while ((f /= 10) != 0);
        while (n > 0) text += frame[--n];
        text += ' ';
        for (int shift = 60; shift >= 0; shift -= 4) text += kHex[(checksums[i] >> shift) & 0xF];
        text += '\n';
    }
    return text;
}

std::string CompareChecksums(const std::vector<std::uint64_t>& checksums, const StoredRun& stored,
                             const std::string& differingPieces) {
    for (const auto& [frame, sum] : stored.sums) {
        if (frame >= checksums.size())
            return "the run ended after " + std::to_string(checksums.size()) + " frames; frame " +
                   std::to_string(frame) + " was expected";
        if (checksums[frame] != sum) {
            const std::string line = "first difference at frame " + std::to_string(frame);
            return differingPieces.empty() ? line : line + ": " + differingPieces;
        }
    }
    if (stored.sums.size() != checksums.size())
        return "the run has " + std::to_string(checksums.size()) + " frames, the file " +
               std::to_string(stored.sums.size());
    return "";
}

std::string CompareChecksums(const std::vector<std::uint64_t>& checksums, const std::string& expectedText) {
    StoredRun stored;
    std::string error;
    if (!ReadStoredRun(expectedText, &stored, &error)) return "the stored run's file: " + error;
    return CompareChecksums(checksums, stored, "");
}
