// The boss test from its entry: the grid's cursor and cells, the captions, a fight chosen on the
// grid with its heroine made ready, its end and the grid again, and the ways back to the title
// with the game given back as it was.
#include "menus/boss_test.h"

#include <algorithm>
#include <string>

#include "bosses/bosses.h"
#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "engine/data_files.h"
#include "field/status_hud.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "support/field_scene.h"

namespace testing_support {
namespace {

constexpr std::int32_t kGrid = 27, kFightSetUp = 28, kFight = 29;
using FanRecord = headless::FanRecord;

class BossTestScreen : public FieldScene {
protected:
    // The title's F1: the test's entry and the grid's first tick.
    static void EnterTheTest() {
        FieldStart start;
        start.state = 26;
        Enter(start);
        ASSERT_EQ(g_GameFrameNo, kGrid);
    }
    static void PutCursor(int col, int row) {
        g_BossTestCol = col;
        g_BossTestRow = row;
        g_BossTestKeyLatch = 0;
    }
    // From the grid, with confirm seen up: a fresh press starts the chosen fight in the next frame.
    static void FightFromTheGrid(int boss) {
        PutCursor(boss % 6, boss / 6);
        Tick();
        Tick({vk::kX});
        ASSERT_EQ(g_GameFrameNo, kFightSetUp);
        TickAlone();
    }
    // The grid's portrait fans of the last frame: those of the three sheets inside the grid.
    static std::vector<FanRecord> GridCells() {
        std::vector<FanRecord> cells;
        for (const FanRecord& f : Draws()) {
            const bool sheet = std::find(std::begin(g_BossPortraitSheets), std::end(g_BossPortraitSheets), f.texture) !=
                               std::end(g_BossPortraitSheets);
            if (sheet && f.corners[2].x <= 576) cells.push_back(f);
        }
        return cells;
    }
    // One frame whose texts alone are read back.
    static void TickAlone(std::initializer_list<std::uint8_t> keys = {}) {
        headless::ClearTextLines();
        Tick(keys);
    }
    static std::string LinesAt(int x) {
        std::string s;
        for (const auto& l : headless::TextLines())
            if (l.x == x) s += l.text;
        return s;
    }
};

TEST_F(BossTestScreen, TheCursorMovesOneCellAPressWithinTheGrid) {
    struct Case {
        int col, row;
        std::uint8_t key;
        std::uint32_t pad;
        int toCol, toRow;
        int latch;  // a move that is refused at an edge leaves the latch open
    };
    const Case cases[] = {
        {2, 2, vk::kUp, 0, 2, 1, 1},    {2, 2, vk::kDown, 0, 2, 3, 1},  {2, 2, vk::kLeft, 0, 1, 2, 1},
        {2, 2, vk::kRight, 0, 3, 2, 1}, {2, 2, 0, kPadRight, 3, 2, 1},  {2, 2, 0, kPadUp, 2, 1, 1},
        {0, 0, vk::kUp, 0, 0, 0, 0},    {0, 0, vk::kLeft, 0, 0, 0, 0},  {5, 0, vk::kRight, 0, 5, 0, 0},
        {0, 4, vk::kDown, 0, 0, 4, 0},  {4, 4, vk::kRight, 0, 5, 4, 1}, {5, 4, vk::kDown, 0, 5, 4, 0},
        {5, 3, vk::kDown, 0, 5, 4, 1},
    };
    EnterTheTest();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.col << "," << c.row << ") key " << int{c.key} << " pad "
                                        << c.pad);
        PutCursor(c.col, c.row);
        g_PadButtons = c.pad;
        Tick(c.key ? std::initializer_list<std::uint8_t>{c.key} : std::initializer_list<std::uint8_t>{});
        g_PadButtons = 0;
        EXPECT_EQ(g_BossTestCol, c.toCol);
        EXPECT_EQ(g_BossTestRow, c.toRow);
        EXPECT_EQ(g_BossTestNo, c.toCol + 6 * c.toRow);
        EXPECT_EQ(g_BossTestKeyLatch, c.latch);
        EXPECT_EQ(g_GameFrameNo, kGrid);
    }
}

