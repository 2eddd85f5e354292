/*
 * Converts between UTF-8 bytes and code points, and counts or removes characters by spotting
 * continuation bytes, whose top two bits are 10. Decode checks whole sequences while Length looks
 * at single bytes, so they can disagree on malformed text: a lone 0x80 decodes to one U+FFFD but
 * has length 0.
 */
#include "engine/ui/Utf8.h"

namespace engine {

std::vector<std::uint32_t> Utf8::Decode(std::string_view text) {
    std::vector<std::uint32_t> out;
    // Each byte yields at most one code point, so this never has to grow.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t c = lead;
        if (lead < 0x80u) {
            extra = 0;
        } else if ((lead & 0xE0u) == 0xC0u) {
            // The mask drops the length marker: 0xC3 0xA9 starts as 3, then (3 << 6) | 0x29 gives
            // 0xE9.
            extra = 1, c = lead & 0x1Fu;
        } else if ((lead & 0xF0u) == 0xE0u) {
            extra = 2, c = lead & 0x0Fu;
        } else if ((lead & 0xF8u) == 0xF0u) {
            extra = 3, c = lead & 0x07u;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Tested first so that a sequence cut off by the end of the text is never read past it.
        bool valid = i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a good character after it survives: 0xE2 0x41
            // gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

void Utf8::Append(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

void Utf8::PopBack(std::string& text) {
    // Drops continuation bytes until a lead or ASCII byte has gone too; empty text is left alone.
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0u) != 0x80u) return;
    }
}

}  // namespace engine
