#pragma once

#include "DeckStore/DeckInfo.h"
#include "DeckStore/DeckStoreTrust.h"
#include "Platform/DiskFileSystem.h"
#include "Support/DeckStore/TestPack.h"
#include "Support/Device/TempFolder.h"
#include "Support/Loopback/LoopbackServer.h"

namespace burraco {

/// A deck store on this machine: a published folder, signed with a key that only tests know and served over TLS.
class TestStore {
public:
    /// `Stranger` signs with a key that no other store trusts.
    enum class Signer { Publisher, Stranger };

    explicit TestStore(Signer signer = Signer::Publisher);

    const DeckStoreTrust& Trust() const { return trust_; }
    /// A client that trusts this server.
    HttpClient& Client() { return client_; }
    Path Folder() const { return folder_.Root(); }
    const std::vector<ServedRequest>& Requests() const { return server_.Requests(); }

    /// Writes "<id>.zip" and "<id>.png" for each pack, and the signed catalogue of them all.
    DeckStoreCatalogData Publish(std::int64_t revision, const std::vector<TestPack>& packs);
    QByteArray File(const std::string& name) { return files_.Read(folder_ / name).value(); }
    void SetFile(const std::string& name, const QByteArray& content) { files_.Write(folder_ / name, content); }

    static QByteArray Payload(const DeckStoreCatalogData& catalog);
    QByteArray Envelope(const QByteArray& payload) const;

    /// When set, it may alter the reply for a file before that is sent.
    std::function<void(const std::string& name, ServedReply& reply)> tamper;

private:
    ServedReply Serve(const ServedRequest& request);
    DeckStoreEntry Upload(const TestPack& pack);

    DiskFileSystem files_;
    TempFolder folder_;
    SigningKey key_;
    LoopbackServer server_;
    QtHttpClient client_;
    DeckStoreTrust trust_;
};

} // namespace burraco
