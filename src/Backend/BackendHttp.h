#pragma once

#include "Platform/Http.h"

namespace burraco {

/// One request to the backend.
struct BackendCall {
    static constexpr int UsualSeconds = 20;
    /// For answers that the server has to write in words.
    static constexpr int LongSeconds = 70;

    std::string method;
    /// Relative to the base address, such as "v1/me".
    std::string path;
    std::optional<std::string> json;
    /// Whether it is sent under the caller's session.
    bool authenticated = false;
    int timeoutSeconds = UsualSeconds;
};

/// The conventions that every client of the backend shares.
namespace BackendHttp {

/// `text`, trimmed and normalised, if it is an absolute https address with a host.
std::optional<QUrl> ParseHttps(const QString& text);

/// `address` with exactly one "/" at the end of its path, so that relative paths keep that path.
QUrl AsBase(QUrl address);

/// Whether `token` can go into a header: not empty, and without white space or control characters.
bool IsUsableToken(const std::string& token);

/// `accessToken` is sent only with an authenticated call.
HttpRequest Request(const QUrl& base, const BackendCall& call, const std::string& accessToken);

} // namespace BackendHttp

} // namespace burraco
