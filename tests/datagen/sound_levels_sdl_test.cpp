// Every tune, effect and the ending song as the player hears them, at the mixer's output
// (support/sound_capture.h). Each alone stays well below full scale, leaving the mix room for two
// copies of an effect over others and the tune (the loud-moments check plays such moments), and
// loud enough to be heard over the tunes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../../tools/datagen/manifest.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "support/midi_facts.h"
#include "support/sound_capture.h"

namespace datagen {
// Names the file in failure messages instead of dumping the record's bytes.
void PrintTo(const Entry& e, std::ostream* out) { *out << e.file; }
}  // namespace datagen

namespace {

constexpr double kCeilingDbfs = -9.0;  // the loudest sample allowed
constexpr double kFloorDbfs = -20.0;   // a sound's loudest sample is at least this loud
constexpr double kTailSeconds = 1.0;   // notes dying away after a tune's last bar

// Each sound plays on a sound system of its own: it is heard from a fresh synthesiser whatever
// played before it in the process.
class SoundLevels : public ::testing::TestWithParam<datagen::Entry> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(capture_.Start(QUORRIN_BINARY_DIR)); }
    void TearDown() override { capture_.Stop(); }

    fixtures::SoundCapture capture_;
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
        SoundId id = capture_.Load(game, kSoundMusic);
        ASSERT_NE(id, 0u);
        SoundPlayPrimary(id, 0);
        ASSERT_NO_FATAL_FAILURE(capture_.Listen(seconds + kTailSeconds));
        break;
    }
    case datagen::Kind::Effect: {
        SoundId id = capture_.Load(game, kSoundEffect);
        ASSERT_NE(id, 0u);
        SoundPlaySecondary(id, capture_.Path(), 1);
        ASSERT_NO_FATAL_FAILURE(capture_.Listen(0, true));
        break;
    }
    case datagen::Kind::Song:
        MediaPlay(game.c_str());
        ASSERT_NO_FATAL_FAILURE(capture_.Listen(0, true));
        break;
    case datagen::Kind::Picture:
    case datagen::Kind::Rendered: FAIL() << "not a sound the game loads by its name";
    }
    const int peak = capture_.Peak();
    const double dbfs = fixtures::Dbfs(peak);
    RecordProperty("peak_dbfs", std::to_string(dbfs));
    EXPECT_GE(dbfs, kFloorDbfs) << e.file << " is hardly heard: it peaks at " << dbfs << " dBFS";
    EXPECT_LE(dbfs, kCeilingDbfs) << e.file << " peaks at " << dbfs << " dBFS";
}

std::vector<datagen::Entry> Sounds() {
    std::vector<datagen::Entry> sounds;
    for (const datagen::Entry& e : datagen::kManifest) {
        // A rendered tune is heard where its tune is.
        if (e.kind != datagen::Kind::Picture && e.kind != datagen::Kind::Rendered) sounds.push_back(e);
    }
    return sounds;
}

std::string Name(const ::testing::TestParamInfo<datagen::Entry>& info) {
    return std::string(info.param.file.substr(0, 3));
}

INSTANTIATE_TEST_SUITE_P(EveryTuneEffectAndTheSong, SoundLevels, ::testing::ValuesIn(Sounds()), Name);

}  // namespace
