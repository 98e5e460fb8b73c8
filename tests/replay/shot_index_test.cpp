// The index of the shot scripts in tools/replay/README.md is made from each script's opening
// comment, so a script added, renamed or told anew shows here until the index is written again:
// QUORRIN_UPDATE_SHOT_INDEX=1 writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_text.h"

namespace fs = std::filesystem;

namespace {

const char* const kIndexStart = "<!-- shot index: made from each script's opening comment -->\n";
const char* const kIndexEnd = "<!-- end of the shot index -->\n";

using testing_support::ReadText;

// The script's opening comment as one line: its first "#" lines, up to a bare "#", a command line
// written in the comment ("#   replay ...") or the first line that is not a comment.
std::string OpeningComment(const std::string& script) {
    std::istringstream lines(script);
    std::string line, said;
    while (std::getline(lines, line) && !line.empty() && line[0] == '#') {
        std::string body = line.substr(1);
        if (!body.empty() && body.back() == '\r') body.pop_back();
        if (body.find_first_not_of(' ') == std::string::npos || body.rfind("   ", 0) == 0) break;
        said += (said.empty() ? "" : " ") + body.substr(body.find_first_not_of(' '));
    }
    return said;
}

// A table cell: a bar would end it.
std::string Cell(const std::string& text) {
    std::string cell;
    for (char c : text) {
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

fs::path ShotsFolder() { return fs::path(QUORRIN_SOURCE_DIR) / "tools" / "replay" / "shots"; }
fs::path Readme() { return fs::path(QUORRIN_SOURCE_DIR) / "tools" / "replay" / "README.md"; }

// The index as the scripts give it, and each script that says nothing of what it shoots.
std::string IndexOfScripts(std::vector<std::string>* silent) {
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(ShotsFolder()))
        if (entry.path().extension() == ".script") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    std::string index = "| script | what it shoots |\n|---|---|\n";
    for (const fs::path& p : scripts) {
        const std::string said = OpeningComment(ReadText(p));
        if (said.empty()) silent->push_back(p.filename().string());
        index += "| `" + p.filename().string() + "` | " + Cell(said) + " |\n";
    }
    return index;
}

}  // namespace

TEST(ShotIndex, TakesEachScriptsOpeningParagraph) {
    struct Case {
        const char* script;
        const char* said;
    };
    const Case cases[] = {
        {"# The inn: its question,\n# and its night.\nmap 4\n# a later note\n",
         "The inn: its question, and its night."},
        {"# The shop's rows.\n#   replay tools/replay/shots/x.script --game build\nmap 4\n", "The shop's rows."},
        {"# The sign.\n#\n# How to make its folder.\n", "The sign."},
        {"# A | B\r\n", "A | B"},
        {"map 4\n# too late\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OpeningComment(c.script), c.said) << c.script;
    EXPECT_EQ(Cell("A | B"), "A \\| B");
}

TEST(ShotIndex, TheReadmeListsEveryShotScriptByItsOpeningComment) {
    std::vector<std::string> silent;
    const std::string index = IndexOfScripts(&silent);
    for (const std::string& name : silent) ADD_FAILURE() << name << " opens with no comment saying what it shoots";
    std::string readme = ReadText(Readme());
    const std::size_t start = readme.find(kIndexStart);
    const std::size_t end = readme.find(kIndexEnd);
    ASSERT_NE(start, std::string::npos) << "the README has no shot index";
    ASSERT_NE(end, std::string::npos) << "the README's shot index has no end";
    ASSERT_LT(start, end);
    const std::size_t from = start + std::string(kIndexStart).size();
    if (std::getenv("QUORRIN_UPDATE_SHOT_INDEX")) {
        readme.replace(from, end - from, index);
        std::ofstream(Readme(), std::ios::binary) << readme;
        return;
    }
    const std::vector<std::string> written = Lines(readme.substr(from, end - from)), due = Lines(index);
    std::string behind;
    for (const std::string& line : due)
        if (std::find(written.begin(), written.end(), line) == written.end()) behind += "  wanted: " + line + "\n";
    for (const std::string& line : written)
        if (std::find(due.begin(), due.end(), line) == due.end()) behind += "  stale:  " + line + "\n";
    EXPECT_TRUE(behind.empty() && written == due)
        << "the shot index is behind its scripts (write it again with QUORRIN_UPDATE_SHOT_INDEX=1 "
           "quorrin_tests --gtest_filter=ShotIndex.*):\n"
        << behind;
}
