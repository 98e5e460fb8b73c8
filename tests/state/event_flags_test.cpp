// The story's flags have one list of names (state/event_flags.h): each number one name and one
// meaning there, and no other file of the game, its tests or its tools names a flag again or reads one
// by its bare number.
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
#include <sstream>
#include <string>
#include <vector>

#include "state/event_flags.h"
#include "support/source_text.h"

namespace fs = std::filesystem;

namespace {

using testing_support::ReadText;

// A flag named outside the list, or read or set by its number: where, and the line.
std::vector<std::string> FlagsNamedAgain(const std::string& file, const std::string& text) {
    static const std::regex named(R"(constexpr (int|std::int32_t) (k\w*Flag = \d+|kFlag\w* = \d+))");
    // A flag read, set or gated by a number or by a constant of another name than the list's.
    static const std::regex bare(R"((g_EventFlags\[|\b(Flag|FlagSet|FlagsBelow|FlagsUpTo|StoryTo|EndEvent)\()"
                                 R"(|\.(set|clear|flag|endFlag|lastFlag) = )(\d|k(?!Flag|EventCount|SavedFlags)))");
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
        if (std::regex_search(line, named) || std::regex_search(line, bare))
            found.push_back(file + ":" + std::to_string(number) + ": " + line);
    return found;
}

TEST(StoryFlags, TheCheckFindsAFlagNamedAgainOrReadByNumber) {
    struct Case {
        const char* text;
        bool found;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) EXPECT_EQ(!FlagsNamedAgain("planted.cpp", c.text).empty(), c.found) << c.text;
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

TEST(StoryFlags, NoOtherFileNamesAFlagOrReadsOneByNumber) {
    const fs::path root(QUORRIN_SOURCE_DIR);
    // The list itself, and this file with its planted cases.
    const std::string skipped[] = {"src/state/event_flags.h", "tests/state/event_flags_test.cpp"};
    std::vector<std::string> found;
    for (const char* folder : {"src", "tests", "tools"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") ||
                std::find(std::begin(skipped), std::end(skipped), file) != std::end(skipped))
                continue;
            const std::vector<std::string> here = FlagsNamedAgain(file, ReadText(entry.path()));
            found.insert(found.end(), here.begin(), here.end());
        }
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " lines:\n" << all;
}

}  // namespace
