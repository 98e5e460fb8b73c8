// Pictures decoded from their files' content (PNG or JPEG, told by their first bytes, never by name).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // row by row from the top, 8 bits a channel
};

// Decodes the file's bytes as they are; false when they are no picture this game reads, with what
// was wrong in *why (valid until the next decode) when why is given. Pictures over 2048 pixels a
// side are refused from their header.
bool DecodePicture(const std::uint8_t* data, std::size_t size, Picture* out, const char** why = nullptr);

// What a PNG file's structure tells without its pixels being decoded: its size, and a fingerprint of
// its content taken from its chunks' checksums (files of the same content have the same one).
struct PngLayout {
    int width = 0;
    int height = 0;
    std::uint64_t fingerprint = 0;
};

// True when the bytes are a whole PNG file the decoder takes: the signature, a header within the
// side bound of a kind it reads, only chunks it knows of the critical ones, in their order, each
// with its checksum right, image data that inflates whole to the picture's rows, each with a
// filter the decoder knows, the end. Such a file decodes. The check may refuse a file the decoder
// takes after all (a wrong stream end, data past the rows): decode it to be sure.
bool CheckPng(const std::uint8_t* data, std::size_t size, PngLayout* layout, const char** why = nullptr);

// DecodePicture then ApplyTextureRules, in one pass over the picture where the file allows.
bool DecodeTexturePicture(const std::uint8_t* data, std::size_t size, Picture* out, const char** why = nullptr);

// The texture rules of every picture the game loads: opaque magenta (0xFF00FF) becomes
// transparent black, alpha is cut to one bit (128 and above opaque), colour to 5 bits a channel.
void ApplyTextureRules(Picture* picture);

// Writes the picture as an 8-bit RGBA PNG (for looking at rendered frames); false on failure.
bool EncodePng(const Picture& picture, std::vector<std::uint8_t>* out);
