#pragma once

#include "Backend/BackendConfiguration.h"
#include "Platform/WallClock.h"
#include "Support/Loopback/LoopbackServer.h"

#include <QJsonObject>

namespace burraco {

/// The backend as its clients see it, over real TLS on this machine: accounts, guest sessions and the guest profile.
class StandInBackend {
public:
    /// Takes the request's JSON body and the id of the signed-in user, which is empty on an open route.
    using Route = std::function<ServedReply(const QJsonObject& body, const QString& userId)>;
    enum class Access { Open, Bearer };

    static constexpr int SessionSeconds = 3600;
    /// The code of every e-mail that it would send.
    static constexpr const char* MailedCode = "246810";

    explicit StandInBackend(const WallClock& clock);

    /// Adds or replaces a route such as "POST v1/auth/login". A `Bearer` route answers 401 without a live session.
    void On(const std::string& route, Access access, Route handler);
    /// Makes a route give `reply`, whatever is asked.
    void Force(const std::string& route, ServedReply reply);

    static ServedReply Json(const QJsonObject& body, int status = 200);

    /// With accounts and the coach switched on.
    BackendConfiguration Configuration() const;
    /// A client that trusts this server.
    HttpClient& Client() { return client_; }
    const std::vector<ServedRequest>& Requests() const { return server_.Requests(); }
    /// See `LoopbackServer`.
    void Hold() { server_.Hold(); }
    void Release() { server_.Release(); }

    void AddAccount(const QString& email, const QString& password, const QString& alias);
    bool HasAccount(const QString& email) const { return accounts_.contains(email); }
    /// The refresh tokens that have been neither used nor revoked.
    std::size_t LiveRefreshTokens() const { return refreshTokens_.size(); }

private:
    struct Account {
        QString password;
        QString alias;
        bool verified = false;
    };

    void AddSignUpRoutes();
    void AddSessionRoutes();
    void AddPasswordRoutes();
    void AddGuestRoutes();
    ServedReply Serve(const ServedRequest& request);
    QJsonObject NewSession(const QString& userId, const QJsonObject& profile);
    ServedReply SignIn(const QString& email);

    const WallClock& clock_;
    std::map<std::string, std::pair<Access, Route>> routes_;
    /// An account's user id is its address.
    std::map<QString, Account> accounts_;
    std::map<QString, QJsonObject> guests_;
    /// Both lead to a user id.
    std::map<QString, QString> accessTokens_;
    std::map<QString, QString> refreshTokens_;
    LoopbackServer server_;
    QtHttpClient client_;
};

} // namespace burraco
