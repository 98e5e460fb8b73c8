/*
 * Decodes one UTF-8 character per call and moves *at forward even on malformed input, so a
 * caller's loop ends. *at must be below length on entry.
 */
#include "platform/common/text_layout.h"

char32_t NextCharacter(const char* text, std::size_t length, std::size_t* at) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = *at;
    unsigned char lead = s[i];
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    *at = i + 1;
    if (extra < 0) return kReplacementCharacter;
    if (extra == 0) return lead;
    if (i + extra >= length) return kReplacementCharacter;
    // For extra 2 the mask is 0x0F: E3 81 82 gives 3, then 0xC1, then 0x3042.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) return kReplacementCharacter;
        c = (c << 6) | (s[i + k] & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms too: C0 80 decodes to 0, below 0x80.
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacementCharacter;
    *at = i + 1 + extra;
    return c;
}
