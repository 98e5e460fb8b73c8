// The save and load screens: a game saved on a map and loaded in a later run, damaged slot files,
// writes cut short, and the screens' keys, repeats and notices.
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "enemies/roamers.h"
#include "engine/text.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "shell/scene.h"
#include "slot_screen_fixture.h"
#include "state.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "support/sound_fixtures.h"

namespace testing_support {
namespace {

using namespace save_index;

TEST_F(SlotScreens, AGameSavedInSlot2OnAMapIsTheGameLoadedInTheNextRun) {
    OpenSaveScreenOnMap4();
    ASSERT_EQ(g_GameFrameNo, 9);
    // What the player has gathered by now, as the save screen finds it.
    g_Level = 40;
    g_Exp = 777;
    g_Money = 12345;
    g_Weapon = kWeaponGreenYellow;
    g_WeaponOwned[kWeaponBlueCrane] = g_WeaponOwned[kWeaponGreenYellow] = 1;
    g_EventFlags[kFlagMasterOnTheShore] = g_EventFlags[kSavedFlags - 1] = 1;
    g_ItemCount[3] = 7;
    g_ItemCount[14] = 2;
    g_ItemCount[19] = 9;
    g_SpiritOrbLevel = 4;
    g_OrbSkillOn[1] = 1;
    g_ControlMode = 2;
    g_RoamerKills = 3;
    g_SaveSpare[1] = 42;
    g_Hp = 900;
    g_HpFilled = 1;
    Tick({vk::kSpace});  // out to the map and back onto the save spot: the record is filled per visit
    g_SaveResumeFrame = 4;
    g_GameFrameNo = 8;
    g_PauseKeyDelay = 1;
    Tick();
    CursorTo(2);
    Tick({vk::kX});
    Tick();  // the frame after the save tells how it went
    EXPECT_EQ(Drawn("セーブ完了しました"), 1);
    const std::vector<std::uint8_t> saved = SlotBytes(2);
    ASSERT_EQ(saved.size(), 800u);
    Tick({vk::kSpace});
    EXPECT_EQ(g_ReturnFrameNo, 5) << "back on the map's tick,";
    EXPECT_EQ(g_GameFrameNo, 5) << "where the Space that closed the screen does not open the pause menu";

    // The program ends; a new one starts with nothing of the last run but the slot file.
    ASSERT_TRUE(StartShell());
    ForgetGameState();
    NewGameHeroine();
    RemoveSaves();
    WriteSlot(2, saved);
    g_EventStep[1] = 4;
    OpenLoadScreen();
    ASSERT_EQ(g_GameFrameNo, 11);
    CursorTo(2);
    Tick({vk::kX});
    ASSERT_EQ(g_GameFrameNo, 4) << "the saved map's set-up";
    EXPECT_EQ(g_EventStep[1], 0);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 5);
    EXPECT_EQ(g_ScrollX, -1500.0f);
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300.0f);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 320.0f);
    EXPECT_EQ(g_Level, 40);
    EXPECT_EQ(g_Exp, 777);
    EXPECT_EQ(g_Money, 12345);
    EXPECT_EQ(g_Weapon, 2);
    EXPECT_EQ(g_WeaponOwned[kWeaponGreenYellow], 1);
    EXPECT_EQ(g_WeaponOwned[kWeaponGuardless], 0);
    for (int f : {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagTurnedOutOfTheHamlet, kFlagThrownOnTheRoad,
                  kFlagMasterOnTheShore, kSavedFlags - 1})
        EXPECT_EQ(g_EventFlags[f], 1) << "flag " << f;
    EXPECT_EQ(g_EventFlags[kFlagAwakeInStrangeFields], 0);
    EXPECT_EQ(g_ItemCount[0], 5);
    EXPECT_EQ(g_ItemCount[3], 7);
    EXPECT_EQ(g_ItemCount[14], 2);
    EXPECT_EQ(g_ItemCount[19], 9);
    EXPECT_EQ(g_SpiritOrbLevel, 4);
    EXPECT_EQ(g_OrbSkillOn[1], 1);
    EXPECT_EQ(g_ControlMode, 2);
    EXPECT_EQ(g_RoamerKills, 3);
    EXPECT_EQ(g_SaveSpare[1], 42);
    EXPECT_EQ(g_Hp, 900);
    EXPECT_GT(g_MaxHp, 900) << "the level's own hit points, derived at once";
}

