#include "GameCore/Reriv/RerivPublicLog.h"

#include "Contracts/Wire.h"
#include "GameCore/Cards.h"
#include "GameCore/Reriv/RerivFaces.h"
#include "GameCore/Reriv/RerivPerformance.h"

namespace burraco {
namespace {

using Kind = PublicEventKindV3;

bool HasItsPublicCards(const PublicEventV3Dto& event) {
    if (event.kind == Kind::CollectDiscard) return !event.publicCards.empty();
    return event.publicCards.size() == (event.kind == Kind::Discard ? 1 : 0);
}

bool HasItsMeld(const PublicEventV3Dto& event) {
    if (event.kind != Kind::CreateMeld && event.kind != Kind::ExtendMeld)
        return event.addedCards.empty() && event.resultLayout.empty() && event.resultRoles.empty() &&
               event.meldIndex == -1 && event.meldKind == MeldKind::None && event.suit == -1;

    const CardSet added = CardSet::Of(event.addedCards);
    const CardSet result = CardSet::Of(event.resultLayout);
    if (event.meldIndex < 0 || added.Empty() || !std::ranges::is_sorted(event.addedCards) || !result.ContainsAll(added))
        return false;
    const MeldV3Dto meld{TeamOf(event.seat), event.meldKind, event.suit, event.resultLayout, event.resultRoles};
    return RerivMeld::FromDto(meld).ToDto() == meld && (added == result) == (event.kind == Kind::CreateMeld);
}

bool HasItsPot(const PublicEventV3Dto& event) {
    const auto flagOnlyIf = [](bool present, int value) { return present ? value == 0 || value == 1 : value == -1; };
    return flagOnlyIf(event.kind == Kind::TakePot || event.kind == Kind::RevealPot, event.pot) &&
           flagOnlyIf(event.kind == Kind::TakePot, event.via);
}

bool HasItsTerminalReason(const PublicEventV3Dto& event) {
    const TerminalReason reason = event.terminalReason;
    if (event.kind == Kind::RoundEnded) return reason >= TerminalReason::Closed && reason <= TerminalReason::Stallo;
    return reason == (event.kind == Kind::StalloDeclared ? TerminalReason::Stallo : TerminalReason::None);
}

} // namespace

void RerivPublicLog::ValidateEvent(const PublicEventV3Dto& event) {
    const bool envelope = event.version == WireV3::ContractVersion && event.kind >= Kind::DrawStock &&
                          event.kind <= Kind::StalloObservationEnded && event.turn >= 0;
    const bool cards = CardSet::OfDistinct(event.publicCards) && CardSet::OfDistinct(event.addedCards) &&
                       CardSet::OfDistinct(event.resultLayout);
    if (!(envelope && cards && event.HasItsContext() && HasItsPublicCards(event) && HasItsMeld(event) &&
          HasItsPot(event) && HasItsTerminalReason(event)))
        throw ArgumentError("Noncanonical v3 public event.");
}

void RerivPublicLog::ValidateEvents(std::span<const PublicEventV3Dto> events) {
    int previousTurn = -1;
    for (const PublicEventV3Dto& event : events) {
        ValidateEvent(event);
        if (event.turn < previousTurn) throw ArgumentError("Public events are out of turn order.");
        previousTurn = event.turn;
    }
}

void RerivPublicLog::ProjectFacesInPlace(std::span<PublicEventV3Dto> events) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::PublicLog);
    ValidateEvents(events);
    for (PublicEventV3Dto& event : events) {
        RerivFaces::Project(event.publicCards);
        RerivFaces::ProjectSorted(event.addedCards);
        RerivFaces::ProjectMeld(event.meldKind, event.resultLayout, event.resultRoles);
    }
}

RerivPublicLog RerivPublicLog::FromDtos(std::vector<PublicEventV3Dto> events) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::PublicLog);
    ValidateEvents(events);
    RerivPublicLog log;
    for (const PublicEventV3Dto& event : events) log.Learn(event);
    for (std::vector<int>& faces : log.known_) std::ranges::sort(faces);
    log.events_ = std::move(events);
    return log;
}

RerivPublicLog RerivPublicLog::FromState(const RerivGameState& state) {
    RerivPublicLog log = FromDtos(state.ExportPublicState().events);
    log.Validate(state);
    return log;
}

RerivPublicLog RerivPublicLog::FromJson(std::string_view json) {
    return FromDtos(Wire::Read<std::vector<PublicEventV3Dto>>(json));
}

std::string RerivPublicLog::ToJson() const {
    return Wire::Json(events_);
}

std::vector<PublicEventV3Dto> RerivPublicLog::ProjectFaces() const {
    std::vector<PublicEventV3Dto> events = events_;
    ProjectFacesInPlace(events);
    return events;
}

void RerivPublicLog::Validate(const RerivGameState& state) const {
    const PublicStateV3Dto open = state.ExportPublicState();
    if (open.events != events_ || open.knownFaces != known_ || open.discardsBySeat != discards_ ||
        open.pickupsBySeat != pickups_)
        throw ArgumentError("Public history and recorded knowledge disagree.", "state");
}

RerivPublicLog RerivPublicLog::AppendApplied(const RerivGameState& after) const {
    if (std::ranges::mismatch(events_, after.ExportPublicState().events).in1 != events_.end())
        throw ArgumentError("The applied state has a different public history.", "after");
    return FromState(after);
}

void RerivPublicLog::Learn(const PublicEventV3Dto& event) {
    const auto forget = [&](int card) {
        std::vector<int>& known = known_[event.seat];
        if (const auto face = std::ranges::find(known, CardFaces::Of(card)); face != known.end()) known.erase(face);
    };

    std::ranges::for_each(event.addedCards, forget);
    if (event.kind == Kind::Discard) {
        forget(event.publicCards.front());
        discards_[event.seat].push_back(CardFaces::Of(event.publicCards.front()));
    } else if (event.kind == Kind::CollectDiscard) {
        for (int card : event.publicCards) known_[event.seat].push_back(CardFaces::Of(card));
        ++pickups_[event.seat];
    }
}

} // namespace burraco
