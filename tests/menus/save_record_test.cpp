// The save record: its byte layout, what it takes from the game, the check of a read record, and
// the slot names as the names file splits them.
#include "menus/save_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "enemies/roamers.h"
#include "new_game.h"
#include "platform/files.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace {

using namespace save_index;

// Tests a save record without any screen: encoding to 800 bytes and back, filling from the live
// game, repair or refusal of what was read, and the splitting of slot names. A single sound record
// for map 4 is the base from which the decode, fill and check tests start, so a difference from it
// shows what the called function did. The fill test writes the game's globals, which outlive it,
// and so puts them back at its end. The other tests work on local records and buffers.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A record as the game writes it on map 4, its reserved values marked.
SaveRecord SoundRecord() {
    // The check cases change one value at a time, so the base itself must pass as sound. Otherwise
    // a case could report a repair or refusal that its own value did not cause.
    SaveRecord r;
    r.v[kLevel] = 12;
    r.v[kWeapon] = 3;
    r.v[kResumeFrame] = 4;
    r.v[kScrollX] = -1500;
    r.v[kHeroineTop] = 320;
    // Below the 12 x 105 = 1260 hit points that level 12 allows, so the check has nothing to
    // lower.
    r.v[kHp] = 700;
    r.v[kHpFilled] = 1;
    r.v[kItemCount] = 5;
    r.v[kOrbLevel] = 2;
    r.v[kControlMode] = 2;
    // Each value past the filled ones is different, 1154 at index 154 up to 1199 at index 199, so
    // one that is cleared or moved shows.
    for (int k = kFilledEnd; k < kSaveValues; ++k) r.v[k] = 1000 + k;
    return r;
}

TEST(SaveRecord, IsTwoHundredLittleEndianValuesAndNothingElse) {
    SaveRecord r;
    // The values run from -500000 through zero, between indices 63 and 64, to 1075881. Both signs
    // and the upper bytes take part, and no two indices hold the same value.
    for (int k = 0; k < kSaveValues; ++k) r.v[k] = k * 7919 - 500000;
    r.v[kScrollX] = -64;
    std::uint8_t bytes[kSaveBytes];
    EncodeSaveRecord(r, bytes);
    // -64 at byte 472: C0 FF FF FF.
    EXPECT_EQ(bytes[472], 0xC0);
    EXPECT_EQ(bytes[473], 0xFF);
    EXPECT_EQ(bytes[475], 0xFF);
    // The last value starts at byte 796 and ends the 800 bytes.
    EXPECT_EQ(ReadLe32(bytes + 4 * 199), static_cast<std::uint32_t>(199 * 7919 - 500000));

    SaveRecord back;
    ASSERT_TRUE(DecodeSaveRecord(std::vector<std::uint8_t>(bytes, bytes + kSaveBytes), &back));
    EXPECT_EQ(std::memcmp(back.v, r.v, sizeof r.v), 0);
    // Only the exact size is accepted: 4 bytes are one whole value and 1600 are two whole records,
    // yet both are refused.
    for (std::size_t size : {0u, 4u, 799u, 801u, 1600u}) {
        // The level starts at 12 while the file's bytes would decode to 0x11111111, so a decode
        // that wrote the first value before refusing the size would be seen.
        SaveRecord untouched = SoundRecord();
        EXPECT_FALSE(DecodeSaveRecord(std::vector<std::uint8_t>(size, 0x11), &untouched)) << size << " bytes";
        EXPECT_EQ(untouched.v[kLevel], 12) << "a refused file leaves the record as it was";
    }
}

