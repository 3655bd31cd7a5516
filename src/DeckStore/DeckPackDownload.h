#pragma once

#include "DeckStore/DeckPackInstaller.h"
#include "DeckStore/DeckStoreRuntime.h"
#include "DeckStore/DeckTransferPolicy.h"
#include "Platform/Task.h"

namespace burraco {

/// Takes one deck from the store's server into the cache, publishing its progress to the runtime.
/// Destroying it stops the work, waits for the installing thread and only then gives up the lease.
class DeckPackDownload {
public:
    static constexpr double StallSeconds = 30;

    /// The catalogue in use must authorise `entry`.
    DeckPackDownload(const Device& device, DeckStoreRuntime& runtime, DeckStoreEntry entry,
                     std::unique_ptr<DeckInstallLease> lease, DeckTransferPermit permit);

    /// The final status. Call it once. It ends cancelled only when this object is destroyed.
    Task<DeckDownloadStatus> Run();
    void Cancel();

private:
    /// Absent when the whole archive is in the staging folder.
    Task<std::optional<DeckDownloadStatus>> Receive();
    void Store(QByteArrayView piece);
    void WatchNetwork();
    void RestartStallClock();
    void Abort(DeckDownloadStatus reason);

    Task<DeckDownloadStatus> Install();
    /// Runs on the worker's thread.
    DeckInstallResult InstallAndRelease(const std::stop_token& cancel);
    DeckDownloadStatus Conclude(const DeckInstallResult& result);

    Device device_;
    DeckStoreRuntime& runtime_;
    const DeckStoreEntry entry_;
    const QByteArray proof_;
    const DeckTransferPermit permit_;
    /// The worker's alone, once that has started.
    std::unique_ptr<DeckInstallLease> lease_;

    std::unique_ptr<OutputFile> archive_;
    std::int64_t received_ = 0;
    DeckDownloadStatus abortReason_ = DeckDownloadStatus::Failed(DeckStoreFailure::Offline);
    Subscription stallClock_;
    Subscription networkWatch_;
    Subscription pauseWatch_;

    Lifetime transfer_;
    Lifetime lifetime_;
    /// Last, so that its thread has ended before anything that it uses goes.
    std::optional<Worker<DeckInstallResult>> installer_;
};

} // namespace burraco
