#include "platform/common/picture.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <tmmintrin.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace {

// Pictures larger than this a side are refused from their header, before anything is allocated:
// the largest picture the game ships is 1280 wide, and at 2048 a side the decode needs at most
// 16 MB for the picture (and a JPEG as much again for its rows), where a damaged or hostile header could
// otherwise ask for gigabytes from a few hundred bytes of file.
constexpr std::uint32_t kMaxPictureSide = 2048;
constexpr std::uint32_t kColourKey = 0xFFFF00FFu;

// Why the last decode failed, for the load's error line.
char g_why[160] = "";

void SetWhy(const char* what, const char* detail = nullptr) {
    std::snprintf(g_why, sizeof g_why, "%s%s%s", what, detail ? ": " : "", detail ? detail : "");
}

bool SizeAcceptable(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

bool IsPng(const std::uint8_t* data, std::size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

bool IsJpeg(const std::uint8_t* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// ---- PNG -----------------------------------------------------------------------------------

std::uint32_t BigEndian32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

bool IsChunk(const std::uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// The bit depths the format allows for a colour type (grey, colour, palette, grey and alpha, colour
// and alpha), bit n standing for depth n.
bool DepthAllowed(int colourType, int depth) {
    constexpr std::uint32_t kGrey = 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8 | 1u << 16;
    constexpr std::uint32_t kPalette = 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8;
    constexpr std::uint32_t kChannels = 1u << 8 | 1u << 16;
    constexpr std::uint32_t kByType[] = {kGrey, 0, kChannels, kPalette, kChannels, 0, kChannels};
    return colourType >= 0 && colourType < 7 && depth < 32 && (kByType[colourType] >> depth & 1u);
}

// The header chunk's 13 bytes: a size within the bound, a kind the decoder reads.
const char* HeaderFault(const std::uint8_t* h) {
    if (!SizeAcceptable(BigEndian32(h), BigEndian32(h + 4))) return "larger than 2048 pixels a side";
    if (!DepthAllowed(h[9], h[8])) return "a colour type and bit depth that do not go together";
    if (h[10] != 0 || h[11] != 0 || h[12] > 1) return "an unknown compression, filter or interlace";
    return nullptr;
}

// The channels a pixel has by colour type (grey, -, colour, palette, grey and alpha, -, colour and alpha).
constexpr int kChannelsByType[] = {1, 0, 3, 1, 2, 0, 4};

// The rows the image data holds, in the order it holds them: one pass, or the seven of interlacing,
// each row led by its filter byte.
struct PngRows {
    std::uint64_t rows[7] = {};
    std::uint64_t rowBytes[7] = {};  // the filter byte included
    int passes = 1;
};

PngRows RowsOf(const std::uint8_t* header) {
    constexpr std::uint32_t kX[] = {0, 4, 0, 2, 0, 1, 0}, kDx[] = {8, 8, 4, 4, 2, 2, 1};
    constexpr std::uint32_t kY[] = {0, 0, 4, 0, 2, 0, 1}, kDy[] = {8, 8, 8, 4, 4, 2, 2};
    const std::uint32_t width = BigEndian32(header), height = BigEndian32(header + 4);
    const std::uint64_t bitsPerPixel = std::uint64_t{header[8]} * kChannelsByType[header[9]];
    PngRows r;
    const bool interlaced = header[12] == 1;
    r.passes = interlaced ? 7 : 1;
    for (int p = 0; p < r.passes; ++p) {
        const std::uint32_t x0 = interlaced ? kX[p] : 0, dx = interlaced ? kDx[p] : 1;
        const std::uint32_t y0 = interlaced ? kY[p] : 0, dy = interlaced ? kDy[p] : 1;
        const std::uint64_t across = width > x0 ? (width - x0 + dx - 1) / dx : 0;
        r.rows[p] = across == 0 || height <= y0 ? 0 : (height - y0 + dy - 1) / dy;
        r.rowBytes[p] = 1 + (across * bitsPerPixel + 7) / 8;
    }
    return r;
}

// The check inflates into this much at a time: zlib copies the last 32 KiB of every call's output
// into its window, so more at a time copies less.
constexpr std::size_t kInflateBuffer = std::size_t{256} << 10;

int NextPassWithRows(const PngRows& rows, int pass) {
    while (pass < rows.passes && rows.rows[pass] == 0) ++pass;
    return pass;
}

// Inflates the image data (the IDAT chunks' contents in their order) without keeping it: the fault
// when it is no whole zlib stream of exactly the picture's rows, each with a filter the decoder
// knows. Stricter than the decoder, which lets a wrong stream end or data past the rows pass.
const char* ImageDataFault(const std::uint8_t* data, std::size_t size, std::size_t firstImageData,
                           const std::uint8_t* header) {
    const PngRows rows = RowsOf(header);
    z_stream z{};
    if (inflateInit2(&z, 0) != Z_OK) return "image data that cannot be inflated here";  // the stream's own window
    thread_local std::vector<std::uint8_t> out(kInflateBuffer);
    int pass = NextPassWithRows(rows, 0);
    std::uint64_t rowsLeft = pass < rows.passes ? rows.rows[pass] : 0, inflated = 0, nextRow = 0;
    int status = Z_OK;
    const char* fault = nullptr;
    for (std::size_t at = firstImageData;
         !fault && status == Z_OK && at + 12 <= size && IsChunk(data + at + 4, "IDAT");) {
        z.next_in = const_cast<std::uint8_t*>(data + at + 8);
        z.avail_in = BigEndian32(data + at);
        at += 12 + z.avail_in;
        do {  // until this chunk's data is in and no output is left waiting
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            status = inflate(&z, Z_NO_FLUSH);
            if (status == Z_BUF_ERROR) status = Z_OK;  // no more to be had from this chunk
            const std::uint64_t end = inflated + (out.size() - z.avail_out);
            while (pass < rows.passes && nextRow < end) {
                if (out[nextRow - inflated] > 4) fault = "a row of image data with an unknown filter";
                nextRow += rows.rowBytes[pass];
                if (--rowsLeft > 0) continue;
                pass = NextPassWithRows(rows, pass + 1);
                if (pass < rows.passes) rowsLeft = rows.rows[pass];
            }
            inflated = end;
        } while (!fault && status == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
    }
    inflateEnd(&z);
    if (fault) return fault;
    if (status != Z_STREAM_END) return "image data that does not inflate whole";
    if (pass < rows.passes || inflated != nextRow) return "image data of another length than its rows";
    return nullptr;
}

// Walks the chunks, then inflates the image data; the fault found, or null for a sound file.
const char* PngFault(const std::uint8_t* data, std::size_t size, PngLayout* layout) {
    constexpr std::size_t kSignature = 8, kChunkFrame = 12, kHeaderBytes = 13;
    std::uint64_t fingerprint = 0xCBF29CE484222325ull ^ size;
    bool needsPalette = false, imageData = false, imageDataEnded = false;
    std::size_t at = kSignature, firstImageData = 0;
    for (int chunk = 0;; ++chunk) {
        if (size - at < kChunkFrame) return "truncated";
        const std::uint32_t length = BigEndian32(data + at);
        const std::uint8_t* type = data + at + 4;
        if (length > size - at - kChunkFrame) return "truncated";
        const std::uint32_t stored = BigEndian32(data + at + 8 + length);
        if (crc32(0, type, length + 4) != stored) return "a chunk's checksum is wrong";
        fingerprint = (fingerprint ^ (std::uint64_t{stored} << 32 | length)) * 0x100000001B3ull;
        const bool critical = (type[0] & 0x20) == 0;
        if ((chunk == 0) != IsChunk(type, "IHDR")) return "the header not first, or twice";
        if (chunk == 0) {
            if (length != kHeaderBytes) return "a header of the wrong length";
            if (const char* fault = HeaderFault(type + 4)) return fault;
            layout->width = static_cast<int>(BigEndian32(type + 4));
            layout->height = static_cast<int>(BigEndian32(type + 8));
            needsPalette = type[4 + 9] == 3;
        } else if (IsChunk(type, "IDAT")) {
            if (imageDataEnded) return "image data split by other chunks";
            if (needsPalette) return "a palette picture without its palette";
            if (!imageData) firstImageData = at;
            imageData = true;
        } else if (IsChunk(type, "IEND")) {
            if (!imageData) return "no image data";
            if (const char* fault = ImageDataFault(data, size, firstImageData, data + kSignature + 8)) return fault;
            layout->fingerprint = fingerprint;
            return nullptr;
        } else if (IsChunk(type, "PLTE")) {
            if (imageData) return "a palette after the image data";
            needsPalette = false;
        } else if (critical) {
            return "a critical chunk the decoder does not know";
        }
        imageDataEnded = imageData && !IsChunk(type, "IDAT");
        at += kChunkFrame + length;
    }
}

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > src->size - src->at) png_error(png, "truncated");
    std::memcpy(out, src->data + src->at, count);
    src->at += count;
}

void PngWarning(png_structp, png_const_charp) {}

[[noreturn]] void PngFail(png_structp png, png_const_charp message) {
    SetWhy("damaged PNG", message);
    png_longjmp(png, 1);
}

// One pixel through the texture rules (see ApplyTextureRules).
inline std::uint32_t TexturePixel(std::uint32_t px) {
    const std::uint32_t alpha = (0u - (px >> 31)) & 0xFF000000u;  // 128 and above is opaque
    const std::uint32_t cut = px & 0x00F8F8F8u;
    const std::uint32_t kept = alpha | cut | ((cut >> 5) & 0x00070707u);
    return px == kColourKey ? 0u : kept;
}

// A row of red, green, blue bytes as opaque ARGB words, through the texture rules when asked. The
// row holds at least one byte more than its pixels, so that every pixel is one four-byte read.
template <bool kRules>
void RgbRowToArgb(const std::uint8_t* rgb, std::uint32_t* out, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x) {
        std::uint32_t word;
        std::memcpy(&word, rgb + 3 * x, sizeof word);
        const std::uint32_t px = 0xFF000000u | (__builtin_bswap32(word) >> 8);
        out[x] = kRules ? TexturePixel(px) : px;
    }
}

// Four pixels at a time with a byte shuffle, on processors that have one (all but the oldest):
// reads four bytes past the row's last pixel.
constexpr std::size_t kRowSlack = 4;

__attribute__((target("ssse3"))) void RgbRowToTextureShuffled(const std::uint8_t* rgb, std::uint32_t* out,
                                                              std::size_t width) {
    const __m128i toArgb = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i fiveBits = _mm_set1_epi32(0x00F8F8F8);
    const __m128i threeBits = _mm_set1_epi32(0x00070707);
    const __m128i key = _mm_set1_epi32(static_cast<int>(kColourKey));
    std::size_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + 3 * x));
        const __m128i px = _mm_or_si128(_mm_shuffle_epi8(bytes, toArgb), opaque);
        const __m128i cut = _mm_and_si128(px, fiveBits);
        const __m128i kept =
            _mm_or_si128(_mm_or_si128(opaque, cut), _mm_and_si128(_mm_srli_epi32(cut, 5), threeBits));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_andnot_si128(_mm_cmpeq_epi32(px, key), kept));
    }
    RgbRowToArgb<true>(rgb + 3 * x, out + x, width - x);
}

