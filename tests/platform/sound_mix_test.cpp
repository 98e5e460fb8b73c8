// Telling sound files apart by content, and the voice a new effect instance takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound_mix.h"
#include "support/sound_fixtures.h"

namespace {

template <std::size_t N>
std::vector<std::uint8_t> Bytes(const char (&s)[N]) {
    return {s, s + N - 1};  // every byte of the literal, NULs included
}

}  // namespace

TEST(SniffSound, TellsMidiFromSampledFromAnythingElse) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        SoundContent content;
    };
    const Case cases[] = {
        {fixtures::MakeMidi({60}, 100), kContentMidi},
        {Bytes("RIFF\x10\0\0\0RMIDdata"), kContentMidi},
        {fixtures::MakeWav(440, 10), kContentSampled},
        {Bytes("OggS\0\x02"), kContentSampled},
        {Bytes("fLaC"), kContentSampled},
        {Bytes("ID3\x04"), kContentSampled},
        {{0xFF, 0xFB, 0x90, 0x00}, kContentSampled},
        {Bytes("FORM\0\0\0\0AIFF"), kContentSampled},
        {Bytes("RIFF\0\0\0\0DMSG"), kContentUnknown},  // a native segment of another system
        {Bytes("<html>"), kContentUnknown},
        {Bytes("MTh"), kContentUnknown},  // cut short
        {{}, kContentUnknown},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(SniffSound(cases[i].bytes.data(), cases[i].bytes.size()), cases[i].content) << "case " << i;
    }
}

TEST(PickSoundVoice, FreeVoiceThenOwnOldestAtTheCapThenOldestOfAll) {
    constexpr SoundId kA = 1, kB = 2;
    struct Case {
        const char* what;
        std::vector<SoundVoice> voices;
        SoundId sound;
        int cap;
        int expected;
    };
    const Case cases[] = {
        {"first free voice", {{kB, 5, true}, {0, 0, false}, {0, 0, false}}, kA, 2, 1},
        {"a finished voice counts as free", {{kA, 9, false}, {kB, 5, true}}, kA, 2, 0},
        {"at the cap its own oldest goes", {{kA, 7, true}, {kB, 1, true}, {kA, 3, true}, {0, 0, false}}, kA, 2, 2},
        {"all busy: the oldest of all", {{kA, 7, true}, {kB, 4, true}, {kB, 6, true}}, kA, 8, 1},
        {"oldest across the counter's wrap", {{kA, 2, true}, {kA, 0xFFFFFFF0u, true}}, kA, 2, 1},
        {"no voices", {}, kA, 2, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickSoundVoice(c.voices.data(), static_cast<int>(c.voices.size()), c.sound, c.cap), c.expected)
            << c.what;
    }
}
