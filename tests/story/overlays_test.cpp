// The shop, the inn and the signboard, one tick at a time: buying with money and the carrying
// limit, one action per press, the cursor, leaving; the inn's stay, its fade and its refusals;
// closing a board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "engine/input.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "shell/app.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "story/overlays/inn.h"
#include "story/overlays/shop.h"
#include "story/overlays/signboard.h"
#include "support/call_record.h"
#include "support/program.h"

namespace {

using testing_support::SleepsOf;

// Each test starts the shell anew, sets the globals it needs and then calls the overlay's function
// directly, so one call stands for one tick.
class Overlays : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_support::StartShell()); }

    // Replaces the whole input state: a key missing from the list counts as let go. A fresh press
    // therefore takes a tick without the key, then a tick with it.
    static void Hold(std::initializer_list<std::uint8_t> keys) {
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        g_PadButtons = 0;
        for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
    }
    // Clearing the drawn lines first makes Shown answer for this tick alone. The result is 0 while
    // the shop stays open and 1 on the tick that leaves it.
    static std::int32_t ShopTick(std::initializer_list<std::uint8_t> keys) {
        Hold(keys);
        headless::ClearTextLines();
        return RunShop(g_Window);
    }
    // The result reads the other way round from ShopTick: true while the inn goes on, false on the
    // tick that ends it.
    static bool InnTick(std::initializer_list<std::uint8_t> keys, std::int32_t price) {
        Hold(keys);
        headless::ClearTextLines();
        return RunInn(g_Window, price);
    }
    // Compares whole lines, not parts of them, so looking for 薬 is not satisfied by a line reading
    // 薬草.
    static bool Shown(const std::string& text) {
        const auto& lines = headless::TextLines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
    }
};

struct BuyCase {
    const char* what;
    std::int32_t item;  // on the cursor row
    std::int32_t money;
    // Unused when the item is not below kItemKinds, as such a row has no count to set.
    std::int32_t count;  // of that item before
    std::int32_t moneyAfter;
    std::int32_t countAfter;
    // Means that the refusal line appears, not merely that nothing was bought: an empty row sells
    // nothing and still counts as not refused.
    bool refused;
};
// The cases sit on both sides of each limit. Item 8 costs 7000, so 6999 is refused; item 14 costs
// 2900, so 2900 buys it and leaves 0; 99 carried may become 100, but 100 may not grow.
const BuyCase kBuyCases[] = {
    {"enough money", 1, 1000, 3, 750, 4, false},
    {"exactly the price leaves nothing", 14, 2900, 0, 0, 1, false},
    {"one short", 8, 6999, 0, 6999, 0, true},
    {"the 100th still fits", 0, 100, 99, 0, 100, false},
    {"no more than 100 are carried", 0, 5000, 100, 5000, 100, true},
    {"an empty row sells nothing and says nothing", kShopEmptyRow, 5000, 0, 5000, 0, false},
    {"an icon-only row sells nothing", 16, 5000, 0, 5000, 0, false},
};

class ShopBuying : public Overlays, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuying, XBuysWithMoneyAndRoomOrRefuses) {
    const BuyCase& c = GetParam();
    SCOPED_TRACE(c.what);
    OpenShopRun(0);
    // Written after the shop is opened, so that the case's item lies under the cursor whatever the
    // run stocks in that row.
    g_ShopStock[3] = c.item;
    g_ShopCursor = 3;
    g_Money = c.money;
    // Rows without goods hold numbers that are no index into g_ItemCount. For them item 0 is
    // watched instead, and its count must stay as it was.
    const int counted = c.item < kItemKinds ? c.item : 0;
    if (c.item < kItemKinds) g_ItemCount[c.item] = c.count;
    const std::int32_t before = g_ItemCount[counted];
    EXPECT_EQ(ShopTick({vk::kX}), 0);
    EXPECT_EQ(g_Money, c.moneyAfter);
    EXPECT_EQ(g_ItemCount[counted], c.item < kItemKinds ? c.countAfter : before);
    // The tick that refuses already uses up one tick of the message, hence one less than the full
    // time.
    EXPECT_EQ(g_ShopMessageTimer, c.refused ? kShopRefusalTicks - 1 : 0);
    // The refusal and the greeting share a place: exactly one of the two is expected on a tick.
    EXPECT_EQ(Shown("お金が足りないかこれ以上持てません。"), c.refused);
    EXPECT_EQ(Shown("らっしゃい。"), !c.refused);
}

INSTANTIATE_TEST_SUITE_P(Table, ShopBuying, ::testing::ValuesIn(kBuyCases));

