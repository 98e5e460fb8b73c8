// Every reader of the game's files in front of a FIFO, a folder and a device at its path: none
// waits on it, each says the file and the reason on standard error and goes on as for a bad file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "engine/data_files.h"
#include "engine/fatal.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "engine/texture.h"
#include "engine/window.h"
#include "menus/ending.h"
#include "menus/save_record.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "shell/title.h"
#include "support/game_folder.h"
#include "support/program.h"

namespace fs = std::filesystem;

namespace {

struct Kind {
    const char* what;
    const char* why;
};
const Kind kKinds[] = {
    {"fifo", "a FIFO, not a regular file"},
    {"folder", "a folder, not a file"},
    {"device", "a device, not a regular file"},
};

void MakeKind(const std::string& path, const Kind& kind) {
    fs::remove_all(path);
    fs::create_directories(fs::path(path).parent_path());
    const std::string what = kind.what;
    if (what == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (what == "folder") {
        fs::create_directories(path);
    } else {
        fs::create_symlink("/dev/zero", path);
    }
}

// Files no start screen loads, so no slot shares them already (the tune's and the effect's names
// are no file of the game's).
struct Reader {
    const char* what;
    const char* file;  // under the game folder; empty for the font, which lies elsewhere
    bool fatal;        // the game cannot go on without it: the "ERROR" box
    std::function<void()> read;
};

}  // namespace

TEST(FileReaders, NoneWaitsOnAFifoAFolderOrADeviceAndEachSaysWhy) {
    const std::string folder = testing_support::MakeGameFolder();
    const std::string face = folder + "/fonts/ipamp.ttf";
    const Reader readers[] = {
        {"a picture", kPicturePlates, false,
         [] {
             Texture slot = 0;
             EXPECT_FALSE(CreateTextureFromFile(&slot, kPicturePlates));
         }},
        {"a tune", "DATA/A40.html", true,
         [] { EXPECT_FALSE(LoadSoundSegment(kSoundSlotTune, "DATA/A40.html", true)); }},
        {"an effect", "DATA/A41.html", true,
         [] { EXPECT_FALSE(LoadSoundSegment(kSoundSlotHit, "DATA/A41.html", false)); }},
        {"the song", kSongEnding, false, [] { PlayMediaFile(kSongEnding); }},
        {"a save slot", "Save/save2.dat", false,
         [] {
             SaveRecord r;
             EXPECT_EQ(ReadSlotFile(1, &r), SlotRead::kDamaged);
         }},
        {"the slot names", "Save/SaveName.txt", false, [] { ReadSaveSlotNames(); }},
        {"the cleared marker", "Save/NowData.dat", false, [] { startinit(g_Window); }},
        {"her picture", "Save/Player.png", false, [] { StartEnding(&g_EndingScreen, g_Window); }},
        {"the font", "", false,
         [&face] {
             headless::SetGameFaceFile(face);
             EXPECT_EQ(CreateTextFont(), 0) << "another face stands in";
         }},
    };
    for (const Reader& reader : readers) {
        for (const Kind& kind : kKinds) {
            ASSERT_TRUE(testing_support::StartShellIn(folder, testing_support::kFrameLimit));
            const std::string path = *reader.file ? FileRoot() + "/" + reader.file : face;
            MakeKind(path, kind);
            ::testing::internal::CaptureStderr();
            reader.read();
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find(path + ": " + kind.why), std::string::npos)
                << reader.what << " at a " << kind.what << " says: " << said;
            EXPECT_EQ(FatalErrorRaised(), reader.fatal) << reader.what;
            fs::remove_all(path);
        }
    }
    StopMediaFile();
    testing_support::RemoveGameFolder(folder);
}
