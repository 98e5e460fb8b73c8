// Walking a UTF-8 text line by line and character by character, as every text drawer does.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character at text[*at], moving *at past it; a malformed sequence gives one replacement
// character for its first byte.
char32_t NextCharacter(const char* text, std::size_t length, std::size_t* at);

// Calls line(begin, length, lineX, lineY) for each line of the text, "\n" ending a line; the
// lines start at x, each lineAdvance lower than the last. An empty text has no lines.
template <typename Line>
void ForEachTextLine(const char* text, int x, int y, int lineAdvance, Line line) {
    if (!text || !*text) return;
    const char* start = text;
    int lineY = y;
    for (const char* p = text;; ++p) {
        if (*p == '\n' || *p == '\0') {
            line(start, static_cast<std::size_t>(p - start), x, lineY);
            if (*p == '\0') return;
            start = p + 1;
            lineY += lineAdvance;
        }
    }
}