TEST_F(Overlays, HoldingXBuysOnceAndTheRefusalShowsForThirtyTicks) {
    OpenShopRun(0);
    g_ShopCursor = 0;
    g_Money = 250;
    g_ItemCount[0] = 0;
    // Five ticks without letting go are one press: 250 falls to 150 once, not twice.
    for (int i = 0; i < 5; ++i) ShopTick({vk::kX});
    EXPECT_EQ(g_ItemCount[0], 1) << "one herb per press";
    // The tick without keys releases the latch; without it the next X would still belong to the
    // first press.
    ShopTick({});
    ShopTick({vk::kX});
    EXPECT_EQ(g_ItemCount[0], 2);
    EXPECT_EQ(g_Money, 50);
    ShopTick({});
    ShopTick({vk::kX});  // 50 is not enough
    EXPECT_EQ(g_ItemCount[0], 2);
    // Starts at 1 because the tick of the refused press has already shown the message. The loop
    // stops at the first tick without it, and the greeting checked afterwards was drawn by that
    // same tick.
    int refusals = 1;
    while (ShopTick({}) == 0 && Shown("お金が足りないかこれ以上持てません。")) ++refusals;
    EXPECT_EQ(refusals, kShopRefusalTicks);
    EXPECT_TRUE(Shown("らっしゃい。"));
}

TEST_F(Overlays, TheShopListsEachRowWithItsCountAndNamesTheCursorRow) {
    const std::int32_t rows[kShopRows] = {0, 0, 2, kShopEmptyRow, 15, 16, 17, 18, 13, kShopEmptyRow};
    OpenShop(rows);
    EXPECT_EQ(g_OverlayMode, kOverlayShopOpening);
    g_ItemCount[0] = 7;
    g_ShopCursor = 2;
    ShopTick({});
    const auto& lines = headless::TextLines();
    const std::string herbs = "100円「ＨＰ５％回復」(最大値500)持っている数…7";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == herbs; }), 2)
        << "an item stocked twice is listed twice";
    EXPECT_TRUE(Shown("薬")) << "the cursor row's name at the top";
    EXPECT_FALSE(Shown("薬草"));
    // Two such lines are expected, as many as there are empty rows; the four rows holding 15 to 18
    // must not add to them.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "****円"; }), 2);
    EXPECT_EQ(g_EventActive, 1);
}

// The price a row reads is the goods' own price and the price its purchase takes, for every kind of goods.
TEST_F(Overlays, EveryRowChargesThePriceItReads) {
    // clang-format off
    const std::int32_t kPrices[kItemKinds] = {100, 250, 600, 1400, 1800, 500, 1250, 3000, 7000, 9000,
                                              500, 1100, 1600, 2300, 2900};
    // clang-format on
    for (std::int32_t item = 0; item < kItemKinds; ++item) {
        SCOPED_TRACE(item);
        OpenShopRun(0);
        g_ShopStock[0] = item;
        g_ShopCursor = 0;
        // More than the dearest goods cost, so no purchase in the loop fails for want of money.
        g_Money = 100000;
        g_ItemCount[item] = 0;
        // Draws the row before anything is bought and leaves X up, so the X below is a new press.
        ShopTick({});
        const auto& lines = headless::TextLines();
        // Other rows may also read a count of 0, so the first match has to be row 0, where the
        // item was put.
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [](const auto& l) { return l.text.find("持っている数…0") != std::string::npos; });
        ASSERT_NE(row, lines.end());
        const std::size_t yen = row->text.find("円");
        ASSERT_NE(yen, std::string::npos);
        // The price is the digits before 円: "100円「…" is cut to "100" and read as 100.
        const std::int32_t shown = std::stoi(row->text.substr(0, yen));
        EXPECT_EQ(shown, kPrices[item]) << row->text;
        ShopTick({vk::kX});
        EXPECT_EQ(100000 - g_Money, shown) << row->text;
        EXPECT_EQ(ShopPrice(item), shown);
        EXPECT_EQ(g_ItemCount[item], 1);
    }
}

struct CursorCase {
    const char* what;
    std::int32_t from;
    bool up, down;
    std::int32_t to;
};
// With both keys down, Up is applied before Down. From row 4 that gives 3 and then 4; on row 0 Up
// is stopped at the top and Down still moves to 1.
const CursorCase kCursorCases[] = {
    {"down one", 4, false, true, 5},          {"up one", 4, true, false, 3},
    {"not above the top", 0, true, false, 0}, {"not below the bottom", 9, false, true, 9},
    {"up and down cancel", 4, true, true, 4}, {"up and down on the top row go down", 0, true, true, 1},
};

class ShopCursor : public Overlays, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(ShopCursor, OneRowPerPress) {
    const CursorCase& c = GetParam();
    SCOPED_TRACE(c.what);
    OpenShopRun(0);
    g_ShopCursor = c.from;
    Hold({});
    if (c.up) g_KeyState[vk::kUp] = kKeyHeld;
    if (c.down) g_KeyState[vk::kDown] = kKeyHeld;
    // Four ticks with no release between them; a cursor that repeated would run from 4 to 8
    // instead of stopping at 5.
    for (int i = 0; i < 4; ++i) RunShop(g_Window);
    EXPECT_EQ(g_ShopCursor, c.to) << "held keys move once";
}

INSTANTIATE_TEST_SUITE_P(Table, ShopCursor, ::testing::ValuesIn(kCursorCases));

