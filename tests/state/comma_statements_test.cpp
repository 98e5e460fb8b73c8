// No statement of the game, its tests or its tools strings two actions on one comma
// (`if (step == 28) g_BossBattle = 0, g_EventActive = 1;`): a reader takes the second for part of
// the first, and a brace added later splits them. Each action is a statement of its own.
// Declarations (`int a = 0, b = 0;`) and the heads of for loops are not comma statements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/source_text.h"
#include "support/std_regex.h"

namespace {

using testing_support::FoundInTree;
using testing_support::Listed;

// The text with its comments, strings, characters and preprocessor lines blanked, each kept at its length
// so that a place in it is the same place in the file.
std::string Blanked(const std::string& text) {
    std::string out = text;
    const std::size_t n = text.size();
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    for (std::size_t i = 0; i < n;) {
        if (text.compare(i, 2, "//") == 0) {
            const std::size_t end = std::min(text.find('\n', i), n);
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? n : close + 2;
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "R\"") == 0 && text.find('(', i) != std::string::npos) {
            const std::size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t at = text.find(close, open);
            const std::size_t end = at == std::string::npos ? n : at + close.size();
            blank(i + 2, end);
            i = end;
        } else if (text[i] == '"' || text[i] == '\'') {
            std::size_t j = i + 1;
            while (j < n && text[j] != text[i]) j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else if (text[i] == '#' && (i == 0 || text[i - 1] == '\n')) {
            std::size_t end = i;
            do end = std::min(text.find('\n', end + 1), n);
            while (end < n && text[end - 1] == '\\');
            blank(i, end);
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

bool OpensABlock(const std::string& before) {
    static const std::regex block(R"((\)|\belse|\bdo|\btry|\]|\bconst|\bnoexcept|\boverride|\bmutable)\s*$)");
    static const std::regex scope(R"(^\s*(namespace|struct|class|union|extern)\b)");
    return before.find_first_not_of(" \t\n") == std::string::npos || std::regex_search(before, block) ||
           std::regex_search(before, scope);
}

// Where each statement ended by a semicolon outside any bracket starts and how long it is; the braces of an
// initialiser or of a table stay inside their statement.
std::vector<std::pair<std::size_t, std::size_t>> Statements(const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::vector<bool> blocks;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        if (c == '{') {
            const bool block = depth == 0 && OpensABlock(text.substr(start, i - start));
            blocks.push_back(block);
            if (block)
                start = i + 1;
            else
                ++depth;
        }
        if (c == '}') {
            const bool block = !blocks.empty() && blocks.back();
            if (!blocks.empty()) blocks.pop_back();
            if (block)
                start = i + 1;
            else
                --depth;
        }
        if (c == ';' && depth == 0) {
            found.emplace_back(start, i - start);
            start = i + 1;
        }
    }
    return found;
}

// The statement past its labels and the heads of the if, else, while or for that govern it.
std::string Body(std::string s) {
    static const std::regex head(
        R"(^\s*((if|while|switch|for)\s*\(|else\b\s*|case\b[^:]*:\s*|default\s*:\s*|\w+\s*:(?!:)\s*))");
    std::smatch m;
    while (std::regex_search(s, m, head)) {
        std::size_t j = m.length(0);
        if (s[j - 1] == '(')
            for (int open = 1; j < s.size() && open > 0; ++j) open += s[j] == '(' ? 1 : s[j] == ')' ? -1 : 0;
        s = s.substr(j);
    }
    return s;
}

bool HasOuterComma(const std::string& s) {
    int depth = 0;
    for (const char c : s) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) return true;
    }
    return false;
}

// An expression statement starts with a name that is set, stepped or called; a declaration starts with a
// type and then a name.
bool IsCommaStatement(const std::string& statement) {
    static const std::regex expression(
        R"(^\s*((\+\+|--)\s*[A-Za-z_]|\*?[A-Za-z_][\w:]*(\s*(\.|->)\s*\w+|\[[^\]]*\])*\s*([-+*/%|&^]?=(?!=)|<<=|>>=|\+\+|--|\()))");
    const std::string body = Body(statement);
    return std::regex_search(body, expression) && HasOuterComma(body);
}

// Each comma statement of a file: the file, the line, the statement.
std::vector<std::string> CommaStatements(const std::string& file, const std::string& text) {
    std::vector<std::string> found;
    const std::string blanked = Blanked(text);
    for (const auto& [at, length] : Statements(blanked)) {
        const std::string statement = blanked.substr(at, length);
        if (!IsCommaStatement(statement)) continue;
        const std::size_t first = statement.find_first_not_of(" \t\n");
        const auto line = std::count(text.begin(), text.begin() + static_cast<long>(at + first), '\n') + 1;
        found.push_back(file + ":" + std::to_string(line) + ": " + text.substr(at + first, statement.size() - first));
    }
    return found;
}

TEST(CommaStatements, TheCheckFindsTwoActionsOnOneComma) {
    const testing_support::Planted cases[] = {
        {"void F() {\n    if (step == 28) g_BossBattle = 0, g_EventActive = 1;\n}\n", true},
        {"void F() { --g_TowerFloor, g_FloorCaptionTimer = 0; }\n", true},
        {"    switch (step) {\n        case 19: g_AdvanceLock = 0, Counter() = 0;\n    }\n", true},
        {"void F() {\n    while (Step() == 22 && ticks < 1000) Tick(), ++ticks;\n}\n", true},
        {"void F() {\n    if (bar.v[1].x <= kFull)\n        bar.v[1].x += kGain,\n        bar.v[2].x += kGain;\n}\n",
         true},
        {"void F() {\n    if (x) {\n    } else\n        e.phase = kPatrol, e.phaseTimer = 0;\n}\n", true},
        {"void F(W w) { UpdateMap72Props(w), DrawMap72Props(w); }\n", true},
        {"void F() { s.v[0].x = left, s.v[0].y = top; }\n", true},
        {"void F() {\n    int a = 0, b = 0;\n    const std::int64_t dx = b.fx - a.fx, dy = b.fy - a.fy;\n}\n", false},
        {"void F() {\n    for (int i = 0, j = 9; i < j; ++i, --j) Swap(i, j);\n}\n", false},
        {"void F() {\n    Say(w, 3, \"a = 1, b = 2\");\n    // a = 1, b = 2;\n}\n", false},
        {"enum Kind { kA = 1, kB = 2 };\nconstexpr EventLine kLines[] = {{1, 0, 3}, {2, 0, 35}};\n", false},
        {"struct Frame {\n    Frame(int w, int h) : width(w), height(h) {}\n    int width = 0, height = 0;\n};\n",
         false},
        {"void F() {\n    p = {1, 2};\n    std::pair<int, int> q = {3, 4};\n    auto [a, b] = q;\n}\n", false},
        {"#define TWO(a, b) a = 1, b = 2\nvoid F() { Walk(kRight, Reach(3, 4)); }\n", false},
    };
    testing_support::ExpectFinds(CommaStatements, cases);
}

TEST(CommaStatements, NoFileOfTheTreeHasOne) {
    const std::vector<std::string> found = FoundInTree({"src", "tests", "tools", "bench"}, CommaStatements);
    EXPECT_TRUE(found.empty()) << "comma statements, " << Listed(found);
}

}  // namespace
