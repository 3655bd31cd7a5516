/*
 * Decides from the network kind and the person's consent whether a pack may start, go on or must
 * ask first, and translates finished requests into store failures. `Begin` and the prompt's `Tap`
 * both go through `Ask`, so they give the same answer for the same input. The prompt holds only
 * its open question, while the request counter is shared by the whole process.
 */
#include "DeckStore/DeckTransferPolicy.h"

#include "Platform/Http.h"

#include <atomic>

namespace burraco {

namespace {

std::atomic<std::int64_t> requests{0};

bool MobileDataForbidden(NetworkKind network, bool consented) {
    return network == NetworkKind::MobileData && !consented;
}

} // namespace

DeckTransferStart DeckTransferPolicy::Ask(NetworkKind network, MobileDataConsent consent) {
    if (network == NetworkKind::Unavailable) return DeckTransferStart::NoConnection;
    return MobileDataForbidden(network, consent == MobileDataConsent::Given) ? DeckTransferStart::AskMobileData
                                                                             : DeckTransferStart::Go;
}

DeckTransferAdmission DeckTransferPolicy::Begin(const std::string& deckId, NetworkKind network,
                                                MobileDataConsent consent) {
    // A refused start returns before the counter moves, so it uses up no request number.
    const DeckTransferStart start = Ask(network, consent);
    if (start != DeckTransferStart::Go) return {start};
    return {start, DeckTransferPermit(deckId, ++requests, consent == MobileDataConsent::Given)};
}

DeckTransferWatch DeckTransferPolicy::Watch(const DeckTransferPermit& permit, NetworkKind network) {
    return MobileDataForbidden(network, permit.MobileDataConsented()) ? DeckTransferWatch::StopForMobileData
                                                                      : DeckTransferWatch::Continue;
}

DeckStoreFailure DeckTransferPolicy::Classify(const HttpResponse& response, DeckStoreFailure tooLarge) {
    if (response.outcome == HttpOutcome::ConnectionFailed) return DeckStoreFailure::Offline;
    // Tested before the size, so an oversized error page counts as a server failure and not as a
    // pack over its limit.
    if (response.status != 200) return DeckStoreFailure::Server;
    if (response.outcome == HttpOutcome::TooLarge) return tooLarge;
    return response.outcome == HttpOutcome::SinkFailed ? DeckStoreFailure::Disk : DeckStoreFailure::None;
}

DeckTransferStart DeckDownloadPrompt::Tap(NetworkKind network) {
    const DeckTransferStart start = DeckTransferPolicy::Ask(network, MobileDataConsent::NotGiven);
    // A tap that needs no question also closes one left open earlier.
    asking_ = start == DeckTransferStart::AskMobileData;
    return start;
}

bool DeckDownloadPrompt::Confirm(NetworkKind network) {
    // Must come before the exchange: it closes the question if mobile data was left meanwhile, and
    // the answer is then false.
    Observe(network);
    return std::exchange(asking_, false);
}

} // namespace burraco
