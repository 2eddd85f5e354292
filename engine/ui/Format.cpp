/*
 * Expands composite format strings by copying literal text and replacing each item with its
 * formatted argument. FormatWith parses an item into index, alignment and directive, and
 * ApplyFormat turns the argument into text through Plain, Fixed, GroupThousands or Custom. Any
 * failure drops the partial result and returns the format string unchanged after logging it. The
 * helpers share no state, so each item is handled on its own.
 */
#include "engine/ui/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::string Fixed(double value, int decimals) {
    char buffer[64];
    // The number of decimals is held between 0 and 20, whatever the directive asked for.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : (decimals > 20 ? 20 : decimals), value);
    return buffer;
}

// Takes a finished decimal string, so rounding is already done. The sign and everything from the
// dot on are set aside and only the whole digits get commas.
std::string GroupThousands(const std::string& number) {
    const std::size_t start = (!number.empty() && number[0] == '-') ? 1 : 0;
    std::size_t dot = number.find('.');
    if (dot == std::string::npos) dot = number.size();
    std::string out = number.substr(0, start);
    const std::string digits = number.substr(start, dot - start);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three, except at the start.
        // "-1234567.89" has seven whole digits, so commas fall before the second and fifth:
        // "-1,234,567.89".
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out + number.substr(dot);
}

// Large integers can lose their last digits in a double. This is why D and G go through Plain and
// not through here.
double AsReal(const FormatArgument& a) {
    switch (a.kind) {
        case FormatArgument::Kind::Integer:
            return static_cast<double>(a.integer);
        case FormatArgument::Kind::Unsigned:
            return static_cast<double>(a.unsignedValue);
        case FormatArgument::Kind::Real:
            return a.real;
        case FormatArgument::Kind::Text:
            return 0.0;
    }
    return 0.0;
}

std::string Plain(const FormatArgument& a) {
    switch (a.kind) {
        case FormatArgument::Kind::Integer:
            return std::to_string(a.integer);
        case FormatArgument::Kind::Unsigned:
            return std::to_string(a.unsignedValue);
        case FormatArgument::Kind::Real: {
            // Whole numbers below 1e15 print without a point or exponent, so 3.0 gives "3" and
            // 2000000000.0 keeps all its digits. Other values get seven significant digits, which
            // hides float widening noise: 0.1f prints as "0.1".
            if (std::isfinite(a.real) && a.real == std::floor(a.real) && std::fabs(a.real) < 1e15)
                return Fixed(a.real, 0);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.7g", a.real);
            return buffer;
        }
        case FormatArgument::Kind::Text:
            return a.text;
    }
    return a.text;
}

// A pattern of 0, # and '.': zeros are required digits, hashes optional ones.
std::string Custom(double value, std::string_view pattern) {
    const std::size_t dot = pattern.find('.');
    // With no dot, find returns npos and substr takes the whole pattern, so all of it counts as
    // the whole part.
    const std::string_view whole = pattern.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
    int minWhole = 0;
    for (char c : whole) minWhole += c == '0';
    int required = 0, optional = 0;
    for (char c : fraction) {
        if (c == '0') ++required;
        if (c == '#') ++optional;
    }
    // Rounds once to the most decimals the pattern allows; the optional ones are trimmed
    // afterwards as text.
    std::string out = Fixed(value, required + optional);
    if (optional > 0) {
        std::size_t keep = out.size();
        const std::size_t point = out.find('.');
        // Strips trailing zeros but never reaches into the required decimals. For 1.5 and "0.0#"
        // the text "1.50" loses one zero and stops at "1.5".
        while (point != std::string::npos && keep > point + 1 + static_cast<std::size_t>(required) &&
               out[keep - 1] == '0')
            --keep;
        out.resize(keep);
        // When all decimals were optional and zero, a bare point is left: 2 with "0.##" goes from
        // "2.00" to "2." to "2".
        if (!out.empty() && out.back() == '.') out.pop_back();
    }
    const bool negative = !out.empty() && out[0] == '-';
    // The sign is taken off first so that zero padding goes behind it: -7 with "00" gives "-07".
    std::string digits = negative ? out.substr(1) : out;
    std::size_t wholeLength = digits.find('.');
    if (wholeLength == std::string::npos) wholeLength = digits.size();
    // A pattern with no whole zero drops a lone leading zero, so 0.5 with "#.##" gives ".5". The
    // size test keeps a plain "0" from becoming empty.
    if (minWhole == 0 && wholeLength == 1 && digits[0] == '0' && digits.size() > 1) {
        digits.erase(0, 1);
        wholeLength = 0;
    }
    if (static_cast<int>(wholeLength) < minWhole)
        digits.insert(0, static_cast<std::size_t>(minWhole) - wholeLength, '0');
    return negative ? "-" + digits : digits;
}

