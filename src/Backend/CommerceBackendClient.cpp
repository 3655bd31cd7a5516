/*
 * Keeps one guest session in step with the server and the token store. Connecting loads a stored
 * session and refreshes its profile, or creates a guest when nothing is stored. Requests pass
 * through Exchange, which checks the session before sending and again when the answer arrives.
 * `revision_` ties an answer to the state it was requested in, and `needsNewGuest_` blocks
 * connecting after a session expires or the store fails. Since other calls can run during each
 * `co_await`, state read before one may have changed after it.
 */
#include "Backend/CommerceBackendClient.h"

#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/MainThread.h"
#include "Platform/TokenStore.h"
#include "Platform/WallClock.h"

namespace burraco {

namespace {

constexpr qsizetype MaxAnswerLength = 1'048'576;
constexpr int NoContent = 204;
constexpr int Unauthorized = 401;

constexpr const char* NewGuestRequired = "session_expired_new_guest_required";
constexpr const char* StorageUnavailable = "secure_storage_unavailable";

// A blank setting means unconfigured, while a faulty one throws. User details, a query and a
// fragment are refused because the result serves only as a prefix for call paths.
std::optional<QUrl> BaseAddress(const QString& configured) {
    if (IsBlank(configured)) return std::nullopt;
    const auto address = BackendHttp::ParseHttps(configured);
    if (!address || !address->userInfo().isEmpty() || address->hasQuery() || address->hasFragment()) {
        throw CommerceClientException("https_url_required");
    }
    return BackendHttp::AsBase(*address);
}

void CheckThread() {
    // Without an application object there is no main thread to compare with, so this is checked
    // first.
    if (!QCoreApplication::instance()) throw CommerceClientException("main_context_required");
    if (!MainThread::IsCurrent()) throw InvalidOperationError("The backend client must be called on the main thread.");
}

std::optional<std::string> AnswerText(const HttpResponse& response) {
    if (!response.HasSuccessStatus()) {
        // Without a positive status no HTTP answer came, which is reported as a connection failure
        // rather than as the server's refusal.
        throw CommerceClientException(response.status > 0 ? "http_error" : "connection_unavailable", response.status);
    }
    if (response.status == NoContent) return std::nullopt;
    // A success status alone is not enough, as the transfer may still have failed. The limit
    // counts the UTF-16 units of the decoded text, not its bytes.
    if (!response.Succeeded() || QString::fromUtf8(response.body).size() > MaxAnswerLength) {
        throw CommerceClientException("invalid_response");
    }
    return response.body.toStdString();
}

// Unreadable text and a session that fails validation both come back as absent, so the caller has
// one case to handle.
std::optional<GuestSessionWire> ReadStoredSession(const std::string& text, std::int64_t unixSeconds) {
    auto session = Wire::TryRead<GuestSessionWire>(text);
    try {
        if (session) session->Validate(unixSeconds);
        return session;
    } catch (const CommerceClientException&) {
        return std::nullopt;
    }
}

} // namespace

CommerceBackendClient::CommerceBackendClient(const Device& device, const QString& serverBaseUrl)
    : device_(device), baseUri_(BaseAddress(serverBaseUrl)) {}

bool CommerceBackendClient::IsLive(const Session& session) const {
    // Compares pointers, not contents, so an equal copy of the session is not live. The expiry
    // second is already too late: with `expiresAt` 1000 the session is live at 999 and dead at
    // 1000.
    return session && session == session_ && device_.clock.UnixSeconds() < session->expiresAt;
}

Task<ServerPlayerProfile> CommerceBackendClient::ConnectGuestAsync(Language language, std::stop_token token) {
    Available();
    ThrowIfCancelled(token);
    const LinkedStop stop(token, lifetime_.Token());
    // Only an unsettled attempt is joined; after a success or failure the next call starts afresh.
    // A caller who joins gets the attempt's language, not its own.
    const bool joining = connecting_ && !connecting_->IsSettled();
    const Promise<ServerPlayerProfile> attempt = joining ? *connecting_ : connecting_.emplace();
    // The shared attempt runs under `work_` rather than the caller's token, so one caller giving
    // up does not stop it for the rest, whereas Suspend does.
    if (!joining) attempt.Follow(Connect(language, work_.Token()));
    auto outcome = attempt.Wait(stop.Token());
    co_return co_await outcome;
}

Task<ServerPlayerProfile> CommerceBackendClient::RefreshProfileAsync(std::stop_token token) {
    const BackendCall call{"GET", "v1/me", std::nullopt, true};
    auto exchange = ExchangeProfile(call, token);
    ServerPlayerProfile profile = co_await exchange;
    stateChanged.Emit("connected");
    co_return profile;
}

Task<ServerPlayerProfile> CommerceBackendClient::UpdateProfileAsync(QString displayAlias, Language language,
                                                                    ServerProfilePreferences preferences,
                                                                    std::stop_token token) {
    // Checked before the patch is validated, so a missing session is reported ahead of faulty
    // input.
    auto required = RequireSession(token);
    co_await required;
    const ProfilePatchWire patch{displayAlias.trimmed(), TableLocale::Code(language), preferences};
    patch.Validate();
    const BackendCall call{"PATCH", "v1/me", Wire::PlainJson(patch), true};
    auto exchange = ExchangeProfile(call, token);
    co_return co_await exchange;
}

Task<> CommerceBackendClient::SignOutAsync(std::stop_token token) {
    Available();
    // Copied before the first wait, so that the check after it does not have to reach into the
    // client.
    const std::stop_token alive = lifetime_.Token();
    std::exception_ptr failure;
    if (HasSession()) {
        const BackendCall call{"DELETE", "v1/sessions/current", std::nullopt, true};
        auto request = RequestAsync<EmptyWire>(call, token);
        try {
            co_await request;
        } catch (const std::exception&) {
            // If the client's own lifetime has ended, the sign-out stops here and leaves its
            // members alone. Other failures are kept until the local session is gone.
            ThrowIfCancelled(alive);
            failure = std::current_exception();
        }
    }
    // Comes before the invalidation so that a connection still in flight cannot install a session
    // afterwards.
    Suspend();
    auto invalidated = InvalidateSession(Ending::Dropped, token);
    co_await invalidated;
    // Reached only if the invalidation succeeded; a cancelled caller or a failed store is reported
    // in place of the server's failure.
    if (failure) std::rethrow_exception(failure);
}

// This is not a coroutine, so the checks and the suspension happen during the call itself.
Task<> CommerceBackendClient::ForgetSession() {
    Available();
    Suspend();
    return InvalidateSession(Ending::Dropped, {});
}

void CommerceBackendClient::Suspend() {
    CheckThread();
    // The new revision rejects answers that have already arrived but are not yet handled; renewing
    // `work_` stops requests still running.
    ++revision_;
    connecting_.reset();
    work_.Renew();
}

Task<CommerceBackendClient::Session> CommerceBackendClient::RequireSession(std::stop_token token) {
    Available();
    if (!session_) throw CommerceClientException("session_required");
    if (!HasSession()) {
        // Expire always ends by throwing, so the return below is reached only with a live session.
        auto expired = Expire(CommerceClientException(NewGuestRequired), token);
        co_await expired;
    }
    co_return Session(session_);
}

void CommerceBackendClient::Available() const {
    CheckThread();
    if (!baseUri_) throw CommerceClientException("backend_unconfigured");
}

Task<ServerPlayerProfile> CommerceBackendClient::Connect(Language language, std::stop_token token) {
    if (needsNewGuest_) throw CommerceClientException(NewGuestRequired);
    if (!loaded_) {
        auto loading = LoadSession(token);
        co_await loading;
    }
    Task<ServerPlayerProfile> connected;
    // A restored session is confirmed by fetching its profile; a guest is created only when there
    // is none.
    if (session_) {
        connected = RefreshProfileAsync(token);
    } else {
        connected = CreateGuest(language, token);
    }
    co_return co_await connected;
}

Task<> CommerceBackendClient::LoadSession(std::stop_token token) {
    auto loading = device_.tokens.Load(StoreKey(), token);
    const StoredToken stored = co_await loading;
    if (stored.outcome == TokenStoreOutcome::Failed) {
        // An unreadable store may still hold a session, so no guest is created that might replace
        // it.
        needsNewGuest_ = true;
        throw CommerceClientException(StorageUnavailable);
    }
    loaded_ = true;
    if (stored.text.empty()) co_return;

    if (const auto session = ReadStoredSession(stored.text, device_.clock.UnixSeconds())) {
        session_ = std::make_shared<GuestSessionWire>(*session);
        ++revision_;
        co_return;
    }
    // A stored session that cannot be used ends this attempt with an error instead of falling
    // through to a new guest.
    auto expired = Expire(CommerceClientException("secure_session_invalid"), token);
    co_await expired;
}

Task<ServerPlayerProfile> CommerceBackendClient::CreateGuest(Language language, std::stop_token token) {
    stateChanged.Emit("connecting");
    const BackendCall call{"POST", "v1/sessions/guest", Wire::PlainJson(GuestWire{TableLocale::Code(language)})};
    auto request = RequestAsync<GuestSessionWire>(call, token);
    const GuestSessionWire created = co_await request;
    created.Validate(device_.clock.UnixSeconds());

    // The session is adopted only after saving has not failed, so a guest the store could not keep
    // never becomes current.
    auto saving = SaveSession(created, token);
    const bool saved = co_await saving;
    if (!saved) {
        needsNewGuest_ = true;
        throw CommerceClientException(StorageUnavailable);
    }
    session_ = std::make_shared<GuestSessionWire>(created);
    ++revision_;
    profile_ = created.profile;
    stateChanged.Emit("connected");
    co_return created.profile;
}

Task<ServerPlayerProfile> CommerceBackendClient::ExchangeProfile(BackendCall call, std::stop_token token) {
    const LinkedStop stop(token, lifetime_.Token());
    auto request = RequestAsync<ServerPlayerProfile>(std::move(call), token);
    const ServerPlayerProfile updated = co_await request;
    updated.Validate();

    // The exchange has made sure that the session is still the one it was sent under.
    if (updated.userId != session_->profile.userId || updated.billingAccountId != session_->profile.billingAccountId) {
        auto expired = Expire(CommerceClientException("account_mismatch"), token);
        co_await expired;
    }
    // Changes the session in place, so handles taken earlier still match in IsLive and the
    // revision can stay. Memory is updated first and keeps the new profile even if saving then
    // fails.
    profile_ = session_->profile = updated;
    auto saving = SaveSession(*session_, stop.Token());
    const bool saved = co_await saving;
    if (!saved) throw CommerceClientException(StorageUnavailable);
    co_return updated;
}

Task<bool> CommerceBackendClient::SaveSession(const GuestSessionWire& session, std::stop_token token) {
    auto saving = device_.tokens.Save(StoreKey(), Wire::PlainJson(session), token);
    const TokenStoreOutcome outcome = co_await saving;
    // Only an outright failure counts as unsaved; any other outcome lets the session be used.
    co_return outcome != TokenStoreOutcome::Failed;
}

Task<> CommerceBackendClient::InvalidateSession(Ending ending, std::stop_token token) {
    // All of this changes before the wait, so calls made while the store is being cleared already
    // find no session. Setting `loaded_` keeps a later connection from reading the old entry back.
    ++revision_;
    session_.reset();
    profile_.reset();
    // A dropped session leaves the way open for a new guest, provided that the store can be
    // cleared.
    needsNewGuest_ = ending == Ending::Expired;
    loaded_ = true;

    // The outcome is the client's own business, so it waits for it even when the caller has lost interest.
    auto clearing = device_.tokens.Clear(StoreKey(), lifetime_.Token());
    const TokenStoreOutcome outcome = co_await clearing;
    const bool cleared = outcome != TokenStoreOutcome::Failed;
    needsNewGuest_ = needsNewGuest_ || !cleared;
    if (cleared) stateChanged.Emit(ending == Ending::Expired ? "session_expired" : "disconnected");
    // Cancellation is reported only now, when memory and store have both been dealt with.
    ThrowIfCancelled(token);
    if (!cleared) throw CommerceClientException(StorageUnavailable);
}

Task<> CommerceBackendClient::Expire(CommerceClientException failure, std::stop_token token) {
    auto invalidated = InvalidateSession(Ending::Expired, token);
    co_await invalidated;
    throw failure;
}

Task<std::optional<std::string>> CommerceBackendClient::Exchange(BackendCall call, std::stop_token token) {
    Available();
    Session owner;
    if (call.authenticated) {
        auto required = RequireSession(token);
        owner = co_await required;
    }
    // Taken after RequireSession, which may wait, so that it describes the moment of sending.
    const unsigned expectedRevision = revision_;
    const LinkedStop stop(token, work_.Token());
    auto sending =
        device_.http.Send(BackendHttp::Request(*baseUri_, call, owner ? owner->accessToken : ""), stop.Token());
    const HttpResponse response = co_await sending;
    // Comes before the status is examined: a request sent at revision 4 and answered at 5 must not
    // let its 401 expire the newer session.
    if (revision_ != expectedRevision) throw OperationCancelled();

    const bool refused = response.status == Unauthorized;
    // A session that ran out during the exchange is treated like a refusal, even if the answer was
    // good. A 401 to a call without a session goes on to AnswerText as an ordinary HTTP error.
    if (owner && (refused || !HasSession())) {
        auto expired = Expire(CommerceClientException(NewGuestRequired, refused ? Unauthorized : 0), token);
        co_await expired;
    }
    co_return AnswerText(response);
}

} // namespace burraco
