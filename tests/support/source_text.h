// The checks of the tree's own texts: a file read whole, the C++ files of a folder walked, the lines a check
// picks, and the planted texts that show a check finds what it looks for.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Each C++ file (.cpp, .h) under the tree's folders given: its path from the tree's root, and its text.
inline void ForEachSourceFile(std::initializer_list<const char*> folders,
                              const std::function<void(const std::string& file, const std::string& text)>& visit) {
    namespace fs = std::filesystem;
    const fs::path root(QUORRIN_SOURCE_DIR);
    for (const char* folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            visit(fs::relative(entry.path(), root).generic_string(), ReadText(entry.path()));
        }
}

// The lines of `text` that `hit` picks (given each whole line), each as "file:line: text".
inline std::vector<std::string> LinesWhere(const std::string& file, const std::string& text,
                                           const std::function<bool(const std::string& line)>& hit) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
        if (hit(line)) found.push_back(file + ":" + std::to_string(number) + ": " + line);
    return found;
}
// A line without its trailing comment.
inline std::string CodeOf(const std::string& line) { return line.substr(0, line.find("//")); }

// Everything `scan` finds in the C++ files under the folders, in the order the files are met.
inline std::vector<std::string> FoundInTree(
    std::initializer_list<const char*> folders,
    const std::function<std::vector<std::string>(const std::string& file, const std::string& text)>& scan) {
    std::vector<std::string> found;
    ForEachSourceFile(folders, [&](const std::string& file, const std::string& text) {
        for (std::string& hit : scan(file, text)) found.push_back(std::move(hit));
    });
    return found;
}
// The finds one to a line, for a failure's message: their count, then each.
inline std::string Listed(const std::vector<std::string>& found) {
    std::string listed = std::to_string(found.size()) + " found:\n";
    for (const std::string& hit : found) listed += hit + "\n";
    return listed;
}

// A text planted for a check of the tree's texts, and whether the check finds something in it.
struct Planted {
    const char* text;
    bool found;
};
// The check `scan` finds something in each planted text that says so, and nothing in the others.
inline void ExpectFinds(
    const std::function<std::vector<std::string>(const std::string& file, const std::string& text)>& scan,
    std::span<const Planted> cases) {
    for (const Planted& c : cases) EXPECT_EQ(!scan("planted.cpp", c.text).empty(), c.found) << c.text;
}

}  // namespace testing_support
