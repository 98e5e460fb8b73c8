#include "support/game_folder.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/scene.h"
#include "support/picture_fixtures.h"
#include "support/sound_fixtures.h"

namespace testing_support {

namespace {

void WritePicture(const std::string& path, int size, std::uint32_t argb) {
    fixtures::WriteFile(path, fixtures::MakeArgbPng(size, size, std::vector<std::uint32_t>(size * size, argb)));
}

}  // namespace

std::string MakeGameFolder() {
    std::string root = fixtures::MakeTempFolder("game");
    std::filesystem::create_directories(root + "/DATA");
    struct PictureFile {
        const char* name;
        int size;
        std::uint32_t argb;
    };
    const PictureFile pictures[] = {
        {"B16", 8, 0xFF3060A0}, {"B17", 16, 0xFFA06030}, {"B18", 4, 0xFFFFFFFF},
        {"B19", 4, 0xFF20A020}, {"B20", 4, 0xFFA02020},  {"B21", 4, 0xFFFFFF00},
    };
    for (const PictureFile& p : pictures) WritePicture(root + "/DATA/" + p.name + ".html", p.size, p.argb);
    // The field game's pictures, all loaded on the first entry into the game scene or a map.
    for (const char* name : {"A16", "A17", "A18", "A19", "A20", "A21", "A23", "A30", "G00", "G01", "G02", "G03", "G04",
                             "G06", "G07", "G13", "G14", "G15", "G16", "G17", "G18", "K01", "K02", "K03", "K04", "K05",
                             "K06", "K07", "K08", "K09", "K10", "K11", "K12", "K13", "K15", "K16", "L16",
                             // the pause menu's and the save and load screens'
                             "G05", "G08", "G09", "G10", "G11", "A22",
                             // the music room's
                             "A14", "A15", "K14"})
        WritePicture(root + "/DATA/" + name + ".html", 8, 0xFF808080);
    for (int n = 1; n <= 15; ++n)
        WritePicture(root + "/DATA/B" + (n < 10 ? "0" : "") + std::to_string(n) + ".html", 8, 0xFF8080C0);
    for (int n = 1; n <= 19; ++n)
        WritePicture(root + "/DATA/L" + (n < 10 ? "0" : "") + std::to_string(n) + ".html", 8, 0xFFC08080);
    // The title's, the field maps' and the fights' tunes, and the prologue's two after the fight.
    for (const char* tune :
         {"A11", "A12", "G12", "G31", "A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10", "G21",
          "G22", "G23", "G25", "G26", "G27", "G28", "G29", "G30", "G32", "G33", "G34", "G35", "G36", "G37", "G38",
          "G39", "G40", "G41", "G42", "G43", "G44", "G45", "G46", "G47", "G48", "G49", "G50", "G20", "G24"})
        fixtures::WriteFile(root + "/DATA/" + tune + ".html", fixtures::MakeMidi({60}, 250));
    for (const char* effect : {"A24", "A25", "A26", "A27", "A28", "A29", "A13"})
        fixtures::WriteFile(root + "/DATA/" + effect + ".html", fixtures::MakeWav(440, 10));
    FileSetRoot(root);
    return root;
}

void RemoveGameFolder(const std::string& folder) { std::filesystem::remove_all(folder); }

void WriteMarkerFile(const std::string& bytes) { FileWriteWhole(kClearedMarkerFile, bytes.data(), bytes.size()); }

}  // namespace testing_support
