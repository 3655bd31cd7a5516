#pragma once

#include "Platform/Task.h"

#include <QByteArray>
#include <QUrl>

#include <map>
#include <string>

namespace burraco {

struct HttpRequest {
    std::string method = "GET";
    QUrl url;
    std::map<std::string, std::string> headers;
    std::optional<QByteArray> body;
    /// For the whole exchange; 0 for none.
    int timeoutSeconds = 0;
    /// An answer whose body grows beyond this is abandoned.
    std::int64_t maxBytes = std::int64_t{4} << 20;
    /// When set, the body of a successful answer goes here piece by piece instead of into the response.
    /// It may throw `IoError`, and is not called once the request is cancelled.
    std::function<void(QByteArrayView)> sink;
};

enum class HttpOutcome {
    /// The server's whole answer arrived, whatever its status.
    Answered,
    /// The server was not reached or not trusted, the connection broke, or time ran out.
    ConnectionFailed,
    TooLarge,
    SinkFailed,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionFailed;
    /// 0 when the connection failed.
    int status = 0;
    QByteArray body;

    bool HasSuccessStatus() const { return status >= 200 && status <= 299; }
    bool Succeeded() const { return outcome == HttpOutcome::Answered && HasSuccessStatus(); }
};

/// Speaks HTTPS only, verifies chain and host name, follows no redirect and keeps no cookie. Main thread only.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Stopping `token` aborts the request and throws `OperationCancelled`; every other end is a response.
    virtual Task<HttpResponse> Send(HttpRequest request, std::stop_token token) = 0;
};

} // namespace burraco