const bool kHasShuffle = [] {
    __builtin_cpu_init();  // this runs before main
    return __builtin_cpu_supports("ssse3") != 0;
}();

// Decodes to 8-bit RGBA whatever the file holds: palette and transparency chunks become alpha,
// grey becomes colour, 16-bit channels keep their high byte. No gamma or colour profile is applied.
// With `rules` the texture rules are applied too. Every picture the game ships is 8-bit colour
// without transparency or interlacing: those rows come from the decoder as they are stored and
// take their alpha and the rules in one pass while they are fresh in the cache.
// The picture lives in the caller's frame, out of reach of the error jump.
bool DecodePng(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* rowBuffer, Picture* out,
               bool rules) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource src{data, size, 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &src, PngRead);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (!SizeAcceptable(width, height)) png_error(png, "larger than 2048 pixels a side");
    int colourType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    if (colourType == PNG_COLOR_TYPE_RGB && depth == 8 && !png_get_valid(png, info, PNG_INFO_tRNS) &&
        png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 3) png_error(png, "layout");
        out->width = static_cast<int>(width);
        out->height = static_cast<int>(height);
        out->argb.resize(static_cast<std::size_t>(width) * height);
        std::vector<std::uint8_t>& row = *rowBuffer;
        row.resize(std::size_t{width} * 3 + kRowSlack);
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, row.data(), nullptr);
            std::uint32_t* to = out->argb.data() + std::size_t{y} * width;
            if (rules && kHasShuffle)
                RgbRowToTextureShuffled(row.data(), to, width);
            else if (rules)
                RgbRowToArgb<true>(row.data(), to, width);
            else
                RgbRowToArgb<false>(row.data(), to, width);
        }
        png_read_end(png, nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        return true;
    }
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Blue, green, red, alpha in memory is one ARGB word each: rows go straight into the picture.
    static_assert(std::endian::native == std::endian::little);
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "layout");

    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->argb.resize(static_cast<std::size_t>(width) * height);
    auto* rows = reinterpret_cast<png_bytep>(out->argb.data());
    // Rows one at a time, as many passes as the interlacing has.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, rows + std::size_t{y} * width * 4, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    if (rules) ApplyTextureRules(out);
    return true;
}

