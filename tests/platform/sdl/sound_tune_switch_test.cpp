// Tunes on the game's one synthesiser, heard at the mixer's output (support/sound_capture.h): a
// tune that follows another starts as it does played first, and a tune stands where the mixer's
// own MIDI stream, a synthesiser made for that tune alone, puts it against the effects.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <SDL_mixer.h>

#include "engine/data_files.h"
#include "platform/sound.h"
#include "support/sound_capture.h"
#include "support/sound_fixtures.h"

namespace {

constexpr double kOpeningSeconds = 0.05;  // where a tune that follows another burst
constexpr double kFirstTuneSeconds = 3.0;
constexpr double kSameDb = 1.0;
const char* const kGameSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";  // the game's first choice

// A game folder holding the tunes alone, without the title tune's rendering, so that every tune
// plays on the synthesiser (the title's, whose opening is among the loudest, as well).
class TunesAlone {
public:
    explicit TunesAlone(std::initializer_list<const char*> tunes)
        : root_(std::filesystem::temp_directory_path() / ("quorrin_tunes_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(root_ / "DATA");
        for (const char* tune : tunes)
            std::filesystem::copy_file(std::filesystem::path(QUORRIN_BINARY_DIR) / tune, root_ / tune,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    ~TunesAlone() { std::filesystem::remove_all(root_); }
    std::string Root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

// The peak of the opening of `tune`, played first on a fresh sound system or after `before` has
// played a while (stopped first, so that the capture tells the two apart; the synthesiser goes
// from one tune to the next the same way either way).
int OpeningPeak(const std::string& root, const std::string& tune, const char* before) {
    fixtures::SoundCapture capture;
    capture.Start(root);
    if (before) {
        SoundPlayPrimary(capture.Load(before, kSoundMusic), 0);
        capture.Listen(kFirstTuneSeconds);
        SoundStopAll();
    }
    SoundId id = capture.Load(tune, kSoundMusic);
    capture.Restart(kOpeningSeconds);
    SoundPlayPrimary(id, 0);
    capture.Listen(kOpeningSeconds);
    return capture.Peak();
}

TEST(TuneSwitch, ATuneThatFollowsAnotherOpensAsItDoesPlayedFirst) {
    struct Pair {
        const char *before, *tune;
    };
    const Pair pairs[] = {
        {kMusicFightChigusa, kMusicLastHall}, {kMusicFightGado, kMusicLastHall}, {kMusicTitle, kMusicLastHall}};
    const TunesAlone folder{kMusicFightChigusa, kMusicFightGado, kMusicTitle, kMusicLastHall};
    for (const Pair& p : pairs) {
        const double first = fixtures::Dbfs(OpeningPeak(folder.Root(), p.tune, nullptr));
        const double after = fixtures::Dbfs(OpeningPeak(folder.Root(), p.tune, p.before));
        ASSERT_FALSE(HasFatalFailure());
        RecordProperty(std::string(p.tune) + " after " + p.before, std::to_string(after));
        RecordProperty(std::string(p.tune) + " first", std::to_string(first));
        EXPECT_NEAR(after, first, kSameDb) << p.tune << " after " << p.before << ": the first 50 ms peak at "
                                           << after << " dBFS, played first at " << first;
    }
}

// One piano note at full velocity: its peak is the synthesiser's gain, whoever times the note.
TEST(TuneSwitch, ATuneStandsWhereTheMixersOwnMidiStreamPutsIt) {
    std::FILE* font = std::fopen(kGameSoundfont, "rb");
    if (!font) GTEST_SKIP() << "the reference is played with " << kGameSoundfont;
    std::fclose(font);
    const std::string folder = fixtures::MakeTempFolder("tune-level");
    ASSERT_TRUE(fixtures::WriteFile(folder + "/note.mid", fixtures::MakeMidi({60}, 1000)));
    constexpr double kNoteSeconds = 0.3;

    fixtures::SoundCapture capture;
    ASSERT_NO_FATAL_FAILURE(capture.Start(folder));
    SoundId note = capture.Load("note.mid", kSoundMusic);
    ASSERT_NE(note, 0u);
    capture.Restart(kNoteSeconds);
    SoundPlayPrimary(note, 0);
    ASSERT_NO_FATAL_FAILURE(capture.Listen(kNoteSeconds));
    const double game = fixtures::Dbfs(capture.Peak());
    SoundStopAll();

    Mix_SetSoundFonts(kGameSoundfont);
    Mix_Music* stream = Mix_LoadMUS((folder + "/note.mid").c_str());
    ASSERT_NE(stream, nullptr) << Mix_GetError();
    capture.Restart(kNoteSeconds);
    ASSERT_EQ(Mix_PlayMusic(stream, 1), 0) << Mix_GetError();
    ASSERT_NO_FATAL_FAILURE(capture.Listen(kNoteSeconds));
    const double mixer = fixtures::Dbfs(capture.Peak());
    Mix_HaltMusic();
    Mix_FreeMusic(stream);
    RecordProperty("game_dbfs", std::to_string(game));
    RecordProperty("mixer_stream_dbfs", std::to_string(mixer));
    EXPECT_NEAR(game, mixer, kSameDb / 2) << "the game's tune peaks at " << game << " dBFS, the mixer's stream at "
                                          << mixer;
}

}  // namespace
