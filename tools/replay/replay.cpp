#include "replay.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "bosses/boss_protocol.h"
#include "platform/files.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "shell/app.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "state/event_flags.h"
#include "state.h"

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
    headless::SetFrameLimit(script.frames + 100);
    FileSetRoot(options.gameFolder);
    if (script.answers.empty()) headless::QueueDialogAnswer(false);
    for (bool yes : script.answers) headless::QueueDialogAnswer(yes);
    if (!script.pad.empty()) headless::SetJoypad(headless::Pad::kPresent);
    if (!script.shots.empty()) headless::EnableSoftRender(true);
    result.checksums.reserve(static_cast<std::size_t>(script.frames) + 2);

    bool closing = false;
    headless::SetFrameHook([&](int frame) {
        if (frame > 0) {
            result.checksums.push_back(GameStateChecksum());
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
        for (const ScriptKeyChange& k : script.keys) {
            if (k.frame == frame) headless::SetKey(k.vk, k.held);
        }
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
    if (result.frames > 0) result.checksums.push_back(GameStateChecksum());
    result.finalState = GameStateDump();
    headless::SetFrameHook(nullptr);
    return result;
}

std::string ChecksumText(const std::vector<std::uint64_t>& checksums) {
    std::string text;
    char line[48];
    for (std::size_t i = 0; i < checksums.size(); ++i) {
        std::snprintf(line, sizeof line, "%zu %016" PRIx64 "\n", i, checksums[i]);
        text += line;
    }
    return text;
}

std::string CompareChecksums(const std::vector<std::uint64_t>& checksums, const std::string& expectedText) {
    std::istringstream in(expectedText);
    std::size_t frame = 0;
    std::string hex;
    std::size_t expectedCount = 0;
    while (in >> frame >> hex) {
        ++expectedCount;
        std::uint64_t expected = std::strtoull(hex.c_str(), nullptr, 16);
        if (frame >= checksums.size())
            return "the run ended after " + std::to_string(checksums.size()) + " frames; frame " +
                   std::to_string(frame) + " was expected";
        if (checksums[frame] != expected) return "first difference at frame " + std::to_string(frame);
    }
    if (expectedCount != checksums.size())
        return "the run has " + std::to_string(checksums.size()) + " frames, the file " + std::to_string(expectedCount);
    return "";
}
