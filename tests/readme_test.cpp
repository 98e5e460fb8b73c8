// The READMEs a newcomer starts from name the tree as it stands: every file and folder they quote is
// there, every command's script is there, and every name they quote (a setting, a test, a routine)
// is one the tree's sources use. A bare name resolves against the folders its section named before.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_text.h"

namespace fs = std::filesystem;

namespace {

// The folders of the tree a command may name from the repository's top.
const char* const kTreeFolders[] = {"src/", "tests/", "tools/", "data/", "scripts/", "bench/"};
// Folders that only exist once the game is built or run: the build folder, the game's data and saves.
const char* const kMadeFolders[] = {"build", "DATA", "Save"};

using testing_support::ReadText;

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool InTree(const std::string& token) {
    for (const char* f : kTreeFolders)
        if (StartsWith(token, f)) return true;
    return false;
}

enum class Kind { kNone, kPath, kMade, kName };

struct Quoted {
    Kind kind = Kind::kNone;
    std::string text;  // the path, or the name without its "()" or "=value"
    bool operator==(const Quoted&) const = default;
};

// A name a reader could look up in the sources: a setting, a test or a routine. Plain words and
// key names ("Escape", "hp") are not: a name has an underscore or a capital after a small letter.
bool LooksLikeName(const std::string& s) {
    if (s.size() < 3 || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    bool marked = false;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (!IdentifierChar(s[k])) return false;
        if (s[k] == '_' || (k > 0 && std::isupper(static_cast<unsigned char>(s[k])) &&
                            std::islower(static_cast<unsigned char>(s[k - 1]))))
            marked = true;
    }
    return marked;
}

// A path: a slash in it, a leading dot (".clang-format") or a file's ending ("boss_table.h").
bool LooksLikePath(const std::string& s) {
    if (s.empty() || s[0] == '/' || s[0] == '-' || s[0] == '[' || s[0] == '<') return false;
    if (s.find("//") != std::string::npos || s.find_first_of("=*()[]:<>") != std::string::npos) return false;
    if (s.find('/') != std::string::npos) return true;
    if (s.size() > 1 && s[0] == '.' && std::isalpha(static_cast<unsigned char>(s[1]))) return true;
    const std::size_t dot = s.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size() || s.size() - dot > 8) return false;
    if (!std::isalpha(static_cast<unsigned char>(s[dot + 1]))) return false;
    for (std::size_t k = dot + 1; k < s.size(); ++k)
        if (!std::isalnum(static_cast<unsigned char>(s[k]))) return false;
    return true;
}

// What one word of a quote names. Inside a command only paths from the tree's top count as paths.
Quoted Classify(std::string word, bool inCommand) {
    if (word.size() > 2 && word.compare(word.size() - 2, 2, "()") == 0) word.resize(word.size() - 2);
    if (const std::size_t eq = word.find('='); eq != std::string::npos && eq > 0 && word[0] != '-') word.resize(eq);
    if (LooksLikePath(word) && (!inCommand || InTree(word))) {
        for (const char* made : kMadeFolders)
            if (word == made || StartsWith(word, std::string(made) + "/")) return {Kind::kMade, word};
        return {Kind::kPath, word};
    }
    if (LooksLikeName(word)) return {Kind::kName, word};
    return {};
}

// Every word an identifier can be, in the tree's sources (not its READMEs).
std::set<std::string> TreeWords(const fs::path& root) {
    std::set<std::string> words;
    auto add = [&](const fs::path& file) {
        if (file.extension() == ".md") return;
        const std::string text = ReadText(file);
        std::size_t k = 0;
        while (k < text.size()) {
            if (!IdentifierChar(text[k])) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < text.size() && IdentifierChar(text[end])) ++end;
            words.insert(text.substr(k, end - k));
            k = end;
        }
    };
    add(root / "CMakeLists.txt");
    for (const char* folder : kTreeFolders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file()) add(entry.path());
    return words;
}

