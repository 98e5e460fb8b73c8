/*
 * Feeds PNG and JPEG bytes built in memory to the picture decoder and compares pixels, sizes and
 * refusal reasons with expected values. Some helpers decode a file, with or without the texture
 * rules; others turn a good file into a bad one by rewriting header fields or taking out and
 * putting in chunks, with checksums computed afresh so that the planted fault is what gets
 * refused. The one-pass texture decode is held to the result of the two separate steps, and the
 * check without a decode is held to the decoder's own verdict on the same PNG files. The tests
 * share no state: each builds its files itself.
 */
#include "platform/common/picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <zlib.h>

#include "support/picture_fixtures.h"

namespace {

// A failed decode is reported here but does not stop the test: the caller then gets a default
// Picture, and its own size or pixel checks fail as well.
Picture Decode(const std::vector<std::uint8_t>& bytes) {
    Picture p;
    EXPECT_TRUE(DecodePicture(bytes.data(), bytes.size(), &p));
    return p;
}

// The rules work in place on the decoded pixels, so they must run after the decode and once only:
// 0xFFFE00FF becomes 0xFFFF00FF, which a second run would take for the transparent key.
Picture DecodeForTexture(const std::vector<std::uint8_t>& bytes) {
    Picture p = Decode(bytes);
    ApplyTextureRules(&p);
    return p;
}

// The largest difference in any one of the four channels, alpha included, so the colour compared
// with needs its alpha byte set. For 0xFF82BE40 against 0xFF80C040 the gaps are 0, 2, 2 and 0, and
// the result is 2.
int ChannelGap(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return worst;
}

// The CRC-32 that PNG puts after each chunk, worked out bit by bit without a table. It starts from
// all ones and is inverted at the end; leaving out either step gives a sum that PNG readers
// reject.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in just for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The cut to five bits takes the top five bits of a channel and puts the top three of those below
// them: 0x34 is 6 in five bits, and 6 * 8 + 1 gives 0x31. The key must be compared before this
// cut, as 0xFE also becomes 0xFF and near-magenta would otherwise vanish.
TEST(TextureRules, KeyAlphaAndFiveBitColour) {
    struct Case {
        std::uint32_t in, out;
        const char* why;
    } cases[] = {
        {0xFFFF00FF, 0x00000000, "opaque magenta is the transparent key"},
        {0xFFFE00FF, 0xFFFF00FF, "one step off magenta stays opaque (then cut to 5 bits)"},
        {0xFFFF01FF, 0xFFFF00FF, "green one above the key stays opaque"},
        {0x7F102030, 0x00102131, "alpha below 128 is transparent, colour kept"},
        {0x80102030, 0xFF102131, "alpha 128 is opaque"},
        {0xFF123456, 0xFF103152, "each channel keeps its top five bits, spread back over eight"},
        {0xFFFFFFFF, 0xFFFFFFFF, "white stays white"},
        {0xFF070707, 0xFF000000, "below one 5-bit step is black"},
        {0xFF1F3F7F, 0xFF18397B, "no channel's bits run into the next one's"},
    };
    // All cases go through as one row of neighbouring pixels, so a result that leaked from one
    // pixel into the next would show too.
    Picture p;
    p.width = static_cast<int>(std::size(cases));
    p.height = 1;
    for (const Case& c : cases) p.argb.push_back(c.in);
    ApplyTextureRules(&p);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(p.argb[i], cases[i].out) << cases[i].why << std::hex << " (in " << cases[i].in << ")";
}

// The four pixels are the key, its nearest neighbour in red, and white on each side of the alpha
// limit: 0x7F becomes 0 and 0x80 becomes 0xFF.
TEST(DecodePicture, RgbaPngThroughTheTextureRules) {
    Picture p = DecodeForTexture(fixtures::MakeArgbPng(2, 2, {0xFFFF00FF, 0xFFFE00FF, 0x7FFFFFFF, 0x80FFFFFF}));
    ASSERT_EQ(p.width, 2);
    ASSERT_EQ(p.height, 2);
    EXPECT_EQ(p.argb, (std::vector<std::uint32_t>{0x00000000, 0xFFFF00FF, 0x00FFFFFF, 0xFFFFFFFF}));
}

// The plain decode, without the texture rules: magenta stays opaque and alpha keeps its full
// range.
TEST(DecodePicture, PngKinds) {
    struct Case {
        const char* name;
        fixtures::PngFixture fixture;
        std::vector<std::uint32_t> argb;
    };
    // The numbers after width and height are PNG's colour type and bit depth: type 0 is grey, 2
    // colour, 3 palette, 4 grey with alpha, 6 colour with alpha. The transparency list is shorter
    // than the palette here, and an entry past its end is opaque: entry 1 gets 200 (0xC8), entry 2
    // gets 0xFF.
    fixtures::PngFixture palette{2, 2, 3, 8, false, {0, 1, 2, 1}, {0xFF00FF, 0x102030, 0x405060}, {0, 200}};
    fixtures::PngFixture palette2bit{4, 1, 3, 2, false, {0, 1, 2, 3}, {0x000000, 0x111111, 0x222222, 0x333333}, {}};
    // The last sample, 0xFF00, tells the two ways to reach eight bits apart: its high byte is
    // 0xFF, while scaling by 255/65535 would give 0xFE.
    fixtures::PngFixture rgb16{2, 1, 2, 16, false, {0x1234, 0x5678, 0x9ABC, 0xFFFF, 0x0000, 0xFF00}, {}, {}};
    fixtures::PngFixture rgba16{1, 1, 6, 16, false, {0xFFFF, 0x0000, 0xFFFF, 0x7FFF}, {}, {}};
    fixtures::PngFixture grey{2, 1, 0, 8, false, {0x00, 0x80}, {}, {}};
    // A set bit is full white: one-bit grey is stretched to 0 and 255, not kept as 0 and 1.
    fixtures::PngFixture grey1bit{3, 1, 0, 1, false, {1, 0, 1}, {}, {}};
    fixtures::PngFixture greyAlpha{1, 1, 4, 8, false, {0x40, 0x90}, {}, {}};
    // The pictures the game ships: 8-bit colour, no transparency, not interlaced.
    fixtures::PngFixture rgb{3, 2, 2, 8, false, {0xFF, 0x00, 0xFF, 0x12, 0x34, 0x56, 0x00, 0x00, 0x00,
                                                 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0xFE, 0x00, 0xFF}, {}, {}};
    // At 3 by 3 the second and third of the seven interlace passes hold no pixels, so the decoder
    // must step over empty passes.
    fixtures::PngFixture interlaced{3, 3, 2, 8, true, {}, {}, {}};
    std::vector<std::uint32_t> interlacedArgb;
    for (int i = 0; i < 9; ++i) {
        // Each pixel gets a colour of its own, so one put in the wrong place by the interlace
        // passes cannot go unseen. Pixel 8, for example, is 160, 95, 56, or 0xFFA05F38.
        std::uint32_t r = i * 20, g = 255 - i * 20, b = i * 7;
        interlaced.samples.insert(interlaced.samples.end(), {r, g, b});
        interlacedArgb.push_back(0xFF000000u | r << 16 | g << 8 | b);
    }
    const Case cases[] = {
        {"palette with transparency", palette, {0x00FF00FF, 0xC8102030, 0xFF405060, 0xC8102030}},
        {"2-bit palette without transparency", palette2bit, {0xFF000000, 0xFF111111, 0xFF222222, 0xFF333333}},
        {"16-bit colour keeps the high byte", rgb16, {0xFF12569A, 0xFFFF00FF}},
        {"16-bit alpha keeps the high byte", rgba16, {0x7FFF00FF}},
        {"grey", grey, {0xFF000000, 0xFF808080}},
        {"1-bit grey", grey1bit, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        {"grey with alpha", greyAlpha, {0x90404040}},
        {"8-bit colour", rgb, {0xFFFF00FF, 0xFF123456, 0xFF000000, 0xFFFFFFFF, 0xFF010203, 0xFFFE00FF}},
        {"interlaced", interlaced, interlacedArgb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p = Decode(fixtures::MakePng(c.fixture));
        EXPECT_EQ(p.width, c.fixture.width);
        EXPECT_EQ(p.height, c.fixture.height);
        EXPECT_EQ(p.argb, c.argb);
    }
}

// Decoding with the rules in one pass gives what the decode then the rules give, for every kind of
// file and for rows of any length (a row's last pixel is read past its end in the one-pass decode).
TEST(DecodeTexturePicture, MatchesTheDecodeThenTheRules) {
    std::vector<std::vector<std::uint8_t>> files;
    // Each width adds two files, plain then interlaced, so the plain one of width 67 is files[6],
    // which the cut at the end relies on.
    for (int width : {1, 2, 5, 67}) {
        fixtures::PngFixture rgb{width, 3, 2, 8, false, {}, {}, {}};
        for (int i = 0; i < width * 3; ++i) {
            // Every fourth pixel is the key, which puts it last in a row at widths 1 (i = 0), 5 (i
            // = 4) and 67 (i = 200). The rest are spread-out colours whose low 24 bits are used: i
            // = 1 gives 48 * 0x10305 = 0x3090F0.
            const std::uint32_t px = i % 4 == 0 ? 0xFF00FF : 0x10305u * static_cast<std::uint32_t>(i * 37 + 11);
            rgb.samples.insert(rgb.samples.end(), {px >> 16 & 0xFF, px >> 8 & 0xFF, px & 0xFF});
        }
        files.push_back(fixtures::MakePng(rgb));
        rgb.interlaced = true;
        files.push_back(fixtures::MakePng(rgb));
    }
    files.push_back(fixtures::MakeArgbPng(2, 2, {0xFFFF00FF, 0xFFFE00FF, 0x7FFFFFFF, 0x80FFFFFF}));
    files.push_back(fixtures::MakePng({2, 2, 3, 8, false, {0, 1, 2, 1}, {0xFF00FF, 0x102030, 0x405060}, {0, 200}}));
    // The first pixel turns into the key only once its 16-bit samples are cut to their high bytes,
    // so the one-pass decode must cut before it compares.
    files.push_back(fixtures::MakePng({2, 1, 2, 16, false, {0xFFFF, 0x0000, 0xFF00, 0x1234, 0x5678, 0x9ABC}, {}, {}}));
    // JPEG is lossy, so this magenta need not come back exact; the test asks only that both ways
    // treat the decoded values alike.
    files.push_back(fixtures::MakeJpeg(8, 8, std::vector<std::uint32_t>(64, 0xFF00FF), false));
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        Picture fused;
        ASSERT_TRUE(DecodeTexturePicture(files[i].data(), files[i].size(), &fused));
        const Picture apart = DecodeForTexture(files[i]);
        EXPECT_EQ(fused.width, apart.width);
        EXPECT_EQ(fused.height, apart.height);
        EXPECT_EQ(fused.argb, apart.argb);
    }
    std::vector<std::uint8_t> cut = files[6];
    // Takes off the 12 bytes of the closing IEND chunk and the 8 bytes before it, so the damage
    // comes after the header has been read.
    cut.resize(cut.size() - 20);
    Picture p;
    const char* why = nullptr;
    EXPECT_FALSE(DecodeTexturePicture(cut.data(), cut.size(), &p, &why));
    EXPECT_STRNE(why, "");
}

TEST(DecodePicture, PaletteTransparencyBecomesOneBitAlpha) {
    // Palette entry 0 is magenta with tRNS 0 (not the exact opaque key), entry 1 half visible (200).
    fixtures::PngFixture fixture{2, 1, 3, 8, false, {0, 1}, {0xFF00FF, 0x102030}, {0, 200}};
    // Entry 0 keeps its colour as 0x00FF00FF, where the opaque key would become 0x00000000. Entry
    // 1 has alpha 200, at least 128, so it turns opaque and its colour is cut to five bits.
    Picture p = DecodeForTexture(fixtures::MakePng(fixture));
    EXPECT_EQ(p.argb, (std::vector<std::uint32_t>{0x00FF00FF, 0xFF102131}));
}

TEST(DecodePicture, JpegColourAndGrey) {
    // A single flat colour leaves no detail for the compression to lose, so what remains is
    // rounding in the colour conversion, and a gap of 3 is enough.
    std::vector<std::uint32_t> flat(8 * 8, 0x80C040);
    Picture colour = Decode(fixtures::MakeJpeg(8, 8, flat, false));
    ASSERT_EQ(colour.width, 8);
    ASSERT_EQ(colour.height, 8);
    for (std::uint32_t px : colour.argb) EXPECT_LE(ChannelGap(px, 0xFF80C040), 3) << std::hex << px;

    std::vector<std::uint32_t> greys(8 * 8, 0x90);
    Picture grey = Decode(fixtures::MakeJpeg(8, 8, greys, true));
    ASSERT_EQ(grey.argb.size(), 64u);
    for (std::uint32_t px : grey.argb) {
        // Alpha is checked exactly here, since the gap below would let it be off by 2.
        EXPECT_EQ(px >> 24, 0xFFu);
        EXPECT_EQ((px >> 16) & 0xFF, px & 0xFF) << "grey spreads to equal channels";
        EXPECT_LE(ChannelGap(px, 0xFF909090), 2) << std::hex << px;
    }
}

// The kind of file is found from its bytes, as no name or type is passed along with them.
TEST(DecodePicture, ToldByContentAndRefusesDamage) {
    std::vector<std::uint8_t> png = fixtures::MakeArgbPng(4, 4, std::vector<std::uint32_t>(16, 0xFF00FF00));
    std::vector<std::uint8_t> jpeg = fixtures::MakeJpeg(8, 8, std::vector<std::uint32_t>(64, 0x336699), false);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"empty", {}},
        {"text", {'<', 'h', 't', 'm', 'l', '>'}},
        {"bitmap header", {'B', 'M', 0, 0, 0, 0}},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in its data", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"jpeg cut in its header", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 20)},
    };
    for (const Case& c : refused) {
        Picture p;
        // A mark the decoder must not touch. The PNG cut in its data still has a whole header
        // saying 4, so a decoder that filled in the size before it met the damage would be caught
        // here.
        p.width = 99;
        EXPECT_FALSE(DecodePicture(c.bytes.data(), c.bytes.size(), &p)) << c.name;
        EXPECT_EQ(p.width, 99) << c.name << ": a refused file leaves the picture as it was";
    }
    // A damaged JPEG body still decodes (libjpeg pads it), but never reads past the bytes given.
    Picture p;
    // The cut bytes are copied into a vector of their own, so the ten dropped ones, the end marker
    // among them, do not lie behind it in memory.
    std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.end() - 10);
    DecodePicture(cut.data(), cut.size(), &p);
}

