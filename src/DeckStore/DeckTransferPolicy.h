#pragma once

#include "DeckStore/DeckStoreFailure.h"
#include "Platform/Reachability.h"

namespace burraco {

struct HttpResponse;

enum class DeckTransferStart { Go, AskMobileData, NoConnection };
enum class DeckTransferWatch { Continue, StopForMobileData };

/// Whether the person agreed to download one pack over mobile data.
enum class MobileDataConsent { NotGiven, Given };

/// A pack never travels over mobile data unless the person said so.
namespace DeckTransferPolicy {

DeckTransferStart Begin(NetworkKind network, MobileDataConsent consent);
/// A lost network does not stop a download; the stall that follows does.
DeckTransferWatch Watch(NetworkKind network, MobileDataConsent consent);

/// What a finished request means to the store. `tooLarge` is the failure for a body over its limit.
DeckStoreFailure Classify(const HttpResponse& response, DeckStoreFailure tooLarge);

} // namespace DeckTransferPolicy

/// The question whether to download over mobile data, which only a tap on mobile data opens.
class DeckDownloadPrompt {
public:
    bool Asking() const { return asking_; }

    /// Leaving mobile data closes the question.
    void Observe(NetworkKind network) { asking_ = asking_ && network == NetworkKind::MobileData; }
    void Dismiss() { asking_ = false; }
    DeckTransferStart Tap(NetworkKind network);
    /// Closes the question. True when it was open and the network is still the one it asked about.
    bool Confirm(NetworkKind network);

private:
    bool asking_ = false;
};

} // namespace burraco
