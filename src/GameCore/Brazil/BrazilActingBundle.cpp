/*
 * Condenses the legal moves of a Brazilian position into distinct candidates, each backed by one
 * move that can be played. Moves that look alike by face are skipped early, and the others are
 * described and merged by candidate key. Candidates and moves are then stored in key order at
 * matching indexes, which both the search by key and the resolving of a choice depend on.
 */
#include "GameCore/Brazil/BrazilActingBundle.h"

#include "Contracts/Wire.h"
#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilObservation.h"
#include "GameCore/Cards.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace burraco {
namespace {

/// What settles a move's candidate within one position, so that only one of many twins needs describing and hashing.
auto FaceIdentity(const BrazilAction& action, int blockedDiscard) {
    // Unused places stay zero, so the identity also carries the length; without it a final face 0
    // would look like padding.
    std::array<std::uint8_t, CardCodes::HighAce> faces{};
    auto end = faces.begin();
    if (action.discardCard >= 0) *end++ = static_cast<std::uint8_t>(CardFaces::Of(action.discardCard));
    if (action.result) {
        for (int card : action.result->Layout()) *end++ = static_cast<std::uint8_t>(CardFaces::Of(card));
    }
    // Two copies of a face are alike except when one is the blocked discard, which the faces alone
    // cannot show.
    const bool meldsBlockedCard = blockedDiscard >= 0 && action.addedCards.Contains(blockedDiscard);
    return std::tuple(action.kind, action.meldIndex, end - faces.begin(), faces, meldsBlockedCard);
}

} // namespace

BrazilActingBundle::BrazilActingBundle(const BrazilGameState& state, PublicHistory history, DecisionKey key)
    : origin_(state), decision_{.observation = BrazilObservation::Faces(state, state.CurrentPlayer(), history)} {
    std::set<decltype(FaceIdentity({}, -1))> described;
    std::map<std::string, std::pair<BrazilCandidateDto, BrazilAction>> byKey;
    for (const BrazilAction& action : BrazilEngine::LegalActions(state)) {
        if (!described.insert(FaceIdentity(action, state.Data().blockedDiscard)).second) continue;
        BrazilCandidateDto candidate = BrazilObservation::DescribeLegal(state, action);
        const std::string candidateKey = candidate.key;
        // Keeps the first move for a key and ignores later ones, while the map sorts the keys for
        // the binary search in `IndexOf`.
        byKey.try_emplace(candidateKey, std::move(candidate), action);
    }
    // Both lists grow together, so index i means the same candidate in each.
    for (auto& [candidateKey, entry] : byKey) {
        decision_.candidates.push_back(std::move(entry.first));
        representatives_.push_back(entry.second);
    }
    // Must follow the loop, since the hash has to cover the finished list of candidates, and it is
    // taken before the key itself is filled in.
    if (key == DecisionKey::Computed) decision_.decisionKey = Wire::Hash(decision_);
}

BrazilActingBundle BrazilActingBundle::Create(const BrazilGameState& state, PublicHistory history, DecisionKey key) {
    if (state.IsTerminal()) throw InvalidOperationError("A terminal Brazilian state has no acting decision.");
    return {state, history, key};
}

int BrazilActingBundle::IndexOf(std::string_view candidateKey) const {
    const std::vector<BrazilCandidateDto>& candidates = decision_.candidates;
    // Finds the first key that is not below the wanted one, which may be a different key or the
    // end, hence the test that follows.
    const auto found = std::ranges::lower_bound(candidates, candidateKey, {}, &BrazilCandidateDto::key);
    return found != candidates.end() && found->key == candidateKey ? static_cast<int>(found - candidates.begin()) : -1;
}

BrazilAction BrazilActingBundle::Resolve(const BrazilGameState& state, std::string_view candidateKey) const {
    const int index = IndexOf(candidateKey);
    if (index < 0) throw ArgumentError("No candidate of this bundle has this key.", "candidateKey");
    return Resolve(state, index);
}

BrazilAction BrazilActingBundle::Resolve(const BrazilGameState& state, int index) const {
    // An index has meaning only for the state that the bundle was built from, so this is checked
    // first.
    if (!state.IsSameAs(origin_)) throw ArgumentError("Stale Brazilian bundle: built from a different state.", "state");
    if (index < 0 || index >= Count()) throw OutOfRangeError("The bundle has no such candidate.", "index");
    return representatives_[index];
}

} // namespace burraco
