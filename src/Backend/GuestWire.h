#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace burraco {

struct ServerProfilePreferences {
    bool soundEnabled = true;
    bool hapticsEnabled = true;
    bool reducedMotion = false;
    bool voiceEnabled = false;
    /// "standard", "comfort" or "xl".
    std::string textSize = "standard";

    static void Members(auto& self, auto& member) {
        member.Optional("sound_enabled", self.soundEnabled);
        member.Optional("haptics_enabled", self.hapticsEnabled);
        member.Optional("reduced_motion", self.reducedMotion);
        member.Optional("voice_enabled", self.voiceEnabled);
        member.Optional("text_size", self.textSize);
    }
};

/// The backend's profile of a guest.
struct ServerPlayerProfile {
    std::string userId;
    std::string accountType;
    /// Opaque, and fixed for as long as the session lasts.
    std::string billingAccountId;
    QString displayAlias;
    std::string language;
    ServerProfilePreferences preferences;

    /// Throws "invalid_profile_response" unless the ids, the account type and the language are well formed.
    void Validate() const;

    static void Members(auto& self, auto& member) {
        member.Optional("user_id", self.userId);
        member.Optional("account_type", self.accountType);
        member.Optional("billing_account_id", self.billingAccountId);
        member.Optional("display_alias", self.displayAlias);
        member.Optional("language", self.language);
        member.Optional("preferences", self.preferences);
    }
};

/// A guest session as the backend sends it and the token store keeps it. It is never refreshed.
struct GuestSessionWire {
    std::string accessToken;
    std::string tokenType;
    /// In Unix seconds.
    std::int64_t expiresAt = 0;
    ServerPlayerProfile profile;

    /// Throws "invalid_session_response" unless it is a bearer session that is still valid, then checks its profile.
    void Validate(std::int64_t unixSeconds) const;

    static void Members(auto& self, auto& member) {
        member.Optional("access_token", self.accessToken);
        member.Optional("token_type", self.tokenType);
        member.Optional("expires_at", self.expiresAt);
        member.Optional("profile", self.profile);
    }
};

struct GuestWire {
    std::string language;

    static void Members(auto& self, auto& member) { member("language", self.language); }
};

struct ProfilePatchWire {
    QString displayAlias;
    std::string language;
    ServerProfilePreferences preferences;

    /// Throws "invalid_profile" for an alias or a text size that the backend does not take.
    void Validate() const;

    static void Members(auto& self, auto& member) {
        member("display_alias", self.displayAlias);
        member("language", self.language);
        member("preferences", self.preferences);
    }
};

struct EmptyWire {
    static void Members(auto&, auto&) {}
};

} // namespace burraco
