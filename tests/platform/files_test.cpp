// The file layer: saves written whole, names found whatever their case.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/data_files.h"
#include "platform/headless/headless.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh temporary folder as the game's root, then checks what the file layer
// does there against the real directory tree. Tests write or plant files under root_, call the
// layer with game-relative paths, and compare contents, resolved paths and error text. The root
// and the data fallback are settings outside the fixture, so SetUp points the root at the new
// folder and TearDown puts both back before deleting it.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/quorrin-files-XXXXXX";
        root_ = ::mkdtemp(pattern);
        FileSetRoot(root_);
    }
    void TearDown() override {
        FileSetDataFallback("");
        FileSetRoot(".");
        fs::remove_all(root_);
    }

    // A failed read marks the test as failed but does not stop it.
    std::string ReadText(const std::string& gamePath) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(FileReadWhole(gamePath, &bytes));
        return std::string(bytes.begin(), bytes.end());
    }

    std::string root_;
};

}  // namespace

TEST_F(FilesTest, WritesCreateTheSaveFolderAndReadBack) {
    // SetUp leaves the root empty, so this write has to make the Save folder itself.
    ASSERT_TRUE(FileWriteWhole("Save/save1.dat", "abc", 3));
    EXPECT_TRUE(fs::is_directory(root_ + "/Save"));
    EXPECT_EQ(ReadText("Save/save1.dat"), "abc");
}

TEST_F(FilesTest, NamesAreFoundWhateverTheirCase) {
    ASSERT_TRUE(FileWriteWhole("Save/SaveName.txt", "names", 5));
    EXPECT_EQ(ReadText("save/SaveName.txt"), "names");
    EXPECT_EQ(ReadText("SAVE/savename.TXT"), "names");
    ASSERT_TRUE(FileWriteWhole("save/NowData.dat", "x", 1));
    // Asks the file system directly, because the layer's own lookup would match either spelling.
    EXPECT_FALSE(fs::exists(root_ + "/save")) << "the existing Save folder is used, not a second one";
    EXPECT_EQ(ReadText("Save/NowData.dat"), "x");
}