void PngAppend(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void PngFlush(png_structp) {}

// ---- JPEG ----------------------------------------------------------------------------------

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void JpegFail(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    SetWhy("damaged JPEG", message);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

[[noreturn]] void JpegRefuse(JpegError* error, const char* why) {
    SetWhy(why);
    std::longjmp(error->jump, 1);
}
void JpegMessage(j_common_ptr) {}

// Colour and grey baseline or progressive JPEG; CMYK pictures are refused.
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* buffer, Picture* out) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegFail;
    error.base.output_message = JpegMessage;
    std::vector<std::uint8_t>& rgb = *buffer;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) JpegRefuse(&error, "damaged JPEG: no header");
    if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
        info.jpeg_color_space != JCS_RGB)
        JpegRefuse(&error, "a JPEG in CMYK or another colour space the game does not read");
    if (!SizeAcceptable(info.image_width, info.image_height))
        JpegRefuse(&error, "damaged JPEG: larger than 2048 pixels a side");
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) JpegRefuse(&error, "damaged JPEG: not three colour channels");
    const std::size_t width = info.output_width;
    const std::size_t height = info.output_height;
    rgb.resize(width * height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);

    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->argb.resize(width * height);
    for (std::size_t i = 0; i < out->argb.size(); ++i) {
        const std::uint8_t* p = &rgb[i * 3];
        out->argb[i] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    return true;
}