TEST(SaveRecord, TakesTheLiveGameIntoItsFirst154Values) {
    // The destructor runs however the test is left, so the changed heroine does not leak into
    // later tests. The event flags are cleared separately at the end.
    struct Restore {
        ~Restore() { testing_support::NewGameHeroine(); }
    } restore;
    g_Level = 31;
    g_Exp = 4321;
    g_Money = 98765;
    g_Weapon = kWeaponVioletFang;
    g_SaveSpare[0] = -7;
    g_SaveSpare[1] = 8;
    // Ownership alternates, so a shift by one weapon shows. Weapon 4, the one in hand, counts as
    // not owned here: filling copies both values as they are and does not reconcile them.
    for (int w = 0; w < kWeaponCount; ++w) g_WeaponOwned[w] = w % 2;
    // Flags left by an earlier test would spoil the expected 0 of the unset flag.
    std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    g_EventFlags[kFlagPrologueDone] = g_EventFlags[kFlagMasterOnTheShore] = g_EventFlags[kSavedFlags - 1] = 1;
    // Were this flag saved too, it would land at byte 460, where the roamer count of 6 is
    // expected.
    g_EventFlags[kSavedFlags] = 1;  // not saved
    g_RoamerKills = 6;
    g_SaveResumeFrame = 62;
    g_ScrollX = -1234.75f;  // truncated toward zero
    // The top edge of 288.9 is cut to 288, not rounded to 289.
    SetSpriteRect(g_HeroineSprite, 300, 332, 288.9f, 320.9f);
    // Goes into the record twice, at byte 464 as the copy and at byte 480 as the value a load
    // uses.
    g_Hp = 1500;
    g_HpFilled = 1;
    // Counts of 1 to 20 tell the counters apart: the last is at 488 + 4 x 19 = byte 564 and holds
    // 20.
    for (int i = 0; i < kItemCounters; ++i) g_ItemCount[i] = i + 1;
    g_SpiritOrbLevel = 3;
    for (int k = 0; k < kOrbSkillCount; ++k) g_OrbSkillOn[k] = k == 2;
    g_ControlMode = 1;

    // Starts from a filled record to show both halves of the rule: the game's 154 values are
    // overwritten, level 12 becoming 31, while those after them keep what an earlier read left
    // there.
    SaveRecord r = SoundRecord();
    FillSaveRecord(r);
    // The layout as a slot file holds it, byte by byte: written out here rather than through the
    // record's own index names, so that two fields swapped in the names show.
    struct AtByte {
        int byte;
        std::int32_t value;
        const char* what;
    };
    // A byte offset is four times the value's index. The flags begin at byte 60, so the hundredth
    // and last saved one is at 60 + 4 x 99 = 456, directly before the roamer count.
    const AtByte expected[] = {
        {0, 31, "level"},
        {4, 4321, "experience"},
        {8, 98765, "money"},
        {12, 4, "weapon in hand"},
        {16, -7, "first spare"},
        {20, 8, "second spare"},
        {24, 0, "weapon 0 owned"},
        {28, 1, "weapon 1 owned"},
        {56, 0, "weapon 8 owned"},
        {60 + 4 * kFlagPrologueDone, 1, "the prologue's flag"},
        {60 + 4 * kFlagAwakeInTheDark, 0, "a flag not set"},
        {60 + 4 * kFlagMasterOnTheShore, 1, "a later flag"},
        {456, 1, "the last saved flag"},
        {460, 6, "roamers defeated"},
        {464, 1500, "the copy of her hit points"},
        {468, 62, "the map to resume on"},
        {472, -1234, "the scroll"},
        {476, 288, "her top"},
        {480, 1500, "hit points"},
        {484, 1, "hit points filled"},
        {488, 1, "the first item's count"},
        {564, 20, "the twentieth counter"},
        {568, 3, "orb level"},
        {572, 0, "orb skill 0"},
        {580, 1, "orb skill 2"},
        {612, 1, "control mode"},
        {616, 1000 + 154, "the first value past the game's, as read"},
        {796, 1000 + 199, "the last value, as read"},
    };
    std::uint8_t bytes[kSaveBytes];
    EncodeSaveRecord(r, bytes);
    for (const AtByte& e : expected)
        EXPECT_EQ(static_cast<std::int32_t>(ReadLe32(bytes + e.byte)), e.value) << e.what << " at byte " << e.byte;
    // A failed EXPECT does not leave the test, so this clearing is reached even after a mismatch.
    g_EventFlags[kFlagPrologueDone] = g_EventFlags[kFlagMasterOnTheShore] = g_EventFlags[kSavedFlags - 1] =
        g_EventFlags[kSavedFlags] = 0;
}

// One value put into an otherwise sound record, with the verdict and the content expected
// afterwards.
struct CheckCase {
    const char* what;
    int index;
    std::int32_t value;
    SaveCheck result;
    std::int32_t after;  // the value once checked
};

