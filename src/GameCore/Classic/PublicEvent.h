#pragma once

#include "Contracts/ClassicDocuments.h"

namespace burraco {

/// Something that every seat of a classic round sees happen.
class PublicEvent {
public:
    static PublicEvent DrawStock(int seat);
    static PublicEvent CollectDiscard(int seat, std::vector<int> pile);
    /// `meldIndex` is the index that the new meld gets.
    static PublicEvent CreateMeld(int seat, std::vector<int> cards, MeldKind kind, int startRank, int suit,
                                  int meldIndex);
    static PublicEvent ExtendMeld(int seat, int card, int meldIndex, bool prepend);
    static PublicEvent Discard(int seat, int card);
    /// `pot` is 0 for the first pot taken in the round and 1 for the second.
    static PublicEvent TakePot(int seat, int pot, PotVia via);

    /// Raises `ArgumentError` for a document that no move of the game could have produced.
    static PublicEvent FromDto(const PublicEventDto& dto);

    const PublicEventDto& ToDto() const { return dto_; }
    PublicEventKind Kind() const { return dto_.kind; }
    int Seat() const { return dto_.seat; }
    const std::vector<int>& Cards() const { return dto_.cards; }

    bool operator==(const PublicEvent&) const = default;

private:
    explicit PublicEvent(PublicEventDto dto) : dto_(std::move(dto)) {}

    PublicEventDto dto_;
};

} // namespace burraco
