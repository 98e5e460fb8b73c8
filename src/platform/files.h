// Files of the game: DATA/ and Save/ relative to the game folder, found whatever the case of their
// names, saves written whole through a temporary file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Little-endian 16- and 32-bit values, as the game's files hold them.
inline std::uint16_t ReadLe16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }
inline std::uint32_t ReadLe32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}
inline void PutLe32(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The folder game paths are relative to: the working directory unless set.
void FileSetRoot(const std::string& folder);
const std::string& FileRoot();

// A second folder DATA/ is looked up in when the game folder has none of a file (the program's
// own folder, so the game also starts from elsewhere); empty: none.
void FileSetDataFallback(const std::string& folder);
// The folder the running program lies in; empty when it cannot be told.
std::string FileProgramFolder();

// The real path of a game path, each component matched without regard to case when the exact
// name is missing. A component that matches nothing is kept as written. A DATA/ file missing
// from the game folder resolves in the fallback folder when it is there.
std::string FileResolve(const std::string& gamePath);

// Reads the whole file; false when it is missing, no regular file (a FIFO, a device, a folder:
// never waited on) or unreadable, with the reason in *why when given.
bool FileReadWhole(const std::string& gamePath, std::vector<std::uint8_t>* out, std::string* why = nullptr);
// Reads at most maxBytes from the start of the file; as FileReadWhole otherwise.
bool FileReadPrefix(const std::string& gamePath, std::size_t maxBytes, std::vector<std::uint8_t>* out,
                    std::string* why = nullptr);

// As FileReadPrefix, for a file the game does well without: a missing one is passed over quietly,
// anything else that keeps it from being read is said on standard error (FileReportLoadFailure).
bool FileReadIfThere(const std::string& gamePath, std::size_t maxBytes, std::vector<std::uint8_t>* out,
                     std::string* why = nullptr);

// The same readers at a real path (a tool's input, a font), not looked up as a game path.
bool FileReadPrefixAt(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* out,
                      std::string* why = nullptr);
inline bool FileReadWholeAt(const std::string& path, std::vector<std::uint8_t>* out, std::string* why = nullptr) {
    return FileReadPrefixAt(path, static_cast<std::size_t>(-1), out, why);
}
// Opens the file at a real path for reading when it is a regular file, never waiting on it: a
// FIFO, a device or a folder is refused, null with the reason in *why. The caller closes it. Every
// reader of the game and its tools opens its files through this.
std::FILE* FileOpenRegular(const std::string& path, std::string* why = nullptr);

// The reason given for a file that is not there.
inline constexpr const char* kFileMissing = "missing";

// The one standard-error line of a load that failed: the resolved path and the reason.
void FileReportLoadFailure(const std::string& gamePath, const std::string& why);

// Writes the file whole: to a temporary file beside it, then renamed over the old one, so an
// interrupted write leaves the old file as it was. Missing folders are created. False on failure.
bool FileWriteWhole(const std::string& gamePath, const void* data, std::size_t size);
