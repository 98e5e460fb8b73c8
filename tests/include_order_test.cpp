// The folders of src/ include only their own level and the levels below (src/layers.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_text.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    std::string path;  // relative to src/, without a trailing slash
    int level = 0;
    int apartGroup = -1;  // folders with the same level and different groups never include each other
};

std::vector<Folder> ParseLayers(const std::string& text) {
    std::vector<Folder> folders;
    std::istringstream lines(text);
    std::string line;
    int level = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word;
        int group = 0;
        while (words >> word) {
            if (word == "|") {
                ++group;
                continue;
            }
            folders.push_back({word, level, group});
        }
        ++level;
    }
    return folders;
}

// The longest declared folder holding the file, if any.
std::optional<Folder> FolderOf(const std::vector<Folder>& folders, const std::string& file) {
    std::optional<Folder> best;
    for (const Folder& f : folders) {
        const bool holds = file == f.path || file.rfind(f.path + "/", 0) == 0;
        if (holds && (!best || f.path.size() > best->path.size())) best = f;
    }
    return best;
}

// The file of a line `#include "file"` (blanks allowed around the '#'), if it is one.
std::optional<std::string> QuotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return std::nullopt;
    const std::size_t end = line.find('"', at + 1);
    if (end == std::string::npos) return std::nullopt;
    return line.substr(at + 1, end - at - 1);
}

// Every include of a file above its own level, or into a folder of its level kept apart from it,
// and every file outside the declared folders. `sources` maps paths relative to src/ to contents.
std::vector<std::string> IncludeViolations(const std::vector<Folder>& folders,
                                           const std::map<std::string, std::string>& sources) {
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        const std::optional<Folder> from = FolderOf(folders, file);
        if (!from) {
            found.push_back(file + " lies in no declared folder");
            continue;
        }
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const std::optional<std::string> included = QuotedInclude(line);
            if (!included) continue;
            const std::string& target = *included;
            const std::string where = file + ":" + std::to_string(number) + " includes " + target;
            const std::optional<Folder> to = FolderOf(folders, target);
            if (!to) {
                found.push_back(where + ", which lies in no declared folder");
            } else if (to->level > from->level) {
                found.push_back(where + ": " + to->path + " lies above " + from->path);
            } else if (to->level == from->level && to->apartGroup != from->apartGroup) {
                found.push_back(where + ": " + to->path + " and " + from->path + " are kept apart");
            }
        }
    }
    return found;
}

// The circles of includes: groups of files each reaching every other through includes, a header
// and its source counted as one file. Each group is listed once, its files sorted.
std::vector<std::set<std::string>> IncludeCircles(const std::map<std::string, std::string>& sources) {
    auto unit = [](const std::string& file) { return fs::path(file).replace_extension().generic_string(); };
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& [file, text] : sources) {
        std::set<std::string>& to = edges[unit(file)];
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (const std::optional<std::string> target = QuotedInclude(line)) to.insert(unit(*target));
    }
    auto reached = [&](const std::string& from) {
        std::set<std::string> seen;
        std::vector<std::string> next(edges[from].begin(), edges[from].end());
        while (!next.empty()) {
            const std::string at = next.back();
            next.pop_back();
            if (!edges.count(at) || !seen.insert(at).second) continue;
            next.insert(next.end(), edges[at].begin(), edges[at].end());
        }
        return seen;
    };
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& entry : edges) reach[entry.first] = reached(entry.first);
    std::set<std::set<std::string>> circles;
    for (const auto& [file, from] : reach) {
        std::set<std::string> circle;
        for (const std::string& other : from)
            if (other != file && reach[other].count(file)) circle.insert(other);
        if (circle.empty()) continue;
        circle.insert(file);
        circles.insert(circle);
    }
    return {circles.begin(), circles.end()};
}

using testing_support::ReadText;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

const char* const kSmallOrder =
    "# a comment\n"
    "platform\n"
    "platform/sdl | platform/headless\n"
    "engine\n"
    "field menus\n"
    "shell\n";

