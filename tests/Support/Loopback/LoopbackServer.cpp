/*
 * Serves HTTPS on the loopback address. Each connection gathers bytes until ParseRequest finds a
 * whole request, which is recorded and given to the handler. The reply is sent in its manner or,
 * while holding, kept for Release. Qt signals drive all of this, so the event loop must run.
 */
#include "Support/Loopback/LoopbackServer.h"

#include <QSslKey>
#include <QSslSocket>

#include <fmt/format.h>

namespace burraco {

namespace {

using Manner = ServedReply::Manner;

/// Absent until the whole request has arrived.
std::optional<ServedRequest> ParseRequest(const QByteArray& received) {
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) return std::nullopt;

    // Splitting at '\n' leaves a '\r' on the lines, which `trimmed` takes off the header values.
    auto lines = received.first(headEnd).split('\n');
    const auto words = lines.takeFirst().split(' ');
    ServedRequest request{words.value(0).toStdString(), words.value(1).toStdString(), {}, received.sliced(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers[line.first(colon).toLower().toStdString()] = line.sliced(colon + 1).trimmed().toStdString();
    }
    const auto length = request.headers.find("content-length");
    // Without a Content-Length the request is complete once its head is; with a length of 10 and 4
    // bytes of body it waits for more.
    if (length != request.headers.end() && request.body.size() < std::stoll(length->second)) return std::nullopt;
    return request;
}

QByteArray Head(const ServedReply& reply) {
    std::string head = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n", reply.status);
    // The length is that of the full body even when half is sent: for 10 bytes the client is
    // promised 10 and gets 5, and so can tell that some are missing.
    if (reply.manner != Manner::Endless) head += fmt::format("Content-Length: {}\r\n", reply.body.size());
    for (const auto& [name, value] : reply.headers) head += fmt::format("{}: {}\r\n", name, value);
    return QByteArray::fromStdString(head + "\r\n");
}

void Send(QSslSocket* socket, const ServedReply& reply) {
    if (reply.manner == Manner::Silent) return;
    socket->write(Head(reply));
    const bool partial = reply.manner == Manner::Stalling || reply.manner == Manner::CutOff;
    socket->write(partial ? reply.body.first(reply.body.size() / 2) : reply.body);

    if (reply.manner == Manner::Endless) {
        // The next copy is written only once the last has left the buffer, so memory does not grow
        // with a slow client.
        QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket, body = reply.body] {
            if (socket->encryptedBytesToWrite() == 0) socket->write(body);
        });
    } else if (reply.manner == Manner::CutOff || reply.manner == Manner::Whole) {
        // Qt closes the connection only after the bytes already written have gone out.
        socket->disconnectFromHost();
    }
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler, const char* subjectAltName)
    : handler_(std::move(handler)), identity_(TlsIdentity::Issue(subjectAltName)) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(identity_.certificate));
    tls.setPrivateKey(QSslKey(identity_.privateKey, QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(tls);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] { Accept(); });
    // No port is named, so the system picks a free one.
    if (!server_.listen(QHostAddress::LocalHost)) throw std::runtime_error(server_.errorString().toStdString());
}

std::string LoopbackServer::Host() const {
    return fmt::format("127.0.0.1:{}", server_.serverPort());
}

QUrl LoopbackServer::Url(const std::string& path) const {
    return {QString::fromStdString("https://" + Host() + path)};
}

void LoopbackServer::Accept() {
    auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
    // The connected copy of this lambda and the one called below share one buffer through the
    // pointer.
    auto receive = [this, socket, received = std::make_shared<QByteArray>()] {
        auto request = ParseRequest(received->append(socket->readAll()));
        if (!request) return;
        received->clear();
        requests_.push_back(*request);
        ServedReply reply = handler_(*request);
        if (holding_) {
            held_.emplace_back(socket, std::move(reply));
        } else {
            Send(socket, reply);
        }
    };
    QObject::connect(socket, &QIODevice::readyRead, socket, receive);
    // Bytes that came before the signal was connected would otherwise wait for the next ones.
    receive();
}

void LoopbackServer::Release() {
    holding_ = false;
    // The list is emptied before sending, and a socket destroyed meanwhile reads as null.
    for (const auto& [socket, reply] : std::exchange(held_, {})) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) Send(socket, reply);
    }
}

} // namespace burraco
