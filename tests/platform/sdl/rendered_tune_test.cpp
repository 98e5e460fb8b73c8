// Each tune rendered ahead (the title's DATA/A12.wav and the others beside their tunes, written by
// datagen on the game's synthesiser) and the tune played live, heard at the mixer's output: sample
// for sample the same through the first pass, the second and on past the rendering's loop back
// into the second pass, where the live tune comes round a third time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/data_files.h"
#include "platform/sdl/midi_render.h"
#include "support/sound_capture.h"
#include "support/sound_fixtures.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPastTheLoopSeconds = 5.0;
constexpr double kLevelTolerance = 0.1;  // dB, over those seconds (0.05 dB as recorded)

// The mixer's output from its first sound on, up to a set number of frames.
struct Recording {
    std::vector<Sint16> samples;
    std::atomic<std::size_t> frames{0};
    bool heard = false;

    static void Hook(void* self, Uint8* stream, int bytes) {
        Recording& r = *static_cast<Recording*>(self);
        const Sint16* s = reinterpret_cast<const Sint16*>(stream);
        std::size_t at = r.frames.load();
        for (int f = 0; f < bytes / 4 && at < r.samples.size() / 2; ++f) {
            r.heard = r.heard || s[2 * f] != 0 || s[2 * f + 1] != 0;
            if (!r.heard) continue;
            r.samples[2 * at] = s[2 * f];
            r.samples[2 * at + 1] = s[2 * f + 1];
            ++at;
        }
        r.frames = at;
    }
};

// The tune as the game plays it from the folder, `frames` frames of it.
std::vector<Sint16> PlayTune(const std::string& root, const char* tune, std::size_t frames) {
    Recording rec;
    rec.samples.assign(frames * 2, 0);
    fixtures::SoundCapture capture;
    capture.Start(root);
    if (::testing::Test::HasFatalFailure()) return {};
    Mix_SetPostMix(Recording::Hook, &rec);
    SoundId id = capture.Load(tune, kSoundMusic);
    EXPECT_NE(id, 0u);
    SoundPlayPrimary(id, 0);
    const Uint32 start = SDL_GetTicks();
    while (rec.frames.load() < frames && SDL_GetTicks() - start < fixtures::kWallLimitMs) SDL_Delay(1);
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_EQ(rec.frames.load(), frames) << "the mixer stopped putting out sound";
    capture.Stop();
    return rec.samples;
}

std::uint32_t Le32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(b.at(at + k));
    return v;
}

double Rms(const std::vector<Sint16>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i) sum += double(samples[i]) * samples[i];
    return 10.0 * std::log10(sum / double(2 * (to - from)) + 1e-9);
}

struct RenderedCase {
    const char* name;
    const char* tune;
    const char* rendering;
};
const RenderedCase kRenderedTunes[] = {
    {"Title", kMusicTitle, kRenderedTitleTune},
    {"Wilds", kMusicWilds, kRenderedWildsTune},
    {"LastFight", kMusicFightLast, kRenderedLastFightTune},
};

class RenderedTune : public ::testing::TestWithParam<RenderedCase> {};

TEST_P(RenderedTune, StreamsWhatTheSynthesiserPlaysLiveLoopIncluded) {
    const char* tune = GetParam().tune;
    const fs::path rendered = fs::path(QUORRIN_BINARY_DIR) / GetParam().rendering;
    std::ifstream in(rendered, std::ios::binary);
    const std::vector<char> wav{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(wav.size(), 44u) << rendered << " is missing";
    const std::size_t frames = Le32(wav, 40) / 4;
    const std::size_t smpl = 44 + Le32(wav, 40);
    ASSERT_EQ(std::string(wav.data() + smpl, 4), "smpl");
    const std::size_t loopStart = Le32(wav, smpl + 8 + 36 + 8), loopEnd = Le32(wav, smpl + 8 + 36 + 12) + 1;
    EXPECT_EQ(loopEnd, frames) << "the loop runs to the rendering's end";
    // One pass of the tune each side of the loop's start, to a block of the synthesiser's.
    EXPECT_NEAR(double(loopStart), double(frames - loopStart), 64.0) << "the loop is the second pass";

    // The live tune from a folder that holds the tune alone.
    const fs::path live = fs::temp_directory_path() / ("quorrin_live_tune_" + std::to_string(getpid()));
    fs::create_directories(live / "DATA");
    fs::copy_file(fs::path(QUORRIN_BINARY_DIR) / tune, live / tune);
    const std::size_t heard = frames + static_cast<std::size_t>(kPastTheLoopSeconds * fixtures::kMixerRate);
    const std::vector<Sint16> played = PlayTune(live.string(), tune, heard);
    fs::remove_all(live);
    ASSERT_FALSE(HasFailure());
    const std::vector<Sint16> streamed = PlayTune(QUORRIN_BINARY_DIR, tune, heard);
    ASSERT_FALSE(HasFailure());

    // The recordings begin at the tune's first sound: the rendering's frames are counted from there.
    std::size_t lead = 0;
    while (lead < frames && Le32(wav, 44 + 4 * lead) == 0) ++lead;
    const std::size_t seam = frames - lead, loop = loopStart - lead;
    ASSERT_LT(seam + kPastTheLoopSeconds * fixtures::kMixerRate / 2, heard);

    // Both passes: the live tune's own samples.
    std::size_t differing = 0, first = seam;
    for (std::size_t i = 0; i < 2 * seam; ++i) {
        if (played[i] == streamed[i]) continue;
        first = std::min(first, i / 2);
        ++differing;
    }
    EXPECT_EQ(differing, 0u) << "first differing frame " << first << " of " << seam;
    // Past its end the rendering plays its second pass again.
    EXPECT_TRUE(std::equal(streamed.begin() + 2 * seam, streamed.end(), streamed.begin() + 2 * loop));
    // The live tune's third pass is its second again but for the synthesiser's own block timing
    // (a note may fall a 64-frame block earlier or later) and its chorus's phase: at one level.
    EXPECT_NEAR(Rms(played, seam, heard), Rms(streamed, seam, heard), kLevelTolerance);
}

INSTANTIATE_TEST_SUITE_P(EveryRendering, RenderedTune, ::testing::ValuesIn(kRenderedTunes),
                         [](const ::testing::TestParamInfo<RenderedCase>& c) { return std::string(c.param.name); });

void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b.at(at + k) = static_cast<std::uint8_t>(v >> (8 * k));
}

