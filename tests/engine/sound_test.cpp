// Sound slots on the headless backend: start-up, loads, the tune, effects, stops and the ending song.
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data_files.h"
#include "engine/fatal.h"
#include "engine/sound_slots.h"
#include "platform/common/sound_mix.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound_control.h"
#include "shell/app.h"
#include "support/call_record.h"
#include "support/program.h"
#include "support/sound_fixtures.h"

using testing_support::CountCalls;
using testing_support::EscapeAt;
using testing_support::FreshPlatform;
using testing_support::RecordedCalls;

namespace {

using testing_support::EffectPlayCall;
using testing_support::SoundLoadCall;

// Collects the texts of the dialogs titled ERROR in the order they were shown. Tests compare the
// whole list, so an extra box fails them as much as a missing one.
std::vector<std::string> ErrorTexts() {
    std::vector<std::string> out;
    for (const auto& d : headless::Dialogs()) {
        if (d.title == "ERROR") out.push_back(d.text);
    }
    return out;
}

// A started sound system over a folder with two tunes, two effects and a song.
class SoundSlots : public ::testing::Test {
protected:
    // The files are written under the full path first, then the folder becomes the root, so the
    // tests can load them by bare name. If an ASSERT fails here, googletest skips the test body
    // but still runs TearDown.
    void SetUp() override {
        FreshPlatform();
        std::string root = fixtures::MakeTempFolder("slots");
        ASSERT_FALSE(root.empty());
        fixtures::WriteFile(root + "/tune1.mid", fixtures::MakeMidi({60, 62}, 200));
        fixtures::WriteFile(root + "/tune2.mid", fixtures::MakeMidi({67, 69}, 200));
        fixtures::WriteFile(root + "/hit.wav", fixtures::MakeWav(880, 50));
        fixtures::WriteFile(root + "/blast.wav", fixtures::MakeWav(220, 50));
        fixtures::WriteFile(root + "/song.wav", fixtures::MakeWav(440, 100));
        FileSetRoot(root);
        ASSERT_TRUE(InitDirectMusic(nullptr));
    }
    // Segments are unloaded while the music system is still up, and only then is it closed. The
    // root outlives the test, so it is put back for the next one.
    void TearDown() override {
        UnloadSoundSegments();
        CloseDownMusic();
        FileSetRoot(".");
    }
    // Turns each playing sound into one string such as "effect hit.wav slot 6", so that a single
    // comparison covers kind, file, slot and order. The ending song is not listed here; it is
    // asked for through PlayingMedia.
    static std::vector<std::string> Playing() {
        std::vector<std::string> out;
        for (const auto& p : headless::PlayingSounds()) {
            out.push_back((p.primary ? "tune " : "effect ") + p.file + " slot " + std::to_string(p.slot));
        }
        return out;
    }
};

}  // namespace

TEST(SoundStartUp, LoadsTheEffectsThenTheTitleTuneInOrder) {
    FreshPlatform();
    FileSetRoot(fixtures::StartUpDataFolder());
    ASSERT_TRUE(InitDirectMusic(nullptr));
    LoadSoundEffects(nullptr);
    FileSetRoot(".");
    // The order counts, not just the set. The slash file goes into three slots: its first load is
    // a plain one, and the two later ones are marked shared because they reuse that sound.
    const std::vector<std::string> expected = {
        SoundLoadCall(kSoundSlotSlash) + std::string(kEffectSlash) + " effect",
        SoundLoadCall(kSoundSlotHit) + std::string(kEffectHit) + " effect",
        SoundLoadCall(kSoundSlotSwordsmanSwing) + std::string(kEffectSlash) + " effect shared",
        SoundLoadCall(kSoundSlotAdvance) + std::string(kEffectAdvance) + " effect",
        SoundLoadCall(kSoundSlotHeavyBlade) + std::string(kEffectHeavySlash) + " effect",
        SoundLoadCall(kSoundSlotSwing) + std::string(kEffectSwing) + " effect",
        SoundLoadCall(kSoundSlotBossBlade) + std::string(kEffectSlash) + " effect shared",
        SoundLoadCall(kSoundSlotBlast) + std::string(kEffectExplosion) + " effect",
        SoundLoadCall(kSoundSlotTitleTune) + std::string(kMusicTitle) + " music",
    };
    EXPECT_EQ(RecordedCalls("SoundLoad "), expected);
    EXPECT_TRUE(ErrorTexts().empty());
}

