// Telling sound files apart by content, and the voice a new effect instance takes.
#include "platform/common/sound_mix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sound_fixtures.h"

namespace {

// N is deduced from the literal's array type, so a zero byte in the middle doesn't cut the data
// short as a strlen would.
template <std::size_t N>
std::vector<std::uint8_t> Bytes(const char (&s)[N]) {
    // N counts the terminating NUL, which is dropped: "fLaC" has N = 5 and gives 4 bytes.
    return {s, s + N - 1};  // every byte of the literal, NULs included
}

}  // namespace

TEST(SniffSound, TellsMidiFromSampledFromAnythingElse) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        SoundContent content;
    };
    // The opening four bytes aren't enough for RIFF: the type at offset 8 tells RMID (MIDI) from
    // DMSG (unknown). The AIFF case has a zero length field and still counts as sampled.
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
        // The last case is an empty vector, whose data() may be null, so a null pointer with size
        // 0 has to be accepted.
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
        // An index into voices, or -1 when there is none to take.
        int expected;
    };
    // In the third case sound kA already has two busy voices, its cap, so index 2 (started at 3)
    // goes, although index 3 is free and kB's voice is older. In the wrap case 2 - 0xFFFFFFF0 is
    // 18 in unsigned arithmetic, so index 1 started first; a plain comparison would pick index 0.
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

namespace {

using Bytes8 = std::vector<std::uint8_t>;

Bytes8 OneTrack(const Bytes8& track) { return fixtures::MidiOfTrack(track); }

}  // namespace

TEST(CheckSoundFile, RefusesEveryDamagedTuneAsMusic) {
    for (const fixtures::DamagedTune& t : fixtures::DamagedTunes(fixtures::MakeMidi({60, 64, 67, 72}, 200))) {
        SoundContent content;
        // The result is null for an accepted file and a reason text for a refused one.
        EXPECT_NE(CheckSoundFile(t.bytes.data(), t.bytes.size(), kSoundMusic, &content), nullptr) << t.what;
    }
}

TEST(CheckMidi, TakesWholeTunesWithRunningStatusWrappersAndOtherChunks) {
    const Bytes8 tune = fixtures::MakeMidi({60, 64}, 500);
    MidiCheck check = CheckMidi(tune.data(), tune.size());
    EXPECT_TRUE(check.ok) << check.why;
    EXPECT_EQ(check.lengthTicks, 2u * 480) << "two notes of a beat each";

    // Running status: the second note-on and both note-offs reuse the first status byte.
    const Bytes8 running =
        OneTrack({0x00, 0x90, 60, 100, 0x60, 60, 0, 0x00, 64, 100, 0x60, 64, 0, 0x00, 0xFF, 0x2F, 0x00});
    // A note-on with velocity 0 ends its note, which lets the note-offs share status 0x90.
    EXPECT_TRUE(CheckMidi(running.data(), running.size()).ok);

    Bytes8 wrapped = Bytes("RIFF\0\0\0\0RMIDdata\0\0\0\0");
    // Offset 16 is the low byte of the little-endian data length, so this holds only for a tune
    // under 256 bytes.
    wrapped[16] = static_cast<std::uint8_t>(tune.size());
    wrapped.insert(wrapped.end(), tune.begin(), tune.end());
    MidiCheck inner = CheckMidi(wrapped.data(), wrapped.size());
    EXPECT_TRUE(inner.ok);
    EXPECT_EQ(inner.start, 20u) << "the standard file starts after the wrapper's headers";
    EXPECT_EQ(inner.size, tune.size());

    Bytes8 extra = tune;  // a chunk of another kind before the track is skipped
    // The chunk length is big-endian. A hex escape takes in every hex digit after it, so the
    // payload mustn't begin with a digit or a to f.
    const Bytes8 chunk = Bytes("XTRA\0\0\0\x02hi");
    // The header chunk takes 14 bytes: id 4, length 4, data 6.
    extra.insert(extra.begin() + 14, chunk.begin(), chunk.end());
    EXPECT_TRUE(CheckMidi(extra.data(), extra.size()).ok);
}

TEST(CheckSoundFile, RefusesATuneOfNoLengthButNotSuchAnEffect) {
    // Each would loop inside the synthesiser without taking any time.
    const Bytes8 noLength[] = {
        OneTrack({0x00, 0xFF, 0x2F, 0x00}),
        OneTrack({0x00, 0x90, 60, 100, 0x01, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00}),  // one tick: 1 ms
    };
    SoundContent content;
    for (const Bytes8& silent : noLength) {
        // The second tune lasts 500000 / 480, about 1042 microseconds, so a test for zero alone
        // would let it through.
        EXPECT_NE(CheckSoundFile(silent.data(), silent.size(), kSoundMusic, &content), nullptr);
        EXPECT_EQ(CheckSoundFile(silent.data(), silent.size(), kSoundEffect, &content), nullptr);
    }
    // The delta time 0x83 0x60 is 3 * 128 + 96 = 480 ticks.
    const Bytes8 beat = OneTrack({0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(CheckMidi(beat.data(), beat.size()).leastMicros, 500000u) << "one beat at the default tempo";
    EXPECT_EQ(CheckSoundFile(beat.data(), beat.size(), kSoundMusic, &content), nullptr);
    EXPECT_STREQ(CheckSoundFile(nullptr, 0, kSoundEffect, &content), "empty");
    const Bytes8 wav = fixtures::MakeWav(440, 10);
    EXPECT_EQ(CheckSoundFile(wav.data(), wav.size(), kSoundMusic, &content), nullptr);
    // The calls above share this variable, so the accepted file must have set it itself.
    EXPECT_EQ(content, kContentSampled);
}
