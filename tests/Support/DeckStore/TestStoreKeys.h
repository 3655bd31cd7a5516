#pragma once

namespace burraco::TestStoreKeys {

/// 3072-bit RSA private keys in PEM, the size of the store's own: the one that signs the test store's catalogues,
/// and one that nobody trusts.
extern const char* const Publisher;
extern const char* const Stranger;

} // namespace burraco::TestStoreKeys