// Numbers out of range are repaired: level, orb level, counts and hit points go to the nearest
// bound, while a bad weapon or control mode becomes 0. A switch that is neither 0 nor 1, or a
// resume frame that is no map to resume on, refuses the whole record, and the offending value
// stays as read. The spare values and the hit point copy pass with any content. The bound for hit
// points depends on the level, 1260 at level 12.
TEST(SaveRecord, ACheckRepairsValuesOutOfRangeAndRefusesAnUnknownMap) {
    const CheckCase cases[] = {
        {"as the game writes it", kLevel, 12, SaveCheck::kSound, 12},
        {"level 0", kLevel, 0, SaveCheck::kRepaired, 1},
        {"level past the top", kLevel, 5000, SaveCheck::kRepaired, 130},
        {"weapon -1", kWeapon, -1, SaveCheck::kRepaired, 0},
        {"weapon 9", kWeapon, 9, SaveCheck::kRepaired, 0},
        {"an equipped weapon not owned", kWeapon, 1, SaveCheck::kSound, 1},
        {"control mode 3", kControlMode, 3, SaveCheck::kRepaired, 0},
        {"control mode -2", kControlMode, -2, SaveCheck::kRepaired, 0},
        {"orb level 11", kOrbLevel, 11, SaveCheck::kRepaired, 10},
        {"orb level -1", kOrbLevel, -1, SaveCheck::kRepaired, 0},
        {"a negative count", kItemCount + 3, -5, SaveCheck::kRepaired, 0},
        {"a spare counter past 100", kItemCount + 19, 1000, SaveCheck::kRepaired, 100},
        // Off the map: on the save spot of map 4 nearest to the side she fell off.
        {"far right of the map", kScrollX, 1000000000, SaveCheck::kRepaired, -340},
        {"far left of the map", kScrollX, -2000000000, SaveCheck::kRepaired, -5044},
        {"above the view", kHeroineTop, -5000, SaveCheck::kRepaired, 0},
        {"below the floor", kHeroineTop, 9000, SaveCheck::kRepaired, 320},
        {"a carried-over game's top", kHeroineTop, 0, SaveCheck::kSound, 0},
        {"the prologue", kResumeFrame, 2, SaveCheck::kSound, 2},
        {"the music room", kResumeFrame, 12, SaveCheck::kSound, 12},
        {"a map's tick", kResumeFrame, 5, SaveCheck::kRefused, 5},
        {"the pause menu", kResumeFrame, 0, SaveCheck::kRefused, 0},
        {"the save screen", kResumeFrame, 8, SaveCheck::kRefused, 8},
        {"the load screen", kResumeFrame, 10, SaveCheck::kRefused, 10},
        {"no map", kResumeFrame, 20, SaveCheck::kRefused, 20},
        {"the boss test", kResumeFrame, 26, SaveCheck::kRefused, 26},
        {"the boss fight", kResumeFrame, 28, SaveCheck::kRefused, 28},
        {"past the last map", kResumeFrame, 138, SaveCheck::kRefused, 138},
        {"negative", kResumeFrame, -4, SaveCheck::kRefused, -4},
        {"experience below 0", kExp, -1, SaveCheck::kRepaired, 0},
        {"experience past its cap", kExp, 2147483647, SaveCheck::kRepaired, kExpCap},
        {"money below 0", kMoney, -5, SaveCheck::kRepaired, 0},
        {"money past its cap", kMoney, 100000000, SaveCheck::kRepaired, kMoneyCap},
        {"a purse at its cap", kMoney, kMoneyCap, SaveCheck::kSound, kMoneyCap},
        {"roamer kills below 0", kRoamerKills, -3, SaveCheck::kRepaired, 0},
        {"roamer kills past their cap", kRoamerKills, 2147483647, SaveCheck::kRepaired, kRoamerKillCap},
        {"hit points of 0", kHp, 0, SaveCheck::kRepaired, 1},
        {"hit points past the level's 12 x 105", kHp, 1000000, SaveCheck::kRepaired, 1260},
        {"the level's own hit points", kHp, 1260, SaveCheck::kSound, 1260},
        {"a weapon owned twice", kWeaponOwned + 4, 2, SaveCheck::kRefused, 2},
        {"a weapon owned -1 times", kWeaponOwned, -1, SaveCheck::kRefused, -1},
        {"a flag of 255", kEventFlags + kFlagMarshFought, 255, SaveCheck::kRefused, 255},
        {"the last flag -1", kEventFlags + kSavedFlags - 1, -1, SaveCheck::kRefused, -1},
        {"hit points filled 2", kHpFilled, 2, SaveCheck::kRefused, 2},
        {"an orb skill on 255", kOrbSkillOn + 9, 255, SaveCheck::kRefused, 255},
        {"a spare value anything", kSpare + 1, -123456, SaveCheck::kSound, -123456},
        {"the copy of the hit points anything", kHpCopy, -9, SaveCheck::kSound, -9},
    };
    for (const CheckCase& c : cases) {
        // A new record for each case, because the check repairs in place and would carry one
        // case's changes into the next.
        SaveRecord r = SoundRecord();
        r.v[c.index] = c.value;
        EXPECT_EQ(CheckSaveRecord(r), c.result) << c.what;
        // Looks at the changed value alone; a repair the check makes to another value as a
        // consequence does not show here.
        EXPECT_EQ(r.v[c.index], c.after) << c.what;
    }
}

