#pragma once

#include "Platform/TokenStore.h"

namespace burraco {

/// The system's keyring, never a clear file. An operation left waiting on the keyring's own prompt fails in the end.
class KeyringTokenStore final : public TokenStore {
public:
    Task<StoredToken> Load(std::string key, std::stop_token token) override;
    Task<TokenStoreOutcome> Save(std::string key, std::string text, std::stop_token token) override;
    Task<TokenStoreOutcome> Clear(std::string key, std::stop_token token) override;
};

} // namespace burraco
