// The file layer: saves written whole, names found whatever their case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        char pattern[] = "/tmp/quorrin-files-XXXXXX";
        root_ = ::mkdtemp(pattern);
        FileSetRoot(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string ReadText(const std::string& gamePath) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(FileReadWhole(gamePath, &bytes));
        return std::string(bytes.begin(), bytes.end());
    }

    std::string root_;
};

}  // namespace

TEST_F(FilesTest, WritesCreateTheSaveFolderAndReadBack) {
    ASSERT_TRUE(FileWriteWhole("Save/save1.dat", "abc", 3));
    EXPECT_TRUE(fs::is_directory(root_ + "/Save"));
    EXPECT_EQ(ReadText("Save/save1.dat"), "abc");
}

TEST_F(FilesTest, NamesAreFoundWhateverTheirCase) {
    ASSERT_TRUE(FileWriteWhole("Save/SaveName.txt", "names", 5));
    EXPECT_EQ(ReadText("save/SaveName.txt"), "names");
    EXPECT_EQ(ReadText("SAVE/savename.TXT"), "names");
    ASSERT_TRUE(FileWriteWhole("save/NowData.dat", "x", 1));
    EXPECT_FALSE(fs::exists(root_ + "/save")) << "the existing Save folder is used, not a second one";
    EXPECT_EQ(ReadText("Save/NowData.dat"), "x");
}

TEST_F(FilesTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(FileWriteWhole("Save/save2.dat", "old save", 8));
    headless::FailWritesBeforeRename(true);
    EXPECT_FALSE(FileWriteWhole("Save/save2.dat", "new", 3));
    headless::FailWritesBeforeRename(false);
    EXPECT_EQ(ReadText("Save/save2.dat"), "old save");
    ASSERT_TRUE(FileWriteWhole("Save/save2.dat", "new", 3));
    EXPECT_EQ(ReadText("Save/save2.dat"), "new");
}

TEST_F(FilesTest, MissingFilesAndFoldersReadAsFailures) {
    std::vector<std::uint8_t> bytes{1, 2};
    EXPECT_FALSE(FileReadWhole("DATA/G02.html", &bytes));
    EXPECT_TRUE(bytes.empty());
    fs::create_directories(root_ + "/DATA/B18.html");
    EXPECT_FALSE(FileReadWhole("DATA/B18.html", &bytes)) << "a folder is no file";
}

TEST_F(FilesTest, PrefixReadsStopAtTheLimit) {
    ASSERT_TRUE(FileWriteWhole("Save/NowData.dat", "0123456789abcdef", 16));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(FileReadPrefix("Save/NowData.dat", 12, &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789ab");
}
