#pragma once
// Assets are JSON files under the assets folder, read once into typed records. A malformed asset
// raises AssetError naming the file and the field; the program reports it and stops.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& field, const std::string& problem);
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

class Assets {
public:
    // The assets folder: $RINGFALL_ASSETS, else the one set here, else ./assets beside the program.
    static std::string Root();
    static void SetRoot(std::string root);
    static std::string PathOf(const std::string& relative);
    static bool Exists(const std::string& relative);

    // Room for the largest shipped asset (levels.json, about 50 KB) many times over; a bigger file is
    // refused before it is read, so a runaway file cannot eat memory and time.
    static constexpr std::size_t kMaxAssetBytes = 4u << 20;
    // Deeper nesting is refused while parsing: copies of JSON values recurse once per level.
    static constexpr int kMaxAssetDepth = 64;

    // Reads and parses a JSON asset; throws AssetError when missing, too large or malformed.
    static nlohmann::json ReadJson(const std::string& relative);
    static std::string ReadText(const std::string& relative);
    // Parses asset text with the limits above; any JSON error (syntax, a number too large for a double,
    // nesting) throws AssetError naming file and the field being read, e.g. "levels[3].levelPlatformTypeID".
    static nlohmann::json ParseJson(std::string_view text, const std::string& file);

    // Typed field access for loaders: a missing or mistyped field, or a number that does not fit T
    // (a fraction or an out-of-range value for an integer, a non-finite or out-of-range value for a
    // float), throws AssetError naming it. Vectors are checked element by element.
    template <class T>
    static T Field(const nlohmann::json& object, const std::string& key, const std::string& file,
                   const std::string& where = {}) {
        const std::string path = where.empty() ? key : where + "." + key;
        if (!object.is_object() || !object.contains(key)) throw AssetError(file, path, "is missing");
        return As<T>(object.at(key), file, path);
    }
    // The same, with a default when the field is absent (a present field of the wrong type still throws).
    template <class T>
    static T FieldOr(const nlohmann::json& object, const std::string& key, T fallback, const std::string& file,
                     const std::string& where = {}) {
        if (!object.is_object() || !object.contains(key)) return fallback;
        return Field<T>(object, key, file, where);
    }
    // FieldOr for a number that must also lie in [min, max].
    template <class T>
    static T FieldOrIn(const nlohmann::json& object, const std::string& key, T fallback, T min, T max,
                       const std::string& file, const std::string& where = {}) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        const T value = FieldOr<T>(object, key, fallback, file, where);
        if (value < min || value > max) {
            throw AssetError(file, where.empty() ? key : where + "." + key,
                             "must be between " + NumberText(min) + " and " + NumberText(max));
        }
        return value;
    }

    // A value already taken out of its object, checked as Field checks it; path names it in errors.
    template <class T>
    static T As(const nlohmann::json& value, const std::string& file, const std::string& path) {
        if constexpr (IsVector<T>::value) {
            if (!value.is_array()) throw AssetError(file, path, "must be an array");
            T out;
            out.reserve(value.size());
            for (std::size_t i = 0; i < value.size(); ++i)
                out.push_back(
                    As<typename T::value_type>(value[i], file, path + "[" + std::to_string(i) + "]"));
            return out;
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) throw AssetError(file, path, "must be true or false");
            return value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            const bool fits = value.is_number_unsigned()  ? std::in_range<T>(value.get<std::uint64_t>())
                              : value.is_number_integer() ? std::in_range<T>(value.get<std::int64_t>())
                                                          : false;
            if (!value.is_number_integer()) throw AssetError(file, path, "must be a whole number");
            if (!fits)
                throw AssetError(file, path,
                                 "must be between " + NumberText(std::numeric_limits<T>::lowest()) + " and " +
                                     NumberText(std::numeric_limits<T>::max()));
            return value.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) throw AssetError(file, path, "must be a number");
            const double number = value.get<double>();
            if (!std::isfinite(number) ||
                std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max()))
                throw AssetError(file, path, "is out of range");
            return static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) throw AssetError(file, path, "must be a string");
            return value.get<std::string>();
        } else {
            try {
                return value.get<T>();
            } catch (const nlohmann::json::exception&) {
                throw AssetError(file, path, "has the wrong type");
            }
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class A>
    struct IsVector<std::vector<U, A>> : std::true_type {};

    template <class T>
    static std::string NumberText(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            std::string text = std::to_string(value);
            while (text.size() > 1 && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
            return text;
        } else {
            return std::to_string(value);
        }
    }
};

}  // namespace engine