TEST_F(Overlays, TheBackKeyLeavesUnlessAnActionIsStillHeldFromBefore) {
    OpenShopRun(0);
    ShopTick({vk::kDown});
    EXPECT_EQ(ShopTick({vk::kDown, vk::kC}), 0) << "the latch from the held Down keeps the shop open";
    // Lets the latch go, so that Up and C in the next tick both count as new.
    ShopTick({});
    EXPECT_EQ(ShopTick({vk::kUp, vk::kC}), 1) << "Up and C pressed together: a move and the leave";
    EXPECT_EQ(g_ShopCursor, 0);
    // Cleared by hand in place of a tick without keys, since Up was held a moment ago and its
    // latch would keep the shop open.
    g_ShopKeyLatch = 0;
    EXPECT_EQ(ShopTick({vk::kC}), 1);
}

TEST_F(Overlays, AStayPaysRefillsAndFadesDownAndUpAgain) {
    g_Money = 100;
    g_MaxHp = 500;
    g_Hp = 20;
    g_InnChoice = kInnYes;
    // Forgets earlier calls, so the sleeps counted at the end belong to this stay alone.
    headless::ClearCalls();
    EXPECT_TRUE(InnTick({vk::kX}, 100));
    EXPECT_EQ(g_Money, 0) << "exactly the price";
    EXPECT_EQ(g_Hp, 500);
    EXPECT_EQ(g_InnPhase, kInnDarkening);
    int ticks = 1, darkest = 0;
    // Down during the night changes nothing: the fade runs to its end.
    while (InnTick({vk::kX, vk::kDown}, 100)) {
        ++ticks;
        // Alpha is the top byte of the colour: 0xFF000000 shifted right by 24 gives 255, fully
        // dark.
        darkest = std::max(darkest, static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24));
        // Stops the test if the fade never ends, instead of looping for ever.
        ASSERT_LT(ticks, 1000);
    }
    // The tick on which InnTick returns false is not counted in the loop, hence the added one: 512
    // counted ticks make 513.
    EXPECT_EQ(ticks + 1, 1 + 256 + 256) << "255 steps down, a tick at black, 255 up, a tick clear";
    EXPECT_EQ(darkest, 255);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse >> 24, 0u) << "the screen is clear again";
    EXPECT_EQ(g_InnChoice, kInnYes);
    EXPECT_EQ(g_InnPhase, kInnAsking);
    EXPECT_EQ(g_InnFadeAlpha, 0);
    EXPECT_EQ(SleepsOf(1000), 2);
    EXPECT_EQ(g_Money, 0) << "paid once";
}

TEST_F(Overlays, TheInnAsksItsPriceAndRefusesWithoutMoney) {
    g_Money = 99;
    g_Hp = 20;
    g_MaxHp = 500;
    EXPECT_TRUE(InnTick({vk::kX}, 100));
    EXPECT_TRUE(Shown("らっしゃ")) << "the question is drawn";
    EXPECT_TRUE(Shown("100円だけど泊まってく？"));
    EXPECT_TRUE(Shown("⇒はい"));
    EXPECT_EQ(g_InnPhase, kInnAsking) << "too little money: nothing happens";
    EXPECT_EQ(g_Money, 99);
    // X is not let go after the refusal, so a refused press must not block the next tick. With a
    // price of 0, 99 is enough and stays 99.
    EXPECT_TRUE(InnTick({vk::kX}, 0)) << "a free inn";
    EXPECT_EQ(g_Hp, 500);
    EXPECT_EQ(g_Money, 99);
}

TEST_F(Overlays, NoClosesAfterAPauseAndChangesNothing) {
    g_Money = 1000;
    g_Hp = 20;
    g_InnChoice = kInnYes;
    EXPECT_TRUE(InnTick({vk::kDown}, 100));
    EXPECT_EQ(g_InnChoice, kInnNo);
    EXPECT_TRUE(Shown("⇒いいえ"));
    EXPECT_TRUE(InnTick({}, 100));
    headless::ClearCalls();
    // Set by hand so that the check below proves that closing the inn clears it.
    g_EventActive = 1;
    EXPECT_FALSE(InnTick({vk::kX}, 100));
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(SleepsOf(1000), 1);
    EXPECT_EQ(g_Money, 1000);
    EXPECT_EQ(g_Hp, 20);
    // The inn can be used again straight after closing, and Up works although X was held on the
    // tick before.
    EXPECT_TRUE(InnTick({vk::kUp}, 100));
    EXPECT_EQ(g_InnChoice, kInnYes);
}

TEST_F(Overlays, ASignboardShowsItsTextUntilTheBackKey) {
    // Every board needs a text that is neither null nor empty; only board 0 is opened below.
    for (int n = 0; n < kSignboardTexts; ++n) ASSERT_TRUE(g_SignboardTexts[n] && *g_SignboardTexts[n]);
    Hold({});
    headless::ClearTextLines();
    EXPECT_EQ(ShowSignboard(g_Window, 0), 1);
    EXPECT_TRUE(Shown("鳴瀬（なるせ）"));
    EXPECT_EQ(g_EventActive, 1);
    headless::ClearCalls();
    Hold({vk::kC});
    // The result is 1 while the board stays up and 0 on the tick that closes it, which also gives
    // the scene back and sleeps once.
    EXPECT_EQ(ShowSignboard(g_Window, 0), 0);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(SleepsOf(100), 1);
}

}  // namespace
