/*
 * Rates moves with fixed weights and picks the best one. A scorer is set up once for a turn and
 * adds a base value for the kind of move to bonuses for taking a pot and for closing. Best scans
 * the moves once, keeping the leader, and turns to the class keys only when two utilities are
 * exactly equal. Because these keys settle ties, the order in which moves arrive does not decide
 * the choice.
 */
#include "GameAI/Reriv/RerivHeuristicAgent.h"

#include "GameAI/Connectivity.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivPerformance.h"

#include <optional>

namespace burraco {
namespace {

/// Scores the moves of one turn. Equal utilities are ties, so the order of the additions matters.
class Scorer {
public:
    // The opponents' melds are merged once here, since every discard is measured against them.
    explicit Scorer(const RerivTurn& turn) : turn_(turn) {
        for (const RerivMeld& meld : turn.table.melds)
            if (meld.Team() != turn.Team()) opponentMelds_ |= meld.Cards();
    }

    // The bonuses outweigh most differences between base values. A pot that can be used at once
    // earns 140 and one that stays covered 120; a move that closes the round adds 200 on top.
    double Utility(const RerivMove& move) const {
        const auto timing = RerivPerformance::Measure(RerivPerformance::Category::Heuristic);
        const RerivEffects effects = RerivCandidateFacts::Effects(turn_, move);
        const int pot = !effects.takesPot ? 0 : effects.potCoveredAfter ? 120 : 140;
        const int closing = effects.terminalReasonAfter == TerminalReason::Closed ? 200 : 0;
        return Base(move, effects) + pot + closing;
    }

private:
    double Base(const RerivMove& move, const RerivEffects& effects) const {
        switch (move.kind) {
            case ActionKind::DrawStock: return 0;
            case ActionKind::CollectDiscard: return Collecting();
            case ActionKind::CreateMeld: return Melding(move, effects, 50);
            case ActionKind::ExtendMeld: return Melding(move, effects, 55);
            case ActionKind::Discard: return Discarding(move.cards.Lowest());
        }
        throw ArgumentError("Unknown action kind.");
    }

    // Drawing from the stock is worth 0, so the pile is taken only for a positive result or a tie
    // won by key. A pile of 5 cards with 3 useful ones gives 9 - 5 - 2 = 2, and one of 4 with 2
    // useful gives 6 - 4 - 2 = 0, a tie.
    int Collecting() const {
        const auto& pile = turn_.table.discard;
        const auto useful = std::ranges::count_if(pile, [&](int card) { return Connectivity(card, turn_.hand) > 1; });
        return 3 * static_cast<int>(useful) - pile.size() - 2;
    }

    // Creating a meld from 3 cards for 10 points with a wild added gives 4 + (9 + 50) - 4 = 59.
    // The same move without the wild gives 63. A freed wild earns its 6 only if the move also
    // gains points.
    static double Melding(const RerivMove& move, const RerivEffects& effects, int reward) {
        const int wildSpent = effects.wildAdded ? 4 : 0;
        const int twoSpoilt = effects.naturalTwoConverted ? 8 : 0;
        const int wildFreed = effects.wildReplaced && effects.pointsDelta > 0 ? 6 : 0;
        return 0.4 * effects.pointsDelta + (3 * move.cards.Count() + reward) - wildSpent - twoSpoilt + wildFreed;
    }

    // A discard loses value for cards in hand that go with it, for being wild and for being of use
    // to the opponents. A natural card of 10 points with 2 partners and an exposure of 1 gives 1 -
    // 8 - 0 - 3 = -10.
    double Discarding(int card) const {
        const int next = NextSeat(turn_.table.currentPlayer);
        const int partners = Connectivity(card, turn_.hand) - 1;
        const int wild = CardCodes::IsWild(card) ? 25 : 0;
        // The next seat and its partner are the two opponents, so both of their known hands count
        // along with their melds.
        const int exposure = Connectivity(card, opponentMelds_) +
                             Connectivity(card, turn_.table.knownFaces[next].StandIns()) +
                             Connectivity(card, turn_.table.knownFaces[PartnerOf(next)].StandIns());
        return 0.1 * CardCodes::Points(card) - 4 * partners - wild - 3 * exposure;
    }

    RerivTurn turn_;
    CardSet opponentMelds_;
};

/// Settles equal utilities by the class keys, then by the moves' keys. The key of the best move so far is kept.
class TieBreak {
public:
    explicit TieBreak(const RerivTurn& turn) : turn_(turn) {}

    // On a win the stored key becomes that of `move`, so the caller must then make `move` its
    // best. The best move's key is made at the first tie, which spares the cost when utilities
    // differ.
    bool Wins(const RerivMove& move, const RerivMove& best) {
        if (!bestKey_) bestKey_ = RerivCandidateFacts::ClassOrderKey(turn_, best);
        const TextOrderKey key = RerivCandidateFacts::ClassOrderKey(turn_, move);
        const auto order = key <=> *bestKey_;
        const bool wins = order != 0 ? order < 0 : move.OrderKey() < best.OrderKey();
        if (wins) bestKey_ = key;
        return wins;
    }
    /// For a new best move that won by its utility.
    void Forget() { bestKey_.reset(); }

private:
    const RerivTurn& turn_;
    std::optional<TextOrderKey> bestKey_;
};

} // namespace

RerivMove RerivHeuristicAgent::Choose(const RerivChoices& choices) {
    return Best(choices.Turn(), choices.Representatives());
}

// The result refers into `legal`, so the caller must keep those moves alive while using it.
const RerivMove& RerivHeuristicAgent::Best(const RerivTurn& turn, std::span<const RerivMove> legal) {
    if (legal.empty()) throw ArgumentError("No legal actions.", "legal");

    const Scorer scorer(turn);
    TieBreak tieBreak(turn);
    const RerivMove* best = &legal.front();
    double bestUtility = scorer.Utility(*best);
    for (const RerivMove& move : legal.subspan(1)) {
        const double utility = scorer.Utility(move);
        if (utility > bestUtility) {
            // The stored key belongs to the old leader. With utilities 3, 5, 5, 7, the third move
            // is settled by key against the second, and the fourth wins outright and drops that
            // key.
            tieBreak.Forget();
        } else if (utility != bestUtility || !tieBreak.Wins(move, *best)) {
            continue;
        }
        best = &move;
        bestUtility = utility;
    }
    return *best;
}

std::vector<double> RerivHeuristicAgent::Utilities(const RerivTurn& turn, std::span<const RerivMove> legal) {
    const Scorer scorer(turn);
    std::vector<double> utilities;
    utilities.reserve(legal.size());
    for (const RerivMove& move : legal) utilities.push_back(scorer.Utility(move));
    return utilities;
}

} // namespace burraco
