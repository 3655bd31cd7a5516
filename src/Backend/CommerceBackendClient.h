#pragma once

#include "Backend/BackendHttp.h"
#include "Backend/CommerceClientException.h"
#include "Backend/GuestWire.h"
#include "Contracts/Wire.h"
#include "Locale/Language.h"
#include "Platform/Device.h"
#include "Platform/Signal.h"

namespace burraco {

/// The app's client of its backend for all that is not an account: the guest session, the guest's profile and the
/// requests made under that session. Failures are `CommerceClientException`. Main thread only.
///
/// The session survives restarts in the token store; a device without one gets a new guest at every start. Once a
/// session has become unusable, no new guest is made until the next start.
class CommerceBackendClient {
public:
    /// Identifies the session under which something was started.
    using Session = std::shared_ptr<const GuestSessionWire>;

    /// A blank address gives an unconfigured client; any other must be plain https ("https_url_required").
    CommerceBackendClient(const Device& device, const QString& serverBaseUrl);

    bool IsConfigured() const { return baseUri_.has_value(); }
    bool HasSession() const { return IsLive(session_); }
    /// Whether `session` is the client's session and has not expired.
    bool IsLive(const Session& session) const;
    bool NeedsNewGuest() const { return needsNewGuest_; }
    const std::optional<ServerPlayerProfile>& Profile() const { return profile_; }
    /// Empty without a live session.
    std::string ServerAccountId() const { return HasSession() ? session_->profile.userId : ""; }

    /// Restores or creates the session. Concurrent callers share one attempt; a token ends only its caller's wait.
    Task<ServerPlayerProfile> ConnectGuestAsync(Language language, std::stop_token token);
    Task<ServerPlayerProfile> RefreshProfileAsync(std::stop_token token);
    Task<ServerPlayerProfile> UpdateProfileAsync(QString displayAlias, Language language,
                                                 ServerProfilePreferences preferences, std::stop_token token);
    /// Ends the session on the server and, even if that fails, here.
    Task<> SignOutAsync(std::stop_token token);
    Task<> ForgetSession();
    /// Ends all work in flight as cancelled. The session stays.
    void Suspend();

    /// The live session, or "backend_unconfigured", "session_required" or "session_expired_new_guest_required".
    Task<Session> RequireSession(std::stop_token token);

    /// One exchange, whose answer is read as `T`. An answer that arrives after a suspension or a change of session is
    /// dropped, and the task ends cancelled.
    template <typename T>
    Task<T> RequestAsync(BackendCall call, std::stop_token token) {
        auto exchange = Exchange(std::move(call), std::move(token));
        const std::optional<std::string> json = co_await exchange;
        std::optional<T> answer = json ? Wire::TryRead<T>(*json) : T();
        if (!answer) throw CommerceClientException("invalid_response");
        co_return std::move(*answer);
    }

    /// Carries "connecting", "connected", "session_expired" or "disconnected".
    Signal<std::string> stateChanged;

private:
    enum class Ending { Expired, Dropped };

    void Available() const;
    Task<ServerPlayerProfile> Connect(Language language, std::stop_token token);
    Task<> LoadSession(std::stop_token token);
    Task<ServerPlayerProfile> CreateGuest(Language language, std::stop_token token);
    Task<ServerPlayerProfile> ExchangeProfile(BackendCall call, std::stop_token token);
    Task<bool> SaveSession(const GuestSessionWire& session, std::stop_token token);
    Task<> InvalidateSession(Ending ending, std::stop_token token);
    /// Invalidates the session as expired, then throws `failure`.
    Task<> Expire(CommerceClientException failure, std::stop_token token);
    /// The text of the answer; absent for status 204.
    Task<std::optional<std::string>> Exchange(BackendCall call, std::stop_token token);
    std::string StoreKey() const { return baseUri_->toEncoded().toStdString(); }

    Device device_;
    std::optional<QUrl> baseUri_;
    std::shared_ptr<GuestSessionWire> session_;
    std::optional<ServerPlayerProfile> profile_;
    std::optional<Promise<ServerPlayerProfile>> connecting_;
    bool loaded_ = false;
    bool needsNewGuest_ = false;
    /// Moves on with every suspension and change of session.
    unsigned revision_ = 0;
    /// Renewed by `Suspend`.
    Lifetime work_;
    Lifetime lifetime_;
};

} // namespace burraco
