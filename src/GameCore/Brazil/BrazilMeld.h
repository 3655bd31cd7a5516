#pragma once

#include "Contracts/BrazilDocuments.h"
#include "GameCore/CardSet.h"
#include "GameCore/InlineVector.h"

#include <cstdint>

namespace burraco {

/// A Brazilian meld that has passed the grammar. The roles of its cards follow from its first rank and the place of
/// its one wild.
class BrazilMeld {
public:
    static constexpr int NoWild = -1;
    using CardList = InlineVector<std::uint8_t, CardCodes::HighAce>;

    BrazilMeld() = default;

    int Team() const { return team_; }
    BrazilMeldKind Kind() const { return suit_ < 0 ? BrazilMeldKind::Set : BrazilMeldKind::Run; }
    /// -1 for a set.
    int Suit() const { return suit_; }
    /// A run by rank, a set by ascending id.
    const CardList& Layout() const { return layout_; }
    int Size() const { return layout_.size(); }
    CardSet Cards() const;

    int WildPosition() const { return wildPosition_; }
    bool IsClean() const { return wildPosition_ == NoWild; }
    /// The rank that the card at a position stands for.
    int RankAt(int position) const { return Kind() == BrazilMeldKind::Run ? firstRank_ + position : firstRank_; }
    BrazilCardRole RoleAt(int position) const;

    BrazilMeldDto ToDto() const;

    bool operator==(const BrazilMeld&) const = default;

private:
    friend class BrazilMeldRules;
    friend class BrazilShapes;

    BrazilMeld(int team, int suit, int firstRank)
        : team_(static_cast<std::int8_t>(team)),
          suit_(static_cast<std::int8_t>(suit)),
          firstRank_(static_cast<std::int8_t>(firstRank)) {}

    void PushNatural(int card) { layout_.push_back(static_cast<std::uint8_t>(card)); }
    void PushWild(int card) {
        wildPosition_ = static_cast<std::int8_t>(Size());
        PushNatural(card);
    }
    void PopBack() {
        layout_.pop_back();
        if (wildPosition_ == Size()) wildPosition_ = NoWild;
    }

    CardList layout_;
    std::int8_t team_ = 0;
    std::int8_t suit_ = -1;
    std::int8_t firstRank_ = 0;
    std::int8_t wildPosition_ = NoWild;
};

} // namespace burraco
