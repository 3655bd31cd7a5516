/*
 * Checks and shapes addresses and tokens, and turns a BackendCall into an HTTP request. An address
 * goes through ParseHttps, then AsBase, before Request resolves call paths against it.
 */
#include "Backend/BackendHttp.h"

#include "Platform/Characters.h"

namespace burraco::BackendHttp {

std::optional<QUrl> ParseHttps(const QString& text) {
    constexpr int UsualPort = 443;
    QUrl address = QUrl(text.trimmed()).adjusted(QUrl::NormalizePathSegments);
    if (!address.isValid() || address.scheme() != u"https" || address.host().isEmpty()) return std::nullopt;
    // An explicit 443 means the same as no port, so both spellings end up as one address.
    if (address.port() == UsualPort) address.setPort(-1);
    if (address.path().isEmpty()) address.setPath("/");
    return address;
}

QUrl AsBase(QUrl address) {
    // Working on the encoded path keeps an escaped slash from turning into a separator.
    QString path = address.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/')) path.chop(1);
    address.setPath(path + u'/', QUrl::StrictMode);
    return address;
}

bool IsUsableToken(const std::string& token) {
    return !token.empty() && !HasSpaceOrControlCharacter(QString::fromStdString(token));
}

HttpRequest Request(const QUrl& base, const BackendCall& call, const std::string& accessToken) {
    HttpRequest request;
    request.method = call.method;
    // A base path "/api/" and "v1/me" give "/api/v1/me"; without the final slash, "api" would be
    // replaced.
    request.url = base.resolved(QString::fromStdString(call.path));
    request.timeoutSeconds = call.timeoutSeconds;
    request.headers["Accept"] = "application/json";
    if (call.json) {
        request.body = QByteArray::fromStdString(*call.json);
        request.headers["Content-Type"] = "application/json";
    }
    if (call.authenticated) request.headers["Authorization"] = "Bearer " + accessToken;
    return request;
}

} // namespace burraco::BackendHttp
