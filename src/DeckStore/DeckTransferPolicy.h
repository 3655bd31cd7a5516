#pragma once

#include "DeckStore/DeckStoreFailure.h"
#include "Platform/Reachability.h"

#include <cstdint>
#include <optional>
#include <string>

namespace burraco {

struct HttpResponse;

enum class DeckTransferStart { Go, AskMobileData, NoConnection };
enum class DeckTransferWatch { Continue, StopForMobileData };

/// Whether the person agreed to download one pack over mobile data.
enum class MobileDataConsent { NotGiven, Given };

class DeckTransferPermit;

/// A permit exactly when the download may start.
struct DeckTransferAdmission;

/// A pack never travels over mobile data unless the person said so.
namespace DeckTransferPolicy {

/// Each permit has the next of this process's request numbers. Safe from any thread.
DeckTransferAdmission Begin(const std::string& deckId, NetworkKind network, MobileDataConsent consent);
/// What `Begin` would answer, without issuing a permit.
DeckTransferStart Ask(NetworkKind network, MobileDataConsent consent);
/// A lost network does not stop a download; the stall that follows does.
DeckTransferWatch Watch(const DeckTransferPermit& permit, NetworkKind network);

/// What a finished request means to the store. `tooLarge` is the failure for a body over its limit.
DeckStoreFailure Classify(const HttpResponse& response, DeckStoreFailure tooLarge);

} // namespace DeckTransferPolicy

/// Leave to download one pack, given once the network rules allowed it.
class DeckTransferPermit {
public:
    const std::string& DeckId() const { return deckId_; }
    /// The first permit of a run has 1.
    std::int64_t Request() const { return request_; }
    bool MobileDataConsented() const { return mobileDataConsented_; }

private:
    friend DeckTransferAdmission DeckTransferPolicy::Begin(const std::string&, NetworkKind, MobileDataConsent);
    DeckTransferPermit(std::string deckId, std::int64_t request, bool mobileDataConsented)
        : deckId_(std::move(deckId)), request_(request), mobileDataConsented_(mobileDataConsented) {}

    std::string deckId_;
    std::int64_t request_;
    bool mobileDataConsented_;
};

struct DeckTransferAdmission {
    DeckTransferStart start;
    std::optional<DeckTransferPermit> permit;
};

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
