/*
 * Downloads one pack into its lease's staging folder, then has a worker thread check and install
 * it. Run drives both halves: Receive streams the body through Store, and Install starts the
 * worker. The user, the stall clock or a move to mobile data can stop a transfer; each goes
 * through Abort, which leaves the reason for Run to return. `transfer_` ends just the request,
 * while `lifetime_` ends with the object and guards callbacks that arrive late.
 */
#include "DeckStore/DeckPackDownload.h"

#include "Contracts/Errors.h"
#include "Platform/FrameLoop.h"
#include "Platform/Http.h"
#include "Platform/Log.h"
#include "Platform/MainThread.h"

namespace burraco {

namespace {

constexpr DeckDownloadStatus Failed(DeckStoreFailure failure) {
    return DeckDownloadStatus::Failed(failure);
}

} // namespace

DeckPackDownload::DeckPackDownload(const Device& device, DeckStoreRuntime& runtime, DeckStoreEntry entry,
                                   std::unique_ptr<DeckInstallLease> lease, DeckTransferPermit permit)
    : device_(device),
      runtime_(runtime),
      entry_(std::move(entry)),
      proof_(runtime.Keeper().CurrentEnvelope()),
      permit_(std::move(permit)),
      lease_(std::move(lease)) {}

Task<DeckDownloadStatus> DeckPackDownload::Run() {
    const std::stop_token alive = lifetime_.Token();
    try {
        auto receiving = Receive();
        const auto interrupted = co_await receiving;
        if (interrupted) co_return *interrupted;
        auto installing = Install();
        co_return co_await installing;
    } catch (const OperationCancelled&) {
        // The local token outlives the object. If the object has gone, the cancellation is passed
        // on without touching a member; otherwise Abort stopped the transfer and left its reason.
        ThrowIfCancelled(alive);
        co_return DeckDownloadStatus(abortReason_);
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
        co_return Failed(DeckStoreFailure::Disk);
    }
}

void DeckPackDownload::Cancel() {
    Abort({DeckDownloadPhase::Cancelled});
    // Stopping the transfer does nothing for an install already under way, so the worker is told
    // separately.
    if (installer_) installer_->RequestStop();
}

Task<std::optional<DeckDownloadStatus>> DeckPackDownload::Receive() {
    runtime_.SetStatus(entry_.id, {DeckDownloadPhase::Downloading});
    archive_ = device_.files.Create(lease_->ArchivePath(), CreateMode::Exclusive);
    networkWatch_ = device_.network.changed.Connect([this] { WatchNetwork(); });
    pauseWatch_ = FrameLoop::Current().pauseChanged.Connect([this](bool) { RestartStallClock(); });
    // Started before the request, so a server that never answers also counts as stalled.
    RestartStallClock();

    HttpRequest request;
    request.url = QString::fromStdString(entry_.packUrl);
    request.maxBytes = entry_.packBytes;
    request.sink = [this](QByteArrayView piece) { Store(piece); };
    auto sending = device_.http.Send(std::move(request), transfer_.Token());
    const HttpResponse response = co_await sending;

    networkWatch_ = pauseWatch_ = stallClock_ = nullptr;
    // Closed here because the installer opens the same path next.
    archive_.reset();
    const DeckStoreFailure failure = DeckTransferPolicy::Classify(response, DeckStoreFailure::Corrupt);
    if (failure != DeckStoreFailure::None) co_return std::optional(Failed(failure));
    // A good response can still be short: 900 bytes of a pack listed with 1000 is corrupt.
    if (received_ != entry_.packBytes) co_return std::optional(Failed(DeckStoreFailure::Corrupt));
    co_return std::optional<DeckDownloadStatus>();
}

void DeckPackDownload::Store(QByteArrayView piece) {
    archive_->Write(piece);
    received_ += piece.size();
    // Each piece starts the 30 seconds afresh, so the limit is on silence and not on the length of
    // the download.
    RestartStallClock();
    const double fraction = static_cast<double>(received_) / static_cast<double>(entry_.packBytes);
    runtime_.SetStatus(entry_.id, {DeckDownloadPhase::Downloading, static_cast<float>(fraction)});
}

void DeckPackDownload::WatchNetwork() {
    if (DeckTransferPolicy::Watch(permit_, runtime_.Network()) == DeckTransferWatch::StopForMobileData) {
        Abort(Failed(DeckStoreFailure::MobileData));
    }
}

void DeckPackDownload::RestartStallClock() {
    FrameLoop& loop = FrameLoop::Current();
    // No clock runs while the loop is paused; the pause change that ends it calls this again and
    // grants the full time.
    stallClock_ =
        loop.Paused() ? nullptr : loop.After(StallSeconds, [this] { Abort(Failed(DeckStoreFailure::Offline)); });
}

void DeckPackDownload::Abort(DeckDownloadStatus reason) {
    // The first reason stands. If the stall clock fires and the user then cancels, the result
    // stays Offline.
    if (transfer_.Token().stop_requested()) return;
    abortReason_ = reason;
    transfer_.Stop();
}

Task<DeckDownloadStatus> DeckPackDownload::Install() {
    installer_.emplace([this](const std::stop_token& cancel) { return InstallAndRelease(cancel); });
    runtime_.SetStatus(entry_.id, {DeckDownloadPhase::Checking});
    auto installing = installer_->Result(lifetime_.Token());
    const DeckInstallResult result = co_await installing;
    co_return Conclude(result);
}

DeckInstallResult DeckPackDownload::InstallAndRelease(const std::stop_token& cancel) {
    // Deleting the archive takes too long for the main thread, so the lease ends here.
    const auto lease = std::move(lease_);
    const auto publish = [this, alive = lifetime_.Token()](float fraction) {
        // Progress arrives on the worker's thread, but the runtime is updated on the main one. The
        // copied token is tested there before `this` is used, as the object may have gone by then.
        MainThread::Post([this, alive, fraction] {
            if (!alive.stop_requested()) runtime_.SetStatus(entry_.id, {DeckDownloadPhase::Checking, fraction});
        });
    };
    return DeckPackInstaller::Install(entry_, proof_, runtime_.Cache(), *lease, cancel, publish);
}

DeckDownloadStatus DeckPackDownload::Conclude(const DeckInstallResult& result) {
    if (result.status == DeckInstallStatus::Cancelled) return {DeckDownloadPhase::Cancelled};
    if (result.status == DeckInstallStatus::Failed) {
        Log::Warning("Deck {} not installed ({}): {}", entry_.id, NameOf(result.failure), result.detail);
        return Failed(result.failure);
    }
    runtime_.Forget(entry_.id);
    return {DeckDownloadPhase::Installed, 1};
}

} // namespace burraco
