/*
 * Enumerates the melds that a hand can open, or into which it can extend an existing meld, and
 * hands each to a visitor with the cards that would leave the hand. Extensions are searched like
 * openings, except that KeepCardsOf first adds the old meld's cards to the pool and makes them
 * required. Runs bounds the length for each start and GrowRun fills the places by backtracking,
 * while Sets goes through subsets of a rank.
 */
#include "GameCore/Brazil/BrazilShapes.h"

#include <algorithm>
#include <bit>

namespace burraco {
namespace {

constexpr unsigned RankBit(int rank) {
    return 1U << (rank - 1);
}

// Clearing the lowest bit leaves something only if there were at least two: 0110 & 0101 is 0100.
// Zero gives false.
constexpr bool SeveralBits(unsigned bits) {
    return (bits & (bits - 1)) != 0;
}

/// The cards that the mask's bits select, counting from the lowest id.
CardSet Subset(CardSet cards, unsigned mask) {
    // Mask 5, binary 101, takes the first and the third card.
    CardSet subset;
    for (int card : cards) {
        if (mask & 1) subset.Add(card);
        mask >>= 1;
    }
    return subset;
}

/// The cards of which a meld's extensions take at least one: a wild card, or a natural one of a set's rank or of a
/// clean run's suit just beyond its ends. A run's wild card can move, and even become a natural Two, so any card of
/// the suit may help a run that has one.
CardSet UsefulFor(const BrazilMeld& meld) {
    if (meld.Kind() == BrazilMeldKind::Set) return CardSet::Wilds() | CardSet::OfRank(meld.RankAt(0));
    if (!meld.IsClean()) return CardSet::Wilds() | CardSet::OfSuit(meld.Suit());
    CardSet useful = CardSet::Wilds();
    const int first = meld.RankAt(0);
    const int last = meld.RankAt(meld.Size() - 1);
    if (first > 1) useful |= CardSet::OfRunPlace(meld.Suit(), first - 1);
    if (last < CardCodes::HighAce) useful |= CardSet::OfRunPlace(meld.Suit(), last + 1);
    return useful;
}

} // namespace

// The pool starts as the hand and may gain a meld's cards later. The hand is kept apart so that
// reported cards exclude those already on the table.
BrazilShapes::BrazilShapes(int team, CardSet hand, CardSet required, const Visitor& visit)
    : team_(team), hand_(hand), pool_(hand), required_(required), visit_(visit) {}

void BrazilShapes::Openings(const BrazilProfile& profile, CardSet hand, int team, CardSet required,
                            const Visitor& visit) {
    BrazilShapes shapes(team, hand, required, visit);
    for (int suit = 0; suit < CardCodes::SuitCount; ++suit) shapes.Runs(suit);
    if (!profile.AllowsSets()) return;
    for (int rank = 1; rank <= CardCodes::RankCount; ++rank) {
        // Twos are wild, so no set is built on them.
        if (rank != 2) shapes.Sets(rank);
    }
}

void BrazilShapes::Extensions(const BrazilMeld& before, CardSet hand, CardSet required, const Visitor& visit) {
    // Leaves early when no card in hand could help, which spares the whole search.
    if ((hand & UsefulFor(before)).Empty()) return;
    BrazilShapes shapes(before.Team(), hand, required, visit);
    shapes.KeepCardsOf(before);
    if (before.Kind() == BrazilMeldKind::Run)
        shapes.Runs(before.Suit());
    else
        shapes.Sets(before.RankAt(0));
}

void BrazilShapes::KeepCardsOf(const BrazilMeld& before) {
    before_ = &before;
    // One card more than before, so that an unchanged meld is never reported as its own extension.
    minimumLength_ = before.Size() + 1;
    const CardSet cards = before.Cards();
    pool_ |= cards;
    required_ |= cards;
    for (int position = 0; position < before.Size(); ++position) {
        // The wild's rank is left out, which is what lets it move to another place.
        if (position != before.WildPosition()) fixedRanks_ |= RankBit(before.RankAt(position));
    }
}

void BrazilShapes::Runs(int suit) {
    // A required card of another suit that is not wild could never be placed, so the search would
    // find nothing.
    if (!(CardSet::OfSuit(suit) | CardSet::Wilds()).ContainsAll(required_)) return;

    const unsigned held = pool_.RunRanksOfSuit(suit);
    const bool hasWild = !(pool_ & CardSet::Wilds()).Empty();
    // A run that starts above a card that must stay never holds it.
    const int highestStart = std::min(CardCodes::HighAce - minimumLength_ + 1,
                                      fixedRanks_ == 0 ? CardCodes::HighAce : std::countr_zero(fixedRanks_) + 1);
    // With a minimum length of 3 the last start is 12, for places 12 to 14. If the lowest fixed
    // rank is 5, starts end at 5.
    for (int start = 1; start <= highestStart; ++start) {
        // The one wild covers at most one rank that no natural card fills.
        int length = minimumLength_ - 1;
        while (start + length <= CardCodes::HighAce) {
            // Tests the run one place longer. From start 4 with ranks 4 and 6 held and a wild in
            // the pool, places 4 to 6 have one gap and pass, but adding a missing 7 makes two
            // gaps, so the length stays 3. This is only an upper limit, since one Two may count
            // both as a natural and as the wild.
            const unsigned gaps = (RankBit(start + length + 1) - RankBit(start)) & ~held;
            if (hasWild ? SeveralBits(gaps) : gaps != 0) break;
            ++length;
        }
        if (length < minimumLength_) continue;
        BrazilMeld run(team_, suit, start);
        CardSet used;
        GrowRun(run, used, length);
    }
}

// Reports the run built so far if it is long enough, covers the fixed ranks and uses all required
// cards, then tries each card for the next place. The same run object goes on changing after the
// visit.
void BrazilShapes::GrowRun(BrazilMeld& run, CardSet& used, int longest) const {
    const int rank = run.RankAt(run.Size());
    if (run.Size() >= minimumLength_ && (fixedRanks_ & ~(RankBit(rank) - RankBit(run.RankAt(0)))) == 0 &&
        used.ContainsAll(required_))
        visit_(run, used & hand_);
    if (run.Size() == longest) return;

    const bool fixed = (fixedRanks_ & RankBit(rank)) != 0;
    // A fixed rank takes only the card that already lies there, not its twin from the other pack.
    // If the old run starts at 5, rank 7 is its layout place 2.
    const CardSet naturals = fixed ? CardSet::Single(before_->Layout()[rank - before_->RankAt(0)])
                                   : pool_ & CardSet::OfRunPlace(run.Suit(), rank);
    // Each push is undone after the recursion, so the next choice starts from the same run and the
    // same used cards.
    const auto growBy = [&](int card, bool wild) {
        wild ? run.PushWild(card) : run.PushNatural(card);
        used.Add(card);
        GrowRun(run, used, longest);
        used.Remove(card);
        run.PopBack();
    };
    for (int card : naturals - used) growBy(card, false);
    if (fixed || !run.IsClean()) return;
    // Reached only while the run has no wild yet. A Two on its own place in its suit has been
    // tried as a natural, so it is not offered as a wild there.
    for (int card : (pool_ & CardSet::Wilds()) - naturals - used) growBy(card, true);
}

void BrazilShapes::Sets(int rank) const {
    const CardSet ofRank = pool_ & CardSet::OfRank(rank);
    const CardSet wilds = pool_ & CardSet::Wilds();
    // At most one wild goes into a set, so two cards of the rank are the least it needs.
    if (ofRank.Count() < 2 || !(ofRank | wilds).ContainsAll(required_)) return;

    const CardSet optional = ofRank - required_;
    // Each mask picks one choice of the optional cards, so three of them give 8 masks. Required
    // cards of the rank are always in, and each choice is tried without a wild and with each wild
    // in turn.
    for (unsigned mask = 0, end = 1U << optional.Count(); mask < end; ++mask) {
        const CardSet naturals = (ofRank & required_) | Subset(optional, mask);
        ReportSet(rank, naturals, {});
        for (int wild : wilds) ReportSet(rank, naturals, CardSet::Single(wild));
    }
}

void BrazilShapes::ReportSet(int rank, CardSet naturals, CardSet wild) const {
    const CardSet cards = naturals | wild;
    // Drops the choices that are too short or leave out a required card, such as the wild of the
    // set being extended.
    if (!cards.ContainsAll(required_) || cards.Count() < minimumLength_) return;

    BrazilMeld set(team_, -1, rank);
    // The role follows from the wild argument, and cards are pushed in id order. A set has no
    // suit, hence the -1 above.
    for (int card : cards) wild.Contains(card) ? set.PushWild(card) : set.PushNatural(card);
    visit_(set, cards & hand_);
}

} // namespace burraco
