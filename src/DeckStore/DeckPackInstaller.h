#pragma once

#include "DeckStore/DeckPackCache.h"

#include <stop_token>

namespace burraco {

enum class DeckInstallStatus { Installed, Cancelled, Failed };

struct DeckInstallResult {
    DeckInstallStatus status = DeckInstallStatus::Failed;
    DeckStoreFailure failure = DeckStoreFailure::None;
    /// For the log.
    std::string detail;
    std::optional<DeckPackInstall> install;

    static DeckInstallResult Done(DeckPackInstall install);
    static DeckInstallResult Cancelled();
    static DeckInstallResult Fail(DeckStoreFailure failure, std::string detail);
    static DeckInstallResult Reject(std::string detail) { return Fail(DeckStoreFailure::Corrupt, std::move(detail)); }
};

namespace DeckPackInstaller {

/// Takes a fraction from 0 to 1, on the installing thread.
using Progress = std::function<void(float)>;

/// Turns the archive in the lease's staging folder into the deck's version in use, trusting nothing in it that
/// `proof`, a signed catalogue, does not vouch for. It blocks until done and streams, so the archive is never held in
/// memory. Unless it succeeds, the previous version stays in use.
DeckInstallResult Install(const DeckStoreEntry& entry, const QByteArray& proof, DeckPackCache& cache,
                          const DeckInstallLease& lease, std::stop_token cancel = {}, const Progress& progress = {});

} // namespace DeckPackInstaller

} // namespace burraco