struct NamesCase {
    const char* what;
    std::string file;
    // Needs one entry for each slot, since the test indexes it up to the slot count, even where
    // the file has fewer lines.
    std::vector<std::string> names;
};

// The limit counts a wide letter as two and a half-width one as one, with the line break included,
// whatever the name's length in UTF-8. Nine wide letters and a break make 18 + 1 = 19 and fit, as
// do eighteen half-width katakana and a break. A name keeps its break, with a two-byte line end
// reduced to one. A line over the limit continues in the next slot, so 25 letters split into 19
// and 6 and push the later lines down.
TEST(SaveRecord, SlotNamesAreLinesOfAtMost19GameBytes) {
    // clang-format off
    const NamesCase cases[] = {
        {"four lines", "一の記録\n二の記録\n三\n四\n", {"一の記録\n", "二の記録\n", "三\n", "四\n"}},
        {"line ends of two bytes", "a\r\nb\r\nc\r\nd\r\n", {"a\n", "b\n", "c\n", "d\n"}},
        {"no line break at the end", "a\nb\nc\nd", {"a\n", "b\n", "c\n", "d"}},
        {"a long line runs on", "ABCDEFGHIJKLMNOPQRSTUVWXY\nb\nc\n", {"ABCDEFGHIJKLMNOPQRS", "TUVWXY\n", "b\n", "c\n"}},
        {"nine wide letters and a break", "あいうえおかきくけ\nx\ny\nz\n",
         {"あいうえおかきくけ\n", "x\n", "y\n", "z\n"}},
        // The tenth wide letter would be bytes 19 and 20: it begins the next name whole.
        {"ten wide letters", "あいうえおかきくけこ\nx\ny\n", {"あいうえおかきくけ", "こ\n", "x\n", "y\n"}},
        {"half-width katakana count one", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂ\nb\nc\nd\n",
         {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂ\n", "b\n", "c\n", "d\n"}},
        {"Shift-JIS", "\x88\xEA\n\x93\xF1\n\x8E\x4F\n\x8E\x6C\n", {"一\n", "二\n", "三\n", "四\n"}},
        {"two lines keep the last two names", "a\nb\n", {"a\n", "b\n", "old 2", "old 3"}},
    };
    // clang-format on
    for (const NamesCase& c : cases) {
        char names[kSaveSlots][kSlotNameSize];
        // Old names fill every slot beforehand, which shows that a short file leaves the slots it
        // does not reach alone, and that a full one replaces all four.
        for (int i = 0; i < kSaveSlots; ++i) std::snprintf(names[i], kSlotNameSize, "old %d", i);
        SplitSaveSlotNames(Bytes(c.file), names);
        for (int i = 0; i < kSaveSlots; ++i) EXPECT_EQ(std::string(names[i]), c.names[i]) << c.what << ", name " << i;
    }
}

}  // namespace
