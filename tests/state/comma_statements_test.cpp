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

// Whether the brace at `at` opens a block, told by the statement's text before it (from `start`): its
// first words and its last ones are read, never the whole of a long table.
bool OpensABlock(const std::string& text, std::size_t start, std::size_t at) {
    static const std::regex block(
        R"((\)|\belse|\bdo|\btry|\]|\bconst|\bnoexcept|\boverride|\bmutable|->\s*[\w:<>*&]+)\s*$)");
    static const std::regex scope(R"(^\s*(namespace|struct|class|union|extern)\b)");
    constexpr std::size_t kRead = 80;
    const std::size_t begins = text.find_first_not_of(" \t\n", start);
    if (begins >= at) return true;
    const std::size_t from = at - begins > kRead ? at - kRead : begins;
    const std::string last = text.substr(from, at - from), first = text.substr(begins, std::min(at - begins, kRead));
    return std::regex_search(last, block) || std::regex_search(first, scope);
}

// Where each statement ended by a semicolon outside any bracket starts and how long it is; the braces of an
// initialiser or of a table stay inside their statement. The body of a lambda, even one passed inside a
// call's brackets, holds statements of its own, and the statement around it goes on after it.
std::vector<std::pair<std::size_t, std::size_t>> Statements(const std::string& text) {
    struct Open {
        bool block;
        int depth;  // the brackets open around the block, given back when it closes
        std::size_t start;
    };
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::vector<Open> opens;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        if (c == '{') {
            const bool block = OpensABlock(text, start, i);
            opens.push_back({block, depth, start});
            if (block) {
                start = i + 1;
                depth = 0;
            } else {
                ++depth;
            }
        }
        if (c == '}') {
            const Open open = opens.empty() ? Open{false, depth - 1, start} : opens.back();
            if (!opens.empty()) opens.pop_back();
            if (open.block) {
                depth = open.depth;
                start = depth == 0 ? i + 1 : open.start;
            } else {
                --depth;
            }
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

// A value set or given back that is a bracketed list (`const bool kSet = (g_Hook = Check, true);`): its
// commas join actions too, whatever the statement starts with.
bool SetsABracketedList(const std::string& s) {
    static const std::regex value(R"(((^|[^=!<>+\-*/%&|^])=|\breturn)\s*\()");
    for (std::sregex_iterator m(s.begin(), s.end(), value), end; m != end; ++m) {
        const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0));
        int depth = 1;
        for (std::size_t j = open; j < s.size() && depth > 0; ++j) {
            if (s[j] == '(' || s[j] == '[' || s[j] == '{') ++depth;
            if (s[j] == ')' || s[j] == ']' || s[j] == '}') --depth;
            if (s[j] == ',' && depth == 1) return true;
        }
    }
    return false;
}

// An expression statement starts with a name that is set, stepped or called; a declaration starts with a
// type and then a name.
bool IsCommaStatement(const std::string& statement) {
    static const std::regex expression(
        R"(^\s*((\+\+|--)\s*[A-Za-z_]|\*?[A-Za-z_][\w:]*(\s*(\.|->)\s*\w+|\[[^\]]*\])*\s*([-+*/%|&^]?=(?!=)|<<=|>>=|\+\+|--|\()))");
    const std::string body = Body(statement);
    return (std::regex_search(body, expression) && HasOuterComma(body)) || SetsABracketedList(body);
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
        {"void F() {\n    Each(list, [&](int i) { a[i] = 0, b[i] = 0; });\n}\n", true},
        {"void F() {\n    Run([&] {\n        Walk();\n        g_Step = 3, g_Timer = 0;\n    }, 2);\n}\n", true},
        {"void F() {\n    Sort(v, [](int a, int b) -> bool { return ++n, a < b; });\n}\n", true},
        {"const bool kSet = (g_Hook = Check, true);\n", true},
        {"void F() { x = (Tick(), 3); }\n", true},
        {"void F() {\n    Each(list, [&](int i) { Say(i, 2); });\n    const int n = Sum(a, (b), c);\n}\n", false},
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
