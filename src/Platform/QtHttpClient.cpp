/*
 * Runs each HTTPS request as a coroutine on the main thread. `Send` first waits for the TLS loader
 * that all requests share, then lets `Start` hand the request to Qt and an `Exchange` gather the
 * reply. Qt's signals, the deadline and the sink all lead to `Finish`, whose first call settles
 * the promise that `Send` awaits. Stopping the caller's token or destroying the client ends the
 * wait by cancellation, and the unwinding `Exchange` aborts the transfer.
 */
#include "Platform/QtHttpClient.h"

#include "Platform/FileSystem.h"
#include "Platform/FrameLoop.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

namespace burraco {

namespace {

/// Bounds both the memory that a fast server can fill and the main thread's work for one piece.
constexpr qint64 ReadBufferBytes = 512 * 1024;

/// Loading the TLS library and the authorities takes several frames, so a worker does it before the first request.
bool LoadTls(const std::stop_token&) {
    QSslConfiguration::defaultConfiguration();
    return QSslSocket::supportsSsl();
}

/// The library numbers the failures of the connection and of a proxy below those that only mirror an HTTP status.
bool IsTransportError(QNetworkReply::NetworkError error) {
    // A 404 arrives as `ContentNotFoundError`, which lies above the bound and so is still an
    // answer, while `HostNotFoundError` lies below it. `ProtocolFailure` lies above the bound too,
    // so it is named separately.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure;
}

/// Collects the answer to one request. Destroying it aborts whatever is still under way.
class Exchange {
public:
    Exchange(QNetworkReply* reply, const HttpRequest& request, std::stop_token token)
        : reply_(reply), request_(request), token_(std::move(token)) {
        reply->setReadBufferSize(ReadBufferBytes);
        QObject::connect(reply, &QIODevice::readyRead, &listener_, [this] { Receive(); });
        QObject::connect(reply, &QNetworkReply::finished, &listener_, [this] { Complete(); });
        if (request.timeoutSeconds > 0) {
            // The deadline covers the whole exchange, not the pause between two pieces. Zero or
            // less sets none.
            deadline_ =
                FrameLoop::Current().After(request.timeoutSeconds, [this] { Finish(HttpOutcome::ConnectionFailed); });
        }
    }

    ~Exchange() {
        if (!reply_) return;
        // `abort` emits `finished` at once, which would run `Complete` in the middle of the
        // destruction, so the listener is disconnected first.
        reply_->disconnect(&listener_);
        reply_->abort();
        reply_->deleteLater();
    }

    Task<HttpResponse> Response() const { return result_.Wait(token_); }

private:
    // A stopped token counts as over, so the sink gets nothing more once the caller has cancelled.
    bool IsOver() const { return result_.IsSettled() || token_.stop_requested(); }

    void Receive() {
        if (IsOver()) return;
        response_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray piece = reply_->isOpen() ? reply_->readAll() : QByteArray();
        received_ += piece.size();
        // With a limit of 1000, pieces of 600 and 400 pass, and one more byte ends the exchange.
        // The piece that crosses the limit is neither kept nor delivered.
        if (received_ > request_.maxBytes) return Finish(HttpOutcome::TooLarge);

        // The body of an error status is kept in the response even when there is a sink, so the
        // sink receives only the content of a success.
        if (!request_.sink || !response_.HasSuccessStatus()) {
            response_.body += piece;
        } else if (!piece.isEmpty()) {
            Deliver(piece);
        }
    }

    void Deliver(const QByteArray& piece) {
        try {
            request_.sink(piece);
        } catch (const IoError&) {
            Finish(HttpOutcome::SinkFailed);
        }
    }

    void Complete() {
        // Takes the bytes that no `readyRead` has handed over yet. That may itself end the
        // exchange, as too large or by a failed sink, hence the second check.
        Receive();
        if (IsOver()) return;
        const bool answered = response_.status > 0 && !IsTransportError(reply_->error());
        Finish(answered ? HttpOutcome::Answered : HttpOutcome::ConnectionFailed);
    }

    void Finish(HttpOutcome outcome) {
        if (IsOver()) return;
        response_.outcome = outcome;
        // A failed connection drops the partial status and body. Waiters go on later through the
        // main thread's queue, so this object is not destroyed inside its own handler.
        result_.Resolve(outcome == HttpOutcome::ConnectionFailed ? HttpResponse() : std::move(response_));
    }

    // The manager owns its replies and may be destroyed before the cancelled `Send` unwinds; the
    // pointer is then null and the destructor has nothing to abort.
    QPointer<QNetworkReply> reply_;
    // Refers to the parameter in the coroutine frame of `Send`, which outlives the exchange.
    const HttpRequest& request_;
    std::stop_token token_;
    QObject listener_;
    Subscription deadline_;
    std::int64_t received_ = 0;
    HttpResponse response_;
    Promise<HttpResponse> result_;
};

} // namespace

QtHttpClient::QtHttpClient(QByteArray authoritiesPem) : authoritiesPem_(std::move(authoritiesPem)) {}

QtHttpClient::~QtHttpClient() = default;

Task<HttpResponse> QtHttpClient::Send(HttpRequest request, std::stop_token token) {
    const LinkedStop stop(token, lifetime_.Token());
    if (!tlsLoader_) tlsLoader_.emplace(LoadTls);
    auto loading = tlsLoader_->Result(stop.Token());
    const bool hasTls = co_await loading;
    if (!hasTls || request.url.scheme() != u"https") co_return HttpResponse();

    Exchange exchange(Start(request), request, stop.Token());
    auto response = exchange.Response();
    co_return co_await response;
}

QNetworkReply* QtHttpClient::Start(const HttpRequest& request) {
    QNetworkRequest outgoing(request.url);
    // A redirect comes back to the caller as a plain 3xx answer.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Size limits count the bytes on the wire, so nothing may arrive compressed.
    outgoing.setRawHeader("Accept-Encoding", "identity");
    for (const auto& [name, value] : request.headers) {
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    if (!authoritiesPem_.isEmpty()) {
        QSslConfiguration tls = outgoing.sslConfiguration();
        tls.setCaCertificates(QSslCertificate::fromData(authoritiesPem_));
        outgoing.setSslConfiguration(tls);
    }

    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    const QByteArray method = QByteArray::fromStdString(request.method);
    if (request.body) return manager_->sendCustomRequest(outgoing, method, *request.body);
    return method == "GET" ? manager_->get(outgoing) : manager_->sendCustomRequest(outgoing, method);
}

} // namespace burraco