// One start-up step made to fail, and what the player and the caller should see of it.
struct StepFailure {
    const char* name;
    const char* step;
    // Which call of the step fails. It tells the four SoundCreatePath calls apart, numbered from
    // 1; the rows for the other steps leave it 0.
    int nth;
    const char* message;
    // True when the failure makes InitDirectMusic return false, false when the message is shown
    // and start-up carries on.
    bool ends;
};

class SoundStartStep : public ::testing::TestWithParam<StepFailure> {};

TEST_P(SoundStartStep, ShowsItsMessageAndEndsOrGoesOn) {
    const StepFailure& c = GetParam();
    FreshPlatform();
    headless::FailSoundStep(c.step, true, c.nth);
    EXPECT_EQ(InitDirectMusic(nullptr), !c.ends);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.message});
    // The loader starts after the audio paths, so whether it was called shows if start-up went
    // past the failed step. The row that fails the loader itself is left out of the check below,
    // since there the call is made in any case.
    bool loaderRan = CountCalls("SoundLoaderStart") > 0;
    bool shutDown = CountCalls("SoundShutdown") > 0;
    EXPECT_EQ(shutDown, c.ends) << "a start-up that ends lets go of what it started";
    if (!c.ends) {
        EXPECT_TRUE(loaderRan) << "the steps after one that goes on still run";
    } else if (std::string(c.step) != "SoundLoaderStart") {
        EXPECT_FALSE(loaderRan) << "no step runs after one that ends";
    }
}

// Of the four paths only the first, the default one, ends the start-up; losing any of the other
// three costs a message. The last argument names each test after its row, so the names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundStartStep,
    ::testing::Values(StepFailure{"Start", "SoundStart", 0, "DirectMusicPerformance8オブジェクトの作成に失敗", true},
                      StepFailure{"Output", "SoundOpenOutput", 0, "DirectMusicPerformance8の初期化に失敗", true},
                      StepFailure{"DefaultPath", "SoundCreatePath", 1, "デフォルト・オーディオパスの取得に失敗", true},
                      StepFailure{"MusicPath", "SoundCreatePath", 2, "オーディオ・パス1の作成に失敗", false},
                      StepFailure{"SparePath", "SoundCreatePath", 3, "オーディオ・パス2の作成に失敗", false},
                      StepFailure{"SoundPath", "SoundCreatePath", 4, "オーディオ・パス3の作成に失敗", false},
                      StepFailure{"Loader", "SoundLoaderStart", 0, "DirectMusicLoader8オブジェクトの作成に失敗", true}),
    [](const ::testing::TestParamInfo<StepFailure>& info) { return std::string(info.param.name); });

TEST(SoundStartUp, WithoutAnAudioDeviceTheGameGoesOnSilently) {
    FreshPlatform();
    FileSetRoot(fixtures::StartUpDataFolder());
    // The device is taken away after FreshPlatform and before InitDirectMusic, so the whole
    // start-up runs without one. InitDirectMusic still returns true, as a silent game is not a
    // failed one.
    headless::SetAudioDevice(false);
    EXPECT_TRUE(InitDirectMusic(nullptr));
    LoadSoundEffects(nullptr);
    PlayMusic(kSoundSlotTitleTune);
    PlayEffect(kSoundSlotHit, g_SoundPath);
    FileSetRoot(".");
    EXPECT_TRUE(ErrorTexts().empty());
    const auto& lines = headless::DebugLines();
    // Starting, loading and playing all happen without a device, yet the notice is written once,
    // not once per call.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "No audio device: the game runs silent\n"), 1);
}

