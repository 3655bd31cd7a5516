/*
 * Signs in and out against the backend and keeps one session, in memory and in the token store. A
 * call first waits until the stored session has been read, then refreshes it if the call needs it
 * and it is about to expire, and then sends the request. Answers that carry a session are saved
 * before they take effect. The caller's stop becomes the code "cancelled". The service's own end
 * also stops its work, so code that runs after a wait must not count on the members being there.
 */
#include "Accounts/BackendAccountService.h"

#include "Accounts/AccountRules.h"
#include "Contracts/Wire.h"
#include "Locale/TableLocale.h"
#include "Platform/TokenStore.h"
#include "Platform/WallClock.h"

namespace burraco {

namespace {

using AccountWire::SessionWire;
using EmailAddress::Normalize;

// The store key is this prefix and the backend's address, so sessions of different backends stay
// apart.
constexpr const char* Scope = "auth-session-v1:";
constexpr std::int64_t RefreshMarginSeconds = 30;
constexpr int Unauthorized = 401;

/// Every request body is one object of texts.
BackendCall Post(std::string path, std::initializer_list<std::pair<std::string_view, QString>> fields) {
    // The writer escapes the values, so passwords and names may hold quotes or line breaks.
    JsonWriter body(JsonEscapes::Plain);
    body.BeginObject();
    for (const auto& [name, value] : fields) {
        body.Name(name);
        body.Text(value.toStdString());
    }
    body.EndObject();
    return {"POST", std::move(path), std::move(body).Take()};
}

BackendCall PostRefreshToken(std::string path, const SessionWire& session) {
    return Post(std::move(path), {{"refresh_token", QString::fromStdString(session.refreshToken)}});
}

// The flag has two effects: `Perform` makes sure of a live session first, and `Exchange` forgets
// the session when the answer is 401.
BackendCall Authenticated(BackendCall call) {
    call.authenticated = true;
    return call;
}

std::string ErrorCode(const HttpResponse& response) {
    const auto error = Wire::TryRead<AccountWire::ErrorWire>(response.body.toStdString());
    // The backend's own code comes before the status. A 409 without a readable code becomes
    // "email_taken".
    if (error && !error->code.empty()) return error->code;
    switch (response.status) {
        case Unauthorized: return "invalid_credentials";
        case 403: return "email_unverified";
        case 404: return "auth_unavailable";
        case 409: return "email_taken";
        case 429: return "rate_limited";
        default: return "service_unavailable";
    }
}

std::optional<SessionWire> ReadSession(const std::string& text) {
    const auto session = Wire::TryRead<SessionWire>(text);
    // The profile is required because `Profile` dereferences it unchecked. A missing refresh token
    // passes here and is refused in `Adopt`.
    return session && session->profile && BackendHttp::IsUsableToken(session->accessToken) ? session : std::nullopt;
}

// Takes the task by value, so the operation lives in this coroutine's frame until it has finished.
Task<AccountResult> CancellationAsCode(Task<AccountResult> operation) {
    try {
        co_return co_await operation;
    } catch (const OperationCancelled&) {
        co_return AccountResult::Fail("cancelled");
    }
}

} // namespace

BackendAccountService::BackendAccountService(const Device& device, const QUrl& baseUrl)
    : device_(device), baseUri_(BackendHttp::AsBase(baseUrl)), storeKey_(Scope + baseUri_.toEncoded().toStdString()) {
    // A constructor cannot wait, so reading the store goes on by itself and the calls wait for
    // `restored_`.
    Detach(Restore());
}

std::optional<AccountProfile> BackendAccountService::Profile() const {
    if (!session_) return std::nullopt;
    // `session_` is set only from `ReadSession`, so its profile is present.
    const AccountWire::AuthProfileWire& wire = *session_->profile;
    return AccountProfile{wire.email, wire.displayAlias, wire.provider.empty() ? "password" : wire.provider,
                          wire.emailVerified};
}

Task<AccountResult> BackendAccountService::RegisterAsync(QString email, QString password, QString displayName,
                                                         Language language, std::stop_token token) {
    // The address is normalised and the name trimmed, but the password goes out exactly as typed,
    // since spaces count in it.
    return Call(Post("v1/auth/register", {{"email", Normalize(email)},
                                          {"password", password},
                                          {"display_alias", displayName.trimmed()},
                                          {"language", QString::fromStdString(TableLocale::Code(language))}}),
                Reply::Ignored, token);
}

Task<AccountResult> BackendAccountService::VerifyEmailAsync(QString email, QString code, std::stop_token token) {
    return Call(Post("v1/auth/verify-email", {{"email", Normalize(email)}, {"code", code.trimmed()}}), Reply::Session,
                token);
}

Task<AccountResult> BackendAccountService::ResendCodeAsync(QString email, std::stop_token token) {
    return Call(Post("v1/auth/verify-email/resend", {{"email", Normalize(email)}}), Reply::Ignored, token);
}

Task<AccountResult> BackendAccountService::LoginAsync(QString email, QString password, std::stop_token token) {
    return Call(Post("v1/auth/login", {{"email", Normalize(email)}, {"password", password}}), Reply::Session, token);
}

Task<AccountResult> BackendAccountService::ForgotPasswordAsync(QString email, std::stop_token token) {
    return Call(Post("v1/auth/password/forgot", {{"email", Normalize(email)}}), Reply::Ignored, token);
}

Task<AccountResult> BackendAccountService::ResetPasswordAsync(QString email, QString code, QString newPassword,
                                                              std::stop_token token) {
    return Call(Post("v1/auth/password/reset",
                     {{"email", Normalize(email)}, {"code", code.trimmed()}, {"new_password", newPassword}}),
                Reply::Session, token);
}

Task<AccountResult> BackendAccountService::ChangePasswordAsync(QString currentPassword, QString newPassword,
                                                               std::stop_token token) {
    return Call(Authenticated(Post("v1/auth/password/change",
                                   {{"current_password", currentPassword}, {"new_password", newPassword}})),
                Reply::Ignored, token);
}

Task<AccountResult> BackendAccountService::LogoutAsync(std::stop_token token) {
    return CancellationAsCode(Logout(token));
}

Task<AccountResult> BackendAccountService::DeleteAccountAsync(std::stop_token token) {
    return CancellationAsCode(Delete(token));
}

Task<> BackendAccountService::Restore() {
    auto loading = device_.tokens.Load(storeKey_, lifetime_.Token());
    const StoredToken stored = co_await loading;
    session_ = ReadSession(stored.text);
    // Set after `session_`, because the waiting calls read it as soon as they go on. It is also
    // set when nothing usable was stored, or they would wait for ever.
    restored_.Set();
    if (session_) changed.Emit();
}

Task<> BackendAccountService::WaitUntilRestored(std::stop_token token) {
    // Either the caller's stop or the service's end breaks off the wait.
    const LinkedStop stop(token, lifetime_.Token());
    auto restored = restored_.Wait(stop.Token());
    co_await restored;
}

Task<AccountResult> BackendAccountService::Call(BackendCall call, Reply reply, std::stop_token token) {
    return CancellationAsCode(Perform(std::move(call), reply, std::move(token)));
}

Task<AccountResult> BackendAccountService::Perform(BackendCall call, Reply reply, std::stop_token token) {
    auto restored = WaitUntilRestored(token);
    co_await restored;
    if (call.authenticated) {
        auto authorizing = Authorize(token);
        // This comes before `Exchange`, which reads the access token when it builds the request
        // and so sends the refreshed one.
        AccountResult authorized = co_await authorizing;
        if (!authorized.ok) co_return authorized;
    }
    auto exchange = Exchange(std::move(call), reply, token);
    co_return co_await exchange;
}

Task<AccountResult> BackendAccountService::Logout(std::stop_token token) {
    // The empty token keeps the caller's stop from breaking off this wait. The service's end still
    // does.
    auto restored = WaitUntilRestored({});
    co_await restored;
    if (!session_) co_return AccountResult::Success();

    // A session that cannot be refreshed is over already. The body is built afterwards, so that it names the
    // refresh token that is live.
    const std::stop_token alive = lifetime_.Token();
    // Starts as a success and stays one when authorizing fails, so a session that is over already
    // counts as signed out.
    AccountResult result;
    auto authorizing = Authorize(token);
    const AccountResult authorized = co_await authorizing;
    // A refresh that the service's end cut short has cleared the store already.
    if (alive.stop_requested()) co_return AccountResult::Success();
    if (authorized.ok) {
        // `session_` is set here, as `Authorize` succeeds only with a session.
        auto exchange = Exchange(Authenticated(PostRefreshToken("v1/auth/logout", *session_)), Reply::Ignored, token);
        result = co_await exchange;
    }

    // Runs whatever the backend answered, but after the request, which needs the tokens. The user
    // is signed out on this device even when the backend could not be reached.
    auto forgetting = Forget();
    const bool cleared = co_await forgetting;
    // A store that was not cleared outweighs the backend's answer, because the session could come
    // back at the next start.
    if (!cleared) co_return AccountResult::Fail("secure_storage_unavailable");
    // Both codes say that there was no session left to end. Other failures are passed on, though
    // the session is gone locally.
    if (result.code == "session_expired" || result.code == "signed_out") co_return AccountResult::Success();
    co_return result;
}

Task<AccountResult> BackendAccountService::Delete(std::stop_token token) {
    const BackendCall call = Authenticated({"DELETE", "v1/me"});
    // Uses `Perform` rather than `Call`, as `DeleteAccountAsync` already turns cancellation into a
    // code.
    auto deleting = Perform(call, Reply::Ignored, token);
    AccountResult result = co_await deleting;
    // A refused deletion does not by itself end the session, so the user can try again.
    if (result.ok) {
        auto forgetting = Forget();
        co_await forgetting;
    }
    co_return result;
}

Task<AccountResult> BackendAccountService::Authorize(std::stop_token token) {
    if (!session_) co_return AccountResult::Fail("signed_out");
    // With the clock at 1000, a session that expires at 1031 is still used and one that expires at
    // 1030 is refreshed.
    if (session_->expiresAt > device_.clock.UnixSeconds() + RefreshMarginSeconds) co_return AccountResult::Success();

    // A refresh that the service's end cuts short still ends the session: it is cleared from the store through
    // what outlives the service.
    TokenStore& tokens = device_.tokens;
    // A copy, as the member may be gone once the refresh has been cut short.
    const std::string storeKey = storeKey_;
    // Noted in a flag because `co_await` is not allowed inside a catch block.
    bool serviceGone = false;
    try {
        // Not marked as authenticated, so a 401 does not make `Exchange` forget the session. The
        // code below does that for any failed refresh, the caller's stop included.
        auto refreshing = Exchange(PostRefreshToken("v1/auth/refresh", *session_), Reply::Session, token);
        const AccountResult refreshed = co_await refreshing;
        // `session_` is looked at again because it may have been forgotten during the wait.
        if (refreshed.ok && session_) co_return AccountResult::Success();
    } catch (const OperationCancelled&) {
        serviceGone = true;
    }
    if (serviceGone) {
        // Uses the local copies and an empty token, since the service's own token has been stopped
        // by now.
        auto clearing = tokens.Clear(storeKey, {});
        co_await clearing;
    } else {
        auto forgetting = Forget();
        co_await forgetting;
    }
    co_return AccountResult::Fail("session_expired");
}

Task<AccountResult> BackendAccountService::Exchange(BackendCall call, Reply reply, std::stop_token token) {
    // A copy that can still be asked after the service is gone.
    const std::stop_token alive = lifetime_.Token();
    const LinkedStop stop(token, alive);
    auto sending =
        device_.http.Send(BackendHttp::Request(baseUri_, call, session_ ? session_->accessToken : ""), stop.Token());
    HttpResponse response;
    try {
        response = co_await sending;
    } catch (const OperationCancelled&) {
        // Tells the two stops apart. The service's end goes on as an exception, so that no caller
        // touches members afterwards, while the caller's own stop becomes a code.
        ThrowIfCancelled(alive);
        co_return AccountResult::Fail("cancelled");
    }

    if (response.outcome != HttpOutcome::Answered) co_return AccountResult::Fail("service_unavailable");
    if (response.Succeeded()) {
        if (reply == Reply::Ignored) co_return AccountResult::Success();
        auto adopting = Adopt(response.body.toStdString());
        co_return co_await adopting;
    }
    // Only here does a 401 mean that the session is no longer accepted. At a login it means wrong
    // credentials and leaves a present session alone.
    if (call.authenticated && response.status == Unauthorized) {
        auto forgetting = Forget();
        co_await forgetting;
    }
    co_return AccountResult::Fail(ErrorCode(response));
}

Task<AccountResult> BackendAccountService::Adopt(std::string text) {
    const auto session = ReadSession(text);
    // Without a refresh token the session could not be renewed, so it is not taken on.
    if (!session || session->refreshToken.empty()) co_return AccountResult::Fail("invalid_session");

    // Saved first, and taken on only if that worked. After a failed save the previous session, if
    // there is one, stays in `session_`.
    auto saving = device_.tokens.Save(storeKey_, Wire::PlainJson(*session), lifetime_.Token());
    const TokenStoreOutcome outcome = co_await saving;
    if (outcome != TokenStoreOutcome::Done) co_return AccountResult::Fail("secure_storage_unavailable");
    session_ = session;
    // Comes after the assignment, so listeners that ask for the profile get the new one.
    changed.Emit();
    co_return AccountResult::Success();
}

Task<bool> BackendAccountService::Forget() {
    // Memory is cleared first, so the account is signed out at once, even if the store then fails.
    // The returned value speaks only of the store.
    session_.reset();
    auto clearing = device_.tokens.Clear(storeKey_, lifetime_.Token());
    changed.Emit();
    const TokenStoreOutcome outcome = co_await clearing;
    co_return outcome == TokenStoreOutcome::Done;
}

} // namespace burraco
