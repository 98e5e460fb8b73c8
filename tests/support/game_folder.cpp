#include "support/game_folder.h"

#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/files.h"

namespace testing_support {

namespace {

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

std::vector<std::uint8_t> TinyWav() {
    const std::uint32_t samples = 441;  // 10 ms of a 44.1 kHz mono 16-bit tone
    std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
    Put32(b, 36 + samples * 2);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, 44100);
    Put32(b, 44100 * 2);
    Put16(b, 2);
    Put16(b, 16);
    for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) Put16(b, static_cast<std::uint16_t>((i % 50) < 25 ? 8000 : -8000));
    return b;
}

std::vector<std::uint8_t> TinyMidi() {
    // One track: a note on and off, then the end of the track.
    std::vector<std::uint8_t> track = {0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    std::vector<std::uint8_t> b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0,
                                   static_cast<std::uint8_t>(track.size())};
    b.insert(b.end(), track.begin(), track.end());
    return b;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, std::uint32_t argb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.push_back(static_cast<std::uint8_t>(argb >> 16));
        pixels.push_back(static_cast<std::uint8_t>(argb >> 8));
        pixels.push_back(static_cast<std::uint8_t>(argb));
        pixels.push_back(static_cast<std::uint8_t>(argb >> 24));
    }
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

std::string MakeGameFolder() {
    char pattern[] = "/tmp/quorrin-game-XXXXXX";
    std::string root = ::mkdtemp(pattern);
    std::filesystem::create_directories(root + "/DATA");
    struct PictureFile {
        const char* name;
        int size;
        std::uint32_t argb;
    };
    const PictureFile pictures[] = {
        {"B16", 8, 0xFF3060A0}, {"B17", 16, 0xFFA06030}, {"B18", 4, 0xFFFFFFFF},
        {"B19", 4, 0xFF20A020}, {"B20", 4, 0xFFA02020}, {"B21", 4, 0xFFFFFF00},
    };
    for (const PictureFile& p : pictures) WritePng(root + "/DATA/" + p.name + ".html", p.size, p.size, p.argb);
    // The field game's pictures, all loaded on the first entry into the game scene or a map.
    for (const char* name : {"A16", "A17", "A18", "A19", "A20", "A21", "A23", "A30", "G00", "G01", "G02", "G03", "G04",
                             "G06", "G07", "G13", "G14", "G15", "G16", "G17", "G18", "K01", "K02", "K03", "K04", "K05",
                             "K06", "K07", "K08", "K09", "K10", "K11", "K13", "K15", "K16", "L16"})
        WritePng(root + "/DATA/" + name + ".html", 8, 8, 0xFF808080);
    for (int n = 1; n <= 15; ++n) WritePng(root + "/DATA/B" + (n < 10 ? "0" : "") + std::to_string(n) + ".html", 8, 8, 0xFF8080C0);
    for (int n = 1; n <= 19; ++n) WritePng(root + "/DATA/L" + (n < 10 ? "0" : "") + std::to_string(n) + ".html", 8, 8, 0xFFC08080);
    for (const char* tune : {"A11", "G12", "G31"}) WriteBytes(root + "/DATA/" + tune + ".html", TinyMidi());
    for (const char* tune : {"A12"}) WriteBytes(root + "/DATA/" + tune + ".html", TinyMidi());
    for (const char* effect : {"A24", "A25", "A26", "A27", "A28", "A29", "A13"})
        WriteBytes(root + "/DATA/" + effect + ".html", TinyWav());
    FileSetRoot(root);
    return root;
}

void RemoveGameFolder(const std::string& folder) { std::filesystem::remove_all(folder); }

void WriteMarkerFile(const std::string& bytes) { FileWriteWhole("Save/NowData.dat", bytes.data(), bytes.size()); }

}  // namespace testing_support