// The quotes of a README that name nothing in the tree, each as "`quote`" with what is wrong.
std::vector<std::string> Unfound(const std::string& text, const fs::path& root, const fs::path& readmeFolder,
                                 const std::set<std::string>& words) {
    std::vector<std::string> unfound;
    std::vector<fs::path> bases;
    auto newSection = [&] { bases = {readmeFolder, root, root / "src"}; };
    newSection();
    auto checkPath = [&](const std::string& path) {
        for (const fs::path& base : bases) {
            const fs::path at = (base / path).lexically_normal();
            if (!fs::exists(at)) continue;
            bases.push_back(fs::is_directory(at) ? at : at.parent_path());
            return;
        }
        unfound.push_back("`" + path + "`: no such file or folder");
    };
    auto check = [&](const Quoted& q) {
        if (q.kind == Kind::kPath) checkPath(q.text);
        if (q.kind == Kind::kName && words.count(q.text) == 0) unfound.push_back("`" + q.text + "`: used nowhere");
    };
    // Words outside quotes count only as commands' paths ("scripts/run" in a code block).
    auto checkProse = [&](const std::string& prose) {
        std::istringstream in(prose);
        for (std::string word; in >> word;) {
            while (!word.empty() && std::string("(\"").find(word.front()) != std::string::npos) word.erase(0, 1);
            while (!word.empty() && std::string(",.;:)\"").find(word.back()) != std::string::npos) word.pop_back();
            if (InTree(word)) check(Classify(word, true));
        }
    };
    std::istringstream lines(text);
    std::string quote;
    bool inQuote = false;
    for (std::string line; std::getline(lines, line);) {
        if (!inQuote && StartsWith(line, "#")) newSection();
        std::string prose;
        for (char c : line) {
            if (c != '`') {
                (inQuote ? quote : prose) += c;
                continue;
            }
            if (inQuote) {
                std::istringstream in(quote);
                std::vector<std::string> parts((std::istream_iterator<std::string>(in)),
                                               std::istream_iterator<std::string>());
                for (const std::string& part : parts) check(Classify(part, parts.size() > 1));
                quote.clear();
            }
            inQuote = !inQuote;
            prose += ' ';
        }
        if (inQuote) quote += ' ';  // a quote may run on over a line's end
        checkProse(prose);
    }
    return unfound;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

TEST(Readme, AQuoteIsReadAsAPathANameOrNeither) {
    struct Case {
        const char* word;
        bool inCommand;
        Quoted quoted;
    };
    const Case cases[] = {
        {"src/story/events/", false, {Kind::kPath, "src/story/events/"}},
        {"common/", false, {Kind::kPath, "common/"}},
        {"boss_table.h", false, {Kind::kPath, "boss_table.h"}},
        {".clang-format", false, {Kind::kPath, ".clang-format"}},
        {"scripts/test", true, {Kind::kPath, "scripts/test"}},
        {"DATA/", false, {Kind::kMade, "DATA/"}},
        {"Save/save1.dat", false, {Kind::kMade, "Save/save1.dat"}},
        {"build/tests/quorrin_tests", true, {}},
        {"QUORRIN_JOBS=2", true, {Kind::kName, "QUORRIN_JOBS"}},
        {"ResetGameState()", false, {Kind::kName, "ResetGameState"}},
        {"g_FrameNo", false, {Kind::kName, "g_FrameNo"}},
        {"ShotIndex", false, {Kind::kName, "ShotIndex"}},
        {"unit_tests_in_one_shuffled_process", true, {Kind::kName, "unit_tests_in_one_shuffled_process"}},
        {"/tmp/shots", true, {}},
        {"--gtest_filter=ShotIndex.*", true, {}},
        {"[7:60/0]", false, {}},
        {"//", true, {}},
        {"foot[4]", false, {}},
        {"Escape", true, {}},
        {"hp", false, {}},
        {"13B", false, {}},
        {"F1", true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Classify(c.word, c.inCommand), c.quoted) << c.word;
}

// A small tree: a bare name resolves against the folders named earlier in its section only, and a
// quoted name must be used in the tree's sources.
TEST(Readme, AQuoteThatNamesNothingIsReported) {
    const fs::path root = fs::temp_directory_path() / "quorrin_readme_test";
    fs::remove_all(root);
    for (const char* folder : kTreeFolders) fs::create_directories(root / folder);
    fs::create_directories(root / "src/story/events");
    std::ofstream(root / "CMakeLists.txt") << "option(QUORRIN_TESTS \"\" ON)\n";
    std::ofstream(root / "src/story/events/events_01_prologue.cpp") << "void RunPrologue() {}\n";
    std::ofstream(root / "scripts/run") << "\n";
    const std::string readme =
        "# Play\n"
        "\n"
        "    scripts/run\n"
        "    scripts/play\n"
        "\n"
        "The events stand in `src/story/events/`: `events_01_prologue.cpp` runs `RunPrologue()`.\n"
        "`QUORRIN_TESTS=ON` and `QUORRIN_TEST=ON`; the game writes `Save/` and reads `DATA/`.\n"
        "A quote may run over the line's end: (`ctest -R\n"
        "unit_tests_in_one_process`).\n"
        "## Later\n"
        "`events_01_prologue.cpp` again, with no folder named in this section.\n";
    const std::vector<std::string> expected = {
        "`scripts/play`: no such file or folder",
        "`QUORRIN_TEST`: used nowhere",
        "`unit_tests_in_one_process`: used nowhere",
        "`events_01_prologue.cpp`: no such file or folder",
    };
    EXPECT_EQ(Unfound(readme, root, root, TreeWords(root)), expected);
    fs::remove_all(root);
}

TEST(Readme, EveryQuotedPathAndNameIsInTheTree) {
    const fs::path root = QUORRIN_SOURCE_DIR;
    const std::set<std::string> words = TreeWords(root);
    for (const char* readme : {"README.md", "tools/replay/README.md"}) {
        const fs::path path = root / readme;
        ASSERT_TRUE(fs::exists(path)) << readme;
        const std::vector<std::string> unfound = Unfound(ReadText(path), root, path.parent_path(), words);
        EXPECT_TRUE(unfound.empty()) << readme << " quotes what the tree does not hold:" << Joined(unfound);
    }
}

// The Play section's words of the game itself, in its own script (the title's rows, the places, the
// inn's answer and price), are ones the game's texts and pictures use: renamed in the game, the
// README must follow.
TEST(Readme, ThePlaySectionsWordsOfTheGameAreTheGames) {
    const fs::path root = QUORRIN_SOURCE_DIR;
    const std::string readme = ReadText(root / "README.md");
    const std::size_t from = readme.find("## Play");
    ASSERT_NE(from, std::string::npos);
    const std::string play = readme.substr(from, readme.find("\n## ", from + 1) - from);
    std::string game;
    for (const char* folder : {"src", "data/story", "tools/datagen"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file()) game += ReadText(entry.path());
    std::vector<std::string> unfound;
    for (std::size_t k = 0; k < play.size();) {
        if (static_cast<unsigned char>(play[k]) < 0x80) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < play.size() && static_cast<unsigned char>(play[end]) >= 0x80) ++end;
        const std::string word = play.substr(k, end - k);
        if (game.find(word) == std::string::npos) unfound.push_back(word);
        k = end;
    }
    EXPECT_TRUE(unfound.empty()) << "the Play section names what the game does not:" << Joined(unfound);
}

}  // namespace
