/*
 * Runs the store's network work as coroutines and reports the results to the runtime, which tells
 * the listeners. A refresh fetches the catalogue, offers it to the keeper, applies it if it is new
 * and then queues missing previews for a few workers. A download passes its checks, takes a lease
 * and lives in `jobs_` until its coroutine ends. Coroutines can outlast the service, so they hold
 * a copy of its stop token and test it before touching members after a cancellation.
 */
#include "DeckStore/DeckStoreService.h"

#include "Contracts/Errors.h"
#include "DeckStore/DeckPng.h"
#include "DeckStore/DeckStoreLimits.h"
#include "Platform/FrameLoop.h"
#include "Platform/Http.h"
#include "Platform/Log.h"
#include "Platform/WallClock.h"

#include <QScopeGuard>

#include <algorithm>

namespace burraco {

namespace {

// The longer interval applies while a catalogue is in use and the last refresh succeeded;
// otherwise the shorter one does.
constexpr double RefreshEverySeconds = 120;
constexpr double RetryEverySeconds = 30;
constexpr int SmallRequestSeconds = 20;
constexpr int PreviewWorkers = 2;

} // namespace

DeckStoreService::DeckStoreService(const Device& device, DeckStoreRuntime& runtime)
    : device_(device), runtime_(runtime) {}

DeckStoreService::~DeckStoreService() {
    while (!jobs_.empty()) {
        // The id is copied because erasing the job destroys the key. Taking the first job anew
        // each time keeps the loop valid if a listener changes `jobs_` during the announcement.
        const std::string deckId = jobs_.begin()->first;
        jobs_.erase(deckId);
        runtime_.SetStatus(deckId, {DeckDownloadPhase::Cancelled});
    }
    // A cancelled `RunRefresh` leaves this flag set. Left true in the runtime, it would make
    // `RefreshCatalog` return at once for a later service.
    runtime_.SetRefreshing(false);
}

void DeckStoreService::RefreshCatalog(Refresh when) {
    if (runtime_.Refreshing() || !runtime_.Trust().IsConfigured()) return;
    Prepare();
    // Even when no refresh is due, previews that failed or were dropped earlier get another
    // chance.
    if (when == Refresh::WhenDue && !RefreshIsDue()) return QueuePreviews();
    attemptedAt_ = FrameLoop::Current().Now();
    Detach(RunRefresh());
}

void DeckStoreService::Download(const std::string& deckId, MobileDataConsent consent) {
    if (jobs_.contains(deckId)) return;
    Prepare();
    const DeckStoreFailure refusal = BeginDownload(deckId, consent);
    // `Busy` is not recorded, because it would overwrite the status of the installation that is
    // already under way.
    if (refusal != DeckStoreFailure::None && refusal != DeckStoreFailure::Busy) {
        runtime_.SetStatus(deckId, DeckDownloadStatus::Failed(refusal));
    }
}

void DeckStoreService::Cancel(const std::string& deckId) {
    // This only asks the job to stop. `RunJob` removes it and sets the final status once the job
    // has ended.
    if (const auto job = jobs_.find(deckId); job != jobs_.end()) job->second.Cancel();
}

void DeckStoreService::Prepare() {
    runtime_.EnsureLoaded();
    if (networkWatch_) return;
    lastNetwork_ = runtime_.Network();
    networkWatch_ = device_.network.changed.Connect([this] { WatchNetwork(); });
}

void DeckStoreService::WatchNetwork() {
    const DeckNetwork network = runtime_.Network();
    // The signal may fire without a change of kind; listeners hear only of a real change.
    if (std::exchange(lastNetwork_, network) != network) runtime_.Raise();
}

// The address is taken by value, since a coroutine can run on after the caller's argument is gone.
Task<DeckStoreService::Fetched> DeckStoreService::Fetch(std::string url, std::int64_t maxBytes) {
    HttpRequest request;
    request.url = QString::fromStdString(url);
    request.timeoutSeconds = SmallRequestSeconds;
    request.maxBytes = maxBytes;
    auto sending = device_.http.Send(std::move(request), lifetime_.Token());
    const HttpResponse response = co_await sending;
    co_return Fetched{DeckTransferPolicy::Classify(response, DeckStoreFailure::Server), response.body};
}

bool DeckStoreService::RefreshIsDue() const {
    const bool healthy = runtime_.HasCatalog() && runtime_.RefreshFailure() == DeckStoreFailure::None;
    const double interval = healthy ? RefreshEverySeconds : RetryEverySeconds;
    return !attemptedAt_ || FrameLoop::Current().Now() - *attemptedAt_ >= interval;
}

Task<> DeckStoreService::RunRefresh() {
    const std::stop_token alive = lifetime_.Token();
    runtime_.SetRefreshing(true);
    runtime_.Raise();

    DeckStoreFailure outcome = DeckStoreFailure::Server;
    try {
        auto fetching = FetchCatalog();
        outcome = co_await fetching;
    } catch (const std::exception&) {
        // Comes before anything else in the handler: after a cancellation the service may no
        // longer exist, and only the local token may be used. Other errors are logged and leave
        // the outcome at `Server`.
        ThrowIfCancelled(alive);
        Log::Exception(std::current_exception());
    }

    // The failure and the flag are both set before the signal, so listeners see a finished refresh
    // with its result. Previews are queued even after a failure, as an earlier catalogue may still
    // be in use.
    runtime_.SetRefreshFailure(outcome);
    runtime_.SetRefreshing(false);
    runtime_.Raise();
    QueuePreviews();
}

Task<DeckStoreFailure> DeckStoreService::FetchCatalog() {
    if (NoNetwork()) co_return DeckStoreFailure::Offline;
    auto fetching = Fetch(DeckStoreUrl::CatalogRequest(device_.clock.UnixSeconds(), runtime_.Trust()),
                          DeckStoreLimits::MaxEnvelopeBytes);
    const Fetched fetched = co_await fetching;
    if (fetched.failure != DeckStoreFailure::None) co_return fetched.failure;

    const DeckStoreCatalogOutcome outcome = runtime_.Keeper().Offer(fetched.bytes);
    if (outcome == DeckStoreCatalogOutcome::Rejected) {
        Log::Warning("Deck catalog refused: {}", runtime_.Keeper().LastError());
        co_return DeckStoreFailure::Catalog;
    }
    // An accepted catalogue that brings nothing new skips this step and still counts as success.
    if (outcome == DeckStoreCatalogOutcome::Updated) runtime_.CatalogApplied();
    co_return DeckStoreFailure::None;
}

void DeckStoreService::QueuePreviews() {
    if (!runtime_.HasCatalog() || NoNetwork()) return;
    for (const DeckInfo& deck : runtime_.Catalog().In(DeckCollection::World)) {
        const bool waiting = std::ranges::count(previewQueue_, deck.id, &DeckStoreEntry::id) > 0;
        // `HasPreview` may read the disk, so it is asked last, after the cheap tests.
        if (deck.store && !waiting && !runtime_.HasPreview(deck)) previewQueue_.push_back(*deck.store);
    }
    while (previewWorkers_ < PreviewWorkers && !previewQueue_.empty()) Detach(PreviewWorker());
}

Task<> DeckStoreService::PreviewWorker() {
    const std::stop_token alive = lifetime_.Token();
    // Must happen before the first `co_await`: the loop in `QueuePreviews` tests this count after
    // each start to decide whether to start another worker.
    ++previewWorkers_;
    const auto uncount = qScopeGuard([&] {
        // The guard also runs when an exception ends the worker. After a stop the counter may be
        // gone with the service, so it is left alone.
        if (!alive.stop_requested()) --previewWorkers_;
    });

    while (!previewQueue_.empty()) {
        // The entry is taken out before the wait, because the other worker or a `clear` can change
        // the queue while this one is suspended.
        const DeckStoreEntry entry = std::move(previewQueue_.front());
        previewQueue_.pop_front();
        auto fetching = Fetch(entry.previewUrl, entry.previewBytes);
        const Fetched fetched = co_await fetching;
        if (fetched.failure == DeckStoreFailure::None) StorePreview(entry, fetched.bytes);
        // Without a connection the remaining requests would fail as well. An empty queue ends both
        // workers, and a later `QueuePreviews` fills it again.
        if (fetched.failure == DeckStoreFailure::Offline) previewQueue_.clear();
    }
}

void DeckStoreService::StorePreview(const DeckStoreEntry& entry, const QByteArray& png) {
    if (const Verdict verdict = DeckPreviewCheck::Verify(entry, png); !verdict) {
        Log::Warning("Deck preview {} refused: {}", entry.id, verdict.Error());
    } else if (runtime_.Cache().SavePreview(entry, png)) {
        runtime_.Raise(entry.id);
    }
}

DeckStoreFailure DeckStoreService::BeginDownload(const std::string& deckId, MobileDataConsent consent) {
    DeckPackCache& cache = runtime_.Cache();
    const auto deck = runtime_.Catalog().Find(deckId);
    // Being listed is not enough: the envelope now held must authorise this deck with exactly this
    // marker digest.
    if (!deck || !deck->store ||
        !cache.Authority().Authorizes(runtime_.Keeper().CurrentEnvelope(), deckId, deck->store->markerSha256)) {
        return DeckStoreFailure::Catalog;
    }

    // The network is settled before the lease is taken, so a refusal here leaves no install begun.
    // Past the two refusals the permit is taken as present and is moved into the job below.
    auto admission = DeckTransferPolicy::Begin(deckId, runtime_.Network(), consent);
    if (admission.start == DeckTransferStart::AskMobileData) return DeckStoreFailure::MobileData;
    if (admission.start == DeckTransferStart::NoConnection) return DeckStoreFailure::Offline;

    auto [failure, lease] = cache.TryBeginInstall(deckId);
    if (!lease) return failure;
    // The job must be in the map before `RunJob` starts, which looks it up with `at` and would
    // throw without it.
    jobs_.try_emplace(deckId, device_, runtime_, *deck->store, std::move(lease), std::move(*admission.permit));
    Detach(RunJob(deckId));
    return DeckStoreFailure::None;
}

Task<> DeckStoreService::RunJob(std::string deckId) {
    auto running = jobs_.at(deckId).Run();
    const DeckDownloadStatus outcome = co_await running;
    // Erased before the announcement, so that a listener which asks for the deck again is not
    // turned away by the `jobs_` check in `Download`.
    jobs_.erase(deckId);
    runtime_.SetStatus(deckId, outcome);
}

} // namespace burraco
