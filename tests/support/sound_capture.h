// The game's sound as the player hears it: played through the real sound layer (the mixer,
// FluidSynth and the soundfont the game picks) into SDL's disk audio driver, which mixes as fast as
// it can to nowhere, with the mixer's output read back as it leaves.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/files.h"
#include "platform/sound.h"

namespace fixtures {

constexpr int kMixerRate = 44100;        // the game's mixer rate
constexpr Uint32 kWallLimitMs = 120000;  // a stuck render fails instead of hanging

inline double Dbfs(int peak) { return 20.0 * std::log10(std::max(peak, 1) / 32768.0); }

// One sound system on the disk driver, started and shut down around what it plays: the first tune
// it plays is heard from a fresh synthesiser whatever played before in the process. The driver
// puts out silence as fast as it can while nothing plays, so a sound is counted from its first
// sample that is not silent.
class SoundCapture {
public:
    // The game folder the sounds are loaded from.
    void Start(const std::string& root) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        oldRoot_ = FileRoot();
        FileSetRoot(root);
        ASSERT_TRUE(SoundStart());
        ASSERT_TRUE(SoundOpenOutput());
        ASSERT_TRUE(SoundLoaderStart()) << "no General MIDI soundfont";
        path_ = SoundCreatePath();
        // The mixer's device, which a timeline holds still between its cues.
        for (SDL_AudioDeviceID id = 2; id < 16 && !device_; ++id)
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
        ASSERT_NE(device_, 0u) << "the mixer opened no device";
        started_ = true;
        Restart();
    }
    void Stop() {
        if (!started_) return;
        // Unhooked first, under the mixer's lock: the mixer keeps its hook over a close of the device
        // and would call this capture, gone by then, as soon as the next sound system opens it.
        Mix_SetPostMix(nullptr, nullptr);
        for (SoundId id : loaded_) SoundDrop(id, 0);
        loaded_.clear();
        SoundShutdown();
        FileSetRoot(oldRoot_);
        started_ = false;
        device_ = 0;
    }
    ~SoundCapture() { Stop(); }

    SoundId Load(const std::string& game, SoundKind kind) {
        SoundId id = SoundLoad(game.c_str(), kind, 0);
        if (id) loaded_.push_back(id);
        return id;
    }
    SoundPath Path() const { return path_; }

    // Counts afresh from the next sample that is not silent; the peak is taken over the first
    // `windowSeconds` from there (0: all that is heard).
    void Restart(double windowSeconds = 0) {
        Mix_SetPostMix(nullptr, nullptr);  // under the mixer's lock: no block is being read on return
        heard_ = false;
        timeline_ = false;
        frames_ = 0;
        peak_ = 0;
        fullScale_ = 0;
        peakFrame_ = 0;
        limit_ = 0;
        window_ = static_cast<long>(windowSeconds * kMixerRate);
        Mix_SetPostMix(Capture, this);
    }
    int Peak() const { return peak_.load(); }

    // A run's timeline: the mixer is held still, and from here on every sample it puts out counts,
    // silence too, so that a frame is a moment of the run. RunTo lets it go on to a frame and holds
    // it still again at the end of that block of output, where what the run did next is played.
    void StartTimeline() {
        SDL_PauseAudioDevice(device_, 1);
        Restart();  // no block is being read on return, and none is read until RunTo
        timeline_ = true;
        heard_ = true;
    }
    void RunTo(long frame) {
        if (frames_.load() >= frame) return;
        limit_ = frame;
        SDL_PauseAudioDevice(device_, 0);
        Uint32 start = SDL_GetTicks();
        while (frames_.load() < frame) {
            ASSERT_LT(SDL_GetTicks() - start, kWallLimitMs) << "the mixer stopped putting out sound";
            std::this_thread::yield();
        }
    }
    long Frames() const { return frames_.load(); }
    long FullScaleSamples() const { return fullScale_.load(); }
    long PeakFrame() const { return peakFrame_.load(); }

    // Waits until the mixer has put out `seconds` of the sound, or (for one-shot sounds) has gone
    // quiet, its voices and its music stream alike.
    void Listen(double seconds, bool untilQuiet = false) {
        const long frames = static_cast<long>(seconds * kMixerRate);
        Uint32 start = SDL_GetTicks();
        while (untilQuiet ? (!heard_.load() || Mix_Playing(-1) > 0 || Mix_PlayingMusic()) : frames_.load() < frames) {
            ASSERT_LT(SDL_GetTicks() - start, kWallLimitMs) << "the mixer stopped putting out sound";
            SDL_Delay(1);
        }
    }

private:
    // Runs on the audio thread after the mixer has mixed everything: the game's output as it leaves.
    static void Capture(void* self, Uint8* stream, int bytes) {
        SoundCapture& c = *static_cast<SoundCapture*>(self);
        const Sint16* s = reinterpret_cast<const Sint16*>(stream);
        const int frames = bytes / static_cast<int>(2 * sizeof(Sint16));
        long at = c.frames_.load(), fullScale = c.fullScale_.load(), peakFrame = c.peakFrame_.load();
        int peak = c.peak_.load();
        bool heard = c.heard_.load();
        for (int f = 0; f < frames; ++f) {
            int loudest = std::max(std::abs(static_cast<int>(s[2 * f])), std::abs(static_cast<int>(s[2 * f + 1])));
            fullScale += (s[2 * f] <= -32767 || s[2 * f] == 32767) + (s[2 * f + 1] <= -32767 || s[2 * f + 1] == 32767);
            heard = heard || loudest > 0;
            if (!heard) continue;
            if ((c.window_ == 0 || at < c.window_) && loudest > peak) {
                peak = loudest;
                peakFrame = at;
            }
            ++at;
        }
        c.peak_ = peak;
        c.frames_ = at;
        c.heard_ = heard;
        c.fullScale_ = fullScale;
        c.peakFrame_ = peakFrame;
        // Held still where the run's next cue falls (the device's lock is this thread's already).
        if (c.timeline_ && at >= c.limit_.load()) SDL_PauseAudioDevice(c.device_, 1);
    }

    std::string oldRoot_;
    SoundPath path_ = 0;
    std::vector<SoundId> loaded_;
    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::atomic<bool> timeline_{false};
    std::atomic<long> limit_{0}, fullScale_{0}, peakFrame_{0};
    std::atomic<bool> heard_{false};
    std::atomic<long> frames_{0};
    std::atomic<int> peak_{0};
    std::atomic<long> window_{0};
};

}  // namespace fixtures