// Returns false for a directive it does not know, which makes FormatWith give up on the whole
// string. An empty directive means plain text, a leading letter selects a standard format and
// anything else must be a custom pattern.
bool ApplyFormat(const FormatArgument& a, std::string_view directive, std::string& out) {
    if (directive.empty()) {
        out = Plain(a);
        return true;
    }
    // Text arguments ignore their directive, even one that would be rejected for a number.
    if (a.kind == FormatArgument::Kind::Text) {
        out = a.text;
        return true;
    }
    const char kind = directive[0];
    const std::string_view rest = directive.substr(1);
    const bool standard = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
    if (standard) {
        // -1 marks a missing precision, so that "F" can default to two decimals while "F0" really
        // means none.
        int precision = -1;
        if (!rest.empty()) {
            for (char c : rest) {
                if (c < '0' || c > '9') return false;
            }
            precision = std::atoi(std::string(rest).c_str());
        }
        const double value = AsReal(a);
        switch (kind) {
            case 'F':
            case 'f':
                out = Fixed(value, precision < 0 ? 2 : precision);
                return true;
            case 'N':
            case 'n':
                out = GroupThousands(Fixed(value, precision < 0 ? 2 : precision));
                return true;
            case 'P':
            case 'p':
                // The value is a fraction: 0.256 with "P1" gives "25.6 %".
                out = Fixed(value * 100.0, precision < 0 ? 2 : precision) + " %";
                return true;
            case 'D':
            case 'd': {
                // D takes integers only; a floating-point argument fails here and is not rounded.
                if (a.kind == FormatArgument::Kind::Real) return false;
                std::string digits = Plain(a);
                const bool negative = !digits.empty() && digits[0] == '-';
                if (negative) digits.erase(0, 1);
                // Precision is the least number of digits, not counting the sign: -42 with "D4"
                // gives "-0042", while 12345 is left whole.
                if (precision > static_cast<int>(digits.size()))
                    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
                out = negative ? "-" + digits : digits;
                return true;
            }
            case 'G':
            case 'g':
                out = Plain(a);
                return true;
            default:
                return false;
        }
    }
    for (char c : directive) {
        if (c != '0' && c != '#' && c != '.' && c != ',') return false;
    }
    // A comma anywhere in the pattern turns grouping on and is then removed, as Custom does not
    // count it. 1234567 with "#,##0" is formatted as "###0" and then grouped to "1,234,567".
    const bool grouped = directive.find(',') != std::string_view::npos;
    std::string pattern;
    for (char c : directive) {
        if (c != ',') pattern.push_back(c);
    }
    out = Custom(AsReal(a), pattern);
    if (grouped) out = GroupThousands(out);
    return true;
}

}  // namespace

std::string FormatWith(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string out;
    out.reserve(format.size() + 16);
    // Returns the original format string, so callers write "return fail(...)" and the text built
    // so far is discarded.
    auto fail = [&](const char* problem) {
        Debug::LogError("Format: ", problem, " in \"", std::string(format), "\"");
        return std::string(format);
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        // Doubled braces are tested before an item is parsed; otherwise "{{" would be read as an
        // item with a bad index.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) return fail("unclosed '{'");
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        // The colon splits first, so the comma in "{0:#,##0}" stays in the directive and is not
        // taken for an alignment.
        const std::string_view head = item.substr(0, colon);
        const std::string_view directive =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const std::size_t comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        if (indexText.empty()) return fail("missing argument index");
        std::size_t index = 0;
        for (char d : indexText) {
            if (d < '0' || d > '9') return fail("bad argument index");
            index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (index >= arguments.size()) return fail("argument index out of range");
        int alignment = 0;
        if (comma != std::string_view::npos) {
            const std::string alignText(head.substr(comma + 1));
            char* end = nullptr;
            alignment = static_cast<int>(std::strtol(alignText.c_str(), &end, 10));
            // An empty alignment needs its own test, because strtol then stops at the terminator
            // just as it does after a good number.
            if (alignText.empty() || *end != '\0') return fail("bad alignment");
        }
        std::string value;
        if (!ApplyFormat(arguments[index], directive, value)) return fail("unknown format");
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (value.size() < width) {
            // Positive alignment pads on the left and negative on the right: 42 with "{0,5}" gets
            // three leading spaces, with "{0,-5}" three trailing ones. Longer values are never
            // cut.
            if (alignment > 0)
                value.insert(0, width - value.size(), ' ');
            else
                value.append(width - value.size(), ' ');
        }
        out += value;
        // Moves to the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

}  // namespace engine
