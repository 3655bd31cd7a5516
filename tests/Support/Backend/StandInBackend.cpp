/*
 * Answers the app's account requests from memory, over a local HTTP server. The constructor
 * registers handlers under keys such as "POST v1/auth/login", and `Serve` finds the handler,
 * checks the bearer token where one is needed and passes on the JSON body with the user's id.
 * Accounts are kept by email and guests by a generated id, and the token maps lead from a token
 * back to that same id. `NewSession` issues access tokens for both, while `SignIn` adds a refresh
 * token for accounts.
 */
#include "Support/Backend/StandInBackend.h"

#include <QJsonDocument>
#include <QUuid>

namespace burraco {

namespace {

constexpr std::string_view BasePath = "/api/";

QString NewToken() {
    return "token-" + QString::fromStdString(Crypto::RandomId());
}

ServedReply Error(int status, const char* code) {
    return StandInBackend::Json({{"code", code}}, status);
}

ServedReply NoContent() {
    return {204};
}

} // namespace

// The server's callback looks routes up at each request, so those added or replaced later take
// effect at once. It holds `this`, so the object must stay where it was built.
StandInBackend::StandInBackend(const WallClock& clock)
    : clock_(clock),
      server_([this](const ServedRequest& request) { return Serve(request); }),
      client_(server_.Authority()) {
    AddSignUpRoutes();
    AddSessionRoutes();
    AddPasswordRoutes();
    AddGuestRoutes();
}

void StandInBackend::On(const std::string& route, Access access, Route handler) {
    // Replaces a handler already registered for the route, which lets a test override the built-in
    // ones.
    routes_[route] = {access, std::move(handler)};
}

void StandInBackend::Force(const std::string& route, ServedReply reply) {
    // Registered as open, so the fixed reply comes back without a token even for a route that
    // normally asks for one.
    On(route, Access::Open, [reply](auto&&...) { return reply; });
}

ServedReply StandInBackend::Json(const QJsonObject& body, int status) {
    return {status, QJsonDocument(body).toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}};
}

BackendConfiguration StandInBackend::Configuration() const {
    return {server_.Url("/api").toString(), "https://example.org/terms", "https://example.org/privacy", true, true};
}

void StandInBackend::AddAccount(const QString& email, const QString& password, const QString& alias) {
    // Created as already verified, so a login works at once without the mailed code.
    accounts_[email] = {password, alias, true};
}

void StandInBackend::AddSignUpRoutes() {
    On("POST v1/auth/register", Access::Open, [this](const QJsonObject& body, const QString&) {
        // The lookup creates an unverified entry for a new email. Registering again before
        // verification overwrites password and alias, while a verified account is left untouched
        // and answers 409.
        Account& account = accounts_[body["email"].toString()];
        if (account.verified) return ServedReply{409};
        account = {body["password"].toString(), body["display_alias"].toString()};
        return Json({}, 202);
    });
    On("POST v1/auth/verify-email", Access::Open, [this](const QJsonObject& body, const QString&) {
        const QString email = body["email"].toString();
        // An unknown email and a wrong code get the same answer. Checking for the account first
        // also keeps the lookup below from creating one.
        if (!HasAccount(email) || body["code"] != MailedCode) return Error(400, "code_invalid");
        accounts_[email].verified = true;
        return SignIn(email);
    });
    Force("POST v1/auth/verify-email/resend", NoContent());
    On("DELETE v1/me", Access::Bearer, [this](const QJsonObject&, const QString& userId) {
        // For an account the user id is its email, as `SignIn` passes it to `NewSession`, so it
        // serves directly as the key here.
        accounts_.erase(userId);
        return NoContent();
    });
}

void StandInBackend::AddSessionRoutes() {
    On("POST v1/auth/login", Access::Open, [this](const QJsonObject& body, const QString&) {
        const auto account = accounts_.find(body["email"].toString());
        // An unknown email and a wrong password both give 401. The 403 for an unverified account
        // is reached only with the right password.
        if (account == accounts_.end() || body["password"] != account->second.password) return ServedReply{401};
        return account->second.verified ? SignIn(account->first) : ServedReply{403};
    });
    On("POST v1/auth/refresh", Access::Open, [this](const QJsonObject& body, const QString&) {
        // `extract` removes the token while reading it, so each refresh token works once. `SignIn`
        // then issues a new pair, and an unknown token gives 401.
        const auto used = refreshTokens_.extract(body["refresh_token"].toString());
        return used ? SignIn(used.mapped()) : ServedReply{401};
    });
    On("POST v1/auth/logout", Access::Bearer, [this](const QJsonObject& body, const QString&) {
        // Erasing a token that is not there does nothing, so the reply is 204 in either case.
        refreshTokens_.erase(body["refresh_token"].toString());
        return NoContent();
    });
}

