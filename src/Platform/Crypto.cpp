/*
 * Wraps OpenSSL for SHA-256, RSA signature checks and random bytes. A failed hash or random source
 * throws, whereas a signature check answers false for a bad key, a mismatch or an internal failure
 * alike. Hashing takes `Add` any number of times and then `Finish` once, which `Of` does in a
 * single call. Seeds and identifiers are drawn from `RandomBytes`.
 */
#include "Platform/Crypto.h"

#include <QtEndian>

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace burraco {

namespace {

// Pairs an OpenSSL object with its own free function, so that it is released on every path out,
// including a throw.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* Unsigned(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL reports success as 1. Failures may be 0 or negative, so testing for non-zero would let
// some through.
void Require(int result, const char* problem) {
    if (result != 1) throw std::runtime_error(problem);
}

// Reads the bytes as big-endian and unsigned, so leading zero bytes do not change the value.
Owned<BIGNUM> Number(QByteArrayView bytes) {
    return {BN_bin2bn(Unsigned(bytes), static_cast<int>(bytes.size()), nullptr), BN_free};
}

/// Null when the numbers make no key.
Owned<EVP_PKEY> Import(const RsaPublicKey& key) {
    const auto modulus = Number(key.modulus);
    const auto exponent = Number(key.exponent);
    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);

    EVP_PKEY* imported = nullptr;
    if (modulus && exponent && builder && context &&
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) == 1 &&
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) == 1 &&
        EVP_PKEY_fromdata_init(context.get()) == 1) {
        // The builder refers to the two numbers without copying them until this call, so they must
        // outlive it.
        const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
        // The outcome is read from `imported`, which a failed import leaves null.
        EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    }
    return {imported, EVP_PKEY_free};
}

} // namespace

Sha256::Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    // The null check comes first, so a failed allocation throws before OpenSSL is given the
    // context.
    Require(context_ && EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr), "SHA-256 is not available.");
}

void Sha256::Add(QByteArrayView bytes) {
    Require(EVP_DigestUpdate(context_.get(), bytes.data(), static_cast<std::size_t>(bytes.size())), "SHA-256 failed.");
}

QByteArray Sha256::Finish() {
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    Require(EVP_DigestFinal_ex(context_.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr),
            "SHA-256 failed.");
    return digest;
}

QByteArray Sha256::Of(QByteArrayView bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.Finish();
}

bool Crypto::VerifySignature(const RsaPublicKey& key, QByteArrayView message, QByteArrayView signature) {
    const auto imported = Import(key);
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool verified =
        imported && context &&
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, imported.get()) == 1 &&
        EVP_DigestVerify(context.get(), Unsigned(signature), static_cast<std::size_t>(signature.size()),
                         Unsigned(message), static_cast<std::size_t>(message.size())) == 1;
    ERR_clear_error(); // TLS shares the thread's error queue and would take a refusal here for its own.
    return verified;
}

// The buffer starts uninitialised, so the throw on failure keeps leftover memory from being
// returned as random. `count` must not be negative.
QByteArray Crypto::RandomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    Require(RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count), "The random source failed.");
    return bytes;
}

std::uint64_t Crypto::RandomSeed() {
    // A fixed byte order gives the same number for the same bytes on any processor.
    return qFromLittleEndian<quint64>(RandomBytes(sizeof(quint64)).constData());
}

std::string Crypto::RandomId() {
    return RandomBytes(16).toHex().toStdString();
}

} // namespace burraco
