#include "DeckStore/DeckTransferPolicy.h"

#include "Platform/Http.h"

namespace burraco {

DeckTransferStart DeckTransferPolicy::Begin(NetworkKind network, MobileDataConsent consent) {
    if (network == NetworkKind::Unavailable) return DeckTransferStart::NoConnection;
    return Watch(network, consent) == DeckTransferWatch::Continue ? DeckTransferStart::Go
                                                                  : DeckTransferStart::AskMobileData;
}

DeckTransferWatch DeckTransferPolicy::Watch(NetworkKind network, MobileDataConsent consent) {
    const bool forbidden = network == NetworkKind::MobileData && consent != MobileDataConsent::Given;
    return forbidden ? DeckTransferWatch::StopForMobileData : DeckTransferWatch::Continue;
}

DeckStoreFailure DeckTransferPolicy::Classify(const HttpResponse& response, DeckStoreFailure tooLarge) {
    if (response.outcome == HttpOutcome::ConnectionFailed) return DeckStoreFailure::Offline;
    if (response.status != 200) return DeckStoreFailure::Server;
    if (response.outcome == HttpOutcome::TooLarge) return tooLarge;
    return response.outcome == HttpOutcome::SinkFailed ? DeckStoreFailure::Disk : DeckStoreFailure::None;
}

DeckTransferStart DeckDownloadPrompt::Tap(NetworkKind network) {
    const DeckTransferStart start = DeckTransferPolicy::Begin(network, MobileDataConsent::NotGiven);
    asking_ = start == DeckTransferStart::AskMobileData;
    return start;
}

bool DeckDownloadPrompt::Confirm(NetworkKind network) {
    Observe(network);
    return std::exchange(asking_, false);
}

} // namespace burraco