struct DamagedCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool loads;
};

SaveRecord MapFourRecord() {
    SaveRecord r;
    r.v[kLevel] = 20;
    r.v[kWeaponOwned] = 1;
    r.v[kEventFlags + kFlagPrologueDone] = 1;
    r.v[kResumeFrame] = 4;
    r.v[kScrollX] = -1500;
    r.v[kHeroineTop] = 320;
    r.v[kHp] = 300;
    r.v[kHpFilled] = 1;
    return r;
}

std::vector<std::uint8_t> Noise(std::uint32_t seed, bool mapFour) {
    std::vector<std::uint8_t> bytes(kSaveBytes);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
    if (mapFour) PutLe32(bytes.data() + 4 * kResumeFrame, 4);
    return bytes;
}

TEST_F(SlotScreens, ADamagedSlotIsRefusedOrLoadsRepairedNeverHalfRead) {
    auto with = [](int index, std::int32_t value) {
        SaveRecord r = MapFourRecord();
        r.v[index] = value;
        std::uint8_t bytes[kSaveBytes];
        EncodeSaveRecord(r, bytes);
        return std::vector<std::uint8_t>(bytes, bytes + kSaveBytes);
    };
    std::vector<std::uint8_t> whole = with(kLevel, 20);
    std::vector<DamagedCase> cases = {
        {"empty", {}, false},
        {"799 bytes", std::vector<std::uint8_t>(whole.begin(), whole.end() - 1), false},
        {"801 bytes",
         [&] {
             auto b = whole;
             b.push_back(0);
             return b;
         }(),
         false},
        {"a map's tick", with(kResumeFrame, 5), false},
        {"past the last map", with(kResumeFrame, 0x7FFFFFFE), false},
        {"the load screen", with(kResumeFrame, 10), false},
        {"weapon", with(kWeapon, 77), true},
        {"control mode", with(kControlMode, -9), true},
        {"level", with(kLevel, -2147483647 - 1), true},
        {"orb level", with(kOrbLevel, 1 << 30), true},
        {"a count", with(kItemCount + 7, -1), true},
        {"scroll", with(kScrollX, 2147483647), true},
        {"top", with(kHeroineTop, -2147483647 - 1), true},
    };
    // Random values are never all of the game's switches 0 or 1, even where they resume on a map.
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
        cases.push_back({"random bytes", Noise(seed, seed % 2 == 0), false});

    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartShell());
        ForgetGameState();
        NewGameHeroine();
        RemoveSaves();
        WriteSlot(0, c.bytes);
        OpenLoadScreen();
        Tick({vk::kX});
        if (!c.loads) {
            EXPECT_EQ(g_GameFrameNo, 11) << "still on the load screen";
            EXPECT_EQ(Drawn("この記録は壊れていて"), 1);
            EXPECT_EQ(g_Level, 5) << "the game as it was";
            EXPECT_EQ(g_SaveRecord.v[kLevel], 0) << "the record as it was";
            EXPECT_EQ(g_SaveBusy, 0);
            continue;
        }
        ASSERT_EQ(g_GameFrameNo, 4);
        EXPECT_GE(g_Level, 1);
        EXPECT_LE(g_Level, 130);
        EXPECT_GE(g_Weapon, 0);
        EXPECT_LE(g_Weapon, 8);
        EXPECT_GE(g_ControlMode, 0);
        EXPECT_LE(g_ControlMode, 2);
        EXPECT_GE(g_SpiritOrbLevel, 0);
        EXPECT_LE(g_SpiritOrbLevel, 10);
        for (std::int32_t n : g_ItemCount) EXPECT_TRUE(n >= 0 && n <= 100) << n;
        EXPECT_GE(300 - g_ScrollX, 0.0f);
        EXPECT_LE(300 - g_ScrollX, 250.0f * 32 - 32);
        // The map runs on with what was read, its pause menu and pages too.
        for (int i = 0; i < 5; ++i) Tick();
        g_PauseKeyDelay = 0;
        Tick({vk::kSpace});
        for (std::uint8_t page = 0; page <= kTopList; ++page) {
            g_MenuPage = page;
            Tick();
        }
    }
}