TEST(IncludeOrder, TheCheckFindsEveryKindOfFault) {
    const std::vector<Folder> folders = ParseLayers(kSmallOrder);
    struct Case {
        const char* file;
        const char* text;
        const char* fault;  // a part of the one line expected, or nullptr for none
    };
    const Case cases[] = {
        {"engine/a.cpp", "#include \"engine/a.h\"\n#include \"platform/gfx.h\"\n#include <vector>\n", nullptr},
        {"field/a.cpp", "#include \"menus/b.h\"\n", nullptr},  // one level, not apart
        {"platform/sdl/x.cpp", "#include \"platform/gfx.h\"\n", nullptr},
        {"engine/b.cpp", "  #  include \"field/heroine.h\"\n", "field lies above engine"},
        {"platform/gfx.h", "#include \"platform/sdl/x.h\"\n", "platform/sdl lies above platform"},
        {"platform/headless/y.cpp", "#include \"platform/sdl/x.h\"\n", "are kept apart"},
        {"field/c.cpp", "#include \"tools/x.h\"\n", "lies in no declared folder"},
        {"other/d.cpp", "", "other/d.cpp lies in no declared folder"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> found = IncludeViolations(folders, {{c.file, c.text}});
        if (c.fault == nullptr) {
            EXPECT_TRUE(found.empty()) << c.file << ":\n" << Joined(found);
        } else {
            ASSERT_EQ(found.size(), 1u) << c.file << ":\n" << Joined(found);
            EXPECT_NE(found[0].find(c.fault), std::string::npos) << found[0];
        }
    }
}

TEST(IncludeOrder, TheCircleCheckFindsFilesThatIncludeEachOther) {
    struct Case {
        std::map<std::string, std::string> sources;
        std::vector<std::set<std::string>> circles;
    };
    const Case cases[] = {
        // A table that includes every boss, each boss including the table: one circle.
        {{{"b/table.cpp", "#include \"b/table.h\"\n#include \"b/one.h\"\n#include \"b/two.h\"\n"},
          {"b/table.h", ""},
          {"b/one.h", "#include \"b/table.h\"\n"},
          {"b/two.h", "#include \"b/table.h\"\n"}},
         {{"b/one", "b/table", "b/two"}}},
        // The same files once the bosses include only what stands below the table.
        {{{"b/table.cpp", "#include \"b/one.h\"\n#include \"b/two.h\"\n"},
          {"b/one.h", "#include \"b/shared.h\"\n"},
          {"b/two.h", "#include \"b/shared.h\"\n"},
          {"b/shared.cpp", "#include \"b/shared.h\"\n#include \"other/x.h\"\n"}},
         {}},
        // Two apart, through a third.
        {{{"a.cpp", "#include \"b.h\"\n"}, {"b.cpp", "#include \"c.h\"\n"}, {"c.h", "#include \"a.h\"\n"}},
         {{"a", "b", "c"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(IncludeCircles(c.sources), c.circles);
}

std::vector<Folder> GameLayers() { return ParseLayers(ReadText(fs::path(QUORRIN_SOURCE_DIR) / "src" / "layers.txt")); }

// The game's pieces in their strict order: each may include the ones before it and none after, so an
// include planted from any piece into a later one is found.
TEST(IncludeOrder, TheGamesPiecesStandInStrictOrder) {
    const std::vector<Folder> folders = GameLayers();
    const char* const pieces[] = {"field", "enemies", "bosses", "story", "menus"};
    for (std::size_t low = 0; low < std::size(pieces); ++low) {
        for (std::size_t high = low + 1; high < std::size(pieces); ++high) {
            const std::string lower = pieces[low], upper = pieces[high];
            const std::vector<std::string> back =
                IncludeViolations(folders, {{lower + "/planted.cpp", "#include \"" + upper + "/x.h\"\n"}});
            ASSERT_EQ(back.size(), 1u) << lower << " including " << upper << ":\n" << Joined(back);
            EXPECT_NE(back[0].find(upper + " lies above " + lower), std::string::npos) << back[0];
            const std::vector<std::string> down =
                IncludeViolations(folders, {{upper + "/planted.cpp", "#include \"" + lower + "/x.h\"\n"}});
            EXPECT_TRUE(down.empty()) << upper << " including " << lower << ":\n" << Joined(down);
        }
    }
}

// The game's sources in `folder` of src/, by their paths relative to src/.
std::map<std::string, std::string> GameSources(const std::string& folder = "") {
    const fs::path src = fs::path(QUORRIN_SOURCE_DIR) / "src";
    std::map<std::string, std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            sources[fs::relative(entry.path(), src).generic_string()] = ReadText(entry.path());
    }
    return sources;
}

TEST(IncludeOrder, NoFileOfTheGameIncludesAFolderAboveIt) {
    const std::vector<Folder> folders = GameLayers();
    ASSERT_FALSE(folders.empty());
    const std::map<std::string, std::string> sources = GameSources();
    ASSERT_GT(sources.size(), 50u);  // the tree was found
    const std::vector<std::string> found = IncludeViolations(folders, sources);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

// The pieces above the field keep no circles: the bosses' shared protocol knows no boss, and only
// the boss table, above them all, includes every boss.
TEST(IncludeOrder, NoPieceAboveTheFieldHasAnIncludeCircle) {
    for (const char* piece : {"enemies", "bosses", "story", "menus"}) {
        const std::map<std::string, std::string> sources = GameSources(piece);
        ASSERT_GT(sources.size(), 2u) << piece;
        for (const std::set<std::string>& circle : IncludeCircles(sources)) {
            std::string files;
            for (const std::string& f : circle) files += " " + f;
            ADD_FAILURE() << piece << " has an include circle:" << files;
        }
    }
}

}  // namespace
