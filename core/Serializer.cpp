/*
 * Carries out the file and text work behind the header's templates: it resolves folders, reads and
 * writes whole files as strings, and turns text into Base64 cipher text and back. Object encoding
 * stays in the templates, which hand finished bytes to WriteFileAtomically and take them from
 * ReadFile. Failures come back as false, nullopt or an empty string, with an error line, and not
 * as error codes. Encrypt and Decrypt are mirror images that share Derive, and clear text passes
 * through UTF-16LE between them. The state kept between calls is the resources folder override,
 * which affects the resource lookups that follow it.
 */
#include "core/Serializer.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"

namespace Kestrune {
namespace {

namespace fs = std::filesystem;

// A function-local static is built on first use, so it is ready even when called during static
// initialisation. Empty means that no override is set.
std::string& ResourcesOverride() {
    static std::string folder;
    return folder;
}

// The built-in salt; with it the key text alone decides key and vector.
constexpr std::array<std::uint8_t, 13> kSalt = {0x4b, 0x65, 0x73, 0x74, 0x72, 0x75, 0x6e,
                                                0x65, 0x2d, 0x73, 0x61, 0x6c, 0x74};
// The count and the salt both shape the derived key, so changing either makes existing encrypted
// texts undecryptable.
constexpr int kIterations = 1000;
// A Base64 '+' that travelled through a form or a query string comes back as a space.
constexpr char kMangledPlus = ' ';
constexpr char kPlus = '+';

// Low byte first: 0x20ac is appended as ac 20.
void AppendUtf16(engine::Bytes& out, char16_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xff));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Malformed UTF-8 becomes U+FFFD, as the platform's encoder does.
engine::Bytes Utf8ToUtf16Le(const std::string& text) {
    engine::Bytes out;
    // Two bytes out per byte in is the upper bound: a malformed byte gives one unit, and a
    // four-byte sequence gives two units, which is four bytes.
    out.reserve(text.size() * 2);
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // These defaults cover a byte that cannot start a sequence: it yields one U+FFFD and the
        // scan moves on by a single byte.
        char32_t code = 0xfffd;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6 || (lead >> 4) == 0xe || (lead >> 3) == 0x1e) {
            // The lead's high bits give the length, and the mask keeps its payload: 0xe2 means
            // three bytes, and 0xe2 & 0x0f leaves 2.
            length = (lead >> 5) == 0x6 ? 2 : ((lead >> 4) == 0xe ? 3 : 4);
            char32_t value = lead & (0x7f >> length);
            // Must come before the loop, whose condition tests it, so that a sequence cut off at
            // the end of the text is never read past its last byte.
            bool valid = i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                valid = (next & 0xc0) == 0x80;
                value = (value << 6) | (next & 0x3f);
            }
            // Indexed by length, to refuse overlong forms: c0 80 decodes to 0, below the 0x80 a
            // two-byte sequence must reach. A refused sequence falls back to length 1, so the
            // bytes after its lead are examined again on their own.
            static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
            if (valid && value >= kMinimum[length] && value <= 0x10ffff && (value < 0xd800 || value > 0xdfff))
                code = value;
            else
                length = 1;
        }
        if (code >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xf600, whose upper bits 0x3d give d83d
            // and lower bits 0x200 give de00.
            code -= 0x10000;
            AppendUtf16(out, static_cast<char16_t>(0xd800 + (code >> 10)));
            AppendUtf16(out, static_cast<char16_t>(0xdc00 + (code & 0x3ff)));
        } else {
            AppendUtf16(out, static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

// Writes the shortest form and does not check for surrogates; the caller has already replaced
// them. U+20AC becomes e2 82 ac.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// Lone surrogates become U+FFFD; an odd byte count is not UTF-16.
std::optional<std::string> Utf16LeToUtf8(const engine::Bytes& bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 2);
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t k) {
        return static_cast<char32_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
    };
    for (std::size_t k = 0; k < units; ++k) {
        char32_t unit = unitAt(k);
        // The k + 1 < units test has to precede the unitAt(k + 1) calls, or a high surrogate in
        // last place would read beyond the buffer.
        if (unit >= 0xd800 && unit <= 0xdbff && k + 1 < units && unitAt(k + 1) >= 0xdc00 &&
            unitAt(k + 1) <= 0xdfff) {
            // Undoes the split: d83d de00 gives 0x10000 + 0xf400 + 0x200 = 0x1f600. The extra ++k
            // skips the low half already used.
            unit = 0x10000 + ((unit - 0xd800) << 10) + (unitAt(k + 1) - 0xdc00);
            ++k;
        } else if (unit >= 0xd800 && unit <= 0xdfff) {
            unit = 0xfffd;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

struct KeyAndVector {
    engine::Bytes key;
    engine::Bytes vector;
};

// One 48-byte derivation is cut into a 32-byte key and a 16-byte vector, the AES-256 key and block
// sizes. A result of another length leaves both empty.
KeyAndVector Derive(const std::string& password) {
    const engine::Bytes derived = engine::Crypto::Pbkdf2HmacSha1(password, kSalt, kIterations, 48);
    if (derived.size() != 48) return {};
    return {engine::Bytes(derived.begin(), derived.begin() + 32),
            engine::Bytes(derived.begin() + 32, derived.end())};
}

}  // namespace

// Ends with the separator, so callers append a file name directly; resourcesPath adds none, and
// its callers insert it.
std::string Serializer::persistentDataPath() {
    return engine::Application::persistentDataPath() + SEPARATOR;
}

std::string Serializer::resourcesPath() {
    if (!ResourcesOverride().empty()) return ResourcesOverride();
    return engine::Assets::PathOf("Resources");
}

void Serializer::SetResourcesPath(std::string folder) {
    ResourcesOverride() = std::move(folder);
}

// Writers and readers both pass through here, so an unknown value falls back to the same format in
// both directions.
Serializer::SerializeType Serializer::KnownFormat(SerializeType type) {
    if (type == SerializeType::Binary || type == SerializeType::Xml) return type;
    engine::Debug::LogError("Serializer: unknown format ", static_cast<int>(type),
                            "; the binary format is used");
    return SerializeType::Binary;
}

std::string Serializer::MissingFileText(const std::string& path) {
    return "Serializer: file " + path + " does not exist; a new object is used";
}

std::string Serializer::MissingResourceText(const std::string& name) {
    return "Serializer: resource '" + name + "' was not found; a new object is used";
}

// The first regular file in the order of the list wins, and the returned path includes its
// extension.
std::optional<std::string> Serializer::FindResource(const std::string& name) {
    // Resources are asked for by name, without their extension.
    for (const char* extension : {BINARY_EXTENSION, XML_EXTENSION, ".txt", ".json"}) {
        const std::string path = resourcesPath() + SEPARATOR + name + extension;
        if (FileExistsAtPath(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Serializer::ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        engine::Debug::LogError("Serializer: cannot read ", path, ": ", error.message());
        return std::nullopt;
    }
    // Tested before the buffer is allocated; a file of exactly MAX_FILE_BYTES still passes.
    if (size > MAX_FILE_BYTES) {
        engine::Debug::LogError("Serializer: ", path, " is ", size, " bytes, more than the ", MAX_FILE_BYTES,
                                " allowed");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A read that delivers fewer bytes than the measured size fails, so a file that shrank
    // meanwhile is refused. An empty file succeeds and gives an empty string, not nullopt.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        engine::Debug::LogError("Serializer: cannot read ", path);
        return std::nullopt;
    }
    return bytes;
}

bool Serializer::WriteFileAtomically(const std::string& path, const std::string& bytes) {
    // Kept beside the target so the rename stays within one file system. The name is fixed for
    // each target, so writes to one path must not overlap.
    const std::string temporary = path + ".tmp";
    // Reports errno before unlink can change it; callers must arrive with errno still holding the
    // failed step's value.
    auto fail = [&](const char* step) {
        engine::Debug::LogError("Serializer: cannot write ", path, " (", step, "): ", std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may accept only part of the data: if 4 of 10 bytes go out, the next round offers
        // the remaining 6. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Closing can overwrite errno, so the cause is held across it for the message.
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return fail("write");
        }
        written += static_cast<std::size_t>(n);
    }
    // On disk before the rename, so a crash leaves either the old file or the whole new one.
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("sync");
    }
    // Closing can still report a write error, so the target is replaced only after it succeeds.
    if (::close(fd) != 0) return fail("close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename");
    return true;
}

bool Serializer::FileExistsAtPDP(const std::string& fileName) {
    return FileExistsAtPath(persistentDataPath() + fileName);
}

bool Serializer::FileExistsAtPath(const std::string& directoryPath, const std::string& fileName) {
    return FileExistsAtPath(directoryPath + SEPARATOR + fileName);
}

bool Serializer::FileExistsAtPath(const std::string& absolutePath) {
    std::error_code error;
    // The error-code overload does not throw; a missing path, an inaccessible one and a directory
    // all give false.
    return fs::is_regular_file(absolutePath, error);
}

bool Serializer::FileExistsAtResources(const std::string& fileName) {
    return FindResource(fileName).has_value();
}

void Serializer::DeleteFileAtPDP(const std::string& fileName) {
    DeleteFileAtPath(persistentDataPath() + fileName);
}

void Serializer::DeleteFileAtPath(const std::string& directoryPath, const std::string& fileName) {
    DeleteFileAtPath(directoryPath + SEPARATOR + fileName);
}

void Serializer::DeleteFileAtPath(const std::string& absolutePath) {
    std::error_code error;
    // Removing a file that is not there sets no error, so repeated deletes stay silent.
    fs::remove(absolutePath, error);
    if (error) engine::Debug::LogError("Serializer: cannot delete ", absolutePath, ": ", error.message());
}

// The name is used as given, extension included, whereas FindResource adds one itself.
void Serializer::DeleteFileResourses(const std::string& fileName) {
    DeleteFileAtPath(resourcesPath() + SEPARATOR + fileName);
}

// An empty file and a failed read both return an empty string; only the error line tells them
// apart.
std::string Serializer::LoadTextFileAtPath(const std::string& absolutePath) {
    return ReadFile(absolutePath).value_or(std::string());
}

void Serializer::PrintHelp() {
    engine::Debug::Log(
        "Serializer: SerializeToPDP / DeserializeFromPDP write and read files in the persistent-data folder; "
        "SerializeToPath / DesirializeFromPath in any folder; SerializeToResources / "
        "DeserializeFromResourses in "
        "the resources folder. Formats: Binary (the whole object, its type recorded) and Xml (one element "
        "per "
        "member). A missing or unreadable file gives a new object.");
}

// An empty return value signals failure.
std::string Serializer::Encrypt(const std::string& clearText, const std::string& EncryptionKey) {
    const KeyAndVector derived = Derive(EncryptionKey);
    const engine::Bytes cipher =
        engine::Crypto::AesCbcEncrypt(derived.key, derived.vector, Utf8ToUtf16Le(clearText));
    if (cipher.empty()) {
        engine::Debug::LogError("Serializer: the text could not be encrypted");
        return {};
    }
    return engine::Crypto::Base64Encode(cipher);
}

std::optional<std::string> Serializer::Decrypt(const std::string& cipherText,
                                               const std::string& EncryptionKey) {
    std::string text = cipherText;
    // Base64 has no space in its alphabet, so the swap cannot alter a valid character: "ab cd"
    // becomes "ab+cd".
    for (char& c : text)
        if (c == kMangledPlus) c = kPlus;
    const std::optional<engine::Bytes> cipher = engine::Crypto::Base64Decode(text);
    if (!cipher) {
        engine::Debug::LogError("Serializer: the encrypted text is not valid Base64");
        return std::nullopt;
    }
    const KeyAndVector derived = Derive(EncryptionKey);
    const std::optional<engine::Bytes> clear =
        engine::Crypto::AesCbcDecrypt(derived.key, derived.vector, *cipher);
    // A failed decryption and clear bytes of odd length both end as nullopt, under the same error
    // line.
    std::optional<std::string> result = clear ? Utf16LeToUtf8(*clear) : std::nullopt;
    if (!result)
        engine::Debug::LogError("Serializer: the text could not be decrypted (wrong key or damaged text)");
    return result;
}

}  // namespace Kestrune
