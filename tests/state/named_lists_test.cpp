// The numbers the pieces share have one list of names each: the story's flags (state/event_flags.h),
// the weapons (state/weapons.h), the events' private counters (story/mechanism/event_scratch.h), the
// sound slots (engine/sound_slots.h) and the DATA folder's files (engine/data_files.h).
// Each number has one name and one meaning there, and no other file of the game, its tests or its
// tools names one again or reads one by its bare number.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
// GCC 12 with the sanitizers warns of an uninitialised function object inside the library's own regex
// automaton, a false alarm of the header's code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include "state/event_flags.h"
#include "state/weapons.h"
#include "support/data_file_list.h"
#include "support/source_text.h"

namespace fs = std::filesystem;

namespace {

using testing_support::DataFileRows;
using testing_support::ReadText;

// One list: where it stands, a number named again outside it, and a number read or set bare.
struct NamedList {
    const char* what;
    const char* file;
    std::regex named, bare;
};

const NamedList& Flags() {
    static const NamedList list{
        "flag", "src/state/event_flags.h",
        std::regex(R"(constexpr (int|std::int32_t) (k\w*Flag = \d+|kFlag\w* = \d+))"),
        // A flag read, set or gated by a number or by a constant of another name than the list's.
        std::regex(R"((g_EventFlags\[|\b(Flag|FlagSet|FlagsBelow|FlagsUpTo|StoryTo|EndEvent)\()"
                   R"(|\.(set|clear|flag|endFlag|lastFlag) = )(\d|k(?!Flag|EventCount|SavedFlags)))")};
    return list;
}
const NamedList& Weapons() {
    static const NamedList list{"weapon", "src/state/weapons.h",
                                std::regex(R"(constexpr (int|std::int32_t) k\w+Weapon = \d)"),
                                std::regex(R"((g_WeaponOwned\[|\bg_Weapon\s*(==|!=|=)\s*)\d)")};
    return list;
}
const NamedList& ScratchSlots() {
    static const NamedList list{"scratch slot", "src/story/mechanism/event_scratch.h",
                                std::regex(R"(constexpr (int|std::int32_t) kScratch\w* = \d)"),
                                std::regex(R"(g_EventScratch\[\d)")};
    return list;
}
const NamedList& SoundSlots() {
    static const NamedList list{
        "sound slot", "src/engine/sound_slots.h",
        std::regex(
            R"(constexpr (int|std::int32_t) (kSound(?!Slots )\w+|k\w*SoundSlot|k\w*(Strike|Hit|Swing|Struck|Lunge)Sound) = \d)"),
        // A slot played, loaded or counted by a number or a constant of another name than the list's
        // (a variable, lower case, may hold one; a helper's parameter is of the list's type), or its
        // number written out in a recorded call a test looks for ("SoundPlay secondary slot=26 ").
        std::regex(
            R"(\b(PlayEffect|PlayMusic|StopSound|LoadSoundSegment|EffectsPlayed|EffectsStarted|Started|)"
            R"(SoundLoadCall|SoundDropCall|TunePlayCall|EffectPlayCall)\((?!kSoundSlot|SoundSlot |[a-jl-z]|k[^A-Z]))"
            R"(|"[^"]*\bslot=\d)")};
    return list;
}
const NamedList& DataFiles() {
    static const NamedList list = [] {
        // A file of the list written out: its path anywhere ("DATA/A19.html", "SoundLoad slot=0
        // DATA/A19.html music"), or its name inside DATA/ as a literal ("A19.html"). A bare "A19" is
        // left alone: the maps' exits are called "L11" and the like.
        std::string files;
        for (const auto& [name, path] : DataFileRows()) {
            const std::string file = path.substr(path.find('/') + 1);
            const std::string stem = file.substr(0, file.find('.'));
            if (file.ends_with(".html")) files += (files.empty() ? "" : "|") + stem;
        }
        return NamedList{"data file", "src/engine/data_files.h", std::regex(R"(= "DATA/\w+\.\w+")"),
                         std::regex(R"((DATA/|")()" + files + R"()\.html|DATA/Player\.png)")};
    }();
    return list;
}
const NamedList* const kLists[] = {&Flags(), &Weapons(), &ScratchSlots(), &SoundSlots(), &DataFiles()};

// Where a file names one of the list's numbers again or uses one bare: the file, the line.
std::vector<std::string> NamedAgain(const NamedList& list, const std::string& file, const std::string& text) {
    return testing_support::LinesWhere(file, text, [&](const std::string& line) {
        return std::regex_search(line, list.named) || std::regex_search(line, list.bare);
    });
}
std::vector<std::string> FlagsNamedAgain(const std::string& file, const std::string& text) {
    return NamedAgain(Flags(), file, text);
}

TEST(StoryFlags, TheCheckFindsAFlagNamedAgainOrReadByNumber) {
    const testing_support::Planted cases[] = {
        {"constexpr int kMap16StockFlag = 45;\n", true},
        {"constexpr int kFlagLordWoken = 45;\n", true},
        {"    if (g_EventFlags[45] == 1) Open();\n", true},
        {"bool Open() { return Flag(45) && !Flag(kFlagChainsCut); }\n", true},
        {"    {.flags = {.set = 40, .clear = 41}, .run = Farewell},\n", true},
        {"    EndEvent(kHideoutDone);\n", true},
        {"    Walk(kRight, FlagSet(45)),\n", true},
        {"    s.lastFlag = 72;\n", true},
        {"    if (g_EventFlags[kFlagLordWoken] == 1) Open();\n", false},
        {"constexpr int kMap6Props = 8;\n", false},
        {"constexpr int kSavedFlags = 100;\n", false},
        {"bool Flag(int n) { return g_EventFlags[n] != 0; }\n", false},
        {"    g_EventFlags[kSavedFlags - 1] = 1;\n", false},
    };
    testing_support::ExpectFinds(FlagsNamedAgain, cases);
}

TEST(StoryFlags, EachNumberHasOneNameAndOneMeaningInTheList) {
    const std::string list = ReadText(fs::path(QUORRIN_SOURCE_DIR) / "src" / "state" / "event_flags.h");
    const std::regex row(R"(constexpr int (kFlag\w+) = (\d+);\s*// (.+))");
    std::map<int, std::string> byNumber;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), row); it != std::sregex_iterator(); ++it) {
        const int number = std::stoi((*it)[2]);
        EXPECT_TRUE(byNumber.emplace(number, (*it)[1]).second) << "flag " << number << " is named twice";
        EXPECT_LT(number, kEventCount);
    }
    ASSERT_GT(byNumber.size(), 80u) << "the list was found";
    EXPECT_EQ(kFlagPrologueDone, 0);
    EXPECT_EQ(kFlagLordWoken, 45);  // the saved numbers stay as they are
}