void StandInBackend::AddPasswordRoutes() {
    Force("POST v1/auth/password/forgot", NoContent());
    On("POST v1/auth/password/reset", Access::Open, [this](const QJsonObject& body, const QString&) {
        const QString email = body["email"].toString();
        if (!HasAccount(email) || body["code"] != MailedCode) return Error(400, "code_invalid");
        accounts_[email].password = body["new_password"].toString();
        // A reset also signs the person in, so the reply carries a session and no separate login
        // is needed.
        return SignIn(email);
    });
    On("POST v1/auth/password/change", Access::Bearer, [this](const QJsonObject& body, const QString& userId) {
        // The bearer token was already accepted by `Serve`, so a wrong current password is a 400
        // with its own code and not a 401.
        if (body["current_password"] != accounts_[userId].password) return Error(400, "invalid_credentials");
        accounts_[userId].password = body["new_password"].toString();
        return NoContent();
    });
}

void StandInBackend::AddGuestRoutes() {
    On("POST v1/sessions/guest", Access::Open, [this](const QJsonObject& body, const QString&) {
        const QString userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The stored profile is the object that the other guest routes read and change, and the
        // new session carries a copy of it.
        guests_[userId] = {{"user_id", userId},
                           {"account_type", "guest"},
                           {"billing_account_id", QString::fromStdString(Crypto::RandomId())},
                           {"display_alias", "Guest"},
                           {"language", body["language"]}};
        return Json(NewSession(userId, guests_[userId]), 201);
    });
    On("GET v1/me", Access::Bearer,
       [this](const QJsonObject&, const QString& userId) { return Json(guests_[userId]); });
    On("PATCH v1/me", Access::Bearer, [this](const QJsonObject& body, const QString& userId) {
        // Merges the body into the profile: sending only a language changes that and leaves the
        // alias as it was. The reply is the whole profile.
        for (const QString& key : body.keys()) guests_[userId][key] = body[key];
        return Json(guests_[userId]);
    });
    On("DELETE v1/sessions/current", Access::Bearer, [this](const QJsonObject&, const QString& userId) {
        // Removes every access token of this user, not only the one that came with the request.
        std::erase_if(accessTokens_, [&](const auto& session) { return session.second == userId; });
        return NoContent();
    });
}

ServedReply StandInBackend::Serve(const ServedRequest& request) {
    if (!request.path.starts_with(BasePath)) return {404};
    // The base path is cut off to form the key, so "POST" with "/api/v1/auth/login" becomes "POST
    // v1/auth/login".
    const auto route = routes_.find(request.method + ' ' + request.path.substr(BasePath.size()));
    if (route == routes_.end()) return {404};

    const auto& [access, handler] = route->second;
    // Stays empty for open routes, whose handlers therefore ignore it or take the email from the
    // body.
    QString userId;
    if (access == Access::Bearer) {
        const auto header = request.headers.find("authorization");
        if (header == request.headers.end() || !header->second.starts_with("Bearer ")) return {401};
        // Takes what follows the first space, so "Bearer abc" is looked up as "abc". The header's
        // name is searched in lower case and has to be stored that way.
        const auto session = accessTokens_.find(QString::fromStdString(header->second).section(u' ', 1));
        if (session == accessTokens_.end()) return {401};
        userId = session->second;
    }
    // A body that is not valid JSON arrives as an empty object, so handlers see missing fields and
    // not a parse error.
    return handler(QJsonDocument::fromJson(request.body).object(), userId);
}

QJsonObject StandInBackend::NewSession(const QString& userId, const QJsonObject& profile) {
    const QString token = NewToken();
    accessTokens_[token] = userId;
    // The expiry is counted from the clock given to the constructor, so that clock decides when a
    // session runs out for the client.
    return {{"access_token", token},
            {"token_type", "bearer"},
            {"expires_at", qint64{clock_.UnixSeconds() + SessionSeconds}},
            {"profile", profile}};
}

ServedReply StandInBackend::SignIn(const QString& email) {
    // The email doubles as the user id here. The refresh token is added afterwards, because guests
    // share `NewSession` and get none.
    QJsonObject session =
        NewSession(email, {{"email", email}, {"display_alias", accounts_[email].alias}, {"email_verified", true}});
    const QString refreshToken = NewToken();
    refreshTokens_[refreshToken] = email;
    session["refresh_token"] = refreshToken;
    return Json(session);
}

} // namespace burraco