TEST_F(BossTestScreen, AHeldKeyMovesOnceUntilEveryDirectionIsLetGo) {
    EnterTheTest();
    PutCursor(0, 0);
    for (int i = 0; i < 30; ++i) Tick({vk::kRight});
    EXPECT_EQ(g_BossTestCol, 1);
    Tick({vk::kRight, vk::kDown});
    EXPECT_EQ(g_BossTestRow, 0) << "a second direction while one is held does nothing";
    Tick();
    Tick({vk::kDown});
    EXPECT_EQ(g_BossTestRow, 1);
}

// Every cell: the one under the cursor is lit, the 29 others dimmed, each with its portrait, and
// its caption stands beside the grid written downwards.
TEST_F(BossTestScreen, EachCellIsLitWithItsPortraitAndCaption) {
    EnterTheTest();
    for (int cell = 0; cell < 30; ++cell) {
        SCOPED_TRACE(cell);
        PutCursor(cell % 6, cell / 6);
        Tick();
        TickAlone();  // the cells are drawn before the cursor's box follows the cursor
        EXPECT_EQ(g_BossTestNo, cell);
        const std::vector<FanRecord> cells = GridCells();
        ASSERT_EQ(cells.size(), 30u);
        int lit = 0;
        for (const FanRecord& f : cells) {
            const bool here = f.corners[0].x == 96 * (cell % 6) && f.corners[0].y == 96 * (cell / 6);
            EXPECT_EQ(f.corners[2].x - f.corners[0].x, 96);
            EXPECT_EQ(f.corners[0].diffuse, here ? 0xFFFFFFFFu : 0xFF505050u);
            lit += f.corners[0].diffuse == 0xFFFFFFFFu;
        }
        EXPECT_EQ(lit, 1);
        const BossTestCaption c = BossTestCaptionOf(cell);
        std::string column = std::string(c.title) + "　" + c.name;
        if (cell == kBossTestLeaveCell) column += "　　タイトルへ戻る";
        EXPECT_EQ(LinesAt(580), column);
        EXPECT_EQ(LinesAt(612), c.place ? c.place : "");
        // One character a line from (580, 50) down, every one inside the window.
        int lines = 0, lastY = 0;
        for (const auto& l : headless::TextLines())
            if (l.x == 580) {
                ++lines;
                lastY = l.y;
            }
        EXPECT_LE(lastY + 18, 480);
        EXPECT_GT(lines, 1);
    }
}

// The captions stand one character a line; a character is never split, not even by a short buffer.
TEST(BossTestCaption, IsWrittenOneCharacterALine) {
    struct Case {
        const char* text;
        int room;
        const char* column;
    };
    const Case cases[] = {
        {"影法師", 64, "影\n法\n師"},       {"", 64, ""}, {"a・b", 64, "a\n・\nb"}, {"影法師", 9, "影\n法"},
        {"影\xE6\xB3", 64, "影\n\xE6\xB3"},
    };
    for (const Case& c : cases) {
        char out[64];
        WriteDownwards(c.text, out, c.room);
        EXPECT_STREQ(out, c.column) << c.text << " in " << c.room;
    }
}

TEST_F(BossTestScreen, TheGridShowsEachCellsOwnPortrait) {
    struct Case {
        int cell, sheet, portrait;
    };
    // Bosses 4, 8, 9 and 11 show another picture in their fight than on the grid.
    const Case cases[] = {{0, 0, 40},  {4, 1, 8},   {8, 1, 40},  {9, 1, 48},
                          {11, 2, 11}, {16, 2, 16}, {28, 1, 12}, {29, 0, 22}};
    EnterTheTest();
    Tick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto cells = GridCells();
        auto at = std::find_if(cells.begin(), cells.end(), [&](const FanRecord& f) {
            return f.corners[0].x == 96 * (c.cell % 6) && f.corners[0].y == 96 * (c.cell / 6);
        });
        ASSERT_NE(at, cells.end());
        EXPECT_EQ(at->texture, g_BossPortraitSheets[c.sheet]);
        EXPECT_FLOAT_EQ(at->corners[0].u, (c.portrait % 8) / 8.0f);
        EXPECT_FLOAT_EQ(at->corners[2].v, (c.portrait / 8 + 1) / 8.0f);
    }
}

