// The carry-over screens: each choice of what is kept and the game the chosen slot then holds, read
// back by the load screen; the screens' keys, the way back from the confirmation, a slot that cannot
// be written.
#include <algorithm>
#include <cstring>

#include "ending_fixture.h"
#include "menus/save_load.h"
#include "menus/save_record.h"
#include "new_game.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"

namespace testing_support {
namespace {

using namespace save_index;

constexpr const char* kArrow = "＞◎⇒";

class CarryOver : public EndingScene {
protected:
    void SetUp() override {
        EndingScene::SetUp();
        std::filesystem::create_directories(FileRoot() + "/Save");
        const std::string names = "一の巻\n二の巻\n三の巻\n四の巻\n";
        ASSERT_TRUE(FileWriteWhole("Save/SaveName.txt", names.data(), names.size()));
    }
    void TearDown() override {
        NewGameHeroine();
        std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    }

    // The finished game as the ending leaves it.
    static void FinishedGame() {
        g_Level = 88;
        g_Exp = 4321;
        g_Money = 98765;
        g_Weapon = kWeaponTwinBloodDrinkers;
        std::fill(std::begin(g_WeaponOwned), std::end(g_WeaponOwned), 1);
        for (int i = 0; i < kItemCounters; ++i) g_ItemCount[i] = i + 3;
        g_SpiritOrbLevel = 10;
        g_OrbSkillOn[4] = 1;
        g_ControlMode = 1;
        g_RoamerKills = 9;
        g_Hp = 700;
        g_HpFilled = 1;
        for (int f :
             {kFlagPrologueDone, kFlagVillagerTalkedTo, kFlagLastFightWon, kFlagEpilogueUnderWay, kFlagEpilogueDone})
            g_EventFlags[f] = 1;
    }

