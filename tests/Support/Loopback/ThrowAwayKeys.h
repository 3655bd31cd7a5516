#pragma once

#include "Platform/Crypto.h"

struct evp_pkey_st;

namespace burraco {

/// A server's certificate with its key, and the authority that issued it, all in PEM and all made just now.
struct TlsIdentity {
    QByteArray authority;
    QByteArray certificate;
    QByteArray privateKey;

    /// `subjectAltName` is such as "IP:127.0.0.1" or "DNS:example.org".
    static TlsIdentity Issue(const char* subjectAltName);
};

/// An RSA key pair that only tests know.
class SigningKey {
public:
    /// A private key in PEM. Throws when it cannot be read.
    explicit SigningKey(const char* privateKeyPem);

    RsaPublicKey PublicKey() const;
    /// RSASSA-PKCS1-v1_5 with SHA-256.
    QByteArray Sign(QByteArrayView message) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

} // namespace burraco