TEST_F(BossTestScreen, AFightChosenOnTheGridStartsWithItsHeroineAndComesBack) {
    g_Level = 77;
    g_WeaponOwned[kWeaponTwinBloodDrinkers] = 1;
    EnterTheTest();
    FightFromTheGrid(4);
    ASSERT_EQ(g_GameFrameNo, kFight);
    EXPECT_EQ(g_Level, 35) << "the first fight tick's status step raised her to the preset";
    EXPECT_EQ(g_Hp, g_MaxHp);
    for (int w = 0; w < kWeaponCount; ++w) EXPECT_EQ(g_WeaponOwned[w], w <= 3 ? 1 : 0) << w;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g_ItemCount[i], 30) << i;
    EXPECT_EQ(g_SpiritOrbLevel, 1);
    EXPECT_EQ(g_ControlMode, 0);
    EXPECT_EQ(g_EventFlags[kFlagPrologueDone], 1);
    EXPECT_EQ(g_EventFlags[kFlagVillageTalked], 1);
    EXPECT_EQ(PrimaryTune(), kMusicFightGeiha);
    // The fight shows the boss's other picture in the corner and its hit points.
    const auto& d = Draws();
    auto portrait = std::find_if(d.begin(), d.end(),
                                 [](const FanRecord& f) { return f.corners[0].x == 544 && f.corners[0].y == 384; });
    ASSERT_NE(portrait, d.end());
    EXPECT_EQ(portrait->texture, g_BossPortraitSheets[1]);
    EXPECT_FLOAT_EQ(portrait->corners[0].u, 2 / 8.0f) << "cell 10";
    EXPECT_EQ(LinesAt(365), "48000/48000");

    g_BossRec04.stats.hp = 0;
    const std::int32_t hp = g_Hp - 5;
    g_Hp = hp;
    Tick({vk::kX});
    ASSERT_EQ(g_GameFrameNo, kGrid) << "won: the grid again";
    EXPECT_EQ(g_BossRec04.stats.hp, 48000) << "the boss stands whole for the next fight";
    EXPECT_EQ(g_Hp, hp) << "a won fight leaves her hit points";
    for (int i = 0; i < 20; ++i) Tick({vk::kX});
    EXPECT_EQ(g_GameFrameNo, kGrid) << "confirm held on from the fight starts no other";
    EXPECT_EQ(PrimaryTune(), kMusicFightGeiha) << "the last fight's tune plays on in the grid";
    Tick();
    Tick({vk::kX});
    EXPECT_EQ(g_GameFrameNo, kFightSetUp);
}

TEST_F(BossTestScreen, ALostFightLeavesHerOneHitPoint) {
    EnterTheTest();
    for (int boss : {2, 7}) {  // a boss that moves before the test, and one after
        SCOPED_TRACE(boss);
        FightFromTheGrid(boss);
        ASSERT_EQ(g_GameFrameNo, kFight);
        g_Hp = 0;
        Tick();
        EXPECT_EQ(g_GameFrameNo, kGrid);
        EXPECT_EQ(g_Hp, 1);
        EXPECT_EQ(g_FrameNo, kGameRunScene) << "no game over";
    }
}

TEST_F(BossTestScreen, TheReadoutShowsEachBossesHitPointsInItsForm) {
    struct Case {
        int boss;
        std::int32_t hp;
        const char* shown;
    };
    const Case cases[] = {
        {3, 5000, "5000/5000"},        {3, 12, "12/5000"},          {11, 39000, "39000・5000"},
        {13, 100000, "100000/・・・"}, {13, 99999, "99999/100000"}, {16, 100, "100/25000"},
    };
    EnterTheTest();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        g_GameFrameNo = kGrid;
        FightFromTheGrid(c.boss);
        FindBoss(c.boss)->stats->hp = c.hp;
        TickAlone();
        EXPECT_EQ(LinesAt(365), c.shown);
    }
}