// A record whose map has no place she can stand, not even a save spot or an arrival, is refused as
// a damaged one: the game stays as it was, the record too. The map table's own check finds such a
// place on every map the game has; a check that finds none stands in for a map that has none.
TEST_F(SlotScreens, ARecordWithNowhereToStandIsRefused) {
    const LoadedPlaceCheck mapTables = g_LoadedPlaceCheck;
    ASSERT_NE(mapTables, nullptr) << "the map table sets its check at start-up";
    struct Restore {
        LoadedPlaceCheck check;
        ~Restore() { g_LoadedPlaceCheck = check; }
    } restore{mapTables};
    g_LoadedPlaceCheck = [](std::int32_t, const std::int32_t*, std::int32_t& scroll, std::int32_t& top) {
        scroll = top = 12345;  // nothing of what it tried may reach the record
        return PlaceCheck::kNowhere;
    };
    SaveRecord r = MapFourRecord();
    SaveRecord checked = r;
    EXPECT_EQ(CheckSaveRecord(checked), SaveCheck::kRefused);

    WriteSlot(0, Encoded(r));
    OpenLoadScreen();
    Tick({vk::kX});
    EXPECT_EQ(g_GameFrameNo, 11) << "still on the load screen";
    EXPECT_EQ(Drawn("この記録は壊れていて"), 1);
    EXPECT_EQ(g_Level, 5) << "the game as it was";
    EXPECT_EQ(g_SaveRecord.v[kLevel], 0) << "the record as it was";

    g_LoadedPlaceCheck = mapTables;
    checked = r;
    EXPECT_EQ(CheckSaveRecord(checked), SaveCheck::kSound) << "the same record, where map 4 has room for her";
}

TEST_F(SlotScreens, WhatALoadedRecordCarriesPastItsValuesTheNextSaveWritesBack) {
    SaveRecord r = MapFourRecord();
    for (int k = kFilledEnd; k < kSaveValues; ++k) r.v[k] = -k;
    r.v[kHpCopy] = 12345;  // never read: the hit points come from their own value
    WriteSlot(0, Encoded(r));
    OpenLoadScreen();
    Tick({vk::kX});
    ASSERT_EQ(g_GameFrameNo, 4);
    EXPECT_EQ(g_Hp, 300);
    Tick();
    g_SaveResumeFrame = 4;
    g_GameFrameNo = 8;
    Tick();
    CursorTo(1);
    Tick({vk::kX});
    const std::vector<std::uint8_t> saved = SlotBytes(1);
    ASSERT_EQ(saved.size(), 800u);
    const std::vector<std::uint8_t> loaded = Encoded(r);
    EXPECT_TRUE(std::equal(saved.begin() + 4 * kFilledEnd, saved.end(), loaded.begin() + 4 * kFilledEnd));
    EXPECT_EQ(ReadLe32(saved.data() + 4 * kHpCopy), ReadLe32(saved.data() + 4 * kHp));
}

