/*
 * Makes TLS identities and RSA signatures with OpenSSL. Issue creates two fresh curve keys; the
 * first signs its own certificate and that of the second. SigningKey works with a key it is given.
 * Shared pointers with OpenSSL's free functions own the keys, certificates and buffers.
 */
#include "Support/Loopback/ThrowAwayKeys.h"

#include <openssl/core_names.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <functional>

namespace burraco {

namespace {

using Key = std::shared_ptr<EVP_PKEY>;
using Certificate = std::shared_ptr<X509>;

unsigned char* Writable(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

Key NewCurveKey() {
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
}

// The result has no issuer and no signature yet; SignedPem adds both.
Certificate NewCertificate(const Key& key, int extension, const char* value) {
    constexpr long Day = 24 * 60 * 60;
    const Certificate certificate(X509_new(), X509_free);
    X509* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
    // Valid from a day ago until a day from now, which leaves room for clocks that differ a
    // little.
    X509_gmtime_adj(X509_getm_notBefore(raw), -Day);
    X509_gmtime_adj(X509_getm_notAfter(raw), Day);
    X509_set_pubkey(raw, key.get());

    // A random name keeps the two certificates apart; with equal names the server's would look
    // self-issued.
    QByteArray name = QByteArray::fromStdString(Crypto::RandomId());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC, Writable(name), -1, -1, 0);
    const std::shared_ptr<X509_EXTENSION> added(X509V3_EXT_conf_nid(nullptr, nullptr, extension, value),
                                                X509_EXTENSION_free);
    // OpenSSL adds a copy, so `added` still frees its own.
    X509_add_ext(raw, added.get(), -1);
    return certificate;
}

QByteArray Pem(const std::function<void(BIO*)>& write) {
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    // Copies the bytes, since `data` points into the buffer that is freed on return.
    return {data, size};
}

QByteArray SignedPem(const Certificate& certificate, const Certificate& issuer, const Key& issuerKey) {
    // The issuer goes in before signing because the signature covers it. The authority is passed
    // as its own issuer.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuer.get()));
    X509_sign(certificate.get(), issuerKey.get(), EVP_sha256());
    return Pem([&](BIO* out) { PEM_write_bio_X509(out, certificate.get()); });
}

// The number as big-endian bytes without leading zeros: 65537 becomes the three bytes 01 00 01.
QByteArray NumberOf(const Key& key, const char* name) {
    BIGNUM* number = nullptr;
    // Given a null pointer, OpenSSL allocates the number, which the caller must then free.
    EVP_PKEY_get_bn_param(key.get(), name, &number);
    QByteArray bytes(BN_num_bytes(number), '\0');
    BN_bn2bin(number, Writable(bytes));
    BN_free(number);
    return bytes;
}

} // namespace

TlsIdentity TlsIdentity::Issue(const char* subjectAltName) {
    const Key authorityKey = NewCurveKey();
    const Key serverKey = NewCurveKey();
    const Certificate authority = NewCertificate(authorityKey, NID_basic_constraints, "critical,CA:TRUE");
    const Certificate server = NewCertificate(serverKey, NID_subject_alt_name, subjectAltName);
    return {
        SignedPem(authority, authority, authorityKey), SignedPem(server, authority, authorityKey),
        Pem([&](BIO* out) { PEM_write_bio_PrivateKey(out, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr); })};
}

SigningKey::SigningKey(const char* privateKeyPem) {
    const std::shared_ptr<BIO> text(BIO_new_mem_buf(privateKeyPem, -1), BIO_free);
    key_.reset(PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key_) throw std::invalid_argument("The signing key is no private key in PEM.");
}

RsaPublicKey SigningKey::PublicKey() const {
    return {NumberOf(key_, OSSL_PKEY_PARAM_RSA_N), NumberOf(key_, OSSL_PKEY_PARAM_RSA_E)};
}

QByteArray SigningKey::Sign(QByteArrayView message) const {
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // For RSA this size is that of the modulus and of every signature, 256 bytes for a 2048-bit
    // key, so nothing is trimmed afterwards.
    QByteArray signature(EVP_PKEY_get_size(key_.get()), '\0');
    auto length = static_cast<std::size_t>(signature.size());
    // No padding is chosen, so the RSA default, PKCS #1 v1.5, applies.
    EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get());
    EVP_DigestSign(context.get(), Writable(signature), &length, reinterpret_cast<const unsigned char*>(message.data()),
                   static_cast<std::size_t>(message.size()));
    return signature;
}

} // namespace burraco
