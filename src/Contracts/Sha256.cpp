/*
 * Hashes the bytes in one OpenSSL call and spells the digest in hexadecimal, raising an error if
 * that call fails.
 */
#include "Contracts/Sha256.h"

#include "Contracts/Errors.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

namespace burraco {

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1)
        throw InvalidOperationError("SHA-256 is not available.");

    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * digest.size());
    for (unsigned char byte : digest) {
        // The high half comes first, so the byte 0x3F becomes 3f.
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

} // namespace burraco