// A run lost with the gauge full, mid-slash among the road's roamers, among the forest's swordsmen or
// in a story fight; a slot loaded in the same run is the game a fresh program start loads from it,
// with nothing of the lost run along: every piece of the watched game state is the same on its first
// ticks, her gauge, motion and attack, the foes, the bosses and the story alike. The pause key's delay
// alone differs, counted down by the screens shown before the load.
TEST_F(SlotScreens, ASlotLoadedAfterAGameOverIsTheGameAFreshStartLoads) {
    auto loadSlot = [this] {
        WriteSlot(0, Encoded(MapFourRecord()));
        OpenLoadScreen();
        Tick({vk::kX});
        for (int i = 0; i < 3; ++i) Tick();
        EXPECT_EQ(g_GameFrameNo, 5);
        GameStateChecksum();
        std::vector<std::uint64_t> pieces;
        LastChecksumPieces(&pieces);
        return pieces;
    };
    const std::vector<std::uint64_t> fresh = loadSlot();

    struct LostRun {
        const char* where;
        std::int32_t map;
        int flagsUpTo;  // the story flags below it are set
        float scroll;
        bool midSlash;
    };
    const LostRun runs[] = {
        {"on the road, mid-slash", 4, kFlagThrownOnTheRoad + 1, -1500, true},
        {"among the forest's swordsmen", 14, kFlagAwakeInStrangeFields + 1, -1000, false},
        {"in the fight at the marsh", 86, kFlagTempleFought + 1, -52, false},
    };
    for (const LostRun& run : runs) {
        SCOPED_TRACE(run.where);
        ForgetGameState();
        NewGameHeroine();
        FieldStart start;
        start.state = run.map;
        for (int f = 0; f < run.flagsUpTo; ++f) start.flags.push_back(f);
        start.setScroll = true;
        start.scrollX = run.scroll;
        start.setTop = true;
        start.heroineTop = 320;
        Enter(start);
        for (int i = 0; i < 30; ++i) Tick({vk::kRight});
        g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = kGaugeFullX;
        if (run.midSlash) {
            for (int i = 0; i < 60 && g_AttackHitActive == 0; ++i) Tick({vk::kZ});
            ASSERT_NE(g_AttackHitActive, 0) << "she falls mid-slash";
        }
        g_Hp = 0;
        for (int i = 0; i < 2000 && g_FrameNo != kTitleScene; ++i) Tick();
        ASSERT_EQ(g_FrameNo, kTitleScene);
        const std::vector<std::uint64_t> after = loadSlot();

        ASSERT_EQ(after.size(), fresh.size());
        std::string differing;
        for (std::size_t i = 0; i < fresh.size(); ++i)
            if (after[i] != fresh[i] && ChecksumPieceName(i) != "pausedelay") differing += " " + ChecksumPieceName(i);
        EXPECT_EQ(differing, "");
    }
}

TEST_F(SlotScreens, AnEmptySlotStartsANewGameFromThePrologue) {
    g_EventStep[5] = 3;
    OpenLoadScreen();
    Tick({vk::kX});

    EXPECT_EQ(g_GameFrameNo, 2);
    EXPECT_EQ(g_EventStep[5], 0);
    EXPECT_EQ(g_SaveBusy, 0);
}

TEST_F(SlotScreens, AWriteCutAtAnyByteLeavesTheOldSlotWhole) {
    OpenSaveScreenOnMap4();
    Tick({vk::kX});
    const std::vector<std::uint8_t> old = SlotBytes(0);
    ASSERT_EQ(old.size(), 800u);
    g_SaveRecord.v[kLevel] = 99;  // what the next writes carry
    for (long cut = 0; cut <= kSaveBytes; ++cut) {
        headless::CutWritesAfter(cut);
        Tick({vk::kX});
        Tick();  // the frame after the save tells how it went
        ASSERT_EQ(SlotBytes(0), old) << "cut after " << cut << " bytes";

        ASSERT_EQ(Drawn("セーブできませんでした。"), 1) << cut;
        ASSERT_EQ(Drawn("セーブ完了しました"), 0) << cut;
    }
    headless::CutWritesAfter(-1);
    Tick({vk::kX});
    Tick();  // the frame after the save tells how it went
    EXPECT_EQ(SlotBytes(0)[0], 99);
    EXPECT_EQ(Drawn("セーブ完了しました"), 1);
}

