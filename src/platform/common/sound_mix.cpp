/*
 * Decides whether a sound file's bytes may go to the decoder, and which voice a new effect
 * instance takes over. CheckSoundFile first sorts the bytes by their signature with SniffSound;
 * MIDI data then goes to CheckMidi, which unwraps RIFF, walks the chunks and has CheckTrack read
 * each track's events. Errors travel up as text pointers, with null meaning no fault found.
 * PickSoundVoice is independent of all this and works only on the voice array it is given.
 */
#include "platform/common/sound_mix.h"

#include <cstdio>
#include <cstring>

namespace {

// The length is compared before any byte is read, so callers may probe at offsets near or past the
// end of short data and simply get false.
bool Starts(const std::uint8_t* data, std::size_t size, std::size_t at, const char* tag) {
    std::size_t n = std::strlen(tag);
    return size >= at + n && std::memcmp(data + at, tag, n) == 0;
}

// The oldest busy voice that passes the test; -1 when none does.
template <typename Test>
int Oldest(const SoundVoice* voices, int count, Test test) {
    // Subtracting counters keeps the order across a wrap: 0xFFFFFFFE minus 2 is -4 as a signed
    // number, so the voice started at 0xFFFFFFFE counts as older. This holds while the starts
    // compared lie less than 2^31 apart. Equal counters keep the lower index.
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (!voices[i].busy || !test(voices[i])) continue;
        // Wrap-safe comparison of the start counters.
        if (best < 0 || static_cast<std::int32_t>(voices[i].started - voices[best].started) < 0) best = i;
    }
    return best;
}