TEST(NamedLists, TheCheckFindsAWeaponAScratchSlotASoundSlotOrADataFileByNumber) {
    struct Case {
        const NamedList& list;
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {Weapons(), "    g_WeaponOwned[7] = 1;\n", true},
        {Weapons(), "    if (g_Weapon == 2) Swing();\n", true},
        {Weapons(), "constexpr int kSwordWeapon = 3;\n", true},
        {Weapons(), "    g_WeaponOwned[kWeaponBloodDrinker] = 1;\n", false},
        {Weapons(), "    for (int w = 0; w < kWeaponCount; ++w) g_WeaponOwned[w] = 0;\n", false},
        {ScratchSlots(), "std::int32_t& Dark() { return g_EventScratch[37]; }\n", true},
        {ScratchSlots(), "constexpr int kScratchDark = 37;\n", true},
        {ScratchSlots(), "std::int32_t& Dark() { return g_EventScratch[kScratchCureDark]; }\n", false},
        {SoundSlots(), "        PlayEffect(21, g_MusicPath);\n", true},
        {SoundSlots(), "    PlayEffect(kSoundBlade, g_MusicPath);\n", true},
        {SoundSlots(), "constexpr int kSoundBlade = 21;  // the strike\n", true},
        {SoundSlots(), "constexpr int kStrikeSound = 6;\n", true},
        {SoundSlots(), "    PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);\n", false},
        {SoundSlots(), "    PlayEffect(script.soundSlot, path);\n", false},
        {SoundSlots(), "constexpr int kSoundSlots = 32;\n", false},
        {SoundSlots(), "    EXPECT_EQ(EffectsPlayed(21), 7) << left;\n", true},
        {SoundSlots(), "    EXPECT_EQ(Started(7), sounds + 1);\n", true},
        {SoundSlots(), "    EXPECT_EQ(EffectsPlayed(kSoundSlotHeavyBlade), 7) << left;\n", false},
        {SoundSlots(), "    EXPECT_EQ(CallsStartingWith(\"SoundPlay secondary slot=26 \"), 10);\n", true},
        {SoundSlots(), "    EXPECT_TRUE(RecordedCalls(\"SoundLoad slot=6\").empty());\n", true},
        {SoundSlots(), "        \"SoundLoad slot=1 \" + std::string(kEffectSlash) + \" effect\",\n", true},
        {SoundSlots(), "    EXPECT_EQ(CallsStartingWith(EffectPlayCall(SoundSlot(26))), 10);\n", true},
        {SoundSlots(), "    EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotBlast)), 10);\n", false},
        {SoundSlots(), "        SoundLoadCall(kSoundSlotSlash) + std::string(kEffectSlash) + \" effect\",\n", false},
        {SoundSlots(), "    if (std::sscanf(c.c_str(), \"SoundPlay secondary slot=%d\", &slot) == 1) {\n", false},
        {DataFiles(), "    LoadTexture(window, &g_PlateTexture, \"DATA/G02.html\");\n", true},
        {DataFiles(), "constexpr const char* kFightTune = \"DATA/A10.html\";\n", true},
        {DataFiles(), "constexpr const char* kNewTune = \"DATA/G51.html\";\n", true},
        {DataFiles(), "    EXPECT_EQ(text, \"DATA/G05.htmlが読み込めませんでした\");\n", true},
        {DataFiles(), "    Span{\"K09.html\", 5, 4, 6, 4},\n", true},
        {DataFiles(), "    EXPECT_EQ(CallsStartingWith(\"SoundLoad slot=0 DATA/G35.html\"), 1);\n", true},
        {DataFiles(), "    WriteFile(root + \"/DATA/A12.html\", tune);\n", true},
        {DataFiles(), "    LoadPicture(&t, \"DATA/Player.png\");\n", true},
        {DataFiles(), "    LoadTexture(window, &g_PlateTexture, kPicturePlates);\n", false},
        {DataFiles(), "    LoadTexture(window_, &slot, \"DATA/Z02.html\");  // no such file\n", false},
        {DataFiles(), "    {6, {kFlagTurnedOutOfTheHamlet}, -128, 320, \"L11\", false, 4, -5104},\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!NamedAgain(c.list, "planted.cpp", c.text).empty(), c.found) << c.text;
}

// The numbers of a list's text that more than one name stands for: the number, its names.
std::vector<std::string> NumbersNamedTwice(const std::string& text) {
    static const std::regex row(R"(\b(k\w+)\s*=\s*(\d+)\s*([,;}]|//|\n))");
    std::map<int, std::string> byNumber;
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
        const auto [at, fresh] = byNumber.emplace(std::stoi((*it)[2]), (*it)[1]);
        if (!fresh) found.push_back(std::to_string(at->first) + ": " + at->second + " and " + (*it)[1].str());
    }
    return found;
}

TEST(NamedLists, TheCheckFindsANumberWithTwoNames) {
    const testing_support::Planted cases[] = {
        {"enum SoundSlot : int {\n    kSoundSlotHeavyBlade = 21,\n    kSoundSlotGreatStroke = 21,\n};\n", true},
        {"    kWeaponRedEdge = 6,  // a gift\n    kWeaponSixth = 6\n", true},
        {"constexpr int kFlagA = 4;\nconstexpr int kFlagB = 4;\n", true},
        {"enum SoundSlot : int {\n    kSoundSlotTune = 0,\n    kSoundSlotSlash = 1,\n};\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!NumbersNamedTwice(c.text).empty(), c.found) << c.text;
}

TEST(NamedLists, EachNumberOfAListHasOneName) {
    for (const NamedList* list : {&Weapons(), &ScratchSlots(), &SoundSlots()}) {
        const std::string text = ReadText(fs::path(QUORRIN_SOURCE_DIR) / list->file);
        ASSERT_FALSE(text.empty()) << list->file;
        EXPECT_TRUE(NumbersNamedTwice(text).empty())
            << list->what << "s named twice: " << testing_support::Listed(NumbersNamedTwice(text));
    }
}

TEST(NamedLists, EachDataFileHasOneNameInTheList) {
    std::map<std::string, std::string> byPath;
    for (const auto& [name, path] : DataFileRows())
        EXPECT_TRUE(byPath.emplace(path, name).second) << path << " is named " << byPath[path] << " and " << name;
    ASSERT_GT(byPath.size(), 150u) << "the list was found";
    EXPECT_EQ(byPath.at("DATA/A19.html"), "kPictureHeroine");
}

TEST(NamedLists, NoOtherFileNamesANumberOfAListOrUsesOneBare) {
    const std::vector<std::string> found =
        testing_support::FoundInTree({"src", "tests", "tools"}, [](const std::string& file, const std::string& text) {
            std::vector<std::string> here;
            if (file == "tests/state/named_lists_test.cpp") return here;  // this file holds the planted cases
            for (const NamedList* list : kLists)
                if (file != list->file)
                    for (std::string& hit : NamedAgain(*list, file, text)) here.push_back(std::move(hit));
            return here;
        });
    EXPECT_TRUE(found.empty()) << testing_support::Listed(found);
}

}  // namespace