// A PNG of one pixel whose header claims width by height.
std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = fixtures::MakeArgbPng(1, 1, {0xFF000000});
    for (int i = 0; i < 4; ++i) {
        // The header chunk starts at 8, after the signature: length at 8, type at 12, width at 16,
        // height at 20, checksum at 29. Numbers are stored high byte first, so 2049 becomes 0,
        // 8... written out in full as 0, 0, 8, 1.
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    std::uint32_t crc = Crc32(&png[12], 17);  // chunk type and data of IHDR
    // With the old sum left in place the file would be refused as damaged, and the size bound
    // would never be reached.
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return png;
}

// A JPEG whose frame header claims width by height (its data stays that of an 8 by 8 picture).
std::vector<std::uint8_t> JpegClaiming(std::uint16_t width, std::uint16_t height) {
    std::vector<std::uint8_t> jpeg = fixtures::MakeJpeg(8, 8, std::vector<std::uint32_t>(64, 0x336699), false);
    // Starts past the two-byte start marker and looks for a baseline (0xC0) or progressive (0xC2)
    // frame header. The bound on i keeps the width bytes inside the file; if no header is found,
    // the file comes back unchanged.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            // After the marker come two bytes of length and one of precision, then the height
            // before the width, the other way round from PNG. JPEG has no checksum here to put
            // right.
            jpeg[i + 5] = height >> 8;
            jpeg[i + 6] = height & 0xFF;
            jpeg[i + 7] = width >> 8;
            jpeg[i + 8] = width & 0xFF;
            break;
        }
    }
    return jpeg;
}