TEST_F(SlotScreens, ASaveThatCannotBeWrittenSaysSoAndAMissingFolderIsMade) {
    OpenSaveScreenOnMap4();
    headless::FailWritesOpen(true);
    Tick({vk::kX});
    Tick();  // the frame after the save tells how it went
    EXPECT_TRUE(SlotBytes(1).empty());
    EXPECT_EQ(Drawn("セーブできませんでした。"), 1);
    EXPECT_EQ(Drawn("セーブ完了しました"), 0);
    headless::FailWritesOpen(false);
    // The fresh game folder has no save folder: the first save makes it.
    Tick({vk::kX});
    Tick();  // the frame after the save tells how it went
    EXPECT_EQ(SlotBytes(0).size(), 800u);
    EXPECT_EQ(Drawn("セーブ完了しました"), 1);
}

// The write goes through a temporary file beside the slot: whatever stands at that name is put
// aside, so a FIFO cannot hold the game and a link cannot carry the save out of the folder.
TEST_F(SlotScreens, WhateverStandsAtTheTemporaryNameTheSaveLandsInTheSlotAlone) {
    namespace fs = std::filesystem;
    OpenSaveScreenOnMap4();
    const fs::path slot = FileResolve(SaveSlotPath(0));
    const fs::path temp = slot.string() + ".tmp";
    const fs::path outside = fs::path(FileRoot()) / "outside";
    fs::create_directories(slot.parent_path());
    fs::create_directories(outside);
    const std::vector<std::uint8_t> kept = {'k', 'e', 'p', 't'};
    struct Case {
        const char* what;
        void (*make)(const fs::path& temp, const fs::path& outside);
    } cases[] = {
        {"a FIFO", [](const fs::path& t, const fs::path&) { ASSERT_EQ(::mkfifo(t.c_str(), 0644), 0); }},
        {"a link to a file outside", [](const fs::path& t, const fs::path& o) { fs::create_symlink(o / "kept", t); }},
        {"a link to nothing outside", [](const fs::path& t, const fs::path& o) { fs::create_symlink(o / "new", t); }},
        {"what a cut write left", [](const fs::path& t, const fs::path&) { std::fclose(std::fopen(t.c_str(), "w")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(slot);
        fs::remove(temp);
        ASSERT_TRUE(FileWriteWhole("outside/kept", kept.data(), kept.size()));
        c.make(temp, outside);
        Tick();
        Tick({vk::kX});
        Tick();  // the frame after the save tells how it went
        EXPECT_EQ(Drawn("セーブ完了しました"), 1);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(slot)));
        EXPECT_EQ(SlotBytes(0).size(), 800u);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        std::vector<std::uint8_t> after;
        ASSERT_TRUE(FileReadWhole("outside/kept", &after));
        EXPECT_EQ(after, kept) << "the file outside untouched";
        EXPECT_FALSE(fs::exists(outside / "new")) << "nothing made outside";
    }
}

// Each save pauses the program for a second, and the pause comes after the frame that shows the
// "saving, don't switch off" notice, so the window holds that notice all through it.
TEST_F(SlotScreens, HoldingXSavesOnEveryTickWithASecondsPauseAndTheNoticeOutlastsIt) {
    OpenSaveScreenOnMap4();
    std::uint32_t before = headless::Clock();
    Tick({vk::kX});
    EXPECT_EQ(Drawn("セーブ中…"), 1) << "the notice is shown at once";
    EXPECT_EQ(Drawn("セーブ完了しました"), 0) << "alone, not over the other notice";
    EXPECT_LT(headless::Clock() - before, 1000u) << "and not after the pause";
    for (int i = 0; i < 2; ++i) {
        before = headless::Clock();
        Tick({vk::kX});
        EXPECT_GE(headless::Clock() - before, 1000u) << "the last save's pause, with its notice on screen";
        EXPECT_EQ(Drawn("セーブ中…"), 1);
    }
    int shown = 0;
    for (int i = 0; i < 80; ++i) {
        before = headless::Clock();
        Tick();
        shown += Drawn("セーブ完了しました");
        if (i == 0) {
            EXPECT_GE(headless::Clock() - before, 1000u) << "the last save's pause, the key let go";
        } else if (i == 1) {
            EXPECT_LT(headless::Clock() - before, 1000u) << "one pause a save";
        }
    }
    EXPECT_EQ(shown, 54);
}

TEST_F(SlotScreens, TheCursorStepsOncePerTenTicksAndStopsAtTheEnds) {
    OpenSaveScreenOnMap4();
    std::vector<int> movedAt;
    for (int t = 0; t < 40; ++t) {
        const int before = g_SaveSlotCursor;
        Tick({vk::kDown});
        if (g_SaveSlotCursor != before) movedAt.push_back(t);
    }
    EXPECT_EQ(movedAt, (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(g_SaveCursorQuad.v[0].y, 80.0f + 32 * 3);
    // Both arrows: Down wins, but on the last slot Up moves.
    for (int i = 0; i < 12; ++i) Tick();
    Tick({vk::kDown, vk::kUp});
    EXPECT_EQ(g_SaveSlotCursor, 2);
    for (int i = 0; i < 12; ++i) Tick();
    Tick({vk::kDown, vk::kUp});
    EXPECT_EQ(g_SaveSlotCursor, 3);
}

TEST_F(SlotScreens, TheListsShowTheScreenInUseAndTheLoadListsLastSlotLighter) {
    ASSERT_TRUE(FileWriteWhole("Save/SaveName.txt", "壱\r\n弐\r\n参\r\n肆\r\n", 20));
    OpenSaveScreenOnMap4();
    std::uint32_t argb = 0;
    ASSERT_EQ(Drawn("セーブ", &argb), 1);
    EXPECT_EQ(argb, 0xFFFF0000u);
    Drawn("ロード", &argb);
    EXPECT_EQ(argb, 0xFF9B9B9Bu);
    EXPECT_EQ(Drawn("壱", &argb), 2) << "one name in each list";
    EXPECT_EQ(headless::TextLines().size(), 10u);
    EXPECT_EQ(headless::TextLines()[6].text, "壱") << "the save list is drawn last";
    EXPECT_EQ(headless::TextLines()[6].argb, 0xFFFF0000u);
    EXPECT_EQ(headless::TextLines()[7].argb, 0xFF646464u);

    g_FrameNo = 10;
    OpenLoadScreen();
    EXPECT_EQ(g_SaveCursorQuad.v[0].y, 280.0f);
    CursorTo(3);
    ASSERT_EQ(headless::TextLines()[5].text, "ロード");
    EXPECT_EQ(headless::TextLines()[5].argb, 0xFFFFFFFFu);
    EXPECT_EQ(headless::TextLines()[9].text, "肆");
    EXPECT_EQ(headless::TextLines()[9].argb, 0xFFFF6464u);
    EXPECT_EQ(headless::TextLines()[4].argb, 0xFF646464u) << "the save list's slot 3 stays grey";
}

TEST_F(SlotScreens, TheNamesAndTheSlotsShareOneSaveFolderWhateverTheCaseOfItsName) {
    // A save folder that came spelt in small letters, as the names file's path spells it.
    std::filesystem::create_directories(FileRoot() + "/save");
    ASSERT_TRUE(fixtures::WriteFile(FileRoot() + "/save/savename.txt", {'A', '\n', 'B', '\n', 'C', '\n', 'D', '\n'}));
    OpenSaveScreenOnMap4();
    EXPECT_EQ(Drawn("A"), 2);
    Tick({vk::kX});
    EXPECT_TRUE(std::filesystem::exists(FileRoot() + "/save/save1.dat"));
    EXPECT_FALSE(std::filesystem::exists(FileRoot() + "/Save"));
    std::filesystem::remove_all(FileRoot() + "/save");
}

TEST_F(SlotScreens, CLeavesTheLoadScreenForTheTitleOnceItsDelayHasRunOut) {
    OpenLoadScreen();
    Tick({vk::kC});
    EXPECT_EQ(g_FrameNo, 0);
    EXPECT_EQ(g_LoadRepeat, 9);
}

// The slot names as the lists show them: only text the game's font draws, each cut to the list's
// width (x 470 to the end of the row, 134 pixels) in that font.
TEST_F(SlotScreens, ASlotNameIsTextTheFontDrawsCutToTheListsWidth) {
    constexpr int kListWidth = 134;
    constexpr const char* kCut = "\x01cut";  // the name is the longest start of the line that fits
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> shown;
    };
    std::string randomBytes;
    for (std::uint32_t x = 12345, i = 0; i < 400; ++i) {
        x = x * 1103515245u + 12345u;
        randomBytes += static_cast<char>(x >> 16);
    }
    const Case cases[] = {
        {"good Japanese", "一の巻\r\n二の巻\r\n三の巻\r\n四の巻\r\n", {"一の巻", "二の巻", "三の巻", "四の巻"}},
        {"control characters", "a\x01z\n\tタブ\n消\x7F\nよし\n", {"", "", "", "よし"}},
        {"Shift-JIS with bytes that are no character", "\x88\xEA\n\x81 a\n\x8E\x4F\n\xFF\n", {"一", "", "三", ""}},
        {"a character the face lacks", "名\xEE\x80\x80\n名\n\xE2\x80\xAE\n\xF0\x9F\x98\x80\n", {"", "名", "", ""}},
        {"too long for the list",
         "あいうえおかきくけ\n一二三四五六七八九\nWWWWWWWWWWWWWWWWWW\nmmmmmmmmmmmmmm\n",
         {kCut, kCut, kCut, kCut}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(FileWriteWhole("Save/SaveName.txt", c.file.data(), c.file.size()));
        std::memset(g_SaveSlotNames, 0, sizeof g_SaveSlotNames);
        OpenSaveScreenOnMap4();
        char raw[kSaveSlots][kSlotNameSize] = {};
        SplitSaveSlotNames(std::vector<std::uint8_t>(c.file.begin(), c.file.end()), raw);
        for (int slot = 0; slot < kSaveSlots; ++slot) {
            std::string name = g_SaveSlotNames[slot];
            if (!name.empty() && name.back() == '\n') name.pop_back();
            std::string line = raw[slot];
            if (!line.empty() && line.back() == '\n') line.pop_back();
            if (c.shown[slot] != kCut) {
                EXPECT_EQ(name, c.shown[slot]) << c.what << ", slot " << slot;
                continue;
            }
            ASSERT_FALSE(name.empty()) << c.what << ", slot " << slot;
            EXPECT_EQ(line.rfind(name, 0), 0u) << c.what << ": " << name << " starts " << line;
            EXPECT_LE(TextWidth(name.data(), name.size()), kListWidth) << c.what << ": " << name;
            std::size_t next = name.size() + 1;
            while (next < line.size() && (line[next] & 0xC0) == 0x80) ++next;
            EXPECT_GT(TextWidth(line.data(), next), kListWidth)
                << c.what << ", slot " << slot << ": one more character still fits after " << name;
        }
        // The save list as drawn: each shown name at its row, nothing for an empty one.
        for (int slot = 0; slot < kSaveSlots; ++slot) {
            std::string name = g_SaveSlotNames[slot];
            if (!name.empty() && name.back() == '\n') name.pop_back();
            int rows = 0;
            for (const headless::TextLine& l : headless::TextLines())
                if (l.x == 470 && l.y == 90 + 32 * slot) rows += l.text == name ? 1 : 100;
            EXPECT_EQ(rows, name.empty() ? 0 : 1) << c.what << ", slot " << slot;
        }
    }
    // A names file of random bytes: whatever it makes of them is text the font draws, in the list.
    ASSERT_TRUE(FileWriteWhole("Save/SaveName.txt", randomBytes.data(), randomBytes.size()));
    OpenSaveScreenOnMap4();
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        const std::string name = g_SaveSlotNames[slot];
        std::size_t length = name.size() - (!name.empty() && name.back() == '\n');
        EXPECT_GE(TextWidth(name.data(), length), 0) << "slot " << slot << ": " << name;
        EXPECT_LE(TextWidth(name.data(), length), kListWidth) << "slot " << slot << ": " << name;
        for (std::size_t i = 0; i < length; ++i)
            EXPECT_GE(static_cast<unsigned char>(name[i]), 0x20u) << "slot " << slot << ": a control character";
    }
}

}  // namespace
}  // namespace testing_support
