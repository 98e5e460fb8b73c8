// The pause menu over map 4: the top list and its delays, closing, and the status, weapon,
// spirit-orb, controls and item pages with the items' effects.
#include "menus/pause_menu.h"

#include <climits>

#include "platform/headless/text_control.h"
#include "slot_screen_fixture.h"
#include "state/scene_state.h"

namespace testing_support {
namespace {

class PauseMenu : public SlotScreens {
protected:
    // Map 4 running, Space pressed: the menu's first tick drawn, its delays as they stand.
    static void OpenOnMap4() {
        EnterMap4();
        g_PauseKeyDelay = 0;
        Tick({vk::kSpace});  // the scene's tail opens it for the next tick
        ASSERT_EQ(g_GameFrameNo, 0);
        Tick();
        ASSERT_EQ(g_GameFrameNo, 1);
        ASSERT_EQ(g_MenuPage, kTopList);
    }
    // A page entered from the top list, its 29 ticks of delay run out.
    static void OnPage(std::uint8_t page) {
        OpenOnMap4();
        g_MenuPage = page;
        g_MenuRepeat = 0;
        g_PauseKeyDelay = 10;  // Space is not taken meanwhile
    }
    static int Lines(const std::string& prefix) {
        int n = 0;
        for (const headless::TextLine& l : headless::TextLines()) n += l.text.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(PauseMenu, XWithAnArrowEntersTheEntryTheCursorLeftAndThePageBlocksTheListFor29Ticks) {
    OpenOnMap4();
    g_MenuRepeat = 0;
    Tick({vk::kDown});
    ASSERT_EQ(g_MenuCursor, 1);
    EXPECT_EQ(g_MenuCursorQuad.v[0].y, 87.0f + 33);
    EXPECT_EQ(Drawn("レベル・攻撃力などなど"), 1) << "the caption of the entry under the cursor";
    for (int i = 0; i < 9; ++i) Tick();
    Tick({vk::kDown, vk::kX});
    EXPECT_EQ(g_MenuCursor, 2);
    EXPECT_EQ(g_MenuPage, kStatusPage) << "the entry it stood on before the move";
    Tick({vk::kC});
    ASSERT_EQ(g_MenuPage, kTopList);
    int firstMove = -1;
    for (int t = 0; t < 40 && firstMove < 0; ++t) {
        Tick({vk::kUp});
        if (g_MenuCursor != 2) firstMove = t;
    }
    EXPECT_EQ(firstMove, 29);
}

TEST_F(PauseMenu, AnXHeldFromTheFieldEntersNoPageAFreshOneDoes) {
    EnterMap4();
    g_PauseKeyDelay = 0;
    g_MenuRepeat = 0;  // as an earlier visit to the item page leaves it
    Tick({vk::kX, vk::kSpace});
    for (int i = 0; i < 40; ++i) Tick({vk::kX});
    ASSERT_EQ(g_GameFrameNo, 1);
    EXPECT_EQ(g_MenuPage, kTopList);
    EXPECT_EQ(g_ItemCount[0], 5) << "no herb used";
    Tick();
    Tick({vk::kX});
    EXPECT_EQ(g_MenuPage, kItemPage);
}

TEST_F(PauseMenu, SpaceClosesOnAnyPageOnceThePauseDelayIsOutAndTheNextOpeningStartsOnTheList) {
    OpenOnMap4();
    g_MenuPage = kWeaponPage;
    int closedAt = -1;
    for (int t = 0; t < 40 && closedAt < 0; ++t) {
        Tick({vk::kSpace});
        if (g_GameFrameNo == 5) closedAt = t;
    }
    EXPECT_EQ(closedAt, 28) << "29 ticks after it opened";
    EXPECT_EQ(g_PauseKeyDelay, 29) << "30, counted once by the scene's tail";
    g_MenuCursor = 3;
    g_PauseKeyDelay = 0;
    Tick();  // the Space that closed it is let go
    Tick({vk::kSpace});
    Tick();
    EXPECT_EQ(g_GameFrameNo, 1);
    EXPECT_EQ(g_MenuPage, kTopList);
    EXPECT_EQ(g_MenuCursor, 0);
}

// Pressed again and again toward either end, each list's cursor stops on its first and its last
// row, and the caption or description shown is that row's.
TEST_F(PauseMenu, EveryListsCursorStopsOnItsFirstAndLastRow) {
    struct Case {
        const char* what;
        std::uint8_t page;  // kTopList for the list itself
        std::uint8_t toLast, toFirst;
        int last;
        const char* lastText;  // drawn while the cursor stands on the last row
    };
    const Case cases[] = {
        {"the top list", kTopList, vk::kDown, vk::kUp, 4, nullptr},
        {"the weapons", kWeaponPage, vk::kDown, vk::kUp, kWeaponCount - 1, nullptr},
        {"the spirit orbs", kOrbPage, vk::kDown, vk::kUp, 9, "殺光（さっこう）"},
        {"the items", kItemPage, vk::kRight, vk::kLeft, kItemKinds - 1, nullptr},
    };
    const auto cursor = [](std::uint8_t page) -> int {
        switch (page) {
        case kWeaponPage: return g_WeaponCursor;
        case kOrbPage: return g_OrbCursor;
        case kItemPage: return g_ItemCursor;
        default: return g_MenuCursor;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.page == kTopList)
            OpenOnMap4();
        else
            OnPage(c.page);
        g_SpiritOrbLevel = 10;
        const auto press = [&](std::uint8_t key) {
            Tick({key});
            for (int i = 0; i < 12; ++i) Tick();
            ASSERT_EQ(g_MenuPage, c.page);
        };
        for (int i = 0; i < c.last + 3; ++i) press(c.toLast);
        EXPECT_EQ(cursor(c.page), c.last);
        if (c.lastText) {
            EXPECT_EQ(Lines(c.lastText), 1);
        }
        for (int i = 0; i < c.last + 3; ++i) press(c.toFirst);
        EXPECT_EQ(cursor(c.page), 0);
    }
}

TEST_F(PauseMenu, TheStatusPageHidesTheExperienceAtTheTopLevel) {
    OnPage(kStatusPage);
    g_Level = 129;
    g_Exp = 10;
    g_NextLevelExp = 20;
    Tick();
    EXPECT_EQ(Drawn("経験地：10/20"), 1);
    g_Level = 130;
    Tick();
    EXPECT_EQ(Drawn("経験地：・・・/・・・"), 1);
    EXPECT_EQ(Drawn("レベル：130"), 1);
}

TEST_F(PauseMenu, TheWeaponPageEquipsOnlyOwnedWeaponsAndMovesOneRowPerPress) {
    OnPage(kWeaponPage);
    g_WeaponOwned[kWeaponBlueCrane] = 0;
    g_WeaponOwned[kWeaponGreenYellow] = 1;
    for (int i = 0; i < 5; ++i) Tick({vk::kDown});
    EXPECT_EQ(g_WeaponCursor, 1) << "one row for a held key";
    EXPECT_EQ(g_MenuMarkerQuad.v[0].y, 120.0f + 35);
    Tick({vk::kX});
    EXPECT_EQ(g_Weapon, 0) << "weapon 1 is not owned";
    EXPECT_EQ(Lines("～青葉鶴～"), 1) << "its description shows all the same";
    EXPECT_EQ(g_WeaponPlateQuad.v[0].y, 115.0f + 35 * 8) << "the last plate drawn";
    Tick();
    Tick({vk::kDown});
    Tick({vk::kX});
    EXPECT_EQ(g_Weapon, 2);
    Tick();
    EXPECT_EQ(g_EquippedMarkQuad.v[0].y, 115.0f + 35 * 2) << "the mark beside the weapon in hand";
    Tick({vk::kC});
    EXPECT_EQ(g_MenuPage, kTopList);
    EXPECT_EQ(g_WeaponCursor, 0);
}

// Row by row the page describes each weapon under the name the weapon list gives it.
TEST_F(PauseMenu, TheWeaponPageNamesEachRowAsTheWeaponListDoes) {
    OnPage(kWeaponPage);
    for (int w = 0; w < kWeaponCount; ++w) {
        Tick();
        EXPECT_EQ(g_WeaponCursor, w);
        EXPECT_EQ(Lines(std::string("～") + kWeaponNames[w] + "～"), 1) << kWeaponNames[w];
        Tick({vk::kDown});
    }
}

TEST_F(PauseMenu, TheOrbPageWithNoSkillLearnedSwitchesNothing) {
    OnPage(kOrbPage);
    Tick({vk::kDown});
    Tick({vk::kRight});
    EXPECT_EQ(g_OrbCursor, 0);
    EXPECT_EQ(g_OrbSkillOn[0], 0);
    EXPECT_EQ(Drawn("まだ使えません。"), 1);
    std::uint32_t argb = 0;
    Drawn("燕足", &argb);
    EXPECT_EQ(argb, 0xFFC8C8C8u);
}

TEST_F(PauseMenu, TheOrbCursorKeepsToTheTenSkillsHoweverHighTheLevel) {
    OnPage(kOrbPage);
    g_SpiritOrbLevel = 15;  // a level past the ten skills, as a game over can leave it
    for (int i = 0; i < 14; ++i) {
        Tick({vk::kDown});
        Tick();
    }
    EXPECT_EQ(g_OrbCursor, 9);
    EXPECT_EQ(g_MenuMarkerQuad.v[0].y, 60.0f + 30 * 9);
    Tick({vk::kRight});
    EXPECT_EQ(g_OrbSkillOn[9], 1);
    EXPECT_EQ(Lines("殺光（さっこう）"), 1);
    Tick();
    Tick({vk::kLeft});
    EXPECT_EQ(g_OrbSkillOn[9], 0);
    Tick({vk::kC});
    EXPECT_EQ(g_MenuPage, kTopList);
    EXPECT_EQ(g_OrbCursor, 9) << "kept for the next visit";
}

TEST_F(PauseMenu, TheControlsPageShowsTheKeysUntilC) {
    OnPage(kControlsPage);
    Tick();
    EXPECT_EQ(Lines("↑・・・家に入る。調べる。"), 1);
    Tick({vk::kC});
    EXPECT_EQ(g_MenuPage, kTopList);
}

struct HealCase {
    int item;
    std::int32_t maxHp, hp;
    std::int32_t shown, after;
};

TEST_F(PauseMenu, ItemsHealAShareOfTheMostHitPointsUpToTheirCap) {
    const HealCase cases[] = {
        {0, 15000, 1000, 500, 1500},                             // 5 %, at most 500
        {5, 15000, 1000, 750, 1750},                             // 5 %, no limit
        {4, 8000, 1000, 4000, 5000},                             // 50 %, at most 5000
        {9, 20000, 1000, 10000, 11000}, {1, 999, 998, 99, 999},  // never past the most
        {2, 1000, 1000, 200, 1000},                              // at full hit points, spent for nothing
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.item);
        g_MaxHp = c.maxHp;
        g_Hp = c.hp;
        g_ItemCount[c.item] = 1;
        EXPECT_EQ(ItemHealAmount(c.item), c.shown);
        UseItem(c.item);
        EXPECT_EQ(g_Hp, c.after);
        EXPECT_EQ(g_ItemCount[c.item], 0);
    }
}

TEST_F(PauseMenu, GaugeItemsFillTheGaugeUpToItsEnd) {
    const std::pair<int, float> cases[] = {{10, 108}, {11, 110}, {12, 114}, {13, 122}, {14, 138}};
    for (auto [item, right] : cases) {
        g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = 106;
        g_ItemCount[item] = 1;
        UseItem(item);
        EXPECT_EQ(g_GaugeBar.v[1].x, right) << item;
        EXPECT_EQ(g_GaugeBar.v[2].x, right) << item;
    }
    g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = 240;
    g_ItemCount[14] = 1;
    UseItem(14);
    EXPECT_EQ(g_GaugeBar.v[2].x, 250.0f);
}

TEST_F(PauseMenu, HoldingXUsesAnItemEveryTenTicksThenSaysThereIsNoneLeft) {
    OpenOnMap4();
    g_MaxHp = 15000;
    g_Hp = 100;
    g_ItemCount[0] = 2;
    g_MenuPage = kItemPage;
    g_MenuRepeat = 29;  // as the top list leaves it
    g_PauseKeyDelay = 10;
    std::vector<int> usedAt;
    int none = 0;
    for (int t = 0; t < 60; ++t) {
        const std::int32_t before = g_ItemCount[0];
        Tick({vk::kX});
        if (g_ItemCount[0] != before) usedAt.push_back(t);
        none += Drawn("＊持ってません＊");
        if (t == 0) {
            EXPECT_EQ(Drawn("薬草：ＨＰを500回復する。最大値500。"), 1);
        }
    }
    EXPECT_EQ(usedAt, (std::vector<int>{29, 39}));
    EXPECT_EQ(g_Hp, 1100);
    EXPECT_GT(none, 0);
    EXPECT_EQ(Lines("薬草："), 0) << "no description without the item";
    EXPECT_EQ(Drawn("ＨＰ：1100/15000"), 1);
}

TEST_F(PauseMenu, TheItemCursorRunsThroughTheRowsInOneLine) {
    OnPage(kItemPage);
    g_ItemCursor = 4;
    Tick({vk::kRight});
    EXPECT_EQ(g_ItemCursor, 5);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(g_ItemCursorQuad.v[0].x, 150.0f);
    EXPECT_EQ(g_ItemCursorQuad.v[0].y, 140.0f + 80);
    g_ItemCursor = 14;
    Tick({vk::kRight});
    EXPECT_EQ(g_ItemCursor, 14);
    g_ItemCursor = 0;
    for (int i = 0; i < 10; ++i) Tick();
    Tick({vk::kLeft, vk::kDown});
    EXPECT_EQ(g_ItemCursor, 0);
}

// Hit points, gauge and the description stand a line of the font and a gap apart, below the
// panel's top edge (y 40) and above the item cursor (y 140), however large the figures.
TEST_F(PauseMenu, TheItemPagesTopLinesStandApartAboveTheGrid) {
    constexpr int kLineHeight = 18;
    OnPage(kItemPage);
    g_Hp = g_MaxHp = 65000;
    Tick();
    std::vector<int> tops;
    for (const headless::TextLine& l : headless::TextLines())
        if (l.y < 140) tops.push_back(l.y);
    std::sort(tops.begin(), tops.end());
    ASSERT_EQ(tops.size(), 3u) << "hit points, gauge, the herb's description";
    EXPECT_GE(tops.front(), 40 + 4);
    for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i] - tops[i - 1], kLineHeight + 2) << i;
    EXPECT_LE(tops.back() + kLineHeight + 4, 140);
}

TEST_F(PauseMenu, TheItemPageHoldsCountsAtAHundredAndItsDelayNeverWraps) {
    OnPage(kItemPage);
    g_ItemCount[3] = 120;
    g_ItemCount[17] = 5000;
    g_MenuRepeat = INT_MIN + 1;
    Tick();
    Tick();
    EXPECT_EQ(g_ItemCount[3], 100);
    EXPECT_EQ(g_ItemCount[17], 100);
    EXPECT_EQ(Drawn("×100"), 1);
    EXPECT_EQ(g_MenuRepeat, INT_MIN);
    Tick({vk::kC});
    EXPECT_EQ(g_MenuPage, kTopList);
    EXPECT_EQ(g_MenuRepeat, 9);
}

}  // namespace
}  // namespace testing_support
