#pragma once

#include "Platform/Task.h"

#include <string>

namespace burraco {

enum class TokenStoreOutcome {
    Done,
    /// The device has no secure store at all.
    NoStore,
    Failed,
};

struct StoredToken {
    TokenStoreOutcome outcome = TokenStoreOutcome::Done;
    /// Empty when nothing is stored under the key.
    std::string text;
};

/// Secrets that outlive the process. Operations take effect in the order of the calls; a stopped token ends only the
/// wait for one. Main thread only.
class TokenStore {
public:
    virtual ~TokenStore() = default;

    virtual Task<StoredToken> Load(std::string key, std::stop_token token) = 0;
    virtual Task<TokenStoreOutcome> Save(std::string key, std::string text, std::stop_token token) = 0;
    /// Done also when nothing was stored.
    virtual Task<TokenStoreOutcome> Clear(std::string key, std::stop_token token) = 0;
};

} // namespace burraco
