#pragma once
// Composite formatting in the style game UI code expects: Format("{0} of {1}", a, b).
//
// Items are {index[,alignment][:format]}; "{{" and "}}" are literal braces. Numeric formats: F/f n
// (fixed decimals), N/n n (fixed with thousands separators), D/d n (integers, zero-padded),
// P/p n (percent), and custom patterns of 0, # and one '.' (e.g. "0.00", "00", "0.#"). A bad
// index or malformed item is logged and the text is returned unformatted.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct FormatArgument {
    enum class Kind { Integer, Unsigned, Real, Text } kind = Kind::Text;
    long long integer = 0;
    unsigned long long unsignedValue = 0;
    double real = 0.0;
    std::string text;

    template <class T>
    static FormatArgument From(const T& value) {
        FormatArgument a;
        if constexpr (std::is_same_v<T, bool>) {
            a.text = value ? "True" : "False";
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>) {
            a.kind = Kind::Integer;
            a.integer = static_cast<long long>(value);
        } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
            a.kind = Kind::Unsigned;
            a.unsignedValue = static_cast<unsigned long long>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            a.kind = Kind::Real;
            a.real = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            a.text = std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            a.text = out.str();
        }
        return a;
    }
};

std::string FormatWith(std::string_view format, const std::vector<FormatArgument>& arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(format, std::vector<FormatArgument>{FormatArgument::From(args)...});
}

}  // namespace engine
