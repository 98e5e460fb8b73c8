// The music room from its set-up: its pictures and tunes, the list's cursor and its pace, playing
// and stopping, the pictures on the back key, and the way back to the title with the game's own
// sounds put back.
#include "menus/music_room.h"

#include <climits>
#include <string>

#include "engine/data_files.h"
#include "engine/sound.h"
#include "menus/save_record.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "support/field_scene.h"

namespace testing_support {
namespace {

// The state in which the room runs. Its set-up is state 12, one lower, and 12 is also the number a
// save record holds for it.
constexpr std::int32_t kRoom = 13;

class MusicRoom : public FieldScene {
protected:
    // A loaded game whose resume state is the room: its set-up and first tick.
    static void EnterTheRoom() {
        // Entering by the set-up state matters, since that is where pictures and tunes are loaded.
        // A failed ASSERT here ends only this helper; the calling test still goes on.
        FieldStart start;
        start.state = 12;
        Enter(start);
        ASSERT_EQ(g_GameFrameNo, kRoom);
    }
    // The keys stay down from tick to tick with no release between, so a count of 21 is one long
    // press, not 21 presses.
    static void Hold(std::initializer_list<std::uint8_t> keys, int ticks) {
        for (int i = 0; i < ticks; ++i) Tick(keys);
    }
    static std::string PrimaryTune() {
        for (const auto& s : headless::PlayingSounds())
            if (s.primary) return s.file + " slot " + std::to_string(s.slot);
        return "none";
    }
    // Needs at least one draw recorded, as back() on an empty list is undefined.
    static const headless::FanRecord& LastDraw() { return Draws().back(); }
};

TEST_F(MusicRoom, ItsSetUpLoadsThePicturesAndTheThirteenTunesIntoTheFirstSlots) {
    // Clears the log so that the loads counted below are the set-up's alone.
    headless::ClearCalls();
    EnterTheRoom();
    EXPECT_EQ(g_MusicRoomCursor, 0);
    // Entry k goes into slot k, once. The space after the number keeps slot 1 from also matching
    // slots 10 to 12.
    for (int k = 0; k < kMusicRoomEntries; ++k)
        EXPECT_EQ(CallsStartingWith("SoundLoad slot=" + std::to_string(k) + " " + MusicRoomEntryOf(k).tune + " music"),
                  1)
            << k;
    for (int slot : {0, 2, 3, 5, 6, 7, 8, 9, 10, 11}) EXPECT_NE(g_MusicRoomTextures[slot], 0u) << slot;
    EXPECT_EQ(g_MusicRoomTextures[1], 0u) << "the box's picture is never loaded";
    // The room, its plain box, the entry's strip and mark; then the title and the credit line.
    EXPECT_EQ(DrawsWith(g_MusicRoomTextures[0]), 1);
    // Texture 0 is the box, whose slot stays empty. A second such draw would mean that another
    // picture had no texture.
    EXPECT_EQ(DrawsWith(0), 1);
    std::string title, credit;
    // The two lines are told apart by position and colour. If one is not drawn its string stays
    // empty and the check below fails.
    for (const auto& l : headless::TextLines()) {
        if (l.x == 120 && l.y == 15 && l.argb == 0xFF000000) title = l.text;
        if (l.x == 10 && l.y == 105 && l.argb == 0xFF000000) credit = l.text;
    }
    EXPECT_EQ(title, MusicRoomEntryOf(0).title);
    EXPECT_NE(credit.find(MusicRoomEntryOf(0).credit), std::string::npos);
}

// No screen leads to the room: a saved game that resumes in it does.
TEST_F(MusicRoom, ASavedGameResumingInTheRoomOpensIt) {
    SaveRecord record;
    FillSaveRecord(record);
    // Only the resume state differs from the running game, so kSound shows that 12 is accepted
    // without repair.
    record.v[save_index::kResumeFrame] = 12;
    ASSERT_EQ(CheckSaveRecord(record), SaveCheck::kSound);
    RestoreFromSaveRecord(record);
    g_FrameNo = kGameScene;
    Tick();
    EXPECT_EQ(g_GameFrameNo, kRoom);
    EXPECT_EQ(DrawsWith(g_MusicRoomTextures[0]), 1);
}

TEST_F(MusicRoom, DownStepsEveryTwentyOneTicksAndUpEveryTick) {
    EnterTheRoom();
    g_MusicRoomHold = 0;
    // From a hold of 0 the 22nd tick makes the first move; after a move the next takes 21, so 210
    // more ticks bring the cursor from 1 to 11.
    Hold({vk::kDown}, 21);
    EXPECT_EQ(g_MusicRoomCursor, 0) << "the hold counts past 20 first";
    Tick({vk::kDown});
    EXPECT_EQ(g_MusicRoomCursor, 1);
    Hold({vk::kDown}, 21 * 10);
    EXPECT_EQ(g_MusicRoomCursor, 11);
    Hold({vk::kDown}, 20);
    EXPECT_EQ(g_MusicRoomCursor, 11);
    Tick({vk::kDown});
    EXPECT_EQ(g_MusicRoomCursor, 12);
    Hold({vk::kDown}, 100);
    EXPECT_EQ(g_MusicRoomCursor, 12) << "the list ends at the last entry";
    Hold({vk::kUp}, 5);
    EXPECT_EQ(g_MusicRoomCursor, 7);
    // Seven ticks reach the first entry, and the other 13 must not take the cursor below 0.
    Hold({vk::kUp}, 20);
    EXPECT_EQ(g_MusicRoomCursor, 0);
    Tick({vk::kDown});
    EXPECT_EQ(g_MusicRoomCursor, 0) << "Up held just now: Down waits its 21 ticks";
}

TEST_F(MusicRoom, TheEntrysBandsFollowTheCursor) {
    struct Case {
        int entry;
        float markV0;
    };
    // The strip's band is the entry's number times 0.05, but the mark's is not: entry 12 has its
    // strip at 0.60 and its mark at 0.15. Hence the mark's values are written out.
    const Case cases[] = {{0, 0.0f}, {1, 0.55f}, {6, 0.3f}, {12, 0.15f}};
    EnterTheRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        g_MusicRoomCursor = c.entry;
        Tick();
        EXPECT_FLOAT_EQ(g_MusicRoomListQuad.v[0].v, 0.05f * c.entry);
        EXPECT_FLOAT_EQ(g_MusicRoomListQuad.v[2].v, 0.05f * (c.entry + 1));
        EXPECT_FLOAT_EQ(g_MusicRoomMarkQuad.v[0].v, c.markV0);
        EXPECT_FLOAT_EQ(g_MusicRoomMarkQuad.v[2].v, c.markV0 + 0.05f);
    }
}

TEST_F(MusicRoom, ConfirmPlaysTheEntrysTuneOnceThirtyOneTicksHavePassedSinceAMove) {
    EnterTheRoom();
    g_MusicRoomHold = 0;
    Tick({vk::kDown});
    Tick({vk::kUp});  // the hold starts again from this move
    ASSERT_EQ(g_MusicRoomCursor, 0);
    // Written directly, the cursor moves without restarting the hold, so the 30 ticks below still
    // count from the Up press.
    g_MusicRoomCursor = 3;
    headless::ClearCalls();
    Hold({vk::kX}, 30);
    EXPECT_EQ(CallsStartingWith("SoundPlay primary"), 0);
    Tick({vk::kX});
    EXPECT_EQ(PrimaryTune(), std::string(kMusicFightJakotsu) + " slot 3");
    Hold({vk::kX}, 4);
    EXPECT_EQ(CallsStartingWith("SoundPlay primary"), 5) << "held on, it is started again every tick";
    Tick({vk::kZ});
    EXPECT_EQ(PrimaryTune(), "none") << "Z stops everything";
    // Starts a tune again, or "none" would hold already and the pad's press would prove nothing.
    Tick({vk::kX});
    g_PadButtons = 0x80;
    Tick();
    g_PadButtons = 0;
    EXPECT_EQ(PrimaryTune(), "none") << "so does the pad's button 3";
    // One more count from here would overflow; a counter wrapped to a negative value would fail
    // the check and keep Confirm waiting.
    g_MusicRoomHold = INT_MAX;
    Tick();
    EXPECT_GT(g_MusicRoomHold, 30) << "a long stay does not run the counter over";
}

TEST_F(MusicRoom, TheBackKeyShowsTheEntrysPictureOverEverything) {
    struct Case {
        int entry;
        int slot;  // 0: the entry has none
    };
    const Case cases[] = {{0, 7}, {1, 6}, {2, 0}, {4, 9}, {12, 11}};
    EnterTheRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        g_MusicRoomCursor = c.entry;
        // A tick without the key gives this entry's own number of draws to compare with.
        Tick();
        const std::size_t plain = Draws().size();
        Tick({vk::kC});
        if (c.slot == 0) {
            EXPECT_EQ(Draws().size(), plain);
            continue;
        }
        EXPECT_EQ(Draws().size(), plain + 1);
        // The last draw lies on top, and its opposite corners span the whole 640 by 480 view.
        EXPECT_EQ(LastDraw().texture, g_MusicRoomTextures[c.slot]);
        EXPECT_EQ(LastDraw().corners[0].x, 0);
        EXPECT_EQ(LastDraw().corners[2].x, 640);
        EXPECT_EQ(LastDraw().corners[2].y, 480);
    }
}

TEST_F(MusicRoom, SpaceLeavesForTheTitleWithTheGamesOwnSoundsBack) {
    EnterTheRoom();
    Tick({vk::kSpace});
    EXPECT_EQ(g_FrameNo, 0) << "back to the title";
    EXPECT_EQ(g_GameFrameNo, kRoom) << "the pause menu does not open over the room";
    // The strike and the advance sound play what they played before the room.
    const std::pair<int, const char*> effects[] = {
        {1, kEffectSlash}, {6, kEffectHit}, {7, kEffectSlash}, {11, kEffectAdvance}};
    // The room's set-up put tunes into these same slots, so both file and kind must have changed
    // back: slot 1 held entry 1's music and must now play the slash as an effect.
    for (const auto& [slot, file] : effects) {
        PlayEffect(slot, g_SoundPath);
        const auto playing = headless::PlayingSounds();
        ASSERT_FALSE(playing.empty());
        EXPECT_EQ(playing.back().file, file) << slot;
        EXPECT_EQ(playing.back().kind, kSoundEffect) << slot;
    }
}

}  // namespace
}  // namespace testing_support