    // A key pressed for one tick and let go for the next.
    static void Press(std::uint8_t key) {
        Tick({key});
        Tick();
    }
    static void OpenOptions() {
        g_FrameNo = 34;
        Tick();
    }
    static void OptionsRow(int row) {
        while (g_EndingScreen.cursor < row) Press(vk::kDown);
        while (g_EndingScreen.cursor > row) Press(vk::kUp);
    }
    static int ArrowRow(int top) {
        for (const headless::TextLine& l : headless::TextLines())
            if (l.text == kArrow) return (l.y - top) / 20;
        return -1;
    }
    static std::uint32_t ColourOf(const std::string& text) {
        for (const headless::TextLine& l : headless::TextLines())
            if (l.text == text) return l.argb;
        return 0;
    }
    // From the options on: the flags chosen, "次へ", the slot, "はい".
    static void CarryInto(int slot, bool level, bool items, bool money) {
        OpenOptions();
        const bool wanted[3] = {level, items, money};
        for (int row = 0; row < 3; ++row) {
            OptionsRow(row);
            Press(wanted[row] ? vk::kRight : vk::kLeft);
        }
        OptionsRow(3);
        Tick({vk::kX});
        ASSERT_EQ(g_FrameNo, 36);
        Tick();
        ASSERT_EQ(g_FrameNo, 37);
        while (g_EndingScreen.cursor < slot) Press(vk::kDown);
        Press(vk::kX);
        ASSERT_EQ(g_CarrySlotStep, 1);
        while (g_EndingScreen.confirmCursor > 0) Press(vk::kUp);
        Tick({vk::kX});
    }
    static SaveRecord SlotRecord(int slot) {
        SaveRecord r;
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(FileReadWhole(SaveSlotPath(slot), &bytes));
        EXPECT_TRUE(DecodeSaveRecord(bytes, &r));
        return r;
    }
};

// Each choice of what the finished game hands on: the slot written, then loaded from the title's
// load screen into a fresh prologue with what was kept.
TEST_F(CarryOver, EachChoiceWritesAFreshGameThatTheLoadScreenStarts) {
    struct Case {
        bool level, items, money;
        int slot;
    };
    const Case cases[] = {
        {false, false, false, 0}, {true, false, false, 1}, {false, true, false, 2},
        {false, false, true, 3},  {true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " items " + std::to_string(c.items) + " money " +
                     std::to_string(c.money) + " slot " + std::to_string(c.slot));
        ForgetGameState();
        for (int slot = 0; slot < kSaveSlots; ++slot) std::filesystem::remove(FileResolve(SaveSlotPath(slot)));
        FinishedGame();
        g_SaveRecord.v[170] = 1234;  // what the record's unused end held stays
        CarryInto(c.slot, c.level, c.items, c.money);
        ASSERT_EQ(g_FrameNo, 20) << "back to the start screens";
        EXPECT_EQ(g_Level, 88) << "the finished game itself is left as it was";

        const SaveRecord r = SlotRecord(c.slot);
        EXPECT_EQ(r.v[kLevel], c.level ? 88 : 5);
        EXPECT_EQ(r.v[kMoney], c.money ? 98765 : 100);
        for (int i = 0; i < kItemCounters; ++i) EXPECT_EQ(r.v[kItemCount + i], c.items ? i + 3 : 0) << "item " << i;
        EXPECT_EQ(r.v[kWeapon], 1);
        EXPECT_EQ(r.v[kWeaponOwned], 1);
        for (int w = 1; w < kWeaponCount; ++w) EXPECT_EQ(r.v[kWeaponOwned + w], 0);
        for (int f = 0; f < kSavedFlags; ++f) EXPECT_EQ(r.v[kEventFlags + f], 0) << "flag " << f;
        EXPECT_EQ(r.v[kResumeFrame], 2);
        EXPECT_EQ(r.v[kScrollX], -64);
        for (int k :
             {kExp, kSpare, kSpare + 1, kRoamerKills, kHpCopy, kHeroineTop, kHp, kHpFilled, kOrbLevel, kControlMode})
            EXPECT_EQ(r.v[k], 0) << "value " << k;
        for (int k = 0; k < kOrbSkillCount; ++k) EXPECT_EQ(r.v[kOrbSkillOn + k], 0);
        EXPECT_EQ(r.v[170], 1234);
        for (int other = 0; other < kSaveSlots; ++other)
            if (other != c.slot) {
                EXPECT_FALSE(std::filesystem::exists(FileResolve(SaveSlotPath(other))));
            }

        // A later run loads it: the prologue's set-up with what was kept and a full life.
        ForgetGameState();
        NewGameHeroine();
        g_SaveSlotCursor = c.slot;
        g_FrameNo = 10;
        g_GameFrameNo = 10;
        Tick();
        Tick({vk::kX});
        ASSERT_EQ(g_GameFrameNo, 2);
        for (int i = 0; i < 5; ++i) Tick();
        EXPECT_EQ(g_Level, c.level ? 88 : 5);
        EXPECT_EQ(g_Money, c.money ? 98765 : 100);
        EXPECT_EQ(g_ItemCount[7], c.items ? 10 : 0);
        EXPECT_EQ(g_Weapon, 1) << "the second blade in hand, as a carried-over game has it";
        EXPECT_EQ(g_WeaponOwned[kWeaponBlueCrane], 0);
        EXPECT_GT(g_Hp, 1);
        EXPECT_EQ(g_Hp, g_MaxHp);
        EXPECT_EQ(g_EventFlags[kFlagVillagerTalkedTo], 0);
    }
}

// The options: one step per press, the rows' ends, the keep switches on the first three rows only,
// their faint and full green; "終了" leaves without writing.
TEST_F(CarryOver, TheOptionsStepOncePerPressAndOnlyTheFirstThreeRowsSwitch) {
    OpenOptions();
    ASSERT_EQ(g_FrameNo, 35);
    EXPECT_EQ(ArrowRow(100), 0);
    EXPECT_EQ(ColourOf("レベル引継ぎ"), 0x6400FF00u);
    EXPECT_EQ(ColourOf("次へ"), 0xFFFFFFFFu);
    for (int i = 0; i < 12; ++i) Tick({vk::kRight});
    EXPECT_EQ(g_EndingScreen.carryLevel, 1);
    EXPECT_EQ(ColourOf("レベル引継ぎ"), 0xFF00FF00u);
    Tick({vk::kDown});
    EXPECT_EQ(g_EndingScreen.cursor, 0) << "an arrow held into the next press is the same press";
    Tick();
    for (int i = 0; i < 12; ++i) Tick({vk::kDown});
    EXPECT_EQ(g_EndingScreen.cursor, 1) << "held, the arrow moves once";
    Tick();
    Press(vk::kUp);
    Press(vk::kUp);
    EXPECT_EQ(g_EndingScreen.cursor, 0);
    for (int i = 0; i < 8; ++i) Press(vk::kDown);
    EXPECT_EQ(g_EndingScreen.cursor, 4);
    EXPECT_EQ(ArrowRow(100), 4);
    Press(vk::kRight);
    Press(vk::kUp);
    Press(vk::kRight);
    Press(vk::kLeft);
    EXPECT_EQ(g_EndingScreen.carryLevel, 1);
    EXPECT_EQ(g_EndingScreen.carryItems, 0);
    EXPECT_EQ(g_EndingScreen.carryMoney, 0);
    Press(vk::kUp);
    Press(vk::kUp);
    Press(vk::kUp);
    Press(vk::kLeft);
    EXPECT_EQ(g_EndingScreen.carryLevel, 0);
    OptionsRow(4);
    Tick({vk::kX});
    EXPECT_EQ(g_FrameNo, 20);
    EXPECT_FALSE(std::filesystem::exists(FileResolve(SaveSlotPath(0))));
}

// The slot list with its names; "いいえ" goes back to it with the arrow where it was; the next
// carry-over starts on the list again, its options arrow on the row numbered like that slot.
TEST_F(CarryOver, NoGoesBackToTheSlotListAndTheNextCarryOverStartsThere) {
    OpenOptions();
    OptionsRow(3);
    Tick({vk::kX});
    EXPECT_EQ(g_EndingScreen.cursor, 0);
    Tick();
    EXPECT_EQ(g_FrameNo, 37);
    EXPECT_EQ(g_CarrySlotStep, 0);
    EXPECT_EQ(LineAt(300, 160)->text, "一の巻");
    EXPECT_EQ(LineAt(300, 220)->text, "四の巻");
    for (int i = 0; i < 6; ++i) Press(vk::kDown);
    EXPECT_EQ(g_EndingScreen.cursor, 3);
    Press(vk::kUp);
    EXPECT_EQ(ArrowRow(160), 2);
    Press(vk::kX);
    ASSERT_EQ(g_CarrySlotStep, 1);
    EXPECT_TRUE(Shows("はい"));
    EXPECT_TRUE(Shows("いいえ"));
    for (int i = 0; i < 3; ++i) Press(vk::kDown);
    EXPECT_EQ(g_EndingScreen.confirmCursor, 1);
    Press(vk::kX);
    EXPECT_EQ(g_CarrySlotStep, 0);
    EXPECT_EQ(ArrowRow(160), 2) << "on the slot chosen before";
    Press(vk::kX);
    Press(vk::kUp);
    Tick({vk::kX});
    ASSERT_EQ(g_FrameNo, 20);
    EXPECT_TRUE(std::filesystem::exists(FileResolve(SaveSlotPath(2))));

    // The ending replayed, then its carry-over: the options arrow on row 2, the list first.
    OpenOptions();
    EXPECT_EQ(ArrowRow(100), 2);
    OptionsRow(3);
    Tick({vk::kX});
    Tick();
    EXPECT_EQ(g_CarrySlotStep, 0);
    EXPECT_TRUE(Shows("一の巻"));
}

// A slot that cannot be written keeps the player on the confirmation with a notice, never sends
// them on as if it had been; once it can be written, the same choice writes it.
TEST_F(CarryOver, ASlotThatCannotBeWrittenIsToldAndCanBeTriedAgain) {
    FinishedGame();
    headless::FailWritesOpen(true);
    CarryInto(1, true, false, false);
    EXPECT_EQ(g_FrameNo, 37);
    EXPECT_EQ(g_CarrySlotStep, 1);
    EXPECT_FALSE(std::filesystem::exists(FileResolve(SaveSlotPath(1))));
    bool told = false;
    for (const headless::TextLine& l : headless::TextLines()) told = told || l.text == "セーブできませんでした。";
    EXPECT_TRUE(told);
    headless::FailWritesOpen(false);
    Tick();
    Tick({vk::kX});
    EXPECT_EQ(g_FrameNo, 20);
    EXPECT_EQ(SlotRecord(1).v[kLevel], 88);
}

}  // namespace
}  // namespace testing_support
