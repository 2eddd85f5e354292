#pragma once
// Writes an object to a file and reads it back, in a binary or an XML form, in the persistent-data
// folder, any directory, or the resources folder; plus file helpers and a text obfuscation pair.
//
// A type is serialisable when it is default-constructible and has a cereal `serialize` (or
// `save`/`load`) member; polymorphic members are read through pointers to registered types only
// (see SerializerArchive.h). A file records the root's type name; a file of another type, a
// corrupt or truncated file, or one naming an unregistered type yields a new T and an error line.
// Writes go to a temporary file that is renamed over the target, so a torn file never replaces a good one.
#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/SerializerArchive.h"
#include "engine/core/Debug.h"

namespace Kestrune {

class Serializer {
public:
    Serializer() = delete;

    enum class SerializeType : std::int32_t { Binary = 0, Xml = 1 };

    // The persistent-data folder followed by the separator; read on every call, so a test can move it.
    static std::string persistentDataPath();
    static constexpr const char* SEPARATOR = "/";
    static constexpr const char* BINARY_EXTENSION = ".bytes";
    static constexpr const char* XML_EXTENSION = ".xml";
    // The resources folder: the one set here, else "Resources" in the assets folder.
    static std::string resourcesPath();
    static void SetResourcesPath(std::string folder);

    // The writers log a failure and return false; the readers never throw.
    template <class T>
    static bool SerializeToPDP(const T& objectToSerialize, const std::string& fileName,
                               SerializeType serializationType, const std::string& /*secureKey*/) {
        return WriteAs(objectToSerialize, persistentDataPath() + fileName, serializationType);
    }
    template <class T>
    static T DeserializeFromPDP(const std::string& fileName, SerializeType serializationType,
                                const std::string& /*secureKey*/, bool logIfFileNotExists) {
        return ReadAs<T>(persistentDataPath() + fileName, serializationType, logIfFileNotExists);
    }
    template <class T>
    static bool SerializeToPath(const T& objectToSerialize, const std::string& directoryPath,
                                const std::string& fileName, SerializeType serializationType) {
        return WriteAs(objectToSerialize, directoryPath + SEPARATOR + fileName, serializationType);
    }
    template <class T>
    static T DesirializeFromPath(const std::string& directoryPath, const std::string& fileName,
                                 SerializeType serializationType) {
        return ReadAs<T>(directoryPath + SEPARATOR + fileName, serializationType, true);
    }
    template <class T>
    static bool SerializeToResources(const T& objectToSerialize, const std::string& fileName,
                                     SerializeType serializationType) {
        return KnownFormat(serializationType) == SerializeType::Xml
                   ? XmlSeserializeToResourses(objectToSerialize, fileName)
                   : BinarySeserializeToResourses(objectToSerialize, fileName);
    }
    template <class T>
    static T DeserializeFromResourses(const std::string& fileName, SerializeType serializationType) {
        return KnownFormat(serializationType) == SerializeType::Xml
                   ? XmlDeserializeFromResourses<T>(fileName, true)
                   : BinaryDeserializeFromResourses<T>(fileName, true);
    }

    template <class T>
    static bool BinarySerializeToPath(const T& objectToSerialize, const std::string& absolutePath) {
        std::ostringstream out;
        try {
            BinaryWriteArchive archive(out);
            archive(TypeName<T>(), objectToSerialize);
        } catch (const std::exception& error) {
            engine::Debug::LogError("Serializer: cannot write ", absolutePath, ": ", error.what());
            return false;
        }
        return WriteFileAtomically(absolutePath, out.str());
    }
    template <class T>
    static T BinaryDeserializeFromPath(const std::string& absolutePath, bool logIfFileNotExists) {
        if (!FileExistsAtPath(absolutePath)) {
            if (logIfFileNotExists) engine::Debug::LogWarning(MissingFileText(absolutePath));
            return T{};
        }
        return ReadBinary<T>(ReadFile(absolutePath), absolutePath);
    }
    template <class T>
    static bool XmlSerializeToPath(const T& objectToSerialize, const std::string& absolutePath) {
        std::ostringstream out;
        try {
            // The document is complete once the archive closes.
            cereal::XMLOutputArchive archive(out);
            archive(cereal::make_nvp("type", TypeName<T>()), cereal::make_nvp("object", objectToSerialize));
        } catch (const std::exception& error) {
            engine::Debug::LogError("Serializer: cannot write ", absolutePath, ": ", error.what());
            return false;
        }
        return WriteFileAtomically(absolutePath, out.str());
    }
    template <class T>
    static T XmlDeserializeFromPath(const std::string& absolutePath, bool logIfFileNotExists) {
        if (!FileExistsAtPath(absolutePath)) {
            if (logIfFileNotExists) engine::Debug::LogError(MissingFileText(absolutePath));
            return T{};
        }
        return ReadXml<T>(ReadFile(absolutePath), absolutePath);
    }
    template <class T>
    static bool BinarySeserializeToResourses(const T& objectToSerialize, const std::string& fileName) {
        return BinarySerializeToPath(objectToSerialize,
                                     resourcesPath() + SEPARATOR + fileName + BINARY_EXTENSION);
    }
    template <class T>
    static bool XmlSeserializeToResourses(const T& objectToSerialize, const std::string& fileName) {
        return XmlSerializeToPath(objectToSerialize, resourcesPath() + SEPARATOR + fileName + XML_EXTENSION);
    }
    template <class T>
    static T BinaryDeserializeFromResourses(const std::string& fileName, bool logIfFileNotExists) {
        const std::optional<std::string> path = FindResource(fileName);
        if (!path) {
            if (logIfFileNotExists) engine::Debug::LogError(MissingResourceText(fileName));
            return T{};
        }
        return ReadBinary<T>(ReadFile(*path), *path);
    }
    template <class T>
    static T XmlDeserializeFromResourses(const std::string& fileName, bool logIfFileNotExists) {
        const std::optional<std::string> path = FindResource(fileName);
        if (!path) {
            if (logIfFileNotExists) engine::Debug::LogError(MissingResourceText(fileName));
            return T{};
        }
        return ReadXml<T>(ReadFile(*path), *path);
    }

