#pragma once

#include "Contracts/RerivDocuments.h"
#include "GameCore/CardSet.h"
#include "GameCore/InlineVector.h"

#include <optional>
#include <span>

namespace burraco {

using RerivCardRole = CardRoleV3Dto;

/// A meld in its one normal form, packed into twenty bytes; the roles follow from the first rank and the wild's place.
///
/// A set is three to nine cards of one rank other than Two: its natural cards by ascending id, then the wild card.
/// A run is three to fourteen cards of one suit from its lowest rank up, the Ace counting as 1 or 14. Either holds at
/// most one wild card, and a Two of the run's suit at rank 2 is natural. A wild card at an end of a run stands at the
/// low end unless the run starts at the Ace; in a fourteen-card run it comes last and stands for no rank.
class RerivMeld {
public:
    static constexpr int MinimumLength = 3;
    static constexpr int MaximumSetLength = 9;
    static constexpr int MaximumRunLength = 14;
    static constexpr int BurracoLength = 7;
    static constexpr int NoWild = -1;

    using CardList = InlineVector<std::uint8_t, MaximumRunLength>;

    RerivMeld() = default;

    /// `Set` and `Run` trust their caller; `Read` and `FromDto` are for everything else.
    static RerivMeld Set(int team, int rank, CardSet naturals, int wildCard);
    static RerivMeld Run(int team, int suit, int startRank, const CardList& layout, int wildIndex);
    /// The normal form of a document, or nothing when it is no meld.
    static std::optional<RerivMeld> Read(const MeldV3Dto& dto);
    /// As `Read`, raising `ArgumentError` with the message "invalid-meld-shape".
    static RerivMeld FromDto(const MeldV3Dto& dto);

    int Team() const { return team_; }
    MeldKind Kind() const { return suit_ < 0 ? MeldKind::Set : MeldKind::Run; }
    /// -1 for a set.
    int Suit() const { return suit_; }
    /// The rank of a set, or the rank that a run's first card stands for.
    int StartRank() const { return startRank_; }
    int Size() const { return layout_.size(); }
    const CardList& Layout() const { return layout_; }
    CardSet Cards() const;
    int CardPoints() const;
    bool IsBurraco() const { return Size() >= BurracoLength; }

    bool HasWild() const { return wildIndex_ != NoWild; }
    /// The position of the one card in a wild role, or `NoWild`.
    int WildIndex() const { return wildIndex_; }
    RerivCardRole Role(int index) const;
    /// The role of a card that is in the meld.
    RerivCardRole RoleOf(int card) const;
    /// The natural card of a run that stands at a rank, if there is one.
    std::optional<int> NaturalAt(int rank) const;

    std::vector<RerivCardRole> Roles() const;
    MeldV3Dto ToDto() const;

    bool operator==(const RerivMeld&) const = default;

private:
    CardList layout_;
    std::int8_t team_ = 0;
    std::int8_t suit_ = -1;
    std::int8_t startRank_ = 0;
    std::int8_t wildIndex_ = NoWild;
};

} // namespace burraco
