#pragma once

#include "DeckStore/DeckStoreFailure.h"

namespace burraco {

enum class DeckDownloadPhase { Idle, Downloading, Checking, Installed, Failed, Cancelled };

/// How the last attempt to download a deck stands, or ended.
struct DeckDownloadStatus {
    DeckDownloadPhase phase = DeckDownloadPhase::Idle;
    /// From 0 to 1, within the phase.
    float progress = 0;
    DeckStoreFailure failure = DeckStoreFailure::None;

    static constexpr DeckDownloadStatus Failed(DeckStoreFailure failure) {
        return {DeckDownloadPhase::Failed, 0, failure};
    }

    bool Active() const { return phase == DeckDownloadPhase::Downloading || phase == DeckDownloadPhase::Checking; }
    bool operator==(const DeckDownloadStatus&) const = default;
};

} // namespace burraco
