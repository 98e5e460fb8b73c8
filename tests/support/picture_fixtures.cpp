/*
 * Encodes small pictures straight into byte vectors, PNG through libpng and JPEG through libjpeg.
 * MakePng packs the fixture's samples into rows of the file's own bit layout and hands them to
 * libpng, whose output comes back through a write callback. MakeArgbPng only reorders pixels into
 * samples and goes on through MakePng. MakeJpeg stands apart: it feeds libjpeg row by row and
 * copies the result out of the buffer the library allocated.
 */
#include "support/picture_fixtures.h"

#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace fixtures {
namespace {

// Called by libpng for each piece of output, so it appends; the io pointer is the vector MakePng
// registered.
void PngAppend(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
// Nothing to flush in memory, but a null here would make libpng fall back to its own flush, which
// takes the io pointer for a FILE.
void PngFlush(png_structp) {}

int Channels(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    // A palette pixel is a single index.
    default: return 1;  // palette
    }
}

// Packs one row of samples at the bit depth, big-endian as PNG stores them.
std::vector<std::uint8_t> PackRow(const PngFixture& fixture, int y) {
    const int perRow = fixture.width * Channels(fixture.colourType);
    // Rounded up to whole bytes: three 4-bit samples are 12 bits and take 2 bytes. The zero fill
    // matters below 8 bits, where samples are ORed in.
    std::vector<std::uint8_t> row((perRow * fixture.bitDepth + 7) / 8, 0);
    for (int i = 0; i < perRow; ++i) {
        // Unchecked, so the samples must cover width * channels * height.
        std::uint32_t v = fixture.samples[static_cast<std::size_t>(y) * perRow + i];
        if (fixture.bitDepth == 16) {
            row[i * 2] = static_cast<std::uint8_t>(v >> 8);
            row[i * 2 + 1] = static_cast<std::uint8_t>(v);
        } else if (fixture.bitDepth == 8) {
            row[i] = static_cast<std::uint8_t>(v);
        } else {
            int bit = i * fixture.bitDepth;
            // The first sample takes the highest bits: at depth 2, sample 1 starts at bit 2 and is
            // shifted by 8 - 2 - 2 = 4, so 3 becomes 0x30. A value too big for the depth would
            // spill into its neighbour.
            row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - fixture.bitDepth - bit % 8));
        }
    }
    return row;
}

}  // namespace

std::vector<std::uint8_t> MakePng(const PngFixture& fixture) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here; it is turned into an exception once the
    // structs are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("png fixture");
    }
    png_set_write_fn(png, &out, PngAppend, PngFlush);
    png_set_IHDR(png, info, fixture.width, fixture.height, fixture.bitDepth, fixture.colourType,
                 fixture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> plte;
    for (std::uint32_t c : fixture.palette)
        plte.push_back(
            png_color{static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    if (!plte.empty()) png_set_PLTE(png, info, plte.data(), static_cast<int>(plte.size()));
    // May be shorter than the palette: entries without an alpha count as opaque.
    std::vector<png_byte> trns(fixture.paletteAlpha.begin(), fixture.paletteAlpha.end());
    if (!trns.empty()) png_set_tRNS(png, info, trns.data(), static_cast<int>(trns.size()), nullptr);
    // Writes the chunks that go before the pixels, so the palette and its alphas have to be set by
    // now.
    png_write_info(png, info);
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < fixture.height; ++y) rows.push_back(PackRow(fixture, y));
    for (auto& r : rows) rowPointers.push_back(r.data());
    // Takes all the rows at once, since an interlaced picture is gone over in several passes;
    // `rows` owns the bytes the pointers lead to.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<std::uint8_t> MakeArgbPng(int width, int height, const std::vector<std::uint32_t>& argb) {
    PngFixture fixture;
    fixture.width = width;
    fixture.height = height;
    // Alpha moves from first to last, as the fixture's default RGBA at 8 bits wants it: 0x80FF0000
    // becomes 255, 0, 0, 128.
    for (std::uint32_t px : argb) {
        fixture.samples.push_back((px >> 16) & 0xFF);
        fixture.samples.push_back((px >> 8) & 0xFF);
        fixture.samples.push_back(px & 0xFF);
        fixture.samples.push_back(px >> 24);
    }
    return MakePng(fixture);
}

std::vector<std::uint8_t> MakeJpeg(int width, int height, const std::vector<std::uint32_t>& rgb, bool grey) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // Set before the compressor is created, because creating it can already report an error.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and leaves it to the caller to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Picks the file's colour space from in_color_space, so that must be set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row;
    for (int y = 0; y < height; ++y) {
        row.clear();
        for (int x = 0; x < width; ++x) {
            std::uint32_t px = rgb[static_cast<std::size_t>(y) * width + x];
            if (grey) {
                row.push_back(static_cast<std::uint8_t>(px));
            } else {
                row.push_back(static_cast<std::uint8_t>(px >> 16));
                row.push_back(static_cast<std::uint8_t>(px >> 8));
                row.push_back(static_cast<std::uint8_t>(px));
            }
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace fixtures
