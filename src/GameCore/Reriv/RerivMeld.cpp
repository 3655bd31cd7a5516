/*
 * Reads meld documents into the normal form and writes them back. Read checks the team, distinct
 * cards and lengths first, and ReadSet and ReadRun rely on that when they take the first role or
 * index cards and roles together. Every stated role must equal the derived one, so the roles are
 * not stored; Role computes them again from the first rank, the wild's index and the size.
 */
#include "GameCore/Reriv/RerivMeld.h"

#include "Contracts/Errors.h"
#include "GameCore/Seats.h"

namespace burraco {
namespace {

int FirstWildIndex(const std::vector<RerivCardRole>& roles) {
    const auto wild = std::ranges::find_if(roles, &RerivCardRole::IsWild);
    return wild == roles.end() ? RerivMeld::NoWild : static_cast<int>(wild - roles.begin());
}

std::optional<RerivMeld> ReadSet(const MeldV3Dto& dto) {
    const int rank = dto.roles.front().representedRank;
    if (rank < 1 || rank > CardCodes::RankCount || rank == 2 || dto.suit != -1) return std::nullopt;

    // Only the first wild role is located. A second one fails in the loop, because every other
    // place must hold the Natural role.
    const int wildIndex = FirstWildIndex(dto.roles);
    CardSet naturals;
    for (int index = 0; index < std::ssize(dto.layout); ++index) {
        const int card = dto.layout[index];
        const bool wild = index == wildIndex;
        if (dto.roles[index] != RerivCardRole{wild ? WildRoleV3::FixedWild : WildRoleV3::Natural, rank})
            return std::nullopt;
        if (wild ? !CardCodes::IsWild(card) : CardCodes::Rank(card) != rank) return std::nullopt;
        if (!wild) naturals.Add(card);
    }
    // The document may hold the wild card at any place and the naturals in any order; collecting
    // the naturals in a CardSet and passing the wild separately yields the normal order.
    return RerivMeld::Set(dto.team, rank, naturals, wildIndex < 0 ? RerivMeld::NoWild : dto.layout[wildIndex]);
}

/// A fourteen-card run may be stated with its wild card at either end, standing for that end's Ace or for nothing.
MeldV3Dto WithWildLast(MeldV3Dto run) {
    constexpr RerivCardRole Spare{WildRoleV3::FreeWild, 0};
    RerivCardRole& first = run.roles.front();
    RerivCardRole& last = run.roles.back();
    const bool wildFirst = first == Spare || first == RerivCardRole{WildRoleV3::FreeWild, 1};
    // With the wild card first and the Ace last, the two trade places: wild, 2 to 13, Ace becomes
    // Ace, 2 to 13, wild. The Ace then counts as 1 and the wild stands for no rank.
    if (wildFirst && last == RerivCardRole{WildRoleV3::Natural, CardCodes::HighAce}) {
        std::swap(run.layout.front(), run.layout.back());
        first = {WildRoleV3::Natural, 1};
        last = Spare;
    }
    if (last == RerivCardRole{WildRoleV3::FreeWild, CardCodes::HighAce}) last = Spare;
    return run;
}

std::optional<RerivMeld> ReadRun(const MeldV3Dto& dto) {
    const int length = static_cast<int>(dto.layout.size());
    const int startRank = dto.roles.front().representedRank;
    if (dto.suit < 0 || dto.suit >= CardCodes::SuitCount) return std::nullopt;
    // The run may not pass the high Ace: seven cards can start at 8 at the latest, covering 8 to
    // 14.
    if (startRank < 1 || startRank > CardCodes::HighAce - length + 1) return std::nullopt;

    const int wildIndex = FirstWildIndex(dto.roles);
    const bool wildLast = wildIndex == length - 1;
    // A wild card in last place is normal only in a run from the Ace, so 3-4-5-wild must be stated
    // as wild-3-4-5. Fourteen cards are accepted only with the wild last.
    if (wildLast ? startRank != 1 : length == RerivMeld::MaximumRunLength) return std::nullopt;

    RerivMeld::CardList layout;
    for (int card : dto.layout) layout.push_back(card);
    const RerivMeld run = RerivMeld::Run(dto.team, dto.suit, startRank, layout, wildIndex);
    for (int index = 0; index < length; ++index) {
        const RerivCardRole role = run.Role(index);
        const bool fits = CardCodes::FitsRun(layout[index], dto.suit, role.representedRank);
        // A card in a wild role must not fit its place naturally. This keeps the suit's own Two at
        // rank 2 from being stated as wild, which would give one meld two forms.
        const bool suitsRole = role.IsWild() ? CardCodes::IsWild(layout[index]) && !fits : fits;
        if (dto.roles[index] != role || !suitsRole) return std::nullopt;
    }
    return run;
}

} // namespace

RerivMeld RerivMeld::Set(int team, int rank, CardSet naturals, int wildCard) {
    RerivMeld set;
    set.team_ = team;
    set.startRank_ = rank;
    for (int card : naturals) set.layout_.push_back(card);
    if (wildCard != NoWild) {
        // The index is taken before the card is appended, so it is the wild card's own place at
        // the end.
        set.wildIndex_ = set.Size();
        set.layout_.push_back(wildCard);
    }
    return set;
}

RerivMeld RerivMeld::Run(int team, int suit, int startRank, const CardList& layout, int wildIndex) {
    RerivMeld run;
    run.layout_ = layout;
    run.team_ = team;
    run.suit_ = suit;
    run.startRank_ = startRank;
    run.wildIndex_ = wildIndex;
    return run;
}

std::optional<RerivMeld> RerivMeld::Read(const MeldV3Dto& dto) {
    const auto length = std::ssize(dto.layout);
    if (!IsTeam(dto.team) || !CardSet::OfDistinct(dto.layout)) return std::nullopt;
    // The upper limit also keeps the layout within the capacity of CardList, and equal lengths let
    // the readers index the roles by card position.
    if (length < MinimumLength || length > MaximumRunLength || std::ssize(dto.roles) != length) return std::nullopt;

    if (dto.meldKind == MeldKind::Set) return ReadSet(dto);
    if (dto.meldKind != MeldKind::Run) return std::nullopt;
    return length == MaximumRunLength ? ReadRun(WithWildLast(dto)) : ReadRun(dto);
}

RerivMeld RerivMeld::FromDto(const MeldV3Dto& dto) {
    const std::optional<RerivMeld> meld = Read(dto);
    if (!meld) throw ArgumentError("invalid-meld-shape", "dto");
    return *meld;
}

CardSet RerivMeld::Cards() const {
    CardSet cards;
    for (int card : layout_) cards.Add(card);
    return cards;
}

int RerivMeld::CardPoints() const {
    return CardCodes::TotalPoints(layout_);
}

// In a run starting at 5, a wild card at index 2 stands for 7. It is fixed between two cards and
// free at either end. The test for fourteen cards must come before that, as the wild there stands
// for no rank.
RerivCardRole RerivMeld::Role(int index) const {
    const bool wild = index == wildIndex_;
    if (Kind() == MeldKind::Set) return {wild ? WildRoleV3::FixedWild : WildRoleV3::Natural, startRank_};

    const int rank = startRank_ + index;
    if (!wild) return {rank == 2 ? WildRoleV3::NaturalTwo : WildRoleV3::Natural, rank};
    if (Size() == MaximumRunLength) return {WildRoleV3::FreeWild, 0};
    return {index == 0 || index == Size() - 1 ? WildRoleV3::FreeWild : WildRoleV3::FixedWild, rank};
}

// The card must be in the meld; otherwise the search ends at Size() and the role is computed for a
// place past the last card.
RerivCardRole RerivMeld::RoleOf(int card) const {
    return Role(static_cast<int>(std::ranges::find(layout_, card) - layout_.begin()));
}

std::optional<int> RerivMeld::NaturalAt(int rank) const {
    // In a run from 1, rank 2 is at index 1. Ranks outside the run and the wild card's place give
    // no value.
    const int index = rank - startRank_;
    if (Kind() != MeldKind::Run || index < 0 || index >= Size() || index == wildIndex_) return std::nullopt;
    return layout_[index];
}

std::vector<RerivCardRole> RerivMeld::Roles() const {
    std::vector<RerivCardRole> roles(Size());
    for (int index = 0; index < Size(); ++index) roles[index] = Role(index);
    return roles;
}

MeldV3Dto RerivMeld::ToDto() const {
    return {
        .team = team_, .meldKind = Kind(), .suit = suit_, .layout = {layout_.begin(), layout_.end()}, .roles = Roles()};
}

} // namespace burraco
