// The DATA folder's files as src/engine/data_files.h names them, read from its text: each
// constant's name and the path it holds, in the list's order.
#pragma once
#include <filesystem>
// GCC 12 with the sanitizers warns of an uninitialised function object inside the library's own regex
// automaton, a false alarm of the header's code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <utility>
#include <vector>

#include "support/source_text.h"

namespace testing_support {

inline std::vector<std::pair<std::string, std::string>> DataFileRows() {
    const std::string list = ReadText(std::filesystem::path(QUORRIN_SOURCE_DIR) / "src" / "engine" / "data_files.h");
    const std::regex row(R"re(inline constexpr const char\* (k\w+) = "(DATA/[^"]+)";)re");
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), row); it != std::sregex_iterator(); ++it)
        rows.emplace_back((*it)[1], (*it)[2]);
    return rows;
}

}  // namespace testing_support