// A rendering as the game's tool writes one, of a second of samples looping over its second half,
// damaged as a broken install holds it: each is named with its reason, and the tune plays live.
TEST(DamagedRendering, IsNamedAndTheTunePlaysLiveInstead) {
    constexpr std::size_t kFrames = fixtures::kMixerRate, kHead = 44, kSmpl = kHead + 4 * kFrames;
    constexpr std::size_t kLoop = kSmpl + 8 + 36;
    std::vector<std::int16_t> samples(2 * kFrames);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i * 37) % 2000 - 1000);
    const std::vector<std::uint8_t> good = LoopedWav(samples, kOutputRate, kFrames / 2);
    using Damage = void (*)(std::vector<std::uint8_t>&);
    struct Case {
        const char* what;
        Damage damage;
        const char* reason;  // empty: the rendering streams
    };
    // clang-format off
    const Case cases[] = {
        {"whole", [](std::vector<std::uint8_t>&) {}, ""},
        {"a loop count of 0x7FFFFFFF", [](std::vector<std::uint8_t>& b) { Put(b, kSmpl + 8 + 28, 0x7FFFFFFF, 4); }, "more loops"},
        {"no loop", [](std::vector<std::uint8_t>& b) { Put(b, kSmpl + 8 + 28, 0, 4); }, "not one loop"},
        {"no channels", [](std::vector<std::uint8_t>& b) { Put(b, 22, 0, 2); }, "not 1 or 2 channels"},
        {"8 bits over 16-bit samples", [](std::vector<std::uint8_t>& b) { Put(b, 34, 8, 2); }, "not 16-bit PCM"},
        {"24 bits over 16-bit samples", [](std::vector<std::uint8_t>& b) { Put(b, 34, 24, 2); }, "not 16-bit PCM"},
        {"floating point", [](std::vector<std::uint8_t>& b) { Put(b, 20, 3, 2); }, "not 16-bit PCM"},
        {"another rate", [](std::vector<std::uint8_t>& b) { Put(b, 24, 22050, 4); }, "rate"},
        {"a cut inside the data", [](std::vector<std::uint8_t>& b) { b.resize(kHead + 2 * kFrames); }, "RIFF size"},
        {"bytes past the RIFF", [](std::vector<std::uint8_t>& b) { b.resize(b.size() + 8, 0xFF); }, "RIFF size"},
        {"a data length past the end", [](std::vector<std::uint8_t>& b) { Put(b, 40, 8 * kFrames, 4); }, "past the file's end"},
        {"a loop past the end", [](std::vector<std::uint8_t>& b) { Put(b, kLoop + 12, kFrames, 4); }, "outside"},
        {"a loop backwards", [](std::vector<std::uint8_t>& b) { Put(b, kLoop + 8, kFrames - 1, 4); Put(b, kLoop + 12, 0, 4); }, "outside"},
        {"a loop of length 0", [](std::vector<std::uint8_t>& b) { Put(b, kLoop + 12, kFrames / 2 - 1, 4); }, "outside"},
        {"a loop played twice", [](std::vector<std::uint8_t>& b) { Put(b, kLoop + 20, 2, 4); }, "for ever"},
    };
    // clang-format on
    const std::string root = fixtures::MakeTempFolder("rendering");
    fs::create_directories(fs::path(root) / "DATA");
    fs::copy_file(fs::path(QUORRIN_BINARY_DIR) / kMusicTitle, fs::path(root) / kMusicTitle);
    fixtures::SoundCapture capture;
    capture.Start(root);
    ASSERT_FALSE(HasFatalFailure());
    const std::string rendering = FileResolve(kRenderedTitleTune);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        ASSERT_TRUE(fixtures::WriteFile(rendering, bytes));
        ::testing::internal::CaptureStderr();
        const SoundId id = SoundLoad(kMusicTitle, kSoundMusic, 0);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(id, 0u) << "the tune itself is whole";
        SoundPlayPrimary(id, 0);
        if (*c.reason == 0) {
            EXPECT_EQ(said, "");
            EXPECT_TRUE(Mix_PlayingMusic()) << "the rendering streams";
        } else {
            EXPECT_THAT(said, ::testing::StartsWith("Quorrin: cannot load " + rendering + ": "));
            EXPECT_THAT(said, ::testing::HasSubstr(c.reason));
            EXPECT_FALSE(Mix_PlayingMusic());
            EXPECT_TRUE(TunePlaying()) << "the tune plays live";
        }
        SoundStopAll();
        SoundDrop(id, 0);
    }
    capture.Stop();
    fs::remove_all(root);
}

}  // namespace
