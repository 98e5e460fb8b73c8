/*
 * Maps game paths, written with either slash and in any ASCII case, onto real files below a root
 * folder, and reads or writes those files whole or in part. Reads by game path run through
 * FileResolve and FileReadPrefixAt to FileOpenRegular, which gives out a stream or a reason. A
 * write fills a temporary file beside its target and renames it over the target only once it is
 * complete. The root, the fallback folder and the write faults are plain globals without a lock,
 * and each call reads them afresh.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/common/files_fault.h"

namespace {

std::string g_root = ".";
std::string g_dataFallback;  // a second home of DATA/: the program's own folder
FileWriteFault g_writeFault = kFileWriteNoFault;
long g_writeCut = -1;

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of folder whose name equals name without regard to ASCII case; name itself if none.
std::string MatchEntry(const std::string& folder, const std::string& name) {
    // The exact name wins, so a folder holding both "A.dat" and "a.dat" gives the one asked for,
    // and the folder is listed only when that fails.
    if (Exists(folder + "/" + name)) return name;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return name;
    std::string found = name;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool IsDataPath(const std::string& gamePath) {
    // Something must follow the slash: "data\x" passes with 6 characters, "DATA/" with 5 does not.
    return gamePath.size() > 5 && ::strncasecmp(gamePath.c_str(), "DATA", 4) == 0 &&
           (gamePath[4] == '/' || gamePath[4] == '\\');
}

std::string ResolveUnder(const std::string& root, const std::string& gamePath) {
    std::string path = root;
    std::size_t start = 0;
    // Each part is matched in the folder found so far, so a wrong case in a folder name is mended
    // before its contents are searched. "data\\a.txt" gives the parts "data", "" and "a.txt", and
    // the empty one is dropped; an empty path gives the root itself.
    while (start <= gamePath.size()) {
        std::size_t end = gamePath.find_first_of("/\\", start);
        if (end == std::string::npos) end = gamePath.size();
        std::string part = gamePath.substr(start, end - start);
        if (!part.empty() && part != ".") path += "/" + MatchEntry(path, part);
        start = end + 1;
    }
    return path;
}

bool MakeFolders(const std::string& path) {
    // Creates every missing folder on the way to the file at path.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        // For "./DATA/save/a.dat" these are ".", "./DATA" and "./DATA/save"; the last part is the
        // file and is not made. The search starts at 1 so that a leading slash yields no empty
        // name.
        std::string folder = path.substr(0, pos);
        if (IsDirectory(folder)) continue;
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool WriteAll(std::FILE* file, const void* data, std::size_t size) {
    return size == 0 || std::fwrite(data, 1, size, file) == size;
}

// The temporary file of a write, made anew: whatever stands at its name (a file an interrupted
// write left, a FIFO, a link to elsewhere) is removed first, and the file is created exclusively
// without following a link, so the write never waits on a FIFO nor lands outside the folder.
std::FILE* CreateFresh(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return nullptr;
    // O_EXCL makes the open fail if something has taken the name again since the unlink.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
}

}  // namespace

void FileSetRoot(const std::string& folder) { g_root = folder.empty() ? "." : folder; }

const std::string& FileRoot() { return g_root; }

void FileSetDataFallback(const std::string& folder) { g_dataFallback = folder; }

std::string FileResolve(const std::string& gamePath) {
    std::string path = ResolveUnder(g_root, gamePath);
    // Only DATA paths have a second home. One found in neither place comes back under the root,
    // where a new file is then written.
    if (g_dataFallback.empty() || !IsDataPath(gamePath) || Exists(path)) return path;
    std::string beside = ResolveUnder(g_dataFallback, gamePath);
    return Exists(beside) ? beside : path;
}

// A FIFO or a device in the place of a file would hold the game up at its open or its first read:
// the open does not wait, and what it opened is kept only when it is a regular file.
std::FILE* FileOpenRegular(const std::string& path, std::string* why) {
    std::string reason;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Filled from the open descriptor, not from the path, so what is checked is the very file that
    // is read.
    struct stat st;
    if (fd < 0) {
        // FileReadIfThere and FileReportLoadFailure compare the reason with kFileMissing, so this
        // text must reach them unchanged.
        reason = errno == ENOENT ? kFileMissing : std::string("cannot be opened: ") + std::strerror(errno);
    } else if (::fstat(fd, &st) != 0) {
        reason = std::string("cannot be opened: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode)                          ? "a folder, not a file"
                 : S_ISFIFO(st.st_mode)                       ? "a FIFO, not a regular file"
                 : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device, not a regular file"
                                                              : "not a regular file";
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        reason = std::string("cannot be opened: ") + std::strerror(errno);
    } else if (std::FILE* file = ::fdopen(fd, "rb")) {
        // The stream owns the descriptor from here on; every other branch falls through to the
        // close below.
        return file;
    } else {
        reason = std::string("cannot be opened: ") + std::strerror(errno);
    }
    if (fd >= 0) ::close(fd);
    if (why) *why = reason;
    return nullptr;
}

bool FileReadPrefixAt(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* out, std::string* why) {
    out->clear();
    std::FILE* file = FileOpenRegular(path, why);
    if (!file) return false;
    std::uint8_t buffer[65536];
    bool ok = true;
    while (out->size() < maxBytes) {
        // A limit of 100000 reads 65536 bytes, then 34464. A limit of 0 still opens and checks the
        // file, and succeeds with nothing read.
        std::size_t want = std::min(sizeof buffer, maxBytes - out->size());
        std::size_t got = std::fread(buffer, 1, want, file);
        out->insert(out->end(), buffer, buffer + got);
        if (got < want) {
            // A short read is either the end of the file, which is success, or an error; on an
            // error the bytes read so far stay in out.
            ok = !std::ferror(file);
            break;
        }
    }
    // Taken before fclose, which may change errno.
    if (!ok && why) *why = std::string("cannot be read: ") + std::strerror(errno);
    std::fclose(file);
    return ok;
}

bool FileReadPrefix(const std::string& gamePath, std::size_t maxBytes, std::vector<std::uint8_t>* out,
                    std::string* why) {
    return FileReadPrefixAt(FileResolve(gamePath), maxBytes, out, why);
}

bool FileReadIfThere(const std::string& gamePath, std::size_t maxBytes, std::vector<std::uint8_t>* out,
                     std::string* why) {
    std::string reason;
    if (FileReadPrefix(gamePath, maxBytes, out, &reason)) return true;
    // A file that is not there is an ordinary answer and stays silent; any other failure is
    // reported.
    if (reason != kFileMissing) FileReportLoadFailure(gamePath, reason);
    if (why) *why = reason;
    return false;
}

bool FileReadWhole(const std::string& gamePath, std::vector<std::uint8_t>* out, std::string* why) {
    return FileReadPrefix(gamePath, static_cast<std::size_t>(-1), out, why);
}

void FileReportLoadFailure(const std::string& gamePath, const std::string& why) {
    std::string path = FileResolve(gamePath);
    char cwd[4096];
    // Dropping the dot keeps the slash: "./DATA/a" in "/games" becomes "/games/DATA/a". If getcwd
    // fails, the path is shown as it stands.
    if (path.rfind("./", 0) == 0 && ::getcwd(cwd, sizeof cwd)) path = cwd + path.substr(1);
    std::string where;
    if (!g_dataFallback.empty() && IsDataPath(gamePath) && why == kFileMissing)
        where = " (nor in " + g_dataFallback + "/DATA)";
    std::fprintf(stderr, "Quorrin: cannot load %s: %s%s\n", path.c_str(), why.c_str(), where.c_str());
}

std::string FileProgramFolder() {
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    // readlink writes no terminator, which is why the call leaves one byte of the buffer free.
    self[n] = 0;
    std::string path = self;
    std::size_t slash = path.rfind('/');
    // "/opt/q/game" gives "/opt/q", while "/game" gives "/" rather than an empty name.
    return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

bool FileWriteWhole(const std::string& gamePath, const void* data, std::size_t size) {
    std::string path = FileResolve(gamePath);
    if (!MakeFolders(path)) return false;
    std::string temp = path + ".tmp";
    if (g_writeFault == kFileWriteFailOpen) return false;
    std::FILE* file = CreateFresh(temp);
    if (!file) return false;
    // A cut of 0 counts too and leaves an empty temporary file. The write fails even when the cut
    // is longer than the data, and the target is not touched.
    if (g_writeCut >= 0) {
        WriteAll(file, data, std::min(size, static_cast<std::size_t>(g_writeCut)));
        std::fclose(file);
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on an incomplete file.
    bool ok = WriteAll(file, data, size) && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // fclose stands first so that it runs even after a failed write.
    ok = (std::fclose(file) == 0) && ok;
    if (g_writeFault == kFileWriteFailBeforeRename) return false;
    // The rename replaces an old target in one step, so until it succeeds the earlier contents
    // remain.
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

void FileSetWriteFault(FileWriteFault fault) { g_writeFault = fault; }
void FileSetWriteCut(long bytes) { g_writeCut = bytes; }
