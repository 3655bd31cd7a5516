#pragma once

#include <QString>

namespace burraco {

/// What whoever ships the app puts in the resource "CommerceBackend".
struct BackendConfiguration {
    QString baseUrl;
    QString termsUrl;
    QString privacyUrl;
    /// Accounts live on the backend.
    bool authEnabled = false;
    /// The coach may ask the backend for analyses and replies.
    bool coachConversationEnabled = false;

    /// The defaults when the resource is missing or malformed.
    static BackendConfiguration Load();

    static void Members(auto& self, auto& member) {
        member.Optional("base_url", self.baseUrl);
        member.Optional("terms_url", self.termsUrl);
        member.Optional("privacy_url", self.privacyUrl);
        member.Optional("auth_enabled", self.authEnabled);
        member.Optional("coach_conversation_enabled", self.coachConversationEnabled);
    }
};

} // namespace burraco
