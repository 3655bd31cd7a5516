#pragma once

#include "Platform/QtHttpClient.h"
#include "Support/Loopback/ThrowAwayKeys.h"

#include <QPointer>
#include <QSslServer>

#include <map>

namespace burraco {

struct ServedRequest {
    std::string method;
    /// With the query, if any.
    std::string path;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    QByteArray body;
};

struct ServedReply {
    enum class Manner {
        Whole,
        /// Not a byte is sent.
        Silent,
        /// Half of the body is sent, and the connection stays open.
        Stalling,
        /// Half of the body is sent, and the connection is closed.
        CutOff,
        /// The body is repeated for as long as the client reads.
        Endless,
    };

    int status = 200;
    QByteArray body;
    std::map<std::string, std::string> headers;
    Manner manner = Manner::Whole;
};

/// An HTTPS server on this machine, run by the test's event loop. Its certificate comes from a throw-away authority.
class LoopbackServer {
public:
    using Handler = std::function<ServedReply(const ServedRequest&)>;

    explicit LoopbackServer(Handler handler, const char* subjectAltName = "IP:127.0.0.1");

    /// Such as "127.0.0.1:40123".
    std::string Host() const;
    /// `path` starts with a slash.
    QUrl Url(const std::string& path = "/") const;
    /// What a `QtHttpClient` must be given to trust this server.
    const QByteArray& Authority() const { return identity_.authority; }
    /// Everything received so far.
    const std::vector<ServedRequest>& Requests() const { return requests_; }

    /// Keeps back the replies to the requests that arrive from now on, until `Release`.
    void Hold() { holding_ = true; }
    /// Sends the replies kept back to the connections that are still open, and from now on answers at once.
    void Release();

private:
    void Accept();

    Handler handler_;
    TlsIdentity identity_;
    std::vector<ServedRequest> requests_;
    bool holding_ = false;
    std::vector<std::pair<QPointer<QSslSocket>, ServedReply>> held_;
    QSslServer server_;
};

} // namespace burraco