TEST(SoundStartUp, AMissingEffectFileShowsTheLoadErrorAndEndsTheProgram) {
    FreshPlatform();
    std::string root = fixtures::MakeTempFolder("missing");
    FileSetRoot(root);  // no DATA at all: the first effect is missing
    // The Escape is only a backstop. In a passing run the load error ends the program before any
    // frame starts, as the last check confirms.
    EscapeAt(1000);
    int code = WinMain();
    FileSetRoot(".");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"MIDIファイルのロードに失敗"}) << "one box, not one per file";
    // The hit effect is second in the load order, right after the missing slash, so it is the
    // first load that the raised error must hold back.
    EXPECT_TRUE(RecordedCalls(SoundLoadCall(kSoundSlotHit)).empty()) << "after the error the loads do nothing";
    EXPECT_EQ(headless::FramesStarted(), 0);
}

TEST_F(SoundSlots, AReloadedMusicSlotKeepsItsOldTuneUntilTheNextPlay) {
    LoadSoundSegment(kSoundSlotTune, "tune1.mid", true);
    PlayMusic(kSoundSlotTune);
    // This load changes what the slot holds but not what is heard. Two sounds are then alive:
    // tune1, still playing, and tune2, waiting in the slot. The next PlayMusic switches over and
    // drops tune1, which brings the count to 1.
    LoadSoundSegment(kSoundSlotTune, "tune2.mid", true);
    EXPECT_EQ(Playing(), std::vector<std::string>{"tune tune1.mid slot 0"});
    EXPECT_EQ(headless::LiveSounds(), 2) << "the old tune lives while it plays";
    PlayMusic(kSoundSlotTune);
    EXPECT_EQ(Playing(), std::vector<std::string>{"tune tune2.mid slot 0"});
    EXPECT_EQ(headless::LiveSounds(), 1) << "the replaced tune is let go";
    // Stopping everything and playing the slot again restarts the tune.
    StopAllSound();
    EXPECT_TRUE(Playing().empty());
    PlayMusic(kSoundSlotTune);
    EXPECT_EQ(Playing(), std::vector<std::string>{"tune tune2.mid slot 0"});
}

TEST_F(SoundSlots, EffectsOverlapAndStopSoundStopsEveryInstance) {
    LoadSoundSegment(kSoundSlotTune, "tune1.mid", true);
    LoadSoundSegment(kSoundSlotHit, "hit.wav", false);
    LoadSoundSegment(kSoundSlotBlast, "blast.wav", false);
    PlayMusic(kSoundSlotTune);
    // The same slot is started twice, on two different paths. Both instances must show up in the
    // list, as a second play does not cut off the first, and one StopSound must then end both
    // while the tune and the blast go on.
    PlayEffect(kSoundSlotHit, g_SoundPath);
    PlayEffect(kSoundSlotHit, g_MusicPath);
    PlayEffect(kSoundSlotBlast, g_SoundPath);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"tune tune1.mid slot 0", "effect hit.wav slot 6",
                                                   "effect hit.wav slot 6", "effect blast.wav slot 26"}));
    // The recorded play calls for this slot should differ only in their path, so two unequal
    // entries show that the path argument was passed through.
    auto paths = RecordedCalls(EffectPlayCall(kSoundSlotHit));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]) << "each instance is played on the path it was given";
    StopSound(kSoundSlotHit);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"tune tune1.mid slot 0", "effect blast.wav slot 26"}));
}

TEST_F(SoundSlots, SlotsLoadedFromOneFileShareTheirSound) {
    LoadSoundSegment(kSoundSlotSlash, "hit.wav", false);
    LoadSoundSegment(kSoundSlotSwordsmanSwing, "hit.wav", false);
    PlayEffect(kSoundSlotSwordsmanSwing, g_SoundPath);
    // The stop names a slot that was never played. It works because the stop acts on the sound the
    // slot holds, and both slots hold the same one.
    StopSound(kSoundSlotSlash);
    EXPECT_TRUE(Playing().empty()) << "stopping slot 1 stops the same sound played from slot 7";
    // Loading as music and as an effect are different sounds.
    const int emptySlot = 2;  // one the start-up leaves empty
    LoadSoundSegment(emptySlot, "hit.wav", true);
    // Three slots are filled but two sounds live: one effect shared by two slots, and the music
    // version of the same file.
    EXPECT_EQ(headless::LiveSounds(), 2);
}