    static bool FileExistsAtPDP(const std::string& fileName);
    static bool FileExistsAtPath(const std::string& directoryPath, const std::string& fileName);
    static bool FileExistsAtPath(const std::string& absolutePath);
    static bool FileExistsAtResources(const std::string& fileName);
    static void DeleteFileAtPDP(const std::string& fileName);
    static void DeleteFileAtPath(const std::string& directoryPath, const std::string& fileName);
    static void DeleteFileAtPath(const std::string& absolutePath);
    static void DeleteFileResourses(const std::string& fileName);
    // The whole file as text; empty with an error line when it cannot be read.
    static std::string LoadTextFileAtPath(const std::string& absolutePath);
    static void PrintHelp();

    // Obfuscation, not secrecy: the salt is built in and the vector is derived from the key, so equal
    // texts under one key give equal results. Do not keep anything secret with it.
    static std::string Encrypt(const std::string& clearText, const std::string& EncryptionKey);
    // Nullopt with an error line for a wrong key or damaged text.
    static std::optional<std::string> Decrypt(const std::string& cipherText,
                                              const std::string& EncryptionKey);

    // Files larger than this are refused rather than read into memory.
    static constexpr std::size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

private:
    template <class T>
    static std::string TypeName() {
        return cereal::util::demangledName<T>();
    }
    static SerializeType KnownFormat(SerializeType type);
    static std::string MissingFileText(const std::string& path);
    static std::string MissingResourceText(const std::string& name);
    static std::optional<std::string> FindResource(const std::string& name);
    // Nullopt with an error line when the file cannot be read or is too large.
    static std::optional<std::string> ReadFile(const std::string& path);
    static bool WriteFileAtomically(const std::string& path, const std::string& bytes);

    template <class T>
    static bool WriteAs(const T& object, const std::string& path, SerializeType type) {
        return KnownFormat(type) == SerializeType::Xml ? XmlSerializeToPath(object, path)
                                                       : BinarySerializeToPath(object, path);
    }
    template <class T>
    static T ReadAs(const std::string& path, SerializeType type, bool logIfFileNotExists) {
        return KnownFormat(type) == SerializeType::Xml
                   ? XmlDeserializeFromPath<T>(path, logIfFileNotExists)
                   : BinaryDeserializeFromPath<T>(path, logIfFileNotExists);
    }

    template <class T>
    static T ReadBinary(const std::optional<std::string>& bytes, const std::string& where) {
        static_assert(std::default_initializable<T>,
                      "a serialised type needs a public parameterless constructor");
        if (!bytes) return T{};
        try {
            BinaryReadArchive archive({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
            std::string stored;
            archive(stored);
            if (stored != TypeName<T>()) {
                engine::Debug::LogError("Serializer: ", where, " holds a '", stored, "', not a '",
                                        TypeName<T>(), "'");
                return T{};
            }
            T result{};
            archive(result);
            if (archive.remaining() != 0)
                throw cereal::Exception(std::to_string(archive.remaining()) + " stray bytes at the end");
            return result;
        } catch (const std::exception& error) {
            engine::Debug::LogError("Serializer: cannot read ", where, ": ", error.what());
            return T{};
        }
    }
    template <class T>
    static T ReadXml(const std::optional<std::string>& text, const std::string& where) {
        static_assert(std::default_initializable<T>,
                      "a serialised type needs a public parameterless constructor");
        if (!text) return T{};
        try {
            std::istringstream in(*text);
            cereal::XMLInputArchive archive(in);
            std::string stored;
            archive(cereal::make_nvp("type", stored));
            if (stored != TypeName<T>()) {
                engine::Debug::LogError("Serializer: ", where, " holds a '", stored, "', not a '",
                                        TypeName<T>(), "'");
                return T{};
            }
            T result{};
            archive(cereal::make_nvp("object", result));
            return result;
        } catch (const std::exception& error) {
            engine::Debug::LogError("Serializer: cannot read ", where, ": ", error.what());
            return T{};
        }
    }
};

}  // namespace Kestrune