bool Decode(const std::uint8_t* data, std::size_t size, Picture* out, const char** why, bool rules) {
    if (!data || size == 0 || !out) {
        if (why) *why = "empty";
        return false;
    }
    Picture decoded;
    std::vector<std::uint8_t> buffer;
    bool ok = false;
    SetWhy("not a PNG or JPEG picture");
    if (IsPng(data, size)) {
        ok = DecodePng(data, size, &buffer, &decoded, rules);
    } else if (IsJpeg(data, size)) {
        ok = DecodeJpeg(data, size, &buffer, &decoded);
        if (ok && rules) ApplyTextureRules(&decoded);
    }
    if (ok) *out = std::move(decoded);
    if (why) *why = ok ? "" : g_why;
    return ok;
}

}  // namespace

bool CheckPng(const std::uint8_t* data, std::size_t size, PngLayout* layout, const char** why) {
    PngLayout found;
    const bool png = data && IsPng(data, size);
    const char* fault = png ? PngFault(data, size, &found) : "not a PNG picture";
    if (fault) SetWhy(png ? "damaged PNG" : fault, png ? fault : nullptr);
    if (why) *why = fault ? g_why : "";
    if (!fault && layout) *layout = found;
    return !fault;
}

bool DecodePicture(const std::uint8_t* data, std::size_t size, Picture* out, const char** why) {
    return Decode(data, size, out, why, false);
}

bool DecodeTexturePicture(const std::uint8_t* data, std::size_t size, Picture* out, const char** why) {
    return Decode(data, size, out, why, true);
}

// All three colour channels at once, without branches, so that a whole picture goes through
// at the speed of the memory it sits in: the key becomes 0, alpha its top bit spread over eight,
// each colour its top five bits with their top three repeated below.
void ApplyTextureRules(Picture* picture) {
    if (!picture) return;
    for (std::uint32_t& px : picture->argb) px = TexturePixel(px);
}

bool EncodePng(const Picture& picture, std::vector<std::uint8_t>* out) {
    if (!out || picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != std::size_t(picture.width) * std::size_t(picture.height))
        return false;
    std::vector<std::uint8_t> rgba(picture.argb.size() * 4);
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        const std::uint32_t px = picture.argb[i];
        rgba[i * 4 + 0] = std::uint8_t(px >> 16);
        rgba[i * 4 + 1] = std::uint8_t(px >> 8);
        rgba[i * 4 + 2] = std::uint8_t(px);
        rgba[i * 4 + 3] = std::uint8_t(px >> 24);
    }
    out->clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, PngAppend, PngFlush);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) png_write_row(png, rgba.data() + std::size_t(y) * picture.width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
