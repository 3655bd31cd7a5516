/*
 * Judges, grows and scores melds as plain functions over a meld's cards, start rank and suit. A
 * set is judged by its cards as a group; a run is judged by walking them in order, the card at
 * index i standing at rank startRank + i. `Extend` adds a card unchecked, so a caller that needs a
 * legal result asks `CanExtend` first. `Bonus` and `WildCount` take the meld to be valid already.
 */
#include "GameCore/Classic/MeldRules.h"

#include "GameCore/CardSet.h"
#include "GameCore/Seats.h"

#include <algorithm>
#include <optional>

namespace burraco::MeldRules {
namespace {

constexpr int CleanBonus = 200;
constexpr int SemiCleanBonus = 150;
constexpr int DirtyBonus = 100;

// Two naturals are needed, so two wilds beside one card make no set. That count is tested first,
// so `Lowest` has a card to look at.
bool IsSetOfOneRank(CardSet cards) {
    const CardSet naturals = cards - CardSet::Wilds();
    return naturals.Count() >= 2 && cards.Count() - naturals.Count() <= 1 &&
           CardSet::OfRank(CardCodes::Rank(naturals.Lowest())).ContainsAll(naturals);
}

/// Counts the wilds of a run as its cards are placed.
class RunFit {
public:
    explicit RunFit(int suit) : suit_(suit) {}

    // The fit is tested first, so the suit's own Two at rank 2 costs no wild. Any other wild
    // raises the count, and the second one is refused.
    bool Place(int card, int rank) {
        return CardCodes::FitsRun(card, suit_, rank) || (CardCodes::IsWild(card) && ++wilds_ == 1);
    }
    bool PlaceAll(std::span<const int> cards, int rank) {
        return std::ranges::all_of(cards, [&](int card) { return Place(card, rank++); });
    }

private:
    int suit_;
    int wilds_ = 0;
};

bool IsRunRange(int startRank, int length, int suit, const RuleProfile& profile) {
    // The last card stands at startRank + length - 1, which may reach `HighAce`, so a run of three
    // starts at `HighAce` - 2 at the latest.
    return suit >= 0 && suit < CardCodes::SuitCount && length <= profile.MaximumRunLength() &&
           length <= CardCodes::RankCount && startRank >= 1 && startRank <= CardCodes::HighAce + 1 - length;
}

bool InPlace(const MeldDto& run, int position) {
    return CardCodes::FitsRun(run.cards[position], run.suit, run.startRank + position);
}

int LongestNaturalStretch(const MeldDto& run) {
    int longest = 0;
    for (int position = 0, stretch = 0; position < std::ssize(run.cards); ++position) {
        stretch = InPlace(run, position) ? stretch + 1 : 0;
        longest = std::max(longest, stretch);
    }
    return longest;
}

} // namespace

bool IsValid(const MeldDto& meld, const RuleProfile& profile) {
    return IsValid(meld.team, meld.kind, meld.cards, meld.startRank, meld.suit, profile);
}

bool IsValid(int team, MeldKind kind, std::span<const int> cards, int startRank, int suit, const RuleProfile& profile) {
    const std::optional<CardSet> distinct = CardSet::OfDistinct(cards);
    if (!IsTeam(team) || !distinct || cards.size() < 3) return false;

    const int length = static_cast<int>(cards.size());
    if (kind == MeldKind::Set) {
        // A set has a single written form: rank 0, suit -1 and sorted cards.
        return startRank == 0 && suit == -1 && length <= profile.MaximumSetLength() && std::ranges::is_sorted(cards) &&
               IsSetOfOneRank(*distinct);
    }
    return kind == MeldKind::Run && IsRunRange(startRank, length, suit, profile) &&
           RunFit(suit).PlaceAll(cards, startRank);
}

bool CanExtend(const MeldDto& meld, int card, bool prepend, const RuleProfile& profile) {
    if (!IsTeam(meld.team) || !CardCodes::IsValid(card) || meld.cards.size() < 2) return false;
    const std::optional<CardSet> distinct = CardSet::OfDistinct(meld.cards);
    if (!distinct || distinct->Contains(card)) return false;

    const int length = static_cast<int>(meld.cards.size());
    if (meld.kind == MeldKind::Set) {
        return meld.startRank == 0 && meld.suit == -1 && length < profile.MaximumSetLength() &&
               IsSetOfOneRank(*distinct | CardSet::Single(card));
    }
    if (meld.kind != MeldKind::Run || meld.startRank < 1) return false;
    const int startRank = meld.startRank - (prepend ? 1 : 0);
    RunFit fit(meld.suit);
    // The new card and the old ones share one `RunFit`, so a wild cannot join a run that already
    // holds one. With three cards from rank 3, the new card goes to rank 6, or to rank 2 with
    // `prepend`.
    return IsRunRange(startRank, length + 1, meld.suit, profile) &&
           fit.Place(card, prepend ? startRank : startRank + length) && fit.PlaceAll(meld.cards, meld.startRank);
}

MeldDto Extend(MeldDto meld, int card, bool prepend) {
    if (meld.kind == MeldKind::Run && prepend) {
        meld.cards.insert(meld.cards.begin(), card);
        // The start moves down with the insertion, so the cards already there keep their ranks.
        --meld.startRank;
        return meld;
    }
    meld.cards.push_back(card);
    if (meld.kind == MeldKind::Set) std::ranges::sort(meld.cards);
    return meld;
}

int WildCount(const MeldDto& meld) {
    if (meld.kind == MeldKind::Set) return static_cast<int>(std::ranges::count_if(meld.cards, CardCodes::IsWild));
    int wilds = 0;
    for (int position = 0; position < std::ssize(meld.cards); ++position) wilds += InPlace(meld, position) ? 0 : 1;
    return wilds;
}

int Bonus(const MeldDto& meld) {
    if (std::ssize(meld.cards) < BurracoLength) return 0;
    if (WildCount(meld) == 0) return CleanBonus;
    // With one wild at most, a set of more than seven cards has seven naturals. A run needs its
    // seven side by side: of eight cards with the wild last the stretch is 7, which gives 150, but
    // with the wild fourth it is 4, which gives 100.
    const bool semiClean = meld.kind == MeldKind::Set ? std::ssize(meld.cards) > BurracoLength
                                                      : LongestNaturalStretch(meld) >= BurracoLength;
    return semiClean ? SemiCleanBonus : DirtyBonus;
}

} // namespace burraco::MeldRules
