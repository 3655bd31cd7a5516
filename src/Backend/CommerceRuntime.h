#pragma once

#include "Backend/BackendConfiguration.h"
#include "Backend/CommerceBackendClient.h"

namespace burraco {

/// Owns the app's one backend client, and suspends it when the app is paused. Main thread only.
class CommerceRuntime {
public:
    /// An address that the client refuses leaves it unconfigured.
    explicit CommerceRuntime(const Device& device, const BackendConfiguration& config = BackendConfiguration::Load());

    CommerceBackendClient& Backend() { return backend_; }
    bool IsConfigured() const { return backend_.IsConfigured(); }
    /// Whether the coach may use the server's analysis and conversation.
    bool ConversationEnabled() const { return conversationSwitch_ && IsConfigured(); }
    /// The client's last state code; "backend_unconfigured" before its first, "cancelled" after a pause.
    const std::string& Status() const { return status_; }

    /// The client reported a state.
    Signal<> changed;

private:
    bool conversationSwitch_;
    CommerceBackendClient backend_;
    std::string status_ = "backend_unconfigured";
    Subscription stateWatch_;
    Subscription pauseWatch_;
};

} // namespace burraco
