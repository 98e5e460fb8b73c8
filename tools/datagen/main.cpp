// Writes the game's DATA folder, or a contact sheet of its pictures for review.
//   datagen --out DIR                      every file of the manifest into DIR
//   datagen --contact-sheet OUT.png [NAME...]  the pictures (or the named ones, larger) on one sheet
//   datagen --faces OUT.png                every face cell with its mood written under it
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/midi_render.h"
#include "sheets.h"

namespace {

using namespace datagen;

// The tune played on the synthesiser the game plays it on, twice through, looping over the second
// pass: the loop then sounds as it does live, the first pass's tail under the second's start.
std::vector<std::uint8_t> MakeRendered(const Entry& e) {
    const Entry* tune = nullptr;
    for (const Entry& t : kManifest)
        if (t.file == e.source && t.kind == Kind::Tune) tune = &t;
    const char* soundfont = FindSoundfont();
    if (!tune || !soundfont) {
        std::fprintf(stderr, "datagen: %.*s needs its tune and a General MIDI soundfont (%s)\n",
                     static_cast<int>(e.file.size()), e.file.data(), SoundfontLookedFor());
        return {};
    }
    const std::vector<std::uint8_t> midi = MakeTune(*tune);
    std::vector<std::int16_t> samples;
    std::size_t loop = 0;
    if (!TuneRenderAhead(soundfont, kOutputRate, midi.data(), midi.size(), &samples, &loop)) return {};
    return LoopedWav(samples, kOutputRate, loop);
}

std::vector<std::uint8_t> MakeFile(const Entry& e) {
    switch (e.kind) {
    case Kind::Picture: return MakePicture(e).Png();
    case Kind::Tune: return MakeTune(e);
    case Kind::Effect: return MakeEffect(e);
    case Kind::Song: return MakeSong();
    case Kind::Rendered: return MakeRendered(e);
    }
    return {};
}

// Runs job(i) for every i below count on all cores; each job writes only its own result.
template <typename Job>
void ForEach(std::size_t count, Job job) {
    std::atomic<std::size_t> next{0};
    unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < n; ++k)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next++) < count;) job(i);
        });
    for (std::thread& t : pool) t.join();
}

int WriteData(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    // The song and the rendered tunes take longest: they go first so the rest fills the other
    // cores meanwhile.
    std::vector<const Entry*> order;
    for (const Entry& e : kManifest)
        if (e.kind == Kind::Song || e.kind == Kind::Rendered)
            order.insert(order.begin(), &e);
        else
            order.push_back(&e);
    std::atomic<int> failures{0};
    ForEach(order.size(), [&](std::size_t i) {
        const Entry& e = *order[i];
        std::vector<std::uint8_t> bytes = MakeFile(e);
        std::filesystem::path tmp = dir / (std::string(e.file) + ".tmp");
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        std::error_code ec;
        if (bytes.empty() || !out)
            ++failures;
        else
            std::filesystem::rename(tmp, dir / std::string(e.file), ec);
        if (ec) ++failures;
    });
    if (failures) std::fprintf(stderr, "datagen: %d files could not be written to %s\n", failures.load(), dir.c_str());
    return failures ? 1 : 0;
}

int WriteContactSheet(const char* path, const std::vector<std::string>& names) {
    std::vector<const Entry*> pics;
    for (const Entry& e : kManifest) {
        bool wanted = names.empty();
        for (const std::string& n : names) wanted = wanted || e.file.substr(0, n.size()) == n;
        if (e.kind == Kind::Picture && wanted) pics.push_back(&e);
    }
    if (pics.empty()) return 1;
    std::vector<Canvas> made(pics.size(), Canvas(1, 1));
    ForEach(pics.size(), [&](std::size_t i) { made[i] = MakePicture(*pics[i]); });
    const int box = names.empty() ? 180 : 520, pad = 10, label = 20;
    int cols = static_cast<int>(std::min<std::size_t>(pics.size(), names.empty() ? 10 : 3));
    int rows = static_cast<int>((pics.size() + cols - 1) / cols);
    Canvas sheet(cols * (box + pad) + pad, rows * (box + pad + label) + pad, pal::Ink);
    for (std::size_t i = 0; i < pics.size(); ++i) {
        const Entry& e = *pics[i];
        const Canvas& pic = made[i];
        int ox = pad + static_cast<int>(i % cols) * (box + pad),
            oy = pad + static_cast<int>(i / cols) * (box + pad + label);
        float scale = std::min(4.0f, std::min(float(box) / e.width, float(box) / e.height));
        int tw = static_cast<int>(e.width * scale), th = static_cast<int>(e.height * scale);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                int sx = std::min(e.width - 1, static_cast<int>(x / scale)),
                    sy = std::min(e.height - 1, static_cast<int>(y / scale));
                Color c = pic.Get(sx, sy);
                // Transparent shows as a dark checker; the cell grid is drawn over it.
                if (c == kClear) c = ((x / 6 + y / 6) % 2) ? 0x303038 : 0x404048;
                bool grid =
                    (e.cols > 1 &&
                     (static_cast<int>(sx * e.cols / e.width) !=
                      static_cast<int>(std::min(e.width - 1, static_cast<int>((x + 1) / scale)) * e.cols / e.width))) ||
                    (e.rows > 1 &&
                     (static_cast<int>(sy * e.rows / e.height) !=
                      static_cast<int>(std::min(e.height - 1, static_cast<int>((y + 1) / scale)) * e.rows / e.height)));
                sheet.Set(ox + x, oy + y, grid ? Mix(c, 0x00FFFF, 0.6f) : c);
            }
        std::string caption =
            std::string(e.file.substr(0, 3)) + " " + std::to_string(e.width) + "x" + std::to_string(e.height);
        if (e.cols * e.rows > 1) caption += " " + std::to_string(e.cols) + "x" + std::to_string(e.rows);
        sheet.Text(static_cast<float>(ox), static_cast<float>(oy + box + 2), caption, 13, pal::Paper);
    }
    std::vector<std::uint8_t> png = sheet.Png();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!FontReady()) {
        std::fprintf(stderr, "datagen: the game font (IPA P Mincho) was not found\n");
        return 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--out") == 0) return WriteData(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--contact-sheet") == 0)
        return WriteContactSheet(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    if (argc == 3 && std::strcmp(argv[1], "--faces") == 0) {
        std::vector<std::uint8_t> png = FaceMontage().Png();
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return out ? 0 : 1;
    }
    std::fprintf(stderr, "usage: datagen --out DIR | --contact-sheet OUT.png [NAME...] | --faces OUT.png\n");
    return 2;
}