// Headers that ask for far more than any picture of the game are refused before the pixels are
// allocated, whatever the file's own size.
TEST(DecodePicture, RefusesDeclaredSizesOverTheBound) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // 100000 a side would be 10,000,000,000 pixels, more than 32 bits can count. The pictures of
    // 2049 by 1 and 8 by 2049 are small in area, so it is each side that is bounded, not the
    // product.
    const Case cases[] = {
        {"PNG of 100000 a side", PngClaiming(100000, 100000)}, {"PNG of 8192 a side", PngClaiming(8192, 8192)},
        {"PNG one wider than 2048", PngClaiming(2049, 1)},     {"JPEG of 6156 by 4120", JpegClaiming(6156, 4120)},
        {"JPEG one taller than 2048", JpegClaiming(8, 2049)},
    };
    for (const Case& c : cases) {
        Picture p;
        const char* why = "";
        EXPECT_FALSE(DecodePicture(c.bytes.data(), c.bytes.size(), &p, &why)) << c.what;
        EXPECT_NE(std::string(why), "") << c.what;
    }
    // Together with the refused 2049 this fixes the bound from both sides: 2048 itself is allowed.
    std::vector<std::uint8_t> widest = fixtures::MakeArgbPng(2048, 1, std::vector<std::uint32_t>(2048, 0xFF102030));
    Picture p;
    EXPECT_TRUE(DecodePicture(widest.data(), widest.size(), &p)) << "2048 a side is still a picture";
}

