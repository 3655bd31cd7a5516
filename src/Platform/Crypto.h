#pragma once

#include <QByteArray>

#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace burraco {

/// SHA-256 of data that arrives in blocks.
class Sha256 {
public:
    Sha256();

    void Add(QByteArrayView bytes);
    /// The 32 bytes of the digest. Nothing may be added afterwards.
    QByteArray Finish();

    static QByteArray Of(QByteArrayView bytes);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

/// Both numbers are unsigned and big-endian.
struct RsaPublicKey {
    QByteArray modulus;
    QByteArray exponent;
};

namespace Crypto {

/// RSASSA-PKCS1-v1_5 with SHA-256. A key that cannot be used verifies nothing.
bool VerifySignature(const RsaPublicKey& key, QByteArrayView message, QByteArrayView signature);

/// Bytes from the system's cryptographic source.
QByteArray RandomBytes(int count);
std::uint64_t RandomSeed();
/// A random 128-bit identifier as 32 lowercase hexadecimal digits.
std::string RandomId();

} // namespace Crypto

} // namespace burraco
