/*
 * Turns a decision into an exact lottery over its candidates and draws the move from it.
 * Candidates are checked and sorted by key, given a probability from a hand-made utility, and then
 * converted into whole tickets. Choose and SelectionProbability both go through Distribution, so
 * the chance reported for a key is the one the draw uses. Nothing is stored between calls except
 * the temperature and the floor, which the constructor has limited to usable ranges.
 */
#include "GameAI/Brazil/BrazilExploringAgent.h"

#include "Contracts/Errors.h"
#include "GameCore/Cards.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace burraco {
namespace {

using Share = BrazilExplorationClassProbability;

std::vector<BrazilCandidateDto> CheckedInKeyOrder(const BrazilDecisionDto& decision) {
    BrazilHeuristicAgent::Validate(decision);
    std::vector<BrazilCandidateDto> candidates = decision.candidates;
    for (const BrazilCandidateDto& candidate : candidates)
        if (candidate.key.empty() || candidate.kind < ActionKind::DrawStock || candidate.kind > ActionKind::Discard)
            throw ArgumentError("Expected canonical legal Brazilian candidates.", "decision");

    // Sorting makes the ticket ranges independent of the order in which candidates arrive, and
    // puts equal keys side by side, which the duplicate test below relies on.
    std::ranges::sort(candidates, {}, &BrazilCandidateDto::key);
    if (std::ranges::adjacent_find(candidates, {}, &BrazilCandidateDto::key) != candidates.end())
        throw ArgumentError("Expected distinct canonical legal Brazilian candidates.", "decision");
    return candidates;
}

// Higher means readier to be thrown away: a joker scores -2, another wild -1, a natural card of
// rank 1 scores 0.3 and the rest 0. The wild test must come first, since a wild may also have a
// rank.
double DiscardUtility(int face) {
    if (!CardFaces::IsValid(face)) throw ArgumentError("Invalid Brazilian discard face.");
    if (CardCodes::IsWild(face)) return face == CardFaces::Joker ? -2 : -1;
    return CardCodes::Rank(face) == 1 ? 0.3 : 0;
}

/// One ticket each, the rest in proportion, and what rounding leaves over by largest remainder.
std::vector<int> Apportion(const std::vector<double>& probabilities) {
    const int count = static_cast<int>(probabilities.size());
    const double total = std::accumulate(probabilities.begin(), probabilities.end(), 0.0);
    std::vector<int> tickets;
    std::vector<std::pair<double, int>> byRemainder;
    int left = Share::TotalTickets;
    for (int index = 0; index < count; ++index) {
        // One ticket per candidate is set aside before the split, so even a tiny probability keeps
        // a chance. Three equal candidates share 999,999,997 tickets: each gets 333,333,332 and
        // its reserved one, which leaves 1 ticket over.
        const double exact = probabilities[index] / total * (Share::TotalTickets - count);
        tickets.push_back(static_cast<int>(exact) + 1);
        // The remainder is stored negated, so that an ascending sort puts the largest first and
        // settles ties by the lower index.
        byRemainder.emplace_back(std::floor(exact) - exact, index);
        left -= tickets.back();
    }
    // Each candidate loses less than one ticket to truncation, so the leftover lies between 0 and
    // count. The check also keeps the loop below within byRemainder.
    if (left < 0 || left > count) throw InvalidOperationError("Invalid finite exploration probabilities.");

    std::ranges::sort(byRemainder);
    for (int place = 0; place < left; ++place) ++tickets[byRemainder[place].second];
    return tickets;
}

} // namespace

BrazilExploringAgent::BrazilExploringAgent(double temperature, double uniformFloor)
    : temperature_(temperature), uniformFloor_(uniformFloor) {
    // The negated form also refuses NaN, for which every comparison is false.
    if (!(temperature >= 0.01 && temperature <= 1000))
        throw OutOfRangeError("The temperature must be in 0.01..1000.", "temperature");
    if (!(uniformFloor > 0 && uniformFloor <= 1))
        throw OutOfRangeError("The floor must be above 0 and at most 1.", "uniformFloor");
}