TEST(DecodePicture, SaysWhyItRefused) {
    std::vector<std::uint8_t> png = fixtures::MakeArgbPng(4, 4, std::vector<std::uint32_t>(16, 0xFF00FF00));
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    // Forty bytes are the signature (8), the whole header chunk (25) and 7 bytes of the next
    // chunk, so the file ends before that chunk's type is complete.
    const Case cases[] = {
        {{}, "empty"},
        {{'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG picture"},
        {std::vector<std::uint8_t>(png.begin(), png.begin() + 40), "damaged PNG: truncated"},
    };
    for (const Case& c : cases) {
        Picture p;
        const char* why = "";
        EXPECT_FALSE(DecodePicture(c.bytes.data(), c.bytes.size(), &p, &why));
        // Compares the text and not the pointers; the reason must still be readable after the call
        // has returned.
        EXPECT_STREQ(why, c.why);
    }
}

// The offset of the first chunk of the type in a PNG file (0 when it has none), and its length.
std::size_t ChunkAt(const std::vector<std::uint8_t>& png, const char* type) {
    // Chunks begin after the 8-byte signature, so 0 can never be a real offset and is free to mean
    // none. The 12 is a chunk's fixed part: length, type and checksum, 4 bytes each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
        // The stored length counts the data alone, so the fixed 12 bytes are added: a header chunk
        // at 8 with 13 bytes of data leads on to 33.
        at += 12 + (std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 | png[at + 2] << 8 | png[at + 3]);
    }
    return 0;
}
// Reads four bytes with no bounds check, so `at` must be the start of a chunk that is there.
std::size_t ChunkLength(const std::vector<std::uint8_t>& png, std::size_t at) {
    return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 | png[at + 2] << 8 | png[at + 3];
}

// A chunk of the type holding `data`, its checksum right.
std::vector<std::uint8_t> Chunk(const char* type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> c(12 + data.size());
    // Just the lowest of the four length bytes is written, so `data` may hold at most 255 bytes.
    c[3] = static_cast<std::uint8_t>(data.size());
    std::memcpy(&c[4], type, 4);
    std::copy(data.begin(), data.end(), c.begin() + 8);
    // The sum covers the type and the data but not the length. For three bytes of data it runs
    // over 7 bytes from offset 4 and is stored at offset 11.
    const std::uint32_t crc = Crc32(&c[4], data.size() + 4);
    for (int i = 0; i < 4; ++i) c[8 + data.size() + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return c;
}

// The file with the chunk at `at` taken out, and with `chunk` put in at `at`.
std::vector<std::uint8_t> Without(std::vector<std::uint8_t> png, std::size_t at) {
    // Works on a copy, so the caller's file stays whole. `at` must be a chunk that was found: with
    // the 0 of ChunkAt the signature would be read as a length.
    png.erase(png.begin() + static_cast<long>(at), png.begin() + static_cast<long>(at + 12 + ChunkLength(png, at)));
    return png;
}
std::vector<std::uint8_t> With(std::vector<std::uint8_t> png, std::size_t at, const std::vector<std::uint8_t>& chunk) {
    // The new chunk lands before the one that starts at `at`, so with the offset of IDAT it comes
    // ahead of the image data.
    png.insert(png.begin() + static_cast<long>(at), chunk.begin(), chunk.end());
    return png;
}

// The file with its image data in place of what it held: the rows given, compressed, under a right
// checksum, as a tool that wrote them wrong would leave them.
std::vector<std::uint8_t> WithRows(const std::vector<std::uint8_t>& png, const std::vector<std::uint8_t>& rows) {
    std::vector<std::uint8_t> packed(compressBound(rows.size()));
    // Holds the room available when compress is called and the bytes really written afterwards,
    // hence the resize below; without it, leftover zeros would follow the stream in the chunk.
    uLongf length = packed.size();
    EXPECT_EQ(compress(packed.data(), &length, rows.data(), rows.size()), Z_OK);
    packed.resize(length);
    // The offset stays right after the chunk is taken out, since nothing before it moves. One IDAT
    // chunk is replaced, so the file given must keep all its image data in one.
    const std::size_t at = ChunkAt(png, "IDAT");
    return With(Without(png, at), at, Chunk("IDAT", packed));
}

// Zero rows of `rowBytes` each (their filter bytes included), the one at `row` of filter `filter`.
std::vector<std::uint8_t> RowsWithFilter(int rows, int rowBytes, int row, std::uint8_t filter) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rows * rowBytes), 0);
    // Each row begins with its filter byte. With 17 bytes to a row, row 2 starts at byte 34; PNG
    // defines filters 0 to 4, so 5 is unknown.
    bytes[static_cast<std::size_t>(row * rowBytes)] = filter;
    return bytes;
}

