// A story event goes by its number in every file that holds it: the texts of data/story, the code of
// src/story/events, the tests of tests/story and the shot scripts of tools/replay all begin their
// names with the range of events they hold, and the README's table of them says where each stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kStoryEvents = 69;

struct Range {
    int first = 0, last = 0;
    bool operator==(const Range&) const = default;
    bool Holds(const Range& r) const { return first <= r.first && r.last <= last; }
};

// The range at the start of a name: "events_48_50_after_the_gate.cpp" holds 48 to 50, "events_54.txt"
// and "events_16_ship_quay.script" one event each. Nothing for a name of another form.
std::optional<Range> RangeOf(const std::string& name) {
    auto number = [&](std::size_t at) -> int {
        const bool two = at + 2 <= name.size() && std::isdigit(static_cast<unsigned char>(name[at])) &&
                         std::isdigit(static_cast<unsigned char>(name[at + 1])) &&
                         (at + 2 == name.size() || !std::isdigit(static_cast<unsigned char>(name[at + 2])));
        return two ? std::stoi(name.substr(at, 2)) : -1;
    };
    if (name.rfind("events_", 0) != 0) return std::nullopt;
    const int first = number(7);
    if (first < 1) return std::nullopt;
    const int last = name.size() > 10 && name[9] == '_' ? number(10) : -1;
    return last > first ? Range{first, last} : Range{first, first};
}

// The names in a folder that begin with a range, and those ranges.
struct Named {
    std::string name;
    Range range;
};
std::vector<Named> RangedFiles(const fs::path& folder, const std::string& ending) {
    std::vector<Named> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        if (const std::optional<Range> r = RangeOf(name)) files.push_back({name, *r});
    }
    std::sort(files.begin(), files.end(), [](const Named& a, const Named& b) { return a.range.first < b.range.first; });
    return files;
}

// The ranges, in order, cover the story's events once each.
void ExpectEveryEventOnce(const std::vector<Named>& files, const std::string& what) {
    int next = 1;
    for (const Named& f : files) {
        EXPECT_EQ(f.range.first, next) << what << ": " << f.name;
        next = f.range.last + 1;
    }
    EXPECT_EQ(next, kStoryEvents + 1) << what;
}

std::string Source(const std::string& path) { return std::string(QUORRIN_SOURCE_DIR) + "/" + path; }

TEST(EventFiles, TheRangeIsReadFromTheStartOfTheName) {
    struct Case {
        const char* name;
        std::optional<Range> range;
    };
    const Case cases[] = {
        {"events_48_50.txt", Range{48, 50}},
        {"events_48_50_after_the_gate.cpp", Range{48, 50}},
        {"events_54.txt", Range{54, 54}},
        {"events_16_ship_quay.script", Range{16, 16}},
        {"events_30_31_marsh_saved.script", Range{30, 31}},
        {"events_01_test.cpp", Range{1, 1}},
        {"event_case.h", std::nullopt},
        {"events_5_x.cpp", std::nullopt},
        {"story_cliff.script", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RangeOf(c.name), c.range) << c.name;
}

// Each code file holds whole text files and has its test, the shot scripts play events of the story,
// and the README's table names the same files.
TEST(EventFiles, EachRangeHasItsTextCodeAndTestAndTheReadmeSaysSo) {
    const std::vector<Named> code = RangedFiles(Source("src/story/events"), ".cpp");
    const std::vector<Named> texts = RangedFiles(Source("data/story"), ".txt");
    const std::vector<Named> tests = RangedFiles(Source("tests/story"), "_test.cpp");
    ExpectEveryEventOnce(code, "the events' code");
    ExpectEveryEventOnce(texts, "the story's texts");
    ASSERT_EQ(tests.size(), code.size());
    std::ostringstream table;
    table << "| events | text (`data/story/`) | code (`src/story/events/`) | test (`tests/story/`) "
             "|\n|---|---|---|---|\n";
    for (std::size_t k = 0; k < code.size(); ++k) {
        const Range r = code[k].range;
        EXPECT_EQ(tests[k].range, r) << tests[k].name << " beside " << code[k].name;
        table << "| " << r.first;
        if (r.last > r.first) table << (r.last == r.first + 1 ? ", " : " to ") << r.last;
        table << " |";
        const char* comma = " ";
        for (const Named& t : texts)
            if (r.Holds(t.range))
                table << comma << "`" << t.name << "`", comma = ", ";
            else
                EXPECT_TRUE(t.range.last < r.first || t.range.first > r.last)
                    << t.name << " straddles " << code[k].name;
        table << " | `" << code[k].name << "` | `" << tests[k].name << "` |\n";
    }
    const std::vector<Named> shots = RangedFiles(Source("tools/replay/shots"), ".script");
    EXPECT_FALSE(shots.empty());
    for (const Named& shot : shots) EXPECT_TRUE((Range{1, kStoryEvents}.Holds(shot.range))) << shot.name;
    std::ifstream readme(Source("README.md"));
    const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(table.str()), std::string::npos) << "the README's table should read:\n" << table.str();
}

}  // namespace