// Table moves add up capped points, milestones and a bonus for added faces. A gain of 250 points
// that closes with three added faces scores 2.5 + 8 + 0.75 = 11.25. Scores are only compared
// within one kind, so the scales of different kinds need not match.
double BrazilExploringAgent::Utility(const BrazilCandidateDto& candidate) {
    if (candidate.kind == ActionKind::Discard) return DiscardUtility(candidate.discardFace);
    if (candidate.kind == ActionKind::DrawStock) return 0;
    if (candidate.kind == ActionKind::CollectDiscard && !candidate.result) return 0;

    const double points = std::clamp(candidate.tablePointsDelta / 100.0, -4.0, 4.0);
    const int milestones = (candidate.closes ? 8 : 0) + (candidate.takesPot ? 4 : 0);
    return points + milestones + std::min(3.0, 0.25 * static_cast<double>(candidate.addedFaces.size()));
}

std::string BrazilExploringAgent::Name() const {
    return fmt::format("br-explore-v1:tau={}:floor={}", temperature_, uniformFloor_);
}

std::string BrazilExploringAgent::Choose(const BrazilDecisionDto& decision, IRandomSource& random) {
    const std::vector<Share> shares = Distribution(decision);
    // The draw is reduced by each share until it falls below zero. With shares of 600 and 400
    // million, a draw of 700 million leaves 100 million after the first and so picks the second.
    int ticket = random.NextInt(Share::TotalTickets);
    for (const Share& share : shares)
        if ((ticket -= share.tickets) < 0) return share.key;
    throw InvalidOperationError("Brazilian exploration ticket distribution did not sum to one.");
}

std::vector<Share> BrazilExploringAgent::Distribution(const BrazilDecisionDto& decision) const {
    const std::vector<BrazilCandidateDto> candidates = CheckedInKeyOrder(decision);
    const std::vector<int> tickets = Apportion(Probabilities(candidates));
    std::vector<Share> shares;
    for (std::size_t index = 0; index < candidates.size(); ++index)
        shares.push_back({candidates[index].key, candidates[index].kind, tickets[index]});
    return shares;
}

double BrazilExploringAgent::SelectionProbability(const BrazilDecisionDto& decision, std::string_view chosenKey) const {
    const std::vector<Share> shares = Distribution(decision);
    const auto share = std::ranges::find(shares, chosenKey, &Share::key);
    return share == shares.end() ? 0 : share->Probability();
}

std::vector<double> BrazilExploringAgent::Probabilities(const std::vector<BrazilCandidateDto>& candidates) const {
    std::map<BrazilActionKind, std::vector<std::size_t>> byKind;
    for (std::size_t index = 0; index < candidates.size(); ++index) byKind[candidates[index].kind].push_back(index);

    const auto utilityOf = [&](std::size_t index) { return Utility(candidates[index]); };
    // The floor is split over all candidates, the rest evenly over the kinds present. With a floor
    // of 0.1, a lone draw beside two discards gets 0.1 / 3 + 0.9 / 2, about 0.483.
    const double floorShare = uniformFloor_ / static_cast<double>(candidates.size());
    std::vector<double> shares(candidates.size());
    for (const auto& [kind, members] : byKind) {
        const double best = utilityOf(std::ranges::max(members, {}, utilityOf));
        double total = 0;
        for (std::size_t index : members) {
            // Measuring from the best keeps the exponent at or below 0, so exp can't overflow and
            // total is at least 1. The bound of -700 keeps the result above zero: a gap of 8 at
            // temperature 0.01 would otherwise give -800.
            shares[index] = std::exp(std::max(-700.0, (utilityOf(index) - best) / temperature_));
            total += shares[index];
        }
        for (std::size_t index : members)
            shares[index] =
                floorShare + (1 - uniformFloor_) * shares[index] / total / static_cast<double>(byKind.size());
    }
    return shares;
}

} // namespace burraco