TEST_F(FilesTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(FileWriteWhole("Save/save2.dat", "old save", 8));
    // The write fails just before the rename, the last moment at which the old file must still be
    // untouched under its name. The switch is cleared before the retry, which has to replace the
    // contents.
    headless::FailWritesBeforeRename(true);
    EXPECT_FALSE(FileWriteWhole("Save/save2.dat", "new", 3));
    headless::FailWritesBeforeRename(false);
    EXPECT_EQ(ReadText("Save/save2.dat"), "old save");
    ASSERT_TRUE(FileWriteWhole("Save/save2.dat", "new", 3));
    EXPECT_EQ(ReadText("Save/save2.dat"), "new");
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndEachFailureSaysWhy) {
    // Makes the parent folders as well; the links and the stream below create none of their own.
    fs::create_directories(root_ + "/" + kPictureSplash);
    fs::create_directories(root_ + "/Save");
    // A FIFO would block the open (and a read) for as long as nobody writes into it, a device
    // would be read for ever.
    ASSERT_EQ(::mkfifo((root_ + "/Save/NowData.dat").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", root_ + "/Save/save1.dat");
    // Reading /dev/null ends at once with no bytes, so an endless read is not what gives this one
    // away: it has to be refused for its type.
    fs::create_symlink("/dev/null", root_ + "/" + kMusicTitle);
    std::ofstream(root_ + "/" + kPicturePlates) << "picture";
    fs::create_symlink(root_ + "/" + kPicturePlates, root_ + "/" + kPictureSignboard);
    struct Case {
        const char* gamePath;
        const char* why;  // empty: read
    };
    const Case cases[] = {
        {kPictureHudFrame, "missing"},
        {kPictureSplash, "a folder, not a file"},
        {"Save/NowData.dat", "a FIFO, not a regular file"},
        {"Save/save1.dat", "a device, not a regular file"},
        {kMusicTitle, "a device, not a regular file"},
        {kPictureSignboard, ""},  // a link to a regular file is that file
    };
    for (const Case& c : cases) {
        // Starts with two stale bytes, so a size of 0 after a failure proves that the vector was
        // emptied. A successful read gives the 7 bytes of "picture".
        std::vector<std::uint8_t> bytes{1, 2};
        std::string why;
        const bool read = *c.why == 0;
        EXPECT_EQ(FileReadWhole(c.gamePath, &bytes, &why), read) << c.gamePath;
        EXPECT_EQ(bytes.size(), read ? 7u : 0u) << c.gamePath;
        EXPECT_EQ(why, c.why) << c.gamePath;
        // The limit of 12 is above the file's 7 bytes: a file shorter than the limit still counts
        // as read.
        EXPECT_EQ(FileReadPrefix(c.gamePath, 12, &bytes), read) << c.gamePath;
        // The same routine at a real path, as the font and the tools open their files.
        why.clear();
        std::FILE* file = FileOpenRegular(FileResolve(c.gamePath), &why);
        EXPECT_EQ(file != nullptr, read) << c.gamePath;
        EXPECT_EQ(why, c.why) << c.gamePath;
        if (file) {
            // Looks at the flags of the open descriptor itself, so it tests the state handed to
            // the caller.
            EXPECT_EQ(::fcntl(::fileno(file), F_GETFL) & O_NONBLOCK, 0) << "its reads wait for the data";
            // The first byte of "picture", so the file is handed over positioned at its start.
            EXPECT_EQ(std::fgetc(file), 'p');
            std::fclose(file);
        }
    }
}

TEST_F(FilesTest, AFailedLoadIsOneLineWithTheResolvedPathAndTheReason) {
    // The folder is lower case on disk and the picture is absent. The message must still show the
    // folder as it is really spelled, so the path is matched as far as it exists.
    fs::create_directories(root_ + "/data");
    ::testing::internal::CaptureStderr();
    FileReportLoadFailure(kPicturePlates, "missing");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Quorrin: cannot load " + root_ + "/data/G02.html: missing\n");
}

TEST_F(FilesTest, DataIsFoundBesideTheProgramWhenTheGameFolderHasNone) {
    const std::string program = root_ + "/program";
    fs::create_directories(program + "/DATA");
    std::ofstream(program + "/" + kMusicTitle) << "tune";
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(FileReadWhole(kMusicTitle, &bytes)) << "no fallback set";
    // The fallback is the folder that holds DATA, not DATA itself.
    FileSetDataFallback(program);
    EXPECT_EQ(FileResolve(kMusicTitle), program + "/" + kMusicTitle);
    EXPECT_EQ(ReadText(kMusicTitle), "tune");
    EXPECT_EQ(FileResolve("Save/save1.dat"), root_ + "/Save/save1.dat") << "saves stay in the game folder";
    // From here both places hold the tune, with different contents, so the text read back shows
    // which one won.
    fs::create_directories(root_ + "/DATA");
    std::ofstream(root_ + "/" + kMusicTitle) << "own";
    EXPECT_EQ(ReadText(kMusicTitle), "own") << "the game folder's DATA comes first";
    ::testing::internal::CaptureStderr();
    // This picture is in neither folder, so the message has to name the second place searched too.
    FileReportLoadFailure(kPicturePlates, "missing");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("(nor in " + program + "/DATA)"), std::string::npos);
}

TEST_F(FilesTest, PrefixReadsStopAtTheLimit) {
    ASSERT_TRUE(FileWriteWhole("Save/NowData.dat", "0123456789abcdef", 16));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(FileReadPrefix("Save/NowData.dat", 12, &bytes));
    // Of the 16 bytes written, the last four, "cdef", are left out.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789ab");
}
