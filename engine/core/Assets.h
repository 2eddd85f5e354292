#pragma once
// Assets are JSON files under the assets folder, read once into typed records. A malformed asset
// raises AssetError naming the file and the field; the program reports it and stops.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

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

    // Reads and parses a JSON asset; throws AssetError when missing or malformed.
    static nlohmann::json ReadJson(const std::string& relative);
    static std::string ReadText(const std::string& relative);

    // Typed field access for loaders: a missing or mistyped field throws AssetError naming it.
    template <class T>
    static T Field(const nlohmann::json& object, const std::string& key, const std::string& file,
                   const std::string& where = {}) {
        const std::string path = where.empty() ? key : where + "." + key;
        if (!object.is_object() || !object.contains(key)) throw AssetError(file, path, "is missing");
        try {
            return object.at(key).get<T>();
        } catch (const nlohmann::json::exception&) {
            throw AssetError(file, path, "has the wrong type");
        }
    }
    // The same, with a default when the field is absent (a present field of the wrong type still throws).
    template <class T>
    static T FieldOr(const nlohmann::json& object, const std::string& key, T fallback, const std::string& file,
                     const std::string& where = {}) {
        if (!object.is_object() || !object.contains(key)) return fallback;
        return Field<T>(object, key, file, where);
    }
};

}  // namespace engine
