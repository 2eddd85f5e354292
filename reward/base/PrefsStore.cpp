#include "reward/base/PrefsStore.h"

#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/PlayerPrefs.h"

namespace Reward {
namespace {

std::string g_salt;
bool g_saltLoaded = false;

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
std::vector<char16_t> Utf16Units(std::string_view text) {
    std::vector<char16_t> units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
            code = lead & 0x07;
        }
        if (length > 1) {
            bool valid = i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                const unsigned char next = static_cast<unsigned char>(text[i + k]);
                if ((next >> 6) != 0x2) valid = false;
                code = (code << 6) | (next & 0x3F);
            }
            if (!valid || code > 0x10FFFF) {
                code = 0xFFFD;
                length = 1;
            }
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return units;
}

std::string NewSalt() {
    // 52 consecutive codes from 'A'; bytes of 208 and above are redrawn, so each is equally likely.
    std::string salt = PrefsStore::kSaltPrefix;
    while (salt.size() < PrefsStore::kSaltPrefix.size() + 9) {
        const engine::Bytes bytes = engine::Crypto::RandomBytes(16);
        if (bytes.empty()) break;
        for (std::uint8_t byte : bytes) {
            if (byte >= 208 || salt.size() >= PrefsStore::kSaltPrefix.size() + 9) continue;
            salt += static_cast<char>(65 + byte % 52);
        }
    }
    return salt;
}

void EnsureSalt() {
    if (!g_saltLoaded) PrefsStore::LoadOrCreateSalt();
}

}  // namespace

std::int32_t PrefsStore::StringHash(std::string_view utf8) {
    std::uint32_t lane1 = 5381;
    std::uint32_t lane2 = 5381;
    bool first = true;
    for (char16_t unit : Utf16Units(utf8)) {
        if (unit == 0) break;
        std::uint32_t& lane = first ? lane1 : lane2;
        lane = (lane * 33u) ^ unit;
        first = !first;
    }
    return static_cast<std::int32_t>(lane1 + lane2 * 1566083941u);
}

std::string PrefsStore::SaltKey() {
    return std::to_string(StringHash(engine::Application::identifier()));
}

void PrefsStore::LoadOrCreateSalt() {
    const std::string key = SaltKey();
    if (engine::PlayerPrefs::HasKey(key)) {
        g_salt = engine::PlayerPrefs::GetString(key);
    } else {
        g_salt = NewSalt();
        engine::PlayerPrefs::SetString(key, g_salt);
    }
    g_saltLoaded = true;
}

const std::string& PrefsStore::Salt() {
    EnsureSalt();
    return g_salt;
}

void PrefsStore::UnloadSalt() {
    g_salt.clear();
    g_saltLoaded = false;
}

std::string PrefsStore::StoredKey(const std::string& key) {
    EnsureSalt();
    return std::to_string(StringHash(key + g_salt)) + g_salt;
}

void PrefsStore::SetInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(StoredKey(key), value);
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(StoredKey(key), defaultValue);
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(StoredKey(key), value);
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(StoredKey(key), defaultValue);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(StoredKey(key), value);
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(StoredKey(key), defaultValue);
}

bool PrefsStore::HasKey(const std::string& key) {
    return engine::PlayerPrefs::HasKey(StoredKey(key));
}

void PrefsStore::DeleteKey(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(StoredKey(key));
}

void PrefsStore::DeleteAll() {
    engine::PlayerPrefs::DeleteAll();
    UnloadSalt();
}

}  // namespace Reward
