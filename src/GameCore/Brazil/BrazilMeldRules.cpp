/*
 * Judges proposed melds by the grammar of one profile and gives their bonus. Every proposal ends
 * in `TryRead`, which rebuilds the meld card by card and compares the roles it derives with those
 * claimed. Openings and extensions first make sure that the cards offered account exactly for the
 * proposed layout, and an extension must also be a legal growth of the old meld. Listing possible
 * melds is left to `BrazilShapes` once the arguments have been checked.
 */
#include "GameCore/Brazil/BrazilMeldRules.h"

#include "Contracts/Errors.h"
#include "GameCore/Brazil/BrazilShapes.h"
#include "GameCore/Seats.h"

#include <algorithm>

namespace burraco {
namespace {

constexpr char InvalidMeld[] = "invalid-meld";

constexpr int DirtyBonus = 100;
constexpr int CleanBonus = 200;
constexpr int AceToKingBonus = 500;
constexpr int AceToAceBonus = 1000;

bool IsRunFrame(const BrazilMeldDto& dto, int firstRank) {
    // The last rank may not pass the high Ace: three cards from rank 12 end at 14 and fit, from
    // rank 13 they would end at 15.
    return dto.suit >= 0 && dto.suit < CardCodes::SuitCount &&
           firstRank + std::ssize(dto.layout) - 1 <= CardCodes::HighAce;
}

/// Nine cards are all that one rank and one wild can give, so the length needs no check.
bool IsSetFrame(const BrazilMeldDto& dto, int rank) {
    // The Ace of a set counts as rank 1 only, and ascending ids leave a set just one valid layout.
    return dto.suit == -1 && rank != 2 && rank <= CardCodes::RankCount && std::ranges::is_sorted(dto.layout);
}

} // namespace

std::optional<BrazilMeld> BrazilMeldRules::TryRead(const BrazilMeldDto& dto) const {
    // With at least three cards and as many roles, `roles[0]` below is sure to exist.
    if (!IsTeam(dto.team) || !ValidCards(dto.layout) || dto.layout.size() < 3 || dto.roles.size() != dto.layout.size())
        return std::nullopt;

    // The first role fixes the rank of every position; the other roles are only compared with what
    // follows from it.
    const int firstRank = dto.roles[0].representedRank;
    const bool run = dto.kind == BrazilMeldKind::Run;
    const bool set = dto.kind == BrazilMeldKind::Set && profile_->AllowsSets();
    if (firstRank < 1 || !((run && IsRunFrame(dto, firstRank)) || (set && IsSetFrame(dto, firstRank))))
        return std::nullopt;

    BrazilMeld meld(dto.team, dto.suit, firstRank);
    for (int card : dto.layout) {
        const int position = meld.Size();
        const int rank = meld.RankAt(position);
        // The natural reading is tried first, so a run's own Two at rank 2 does not use up the
        // wild. Anywhere else it takes the one wild place, and a second such card is refused.
        if (run ? CardCodes::FitsRun(card, dto.suit, rank) : CardCodes::Rank(card) == rank)
            meld.PushNatural(card);
        else if (CardCodes::IsWild(card) && meld.IsClean())
            meld.PushWild(card);
        else
            return std::nullopt;
        // The role can be asked only after the push, which is what marks the wild's position.
        if (dto.roles[position] != BrazilCardRoleDto{meld.RoleAt(position), rank}) return std::nullopt;
    }
    return meld;
}

BrazilMeld BrazilMeldRules::Read(const BrazilMeldDto& dto) const {
    if (const std::optional<BrazilMeld> meld = TryRead(dto)) return *meld;
    throw ArgumentError(InvalidMeld, "dto");
}

std::optional<CardSet> BrazilMeldRules::ValidCards(std::span<const int> cards) const {
    const std::optional<CardSet> distinct = CardSet::OfDistinct(cards);
    return distinct && profile_->Deck().ContainsAll(*distinct) ? distinct : std::nullopt;
}

// Compares ranks, not positions, because a run that grows downwards shifts its cards. The old wild
// must still be there but may stand elsewhere: 5, wild, 7 may become 5, 6, 7, wild.
bool BrazilMeldRules::Transition(const BrazilMeld& before, const BrazilMeld& after) {
    if (after.Team() != before.Team() || after.Suit() != before.Suit() || after.Size() <= before.Size()) return false;
    for (int position = 0; position < before.Size(); ++position) {
        const auto* kept = std::ranges::find(after.Layout(), before.Layout()[position]);
        if (kept == after.Layout().end()) return false;
        const int keptAt = static_cast<int>(kept - after.Layout().begin());
        if (position != before.WildPosition() && after.RankAt(keptAt) != before.RankAt(position)) return false;
    }
    return true;
}

BrazilMeldVerdict BrazilMeldRules::ValidateOpening(std::span<const int> cards, const BrazilMeldDto& proposed) const {
    const std::optional<CardSet> laid = ValidCards(cards);
    // Compared as sets, so the order of the offered cards is free. The test for absence comes
    // first because two absent values would count as equal.
    if (!laid || laid != CardSet::OfDistinct(proposed.layout)) return {.reason = "invalid-opening-cards"};
    if (const std::optional<BrazilMeld> meld = TryRead(proposed)) return {meld};
    return {.reason = InvalidMeld};
}

BrazilMeldVerdict BrazilMeldRules::ValidateExtension(const BrazilMeld& before, std::span<const int> added,
                                                     const BrazilMeldDto& proposed) const {
    const std::optional<CardSet> laid = ValidCards(added);
    const CardSet kept = before.Cards();
    // The added cards must be new to the meld and, with the old ones, make up the whole layout:
    // three kept and two added allow exactly those five.
    if (!laid || laid->Empty() || !(*laid & kept).Empty() || (*laid | kept) != CardSet::OfDistinct(proposed.layout))
        return {.reason = "invalid-extension-cards"};
    const std::optional<BrazilMeld> meld = TryRead(proposed);
    if (!meld) return {.reason = InvalidMeld};
    if (!Transition(before, *meld)) return {.reason = "illegal-role-transition"};
    return {meld};
}

// A canastra with a wild counts too, unless the profile asks for a clean one.
bool BrazilMeldRules::QualifiesForClosure(const BrazilMeld& meld) const {
    return meld.Size() >= CanastraLength && (meld.IsClean() || !profile_->RequiresCleanCanastra());
}

int BrazilMeldRules::Bonus(const BrazilMeld& meld) const {
    const bool run = meld.Kind() == BrazilMeldKind::Run;
    // A wild from outside the profile's deck shows that the meld was built under other rules.
    const bool foreignWild = !meld.IsClean() && !profile_->ContainsCard(meld.Layout()[meld.WildPosition()]);
    if ((!run && !profile_->AllowsSets()) || foreignWild)
        throw ArgumentError("Meld is not admitted by this Brazilian profile.", "meld");

    if (meld.Size() < CanastraLength) return 0;
    if (!meld.IsClean()) return DirtyBonus;
    if (meld.Size() == CardCodes::HighAce) return AceToAceBonus;
    // Thirteen clean cards from the low Ace to the King earn 500; thirteen from the Two to the
    // high Ace are an ordinary clean canastra at 200. Sets are too short to reach either length.
    return meld.Size() == CardCodes::RankCount && meld.RankAt(0) == 1 ? AceToKingBonus : CleanBonus;
}

std::vector<BrazilMeld> BrazilMeldRules::Openings(CardSet hand, int team) const {
    if (!profile_->Deck().ContainsAll(hand) || !IsTeam(team))
        throw ArgumentError("Expected distinct profile cards and a valid team.");
    std::vector<BrazilMeld> melds;
    BrazilShapes::Openings(*profile_, hand, team, {}, [&](const BrazilMeld& meld, CardSet) { melds.push_back(meld); });
    return melds;
}

std::vector<BrazilMeldExtension> BrazilMeldRules::Extensions(const BrazilMeld& before, CardSet hand) const {
    // Taking the meld's cards out of the deck first lets one test refuse both foreign cards and
    // cards already in the meld.
    if (!(profile_->Deck() - before.Cards()).ContainsAll(hand))
        throw ArgumentError("Expected distinct off-table hand cards.");
    std::vector<BrazilMeldExtension> extensions;
    BrazilShapes::Extensions(before, hand, {}, [&](const BrazilMeld& meld, CardSet added) {
        extensions.push_back({added, meld});
    });
    return extensions;
}

} // namespace burraco
