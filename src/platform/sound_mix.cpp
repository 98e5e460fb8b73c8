/*
 * Tells what a sound file holds from its first bytes, and picks the voice a new instance of a
 * sound takes. Both answers come from the arguments alone and no state is kept here. Starting the
 * picked voice, or cutting off what it was playing, is left to the caller.
 */
#include "platform/sound_mix.h"

#include <cstring>

namespace {

bool Starts(const std::uint8_t* data, std::size_t size, std::size_t at, const char* tag) {
    std::size_t n = std::strlen(tag);
    return size >= at + n && std::memcmp(data + at, tag, n) == 0;
}

// The oldest busy voice that passes the test; -1 when none does.
template <typename Test>
int Oldest(const SoundVoice* voices, int count, Test test) {
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (!voices[i].busy || !test(voices[i])) continue;
        // Wrap-safe comparison of the start counters.
        if (best < 0 || static_cast<std::int32_t>(voices[i].started - voices[best].started) < 0) best = i;
    }
    return best;
}

}  // namespace

SoundContent SniffSound(const std::uint8_t* data, std::size_t size) {
    if (Starts(data, size, 0, "MThd")) return kContentMidi;
    if (Starts(data, size, 0, "RIFF") && Starts(data, size, 8, "RMID")) return kContentMidi;
    if (Starts(data, size, 0, "RIFF") && Starts(data, size, 8, "WAVE")) return kContentSampled;
    if (Starts(data, size, 0, "FORM") && (Starts(data, size, 8, "AIFF") || Starts(data, size, 8, "AIFC")))
        return kContentSampled;
    if (Starts(data, size, 0, "OggS") || Starts(data, size, 0, "fLaC") || Starts(data, size, 0, "ID3"))
        return kContentSampled;
    // The frame sync is eleven set bits, so 0xFF 0xFB passes (0xFB & 0xE0 is 0xE0) and 0xFF 0x7B
    // does not.
    if (size >= 2 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0) return kContentSampled;  // MPEG audio frame
    return kContentUnknown;
}

int PickSoundVoice(const SoundVoice* voices, int count, SoundId sound, int cap) {
    if (count <= 0) return -1;
    int own = 0;
    for (int i = 0; i < count; ++i) own += voices[i].busy && voices[i].sound == sound;
    // A sound at its cap gives up its own oldest voice even while others are free: with a cap of 2
    // and two instances busy, a third takes the earlier one's slot.
    if (own >= cap) return Oldest(voices, count, [sound](const SoundVoice& v) { return v.sound == sound; });
    for (int i = 0; i < count; ++i) {
        if (!voices[i].busy) return i;
    }
    return Oldest(voices, count, [](const SoundVoice&) { return true; });
}
