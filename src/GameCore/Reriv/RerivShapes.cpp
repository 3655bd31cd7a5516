#include "GameCore/Reriv/RerivShapes.h"

namespace burraco {
namespace {

constexpr int NoWild = RerivMeld::NoWild;

// In a rank mask bit r - 1 stands for rank r.
constexpr unsigned LowAceBit = 1;
constexpr unsigned HighAceBit = 1u << (CardCodes::HighAce - 1);

constexpr unsigned RankSpan(int startRank, int length) {
    return ((1u << length) - 1) << (startRank - 1);
}

constexpr unsigned WithBothAces(unsigned ranks) {
    return ranks & (LowAceBit | HighAceBit) ? ranks | LowAceBit | HighAceBit : ranks;
}

constexpr CardSet Without(CardSet cards, int wild) {
    return wild == NoWild ? cards : cards - CardSet::Single(wild);
}

/// The ranks at which the three cards that every run needs can begin.
constexpr unsigned PossibleStarts(unsigned held, bool withWild) {
    const unsigned first = held, second = held >> 1, third = held >> 2;
    return withWild ? (first & second) | (first & third) | (second & third) : first & second & third;
}

} // namespace

struct RerivShapes::RunPlan {
    int suit;
    int wild;
    /// The pool's cards of the suit, the wild card aside.
    CardSet naturals;
    unsigned heldRanks;
    unsigned requiredRanks;
    int startRank = 0;
    int length = 0;
    int wildIndex = NoWild;
};

void RerivShapes::AddSets(int rank) {
    const CardSet naturals = pool_ & CardSet::OfRank(rank);
    if (rank == 2 || naturals.Count() < 2) return;

    const auto addWith = [&](int wild) {
        const CardSet chosen = Without(required_, wild);
        if (naturals.ContainsAll(chosen)) AddSets(rank, wild, chosen, naturals - chosen);
    };
    addWith(NoWild);
    for (int wild : pool_& CardSet::Wilds()) addWith(wild);
}

void RerivShapes::AddSets(int rank, int wild, CardSet chosen, CardSet undecided) {
    if (chosen.Count() + (wild != NoWild) >= minimumLength_)
        found_.push_back(RerivMeld::Set(team_, rank, chosen, wild));
    for (int card : undecided) {
        undecided.Remove(card);
        AddSets(rank, wild, chosen | CardSet::Single(card), undecided);
    }
}

void RerivShapes::AddRuns(int suit) {
    AddRuns(suit, NoWild);
    for (int wild : pool_& CardSet::Wilds()) AddRuns(suit, wild);
}

void RerivShapes::AddRuns(int suit, int wild) {
    const CardSet required = Without(required_, wild);
    const unsigned requiredRanks = required.RanksOfSuit(suit);
    const bool oneOfEachRank = required.Empty() || std::popcount(requiredRanks) == required.Count();
    if (!oneOfEachRank) return;

    const CardSet naturals = Without(pool_, wild) & CardSet::OfSuit(suit);
    RunPlan plan{suit, wild, naturals, naturals.RunRanksOfSuit(suit), requiredRanks};
    // Only the Ace can be at either end; no run may start above any other required card.
    const int lastStart = std::countr_zero(requiredRanks & ~LowAceBit) + 1;
    for (unsigned starts = PossibleStarts(plan.heldRanks, wild != NoWild); starts != 0; starts &= starts - 1) {
        plan.startRank = std::countr_zero(starts) + 1;
        if (plan.startRank > lastStart) break;
        AddRunsFrom(plan);
    }
}

void RerivShapes::AddRunsFrom(RunPlan plan) {
    for (plan.length = minimumLength_; plan.startRank + plan.length - 1 <= CardCodes::HighAce; ++plan.length) {
        const unsigned span = RankSpan(plan.startRank, plan.length);
        const unsigned missing = span & ~plan.heldRanks;
        if (missing != 0 && (plan.wild == NoWild || !std::has_single_bit(missing))) return;
        if (plan.requiredRanks & ~WithBothAces(span)) continue;

        if (plan.wild != NoWild)
            PlaceWild(plan, missing);
        else if (plan.length < RerivMeld::MaximumRunLength)
            Fill(plan, {});
    }
}

void RerivShapes::PlaceWild(RunPlan plan, unsigned missing) {
    const unsigned span = RankSpan(plan.startRank, plan.length);
    for (unsigned places = missing != 0 ? missing : span; places != 0; places &= places - 1) {
        const int place = std::countr_zero(places);
        plan.wildIndex = place + 1 - plan.startRank;
        const bool last = plan.wildIndex == plan.length - 1;
        if (last ? plan.startRank != 1 : plan.length == RerivMeld::MaximumRunLength) continue;
        if (CardCodes::FitsRun(plan.wild, plan.suit, place + 1)) continue;
        if (plan.requiredRanks & ~WithBothAces(span & ~(1u << place))) continue;
        Fill(plan, {});
    }
}

void RerivShapes::Fill(const RunPlan& plan, RerivMeld::CardList layout) {
    while (layout.size() < plan.length) {
        if (layout.size() == plan.wildIndex) {
            layout.push_back(plan.wild);
            continue;
        }
        const int rank = plan.startRank + layout.size();
        CardSet copies = plan.naturals & CardSet::OfRunPlace(plan.suit, rank);
        if (!(copies & required_).Empty()) copies = copies & required_;

        const int card = copies.Lowest();
        copies.RemoveLowest();
        if (!copies.Empty()) {
            RerivMeld::CardList withTwin = layout;
            withTwin.push_back(copies.Lowest());
            Fill(plan, withTwin);
        }
        layout.push_back(card);
    }
    found_.push_back(RerivMeld::Run(team_, plan.suit, plan.startRank, layout, plan.wildIndex));
}

} // namespace burraco
