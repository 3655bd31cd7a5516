/*
 * Two computer seats for the Brazilian engine: one picks a candidate at random, the other scores
 * each by fixed rules and takes the best. `Choose` works on a finished decision with keyed
 * candidates, while `ChooseMove` describes the legal moves itself and computes keys only to settle
 * ties. Both heuristic paths share `Score`, which hands pickups, melds and discards to the helpers
 * below. The two paths must keep the same tie rule, or they would play differently.
 */
#include "GameAI/Brazil/BrazilAgents.h"

#include "Contracts/Errors.h"
#include "GameCore/Brazil/BrazilObservation.h"

#include <algorithm>
#include <cstdlib>

// Faces decode as the ids of the first pack do.

namespace burraco {
namespace {

// Compares the ranks that the run's end cards stand for, so a wild card at an end counts as the
// card it replaces. A run from 5 to 7 accepts rank 4 or 8 of its suit.
bool ExtendsOwnRun(const BrazilObservationDto& view, int face) {
    const int rank = CardCodes::Rank(face);
    return std::ranges::any_of(view.publicState.melds, [&](const BrazilMeldDto& meld) {
        return meld.team == TeamOf(view.viewer) && meld.kind == BrazilMeldKind::Run &&
               meld.suit == CardCodes::Suit(face) && !meld.roles.empty() &&
               (meld.roles.front().representedRank == rank + 1 || meld.roles.back().representedRank == rank - 1);
    });
}

// With a result, the pickup is rewarded for what it melds: going from 7 cards to 5 with 3 added
// faces and 15 table points gives 12 + 15 + 24 + 30 = 81. Without one, it competes with the 0 of
// drawing from the stock: a top card that extends an own run wins with a pile of 3 (12 - 9 = 3),
// ties at 4 and loses at 5.
int PickupScore(const BrazilObservationDto& view, const BrazilCandidateDto& candidate) {
    if (candidate.result) {
        const int shed = static_cast<int>(view.ownHand.size()) - candidate.handCountAfter;
        return 6 * shed + candidate.tablePointsDelta + 8 * static_cast<int>(candidate.addedFaces.size()) + 30;
    }
    const int pile = view.publicState.discardCount;
    return ExtendsOwnRun(view, candidate.pickupTopFace) ? 12 - 3 * pile : -20 - pile;
}

// Three added faces, 20 table points and no wild role give 100 + 36 + 20 + 10 = 166.
int MeldScore(const BrazilCandidateDto& candidate) {
    const bool clean =
        std::ranges::count(candidate.result.value().roles, BrazilCardRole::Wild, &BrazilCardRoleDto::role) == 0;
    return 100 + 12 * static_cast<int>(candidate.addedFaces.size()) + candidate.tablePointsDelta + (clean ? 10 : 0);
}

int DiscardScore(const BrazilObservationDto& view, int face) {
    if (CardCodes::IsWild(face)) return -100;
    // Counts held cards of the same suit at most two faces away, each worth 8 points against
    // discarding. Further copies of the face itself do not count. A face of 10 points with two
    // such neighbours scores 10 - 16 = -6.
    const auto neighbours = std::ranges::count_if(view.ownHand, [&](int held) {
        return held != face && CardCodes::Suit(held) == CardCodes::Suit(face) && std::abs(held - face) < 3;
    });
    return BrazilProfile::CardPoints(face) - 8 * static_cast<int>(neighbours);
}

} // namespace

std::string BrazilRandomAgent::Choose(const BrazilDecisionDto& decision, IRandomSource& random) {
    BrazilHeuristicAgent::Validate(decision);
    return decision.candidates[random.NextInt(static_cast<int>(decision.candidates.size()))].key;
}

std::string BrazilHeuristicAgent::Choose(const BrazilDecisionDto& decision, IRandomSource&) {
    Validate(decision);
    const auto rank = [&](const BrazilCandidateDto& candidate) {
        // The score is negated so that one minimum finds the highest score first and the smallest
        // key among equals.
        return std::pair(-Score(decision.observation, candidate), std::string_view(candidate.key));
    };
    return std::ranges::min_element(decision.candidates, {}, rank)->key;
}

int BrazilHeuristicAgent::ChooseMove(const BrazilGameState& state, std::span<const BrazilAction> legal) {
    const BrazilObservationDto view = BrazilObservation::Faces(state, state.CurrentPlayer(), PublicHistory::Omitted);

    // The best candidates so far, and the first move of each.
    std::vector<BrazilCandidateDto> best;
    std::vector<int> moves;
    double bestScore = 0;
    for (int index = 0; index < std::ssize(legal); ++index) {
        BrazilCandidateDto candidate = BrazilObservation::DescribeUnkeyed(state, legal[index]);
        const double score = Score(view, candidate);
        // A strictly better score throws away the ties collected so far. The two lists grow
        // together, so `moves[i]` belongs to `best[i]`.
        if (best.empty() || score > bestScore) {
            best.clear();
            moves.clear();
            bestScore = score;
        }
        // Moves that differ only in which copy of a card they use can have equal descriptions. The
        // first of them stands for the rest, so duplicates cause no hashing.
        if (score < bestScore || std::ranges::find(best, candidate) != best.end()) continue;
        best.push_back(std::move(candidate));
        moves.push_back(index);
    }

    // A single best needs no key. With no legal moves, `at` throws instead of reading past the
    // end.
    if (best.size() <= 1) return moves.at(0);
    for (BrazilCandidateDto& candidate : best)
        candidate.key = BrazilObservation::CandidateKey(state.Profile(), candidate);
    // The same tie rule as in `Choose`: the smallest key wins.
    return moves[std::ranges::min_element(best, {}, &BrazilCandidateDto::key) - best.begin()];
}

void BrazilHeuristicAgent::Validate(const BrazilDecisionDto& decision) {
    const BrazilObservationDto& view = decision.observation;
    if (decision.version != 1 || view.cardEncoding != BrazilObservationDto::FaceEncoding ||
        view.viewer != view.publicState.currentPlayer || decision.candidates.empty())
        throw ArgumentError("Expected an acting, face-only Brazilian decision.");
    BrazilProfile::Resolve(view.publicState.rules);
}

double BrazilHeuristicAgent::Score(const BrazilObservationDto& observation, const BrazilCandidateDto& candidate) {
    // The order of the tests matters: a move that closes gets the flat 100000 even if it also
    // takes a pot.
    if (candidate.closes) return 100000;
    if (candidate.takesPot) return candidate.tablePointsDelta + 10000;
    switch (candidate.kind) {
        case BrazilActionKind::DrawStock: return 0;
        case BrazilActionKind::CollectDiscard: return PickupScore(observation, candidate);
        case BrazilActionKind::CreateMeld:
        case BrazilActionKind::ExtendMeld: return MeldScore(candidate);
        case BrazilActionKind::Discard: return DiscardScore(observation, candidate.discardFace);
    }
    // Reached only by a kind outside the listed values, since every case above returns.
    throw ArgumentError("Unknown Brazilian candidate kind.");
}

} // namespace burraco
