// The game's face: opened only from a regular file, another Japanese face of the system in its
// place when it cannot be had, and a clear "none" when there is no Japanese face at all.
#include "platform/common/font_face.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/headless/headless.h"

namespace fs = std::filesystem;

namespace {

// A face without Japanese letters, as a Latin-only system has.
constexpr const char* kLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Broken {
    const char* kind;
    const char* why;  // the reason said on standard error
};

class FontFace : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        char pattern[] = "/tmp/quorrin-face-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        ASSERT_EQ(TTF_Init(), 0);
    }
    void TearDown() override {
        TTF_Quit();
        headless::Reset();
        fs::remove_all(folder_);
    }

    // A face file in each way it can be broken, made in the folder; its path.
    std::string Make(const Broken& b) {
        const std::string path = folder_ + "/" + b.kind + ".ttf";
        const std::string kind = b.kind;
        if (kind == "damaged") {
            std::ofstream out(path, std::ios::binary);
            for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 131 + 7) & 0xFF));
        } else if (kind == "cut") {
            std::ifstream whole("/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf", std::ios::binary);
            std::string head(2000, '\0');
            whole.read(head.data(), static_cast<std::streamsize>(head.size()));
            std::ofstream(path, std::ios::binary) << head;
        } else if (kind == "latin") {
            fs::copy_file(kLatinFace, path);
        } else if (kind == "fifo") {
            EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);  // opened as a plain file, the start would wait here for ever
        } else if (kind == "folder") {
            fs::create_directories(path);
        } else if (kind == "device") {
            fs::create_symlink("/dev/zero", path);
        }
        return path;
    }

    std::string folder_;
};

const Broken kBroken[] = {
    {"missing", "missing"},
    {"damaged", "not a font it can read"},
    {"cut", "not a font it can read"},
    {"latin", "a face without Japanese letters"},
    {"fifo", "a FIFO, not a regular file"},
    {"folder", "a folder, not a file"},
    {"device", "a device, not a regular file"},
};

}  // namespace

TEST_F(FontFace, ABrokenGameFaceGivesWayToAnotherJapaneseFace) {
    for (const Broken& b : kBroken) {
        if (std::string(b.kind) == "latin" && !fs::exists(kLatinFace)) continue;
        const std::string path = Make(b);
        headless::SetGameFaceFile(path);
        ::testing::internal::CaptureStderr();
        TTF_Font* face = OpenGameFace(18, 10);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(face, nullptr) << b.kind << ": " << said;
        for (char32_t c : {U'セ', U'ー', U'ブ', U'巻'}) EXPECT_TRUE(TTF_GlyphIsProvided32(face, c)) << b.kind;
        EXPECT_EQ(TTF_FontHeight(face), 18) << b.kind << ": the stand-in keeps the game's line height";
        TTF_CloseFont(face);
        EXPECT_NE(said.find("font IPA P Mincho (ipamp.ttf of the package fonts-ipafont-mincho) cannot be had: " + path +
                            ": " + b.why),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("the text is drawn in /"), std::string::npos) << said;
    }
}

TEST_F(FontFace, WithNoJapaneseFaceAtAllTheGameFaceIsNoneAndThePackageIsNamed) {
    headless::UseSystemFaces(false);
    for (const Broken& b : kBroken) {
        if (std::string(b.kind) == "latin" && !fs::exists(kLatinFace)) continue;
        headless::SetGameFaceFile(Make(b));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(OpenGameFace(18, 10), nullptr) << b.kind;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(b.why), std::string::npos) << said;
        EXPECT_NE(said.find("no other Japanese font found either; install the package fonts-ipafont-mincho"),
                  std::string::npos)
            << said;
    }
}

TEST_F(FontFace, TheGameFaceItselfIsTakenWhenItIsThere) {
    if (!fs::exists("/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf")) GTEST_SKIP() << "IPA P Mincho is missing";
    ::testing::internal::CaptureStderr();
    TTF_Font* face = OpenGameFace(18, 10);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(face), "IPAPMincho");
    TTF_CloseFont(face);
}

// The game face's path a FIFO in a font folder fontconfig has no cache for yet (the first start
// after the fonts changed): its first look opens every file there, and the search for a stand-in
// must not wait on the FIFO. Run in a process of its own, so that fontconfig starts there afresh
// from a configuration of that folder alone, and bounded by an alarm.
TEST_F(FontFace, AFifoInAnUncachedFontFolderDoesNotHoldTheStandInSearchUp) {
    constexpr const char* kGameFace = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf";
    if (!fs::exists(kGameFace)) GTEST_SKIP() << "IPA P Mincho is missing";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string fonts = folder_ + "/fonts", conf = folder_ + "/fonts.conf";
    fs::create_directories(fonts);
    fs::copy_file(kGameFace, fonts + "/stand-in.ttf");
    ASSERT_EQ(::mkfifo((fonts + "/ipamp.ttf").c_str(), 0644), 0);
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>"
                        << fonts << "</dir><cachedir>" << folder_ << "/cache</cachedir></fontconfig>\n";
    EXPECT_EXIT(
        {
            ::setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            ::alarm(10);  // ends the process where the search waits
            headless::SetGameFaceFile(fonts + "/ipamp.ttf");
            TTF_Font* face = OpenGameFace(18, 10);
            std::_Exit(face && TTF_GlyphIsProvided32(face, U'字') ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "a FIFO, not a regular file(.|\n)*the text is drawn in .*/fonts/stand-in.ttf");
}