TEST_F(SoundSlots, ABurstOfOneEffectIsCappedWithoutSilencingOthers) {
    LoadSoundSegment(kSoundSlotHit, "hit.wav", false);
    LoadSoundSegment(kSoundSlotBlast, "blast.wav", false);
    // The blast starts first, so it is the oldest instance when the burst comes. A limit counted
    // over all sounds, dropping the oldest, would silence it; the limit has to be counted per
    // sound.
    PlayEffect(kSoundSlotBlast, g_MusicPath);
    // The burst must be larger than kMaxInstancesPerSound, or the count below would not show the
    // cap at work.
    for (int i = 0; i < 500; ++i) PlayEffect(kSoundSlotHit, g_SoundPath);
    auto playing = Playing();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "effect hit.wav slot 6"), kMaxInstancesPerSound);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "effect blast.wav slot 26"), 1);
}

TEST_F(SoundSlots, StoppingAllSoundLeavesTheEndingSong) {
    LoadSoundSegment(kSoundSlotTune, "tune1.mid", true);
    LoadSoundSegment(kSoundSlotHit, "hit.wav", false);
    // The song starts before the tune and the effect, so the test also shows that starting those
    // does not end it. StopAllSound leaves it alone; only StopMediaFile ends it.
    PlayMediaFile("song.wav");
    PlayMusic(kSoundSlotTune);
    PlayEffect(kSoundSlotHit, g_SoundPath);
    StopAllSound();
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(headless::PlayingMedia(), "song.wav");
    StopMediaFile();
    EXPECT_EQ(headless::PlayingMedia(), "");
    StopMediaFile();  // nothing plays: nothing happens
}

TEST_F(SoundSlots, AMissingOrUnplayableSongIsSilent) {
    // Two ways to fail: the first file does not exist, and the second exists but is a MIDI file,
    // which the song player does not take. Unlike a failed segment load, neither shows a box nor
    // raises the fatal error.
    for (const char* song : {"nothing.wav", "tune1.mid"}) {
        PlayMediaFile(song);
        EXPECT_EQ(headless::PlayingMedia(), "") << song;
    }
    EXPECT_TRUE(ErrorTexts().empty());
    EXPECT_FALSE(FatalErrorRaised());
}

TEST_F(SoundSlots, UnloadingEmptiesEverySlotAndStopsTheSound) {
    LoadSoundSegment(kSoundSlotTune, "tune1.mid", true);
    // This second slot is loaded but not played, so unloading has to let go of idle sounds as well
    // as the one being heard.
    LoadSoundSegment(kSoundSlotTitleTune, "tune2.mid", true);
    PlayMusic(kSoundSlotTune);
    UnloadSoundSegments();
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(headless::LiveSounds(), 0);
    // An id of 0 marks an empty slot, and every slot must be back to it, not just the two loaded
    // here.
    for (SoundId id : g_Segments) EXPECT_EQ(id, 0u);
    PlayMusic(kSoundSlotTune);  // an empty slot plays nothing
    EXPECT_TRUE(Playing().empty());
}

// A damaged tune never reaches the synthesiser: it is the load failure the game already shows,
// with a line naming the file and what is wrong with it.
TEST_F(SoundSlots, ADamagedTuneIsALoadFailureWithItsReason) {
    std::vector<std::uint8_t> cut = fixtures::MakeMidi({60, 62, 64, 65}, 200);
    // Halving the file leaves the length written in the track header as it was, so the track now
    // claims more bytes than the file holds. That is the reason the message has to give.
    cut.resize(cut.size() / 2);
    fixtures::WriteFile(FileRoot() + "/cut.mid", cut);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadSoundSegment(kSoundSlotTune, "cut.mid", true));
    std::string said = ::testing::internal::GetCapturedStderr();
    // The expected line is built from FileRoot() because the temporary folder is made at run time.
    EXPECT_EQ(said, "Quorrin: cannot load " + FileRoot() +
                        "/cut.mid: damaged MIDI file: a track's length runs past "
                        "the end of the file\n");
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"MIDIファイルのロードに失敗"});
    // Index 0 is kSoundSlotTune. After the failed load it must stay empty, so that a later play
    // finds nothing.
    EXPECT_EQ(g_Segments[0], 0u);
}