// The whole-file check a headless device makes in place of a decode, until the pixels are wanted:
// it passes what decodes, with its size, and refuses what the decoder refuses for damage or kind.
TEST(CheckPng, PassesWhatDecodesAndRefusesWhatTheDecoderRefuses) {
    const fixtures::PngFixture kinds[] = {
        {3, 2, 2, 8, false, std::vector<std::uint32_t>(18, 0x40), {}, {}},
        {2, 2, 3, 8, false, {0, 1, 2, 1}, {0xFF00FF, 0x102030, 0x405060}, {0, 200}},
        {3, 1, 0, 1, false, {1, 0, 1}, {}, {}},
        {2, 1, 2, 16, false, {0x1234, 0x5678, 0x9ABC, 0xFFFF, 0x0000, 0xFF00}, {}, {}},
        {3, 3, 2, 8, true, std::vector<std::uint32_t>(27, 0x99), {}, {}},
    };
    // The layout is filled from the file alone, with no pixels handed back, and must give the size
    // the file was made with.
    for (const fixtures::PngFixture& kind : kinds) {
        const std::vector<std::uint8_t> png = fixtures::MakePng(kind);
        PngLayout layout;
        EXPECT_TRUE(CheckPng(png.data(), png.size(), &layout)) << kind.colourType << "/" << kind.bitDepth;
        EXPECT_EQ(layout.width, kind.width);
        EXPECT_EQ(layout.height, kind.height);
    }

    const std::vector<std::uint8_t> png = fixtures::MakeArgbPng(4, 4, std::vector<std::uint32_t>(16, 0xFF00FF00));
    const std::vector<std::uint8_t> palette =
        fixtures::MakePng({2, 1, 3, 8, false, {0, 1}, {0xFF00FF, 0x102030}, {}});
    const std::size_t data = ChunkAt(png, "IDAT");
    std::vector<std::uint8_t> changedData = png, changedSum = png, paletteOf16 = palette;
    // The chunk's data starts 8 bytes in, so this flips one bit in its second byte while the
    // stored checksum stays as it was.
    changedData[data + 9] ^= 0x10;
    changedSum[ChunkAt(png, "IHDR") + 20] ^= 0x01;
    // Byte 24 is the bit depth, and a palette allows no more than 8. The checksum is made right
    // again below, so the file is refused for its depth and not for a wrong sum.
    paletteOf16[24] = 16;
    const std::uint32_t crc = Crc32(&paletteOf16[12], 17);
    for (int i = 0; i < 4; ++i) paletteOf16[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    // The header promises 4 rows of 17 bytes, 68 in all. The row cases give 51 bytes, then 64,
    // then the full 68 with a bad filter, so both a wrong amount and wrong content are tried.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"cut before its end", std::vector<std::uint8_t>(png.begin(), png.end() - 12)},
        {"a byte of its image data changed", changedData},
        {"its header's checksum changed", changedSum},
        {"over the side bound", PngClaiming(2049, 1)},
        {"a 16-bit palette", paletteOf16},
        {"a palette picture without its palette", Without(palette, ChunkAt(palette, "PLTE"))},
        {"no image data", Without(png, data)},
        {"a critical chunk the decoder does not know", With(png, data, Chunk("HOLD", {1, 2, 3}))},
        // Damaged image data under right checksums: rows of a 4 by 4 picture are 1 + 16 bytes each.
        {"image data that is no zlib stream", With(Without(png, data), data, Chunk("IDAT", {1, 2, 3, 4, 5, 6, 7, 8}))},
        {"fewer rows than its header says", WithRows(png, std::vector<std::uint8_t>(3 * 17, 0))},
        {"rows shorter than its header says", WithRows(png, std::vector<std::uint8_t>(4 * 17 - 4, 0))},
        {"a row with an unknown filter", WithRows(png, RowsWithFilter(4, 17, 2, 5))},
    };
    for (const auto& c : refused) {
        const char* why = "";
        // The layout may be null when the caller wants just the verdict.
        EXPECT_FALSE(CheckPng(c.bytes.data(), c.bytes.size(), nullptr, &why)) << c.what;
        EXPECT_STRNE(why, "") << c.what;
        Picture p;
        // Ties the two together: if the check let through a file the decoder refuses, the failure
        // would come to light only later, when the pixels are wanted.
        EXPECT_FALSE(DecodePicture(c.bytes.data(), c.bytes.size(), &p)) << c.what << ": the decoder refuses it too";
    }
    // The case of a chunk type's first letter says whether it may be skipped: lower case, as in
    // tEXt, is optional, while upper case, as in HOLD above, must be understood or the file
    // refused.
    const std::vector<std::uint8_t> withText = With(png, data, Chunk("tEXt", {'a', 0, 'b'}));
    EXPECT_TRUE(CheckPng(withText.data(), withText.size(), nullptr)) << "a chunk the decoder may pass over";
    const std::vector<std::uint8_t> jpeg = fixtures::MakeJpeg(8, 8, std::vector<std::uint32_t>(64, 0x336699), false);
    // False here does not mean damage: the decoder takes JPEG files, but this check is for PNG
    // alone.
    EXPECT_FALSE(CheckPng(jpeg.data(), jpeg.size(), nullptr)) << "a JPEG is decoded at once";

    // The fingerprint tells contents apart.
    const std::vector<std::uint8_t> other = fixtures::MakeArgbPng(4, 4, std::vector<std::uint32_t>(16, 0xFF00FF01));
    PngLayout a, b, c;
    // All three layouts must be filled before any fingerprint is read. The same bytes are checked
    // twice, so the fingerprint has to depend on the content and not on the call.
    ASSERT_TRUE(CheckPng(png.data(), png.size(), &a) && CheckPng(png.data(), png.size(), &b) &&
                CheckPng(other.data(), other.size(), &c));
    EXPECT_EQ(a.fingerprint, b.fingerprint);
    EXPECT_NE(a.fingerprint, c.fingerprint);
}

}  // namespace
