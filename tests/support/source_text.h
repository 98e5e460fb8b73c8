// A file of the source tree read whole, as the checks of the tree's own texts read it.
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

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

}  // namespace testing_support
