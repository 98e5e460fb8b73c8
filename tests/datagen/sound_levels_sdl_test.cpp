// Every tune, effect and the ending song as the player hears them: played through the game's real
// sound layer (the mixer, FluidSynth and the soundfont the game picks) into SDL's disk audio driver,
// with the mixer's output read back. None may come near full scale, where it would clip.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "../../tools/datagen/manifest.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "support/midi_facts.h"

namespace datagen {
// Names the file in failure messages instead of dumping the record's bytes.
void PrintTo(const Entry& e, std::ostream* out) { *out << e.file; }
}  // namespace datagen

namespace {

constexpr int kOutputRate = 44100;       // the game's mixer rate
constexpr double kCeilingDbfs = -1.0;    // the loudest sample allowed
constexpr double kTailSeconds = 1.0;     // notes dying away after a tune's last bar
constexpr Uint32 kWallLimitMs = 120000;  // a stuck render fails instead of hanging

std::atomic<bool> g_listening{false};  // set just before the sound is started
std::atomic<long> g_frames{0};         // counted from the sound's first block on
std::atomic<int> g_peak{0};

// Runs on the audio thread after the mixer has mixed everything: the game's output as it leaves.
// The driver puts out silence as fast as it can while nothing plays: a sound is counted from its
// first block that is not silent.
void Capture(void*, Uint8* stream, int bytes) {
    const Sint16* s = reinterpret_cast<const Sint16*>(stream);
    int n = bytes / static_cast<int>(sizeof(Sint16)), peak = 0;
    for (int i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    if (!g_listening.load() || (peak == 0 && g_frames.load() == 0)) return;
    g_peak.store(std::max(peak, g_peak.load()));
    g_frames.fetch_add(n / 2);
}

double Dbfs(int peak) { return 20.0 * std::log10(std::max(peak, 1) / 32768.0); }

// Each sound plays on a sound system of its own, started and shut down around it: it is heard from a
// fresh synthesiser whatever played before it in the process.
class SoundLevels : public ::testing::TestWithParam<datagen::Entry> {
protected:
    void SetUp() override {
        // Written as fast as it is mixed, to nowhere: only the captured output counts.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        oldRoot_ = FileRoot();
        FileSetRoot(QUORRIN_BINARY_DIR);
        g_listening = false;
        g_frames = 0;
        g_peak = 0;
        ASSERT_TRUE(SoundStart());
        ASSERT_TRUE(SoundOpenOutput());
        ASSERT_TRUE(SoundLoaderStart()) << "no General MIDI soundfont";
        path_ = SoundCreatePath();
        Mix_SetPostMix(Capture, nullptr);
        g_listening = true;
    }
    void TearDown() override {
        g_listening = false;
        for (SoundId id : loaded_) SoundDrop(id, 0);
        SoundShutdown();  // closes the device: the capture has stopped once this returns
        FileSetRoot(oldRoot_);
    }

    SoundId Load(const std::string& game, SoundKind kind) {
        SoundId id = SoundLoad(game.c_str(), kind, 0);
        if (id) loaded_.push_back(id);
        return id;
    }

    // Waits until the mixer has put out `seconds` of the sound, or (for one-shot sounds) has gone quiet,
    // its voices and its music stream alike.
    void Listen(double seconds, bool untilQuiet) {
        const long frames = static_cast<long>(seconds * kOutputRate);
        Uint32 start = SDL_GetTicks();
        while (untilQuiet ? (g_frames.load() == 0 || Mix_Playing(-1) > 0 || Mix_PlayingMusic())
                          : g_frames.load() < frames) {
            ASSERT_LT(SDL_GetTicks() - start, kWallLimitMs) << "the mixer stopped putting out sound";
            SDL_Delay(1);
        }
    }

    std::string oldRoot_;
    SoundPath path_ = 0;
    std::vector<SoundId> loaded_;
};

TEST_P(SoundLevels, PeaksStayBelowFullScaleAtTheMixersOutput) {
    const datagen::Entry& e = GetParam();
    const std::string game = "DATA/" + std::string(e.file);
    switch (e.kind) {
    case datagen::Kind::Tune: {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(FileReadWhole(game, &bytes));
        double seconds = fixtures::ReadMidi(bytes).seconds;
        ASSERT_GT(seconds, 0.0);
        SoundId id = Load(game, kSoundMusic);
        ASSERT_NE(id, 0u);
        SoundPlayPrimary(id, 0);
        ASSERT_NO_FATAL_FAILURE(Listen(seconds + kTailSeconds, false));
        break;
    }
    case datagen::Kind::Effect: {
        SoundId id = Load(game, kSoundEffect);
        ASSERT_NE(id, 0u);
        SoundPlaySecondary(id, path_, 1);
        ASSERT_NO_FATAL_FAILURE(Listen(0, true));
        break;
    }
    case datagen::Kind::Song:
        MediaPlay(game.c_str());
        ASSERT_NO_FATAL_FAILURE(Listen(0, true));
        break;
    case datagen::Kind::Picture: FAIL() << "not a sound";
    }
    int peak = g_peak.load();
    RecordProperty("peak_dbfs", std::to_string(Dbfs(peak)));
    EXPECT_GT(peak, 0) << e.file << " made no sound";
    EXPECT_LE(Dbfs(peak), kCeilingDbfs) << e.file << " peaks at " << Dbfs(peak) << " dBFS";
}

std::vector<datagen::Entry> Sounds() {
    std::vector<datagen::Entry> sounds;
    for (const datagen::Entry& e : datagen::kManifest) {
        if (e.kind != datagen::Kind::Picture) sounds.push_back(e);
    }
    return sounds;
}

std::string Name(const ::testing::TestParamInfo<datagen::Entry>& info) {
    return std::string(info.param.file.substr(0, 3));
}

INSTANTIATE_TEST_SUITE_P(EveryTuneEffectAndTheSong, SoundLevels, ::testing::ValuesIn(Sounds()), Name);

}  // namespace
