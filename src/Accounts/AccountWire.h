/*
 * Describes the JSON of account answers as plain structs whose `Members` lists the names once for
 * reading and writing. Each member is optional, so a missing one keeps its default, and the code
 * that uses the struct decides what it cannot do without.
 */
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

/// What the backend answers to account calls.
namespace burraco::AccountWire {

struct AuthProfileWire {
    std::string userId;
    QString email;
    QString displayAlias;
    std::string language;
    // When empty, the account service shows it as "password".
    std::string provider;
    bool emailVerified = false;

    static void Members(auto& self, auto& member) {
        member.Optional("user_id", self.userId);
        member.Optional("email", self.email);
        member.Optional("display_alias", self.displayAlias);
        member.Optional("language", self.language);
        member.Optional("provider", self.provider);
        member.Optional("email_verified", self.emailVerified);
    }
};

/// Also the form in which the token store keeps the session.
struct SessionWire {
    std::string accessToken;
    std::string refreshToken;
    std::string tokenType;
    /// In Unix seconds.
    std::int64_t expiresAt = 0;
    // `ReadSession` refuses a session without a profile.
    std::optional<AuthProfileWire> profile;

    static void Members(auto& self, auto& member) {
        member.Optional("access_token", self.accessToken);
        member.Optional("refresh_token", self.refreshToken);
        member.Optional("token_type", self.tokenType);
        // When missing it stays 0, which counts as expired, so the session is refreshed before its
        // next authenticated call.
        member.Optional("expires_at", self.expiresAt);
        member.Optional("profile", self.profile);
    }
};

struct ErrorWire {
    // Empty when the answer names none. The account service then derives a code from the HTTP
    // status.
    std::string code;

    static void Members(auto& self, auto& member) { member.Optional("code", self.code); }
};

} // namespace burraco::AccountWire
