#pragma once
// Enciphers request bodies and deciphers answers for the operator's service: AES-128-CBC with
// PKCS#7 padding, carried as Base64 text. Key and initialisation vector are 16-byte texts.
#include <optional>
#include <string>

namespace Reward {

class AesCodec {
public:
    // Base64 of the ciphertext; nullopt when the key or IV is not 16 bytes long.
    static std::optional<std::string> Encipher(const std::string& text, const std::string& key,
                                               const std::string& iv);
    // Nullopt for text that is not Base64, or that does not decipher with the key.
    static std::optional<std::string> Decipher(const std::string& base64, const std::string& key,
                                               const std::string& iv);
};

}  // namespace Reward