std::uint32_t Be(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The top byte is widened first because shifting a value of 0x80 or more by 24 would not fit a
// signed int.
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

// A variable-length quantity of at most four bytes; false when it runs past end or is longer.
bool ReadVarLen(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t* value) {
    *value = 0;
    // Each byte adds seven bits and a set top bit announces another: 0x81 0x00 gives (1 << 7) | 0
    // = 128. Four bytes make at most 28 bits, so the value cannot overflow.
    for (int i = 0; i < 4; ++i) {
        if (p >= end) return false;
        std::uint8_t b = *p++;
        *value = (*value << 7) | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    return false;
}

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds a beat until a tempo event says otherwise
constexpr std::uint64_t kShortestTuneMicros = 10000;

// One track's events up to its end-of-track event; the reason on failure. *fastest keeps the
// smallest tempo (microseconds a beat) met.
const char* CheckTrack(const std::uint8_t* p, const std::uint8_t* end, std::uint64_t* ticks, std::uint32_t* fastest) {
    std::uint8_t running = 0;
    *ticks = 0;
    while (p < end) {
        std::uint32_t delta = 0;
        if (!ReadVarLen(p, end, &delta)) return "an event time runs past its track";
        *ticks += delta;
        if (p >= end) return "a track ends inside an event";
        // Only peeked at: without the top bit this is already the first data byte of an event that
        // reuses the last status, and p must stay on it.
        std::uint8_t status = *p;
        if (status & 0x80) {
            ++p;
        } else if (running) {
            status = running;
        } else {
            return "an event without a status";
        }
        if (status == 0xFF) {
            if (p >= end) return "a track ends inside an event";
            std::uint8_t type = *p++;
            std::uint32_t length = 0;
            // p never passes end, so the difference is not negative and the cast to an unsigned
            // size is sound.
            if (!ReadVarLen(p, end, &length) || length > std::size_t(end - p))
                return "a meta event runs past its track";
            if (type == 0x51 && length == 3) {
                // Three big-endian bytes: 07 A1 20 is 500000, or 120 beats a minute.
                std::uint32_t tempo = Be(p, 3);
                if (tempo < *fastest) *fastest = tempo;
            }
            p += length;
            // The delta before this event is already in *ticks, so trailing silence counts towards
            // the length. Bytes left in the chunk after it are not looked at.
            if (type == 0x2F) return nullptr;
            // Meta and system events cancel the running status, so the next event must bring its
            // own status byte.
            running = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            std::uint32_t length = 0;
            if (!ReadVarLen(p, end, &length) || length > std::size_t(end - p))
                return "a system event runs past its track";
            p += length;
            running = 0;
        } else if (status >= 0xF0) {
            return "a status byte a file may not hold";
        } else {
            running = status;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
            // channel events two; the low four bits are the channel.
            int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            if (std::size_t(end - p) < std::size_t(dataBytes)) return "a track ends inside an event";
            for (int i = 0; i < dataBytes; ++i) {
                if (*p++ & 0x80) return "a status byte where data belongs";
            }
        }
    }
    return "a track has no end-of-track event";
}

}  // namespace

MidiCheck CheckMidi(const std::uint8_t* data, std::size_t size) {
    MidiCheck check;
    // The RIFF wrapper holds the standard file as its "data" chunk.
    if (Starts(data, size, 0, "RIFF") && Starts(data, size, 8, "RMID")) {
        std::size_t at = 12;
        // Chunks before "data" are stepped over with their pad byte: a length of 5 advances 8 + 5
        // + 1 = 14. An overlong chunk stops the walk, and the test after the loop then reports the
        // failure.
        while (at + 8 <= size && !Starts(data, size, at, "data")) {
            std::uint32_t length = Le32(data + at + 4);
            if (length > size - at - 8) break;
            at += 8 + length + (length & 1);
        }
        if (at + 8 > size || !Starts(data, size, at, "data") || Le32(data + at + 4) > size - at - 8) {
            check.why = "the RIFF wrapper holds no whole MIDI data";
            return check;
        }
        // The inner call counts from its own first byte, so the offset is added to make start
        // relative to the outer data.
        check = CheckMidi(data + at + 8, Le32(data + at + 4));
        check.start += at + 8;
        return check;
    }
    if (size < 14 || !Starts(data, size, 0, "MThd") || Be(data + 4, 4) != 6) {
        check.why = "no MIDI header of length 6";
        return check;
    }
    std::uint32_t format = Be(data + 8, 2), tracks = Be(data + 10, 2), division = Be(data + 12, 2);
    // A zero division must be refused here because the playing time is divided by it below.
    if (format > 2 || tracks == 0 || division == 0) {
        check.why = "a MIDI header with no tracks, no time division or an unknown format";
        return check;
    }
    if (division & 0x8000) {
        check.why = "SMPTE timing, which the synthesiser does not play";
        return check;
    }
    std::size_t at = 14;
    // Shared by all tracks, since a tempo set in one governs the others. With 480 ticks a beat and
    // no faster tempo, 960 ticks give 960 * 500000 / 480 = 1000000 microseconds.
    std::uint32_t fastest = kDefaultTempo;
    // Only "MTrk" chunks raise the count. The length checks keep `at` within size, so `size - at`
    // cannot wrap.
    for (std::uint32_t found = 0; found < tracks;) {
        if (size - at < 8) {
            check.why = "the file ends before its last track";
            return check;
        }
        std::uint32_t length = Be(data + at + 4, 4);
        if (length > size - at - 8) {
            check.why = "a track's length runs past the end of the file";
            return check;
        }
        if (Starts(data, size, at, "MTrk")) {
            std::uint64_t ticks = 0;
            if (const char* why = CheckTrack(data + at + 8, data + at + 8 + length, &ticks, &fastest)) {
                check.why = why;
                return check;
            }
            if (ticks > check.lengthTicks) check.lengthTicks = ticks;
            ++found;
        }
        at += 8 + length;  // chunks of other kinds are skipped, as readers do
    }
    // Beats of `division` ticks, at the fastest tempo the file sets.
    check.leastMicros = check.lengthTicks * fastest / division;
    check.size = size;
    check.ok = true;
    return check;
}

const char* CheckSoundFile(const std::uint8_t* data, std::size_t size, SoundKind kind, SoundContent* content) {
    *content = SniffSound(data, size);
    if (size == 0) return "empty";
    if (*content == kContentUnknown) return "neither a MIDI file nor a sampled sound";
    if (*content != kContentMidi) return nullptr;
    // Static so that the returned pointer outlives the call; the next damaged MIDI file overwrites
    // the text.
    static char why[96];
    MidiCheck check = CheckMidi(data, size);
    if (!check.ok) {
        std::snprintf(why, sizeof why, "damaged MIDI file: %s", check.why);
        return why;
    }
    // At 480 ticks a beat and the default tempo, 9 ticks last 9375 microseconds and are refused,
    // while 10 ticks pass with 10416. Other kinds of sound may be this short.
    if (kind == kSoundMusic && check.leastMicros < kShortestTuneMicros) return "damaged MIDI file: a tune of no length";
    return nullptr;
}

SoundContent SniffSound(const std::uint8_t* data, std::size_t size) {
    if (Starts(data, size, 0, "MThd")) return kContentMidi;
    if (Starts(data, size, 0, "RIFF") && Starts(data, size, 8, "RMID")) return kContentMidi;
    if (Starts(data, size, 0, "RIFF") && Starts(data, size, 8, "WAVE")) return kContentSampled;
    if (Starts(data, size, 0, "FORM") && (Starts(data, size, 8, "AIFF") || Starts(data, size, 8, "AIFC")))
        return kContentSampled;
    if (Starts(data, size, 0, "OggS") || Starts(data, size, 0, "fLaC") || Starts(data, size, 0, "ID3"))
        return kContentSampled;
    // Eleven set bits in a row mark the frame: FF FB passes, FF 1B does not.
    if (size >= 2 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0) return kContentSampled;  // MPEG audio frame
    return kContentUnknown;
}

int PickSoundVoice(const SoundVoice* voices, int count, SoundId sound, int cap) {
    if (count <= 0) return -1;
    int own = 0;
    for (int i = 0; i < count; ++i) own += voices[i].busy && voices[i].sound == sound;
    // Tested before looking for a free voice, so the cap holds even while others are idle: with a
    // cap of 2 and two copies sounding, a third replaces the older one.
    if (own >= cap) return Oldest(voices, count, [sound](const SoundVoice& v) { return v.sound == sound; });
    for (int i = 0; i < count; ++i) {
        if (!voices[i].busy) return i;
    }
    // Every voice is busy by now, so the search is sure to find one.
    return Oldest(voices, count, [](const SoundVoice&) { return true; });
}
