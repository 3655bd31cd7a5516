#pragma once

#include "DeckStore/DeckPackDownload.h"

#include <deque>

namespace burraco {

/// The deck store's network work: the catalogue, the previews and one download for each deck. Its effects are seen
/// through the runtime, which must outlive it. It does nothing until a screen asks. Main thread only.
class DeckStoreService {
public:
    /// `WhenDue` leaves a recent catalogue alone, and waits a little after a failure.
    enum class Refresh { WhenDue, Now };

    DeckStoreService(const Device& device, DeckStoreRuntime& runtime);
    ~DeckStoreService();

    DeckStoreRuntime& Runtime() const { return runtime_; }

    /// Also fetches the previews that are missing. Does nothing in a build without a store.
    void RefreshCatalog(Refresh when);
    /// Ignored while the deck is being downloaded. A refusal is published as the deck's status.
    void Download(const std::string& deckId, MobileDataConsent consent);
    void Cancel(const std::string& deckId);

private:
    struct Fetched {
        DeckStoreFailure failure = DeckStoreFailure::None;
        QByteArray bytes;
    };

    bool NoNetwork() const { return runtime_.Network() == DeckNetwork::Unavailable; }
    void Prepare();
    void WatchNetwork();
    Task<Fetched> Fetch(std::string url, std::int64_t maxBytes);

    bool RefreshIsDue() const;
    Task<> RunRefresh();
    Task<DeckStoreFailure> FetchCatalog();

    void QueuePreviews();
    Task<> PreviewWorker();
    void StorePreview(const DeckStoreEntry& entry, const QByteArray& png);

    DeckStoreFailure BeginDownload(const std::string& deckId, MobileDataConsent consent);
    Task<> RunJob(std::string deckId);

    Device device_;
    DeckStoreRuntime& runtime_;
    DeckNetwork lastNetwork_ = DeckNetwork::Unavailable;
    Subscription networkWatch_;
    std::optional<double> attemptedAt_;
    std::deque<DeckStoreEntry> previewQueue_;
    int previewWorkers_ = 0;
    std::map<std::string, DeckPackDownload> jobs_;
    Lifetime lifetime_;
};

} // namespace burraco