// 影法師 stands on her in the test's fight as in the prologue's, and she is drawn over him there
// too: his body would cover hers whole.
TEST_F(BossTestScreen, InTheIntrudersFightSheIsDrawnOverHim) {
    EnterTheTest();
    FightFromTheGrid(0);
    ASSERT_EQ(g_GameFrameNo, kFight);
    SetSpritePos(g_Boss00Body, g_HeroineSprite.v[0].x, g_HeroineSprite.v[0].y);
    Tick();
    int boss = -1, heroine = -1;
    for (int i = 0; i < static_cast<int>(Draws().size()); ++i) {
        const GfxTexture t = Draws()[static_cast<std::size_t>(i)].texture;
        if (t == g_Boss00BodyTexture && boss < 0) boss = i;
        if (t == g_HeroineBodyTexture) heroine = i;
    }
    ASSERT_GE(boss, 0) << "his body is drawn";
    EXPECT_GT(heroine, boss) << "and she is drawn after him";
}

TEST_F(BossTestScreen, ThePauseMenuOpensOverTheGridAndOverAFight) {
    EnterTheTest();
    for (std::int32_t state : {kGrid, kFight}) {
        SCOPED_TRACE(state);
        if (state == kFight) FightFromTheGrid(3);
        ASSERT_EQ(g_GameFrameNo, state);
        g_PauseKeyDelay = 0;
        Tick({vk::kSpace});
        EXPECT_EQ(g_GameFrameNo, 0);
        EXPECT_EQ(g_ReturnFrameNo, state) << "closing it comes back here";
        if (state == kFight) {
            EXPECT_EQ(g_ItemCount[0], 30) << "its item page offers the fight's items";
        }
        g_GameFrameNo = state;
    }
}

// The test's presets, rewards and prologue fights are its own: both ways out give the game back.
TEST_F(BossTestScreen, LeavingGivesTheGameBackAsItWas) {
    for (bool byLeaveCell : {false, true}) {
        SCOPED_TRACE(byLeaveCell ? "the leave cell" : "the back key");
        // A game played for a while: its first field load and status step are behind it.
        ForgetGameState();
        InitFieldResources(g_Window);
        g_Level = 41;
        g_Exp = 1234;
        g_Money = 4321;
        g_ControlMode = 1;
        g_SpiritOrbLevel = 3;
        UpdateStatusAndDrawHud(g_Window);
        const std::int32_t maxHp = g_MaxHp;
        g_ItemCount[2] = 4;
        g_WeaponOwned[kWeaponRedEdge] = 1;
        g_EventFlags[kFlagPrologueDone] = 0;
        g_EventFlags[kFlagVillageTalked] = 0;
        g_EventStep[1] = 2;
        EnterTheTest();
        FightFromTheGrid(0);  // the prologue's intruder: pays experience and moves the prologue on
        g_Boss00Stats.hp = 0;
        Tick();
        FightFromTheGrid(9);  // the later heroine, every weapon but the last two
        g_BossRec09.stats.hp = 0;
        Tick();
        ASSERT_EQ(g_GameFrameNo, kGrid);
        if (byLeaveCell) {
            PutCursor(5, 4);
            Tick();
            Tick({vk::kX});
            headless::ClearCalls();
            Tick();
            EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1) << "the set-up's pause";
            EXPECT_EQ(CallsStartingWith("SoundPlay"), 0) << "no fight's tune";
        } else {
            Tick({vk::kC});
        }
        EXPECT_EQ(g_FrameNo, kTitleScene);
        EXPECT_EQ(g_Level, 41);
        EXPECT_EQ(g_Exp, 1234);
        EXPECT_EQ(g_Money, 4321);
        EXPECT_EQ(g_MaxHp, maxHp);
        EXPECT_EQ(g_ControlMode, 1);
        EXPECT_EQ(g_SpiritOrbLevel, 3);
        EXPECT_EQ(g_ItemCount[0], 5);
        EXPECT_EQ(g_ItemCount[2], 4);
        EXPECT_EQ(g_WeaponOwned[kWeaponRedEdge], 1);
        EXPECT_EQ(g_WeaponOwned[kWeaponBlueCrane], 0);
        EXPECT_EQ(g_EventFlags[kFlagPrologueDone], 0) << "a new game still plays the prologue";
        EXPECT_EQ(g_EventFlags[kFlagVillageTalked], 0);
        EXPECT_EQ(g_EventStep[1], 2);
    }
}

}  // namespace
}  // namespace testing_support
