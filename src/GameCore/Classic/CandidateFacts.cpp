/*
 * Reduces a position to plain numbers that describe it and the moves open in it. A game state and
 * a version-2 document are both first turned into a View, so the same code produces the facts for
 * either source. A Describer is then built once per position: it works out which faces extend each
 * team's melds and how many copies of each face are unseen, and reads those tables for each move.
 * Documents pass their checks before a Describer is built or a move described, because both index
 * by seat, face and meld without testing again.
 */
#include "GameCore/Classic/CandidateFacts.h"

#include "GameCore/CardSet.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Classic/Scoring.h"
#include "GameCore/Deal.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>
#include <utility>

namespace burraco {
namespace {

using FaceSet = std::bitset<CardFaces::Count>;
using FacesBySeat = std::vector<std::vector<int>>;

/// What the facts are made from, whether it comes from a state or from a document, which must outlive it.
struct View {
    const RuleProfile& rules;
    int viewer;
    int stockCount;
    const std::vector<int>& hand;
    const std::vector<MeldDto>& melds;
    const std::vector<int>& discard;
    const std::vector<bool>& potTaken;
};

View ViewOf(const GameState& state, int viewer) {
    // Tested first because the viewer indexes the hands below.
    if (!IsSeat(viewer)) throw OutOfRangeError("There is no such seat.", "viewer");
    const StateDto& data = state.Data();
    return {state.Rules(),      viewer,     static_cast<int>(data.stock.size()),
            data.hands[viewer], data.melds, data.discard,
            data.pozzettoTaken};
}

View ViewOf(const ObservationV2Dto& seen) {
    // The sizes matter because later code indexes known faces by seat and pots by team.
    if (seen.version != WireV2::ContractVersion || seen.knownFaces.size() != SeatCount ||
        seen.pozzettoTaken.size() != TeamCount || !IsSeat(seen.viewer) || !IsSeat(seen.currentPlayer) ||
        seen.stockCount < 0)
        throw ArgumentError("Malformed v2 observation.");
    const RuleProfile& rules = RuleProfile::Resolve(seen.ruleProfile);
    for (const MeldDto& meld : seen.melds)
        if (!MeldRules::IsValid(meld, rules)) throw ArgumentError("Malformed meld.");
    // Each Card is built only for the checks of its constructor, and the value is dropped.
    for (const std::vector<int>* cards : {&seen.ownHand, &seen.discard})
        for (int id : *cards) static_cast<void>(Card(id));
    return {rules, seen.viewer, seen.stockCount, seen.ownHand, seen.melds, seen.discard, seen.pozzettoTaken};
}

// The naturals of a set share one rank, so the first card that is not wild settles it.
int NaturalRank(const MeldDto& set) {
    const auto natural = std::ranges::find_if_not(set.cards, CardCodes::IsWild);
    if (natural == set.cards.end()) throw ArgumentError("A set without naturals.");
    return CardCodes::Rank(*natural);
}

// A face is set when one card of it fits at least one of the team's melds. Only cards that could
// fit are tried, namely those of the needed rank or place and the wilds, and CanExtend decides.
// Copies of a card set the same bit, so duplicates do no harm.
FaceSet ExtendableFaces(const View& view, int team) {
    FaceSet faces;
    for (const MeldDto& meld : view.melds) {
        if (meld.team != team) continue;
        const auto tryCards = [&](CardSet naturals, bool prepend) {
            for (int card : naturals | CardSet::Wilds())
                if (MeldRules::CanExtend(meld, card, prepend, view.rules)) faces.set(CardFaces::Of(card));
        };
        if (meld.kind == MeldKind::Set) {
            tryCards(CardSet::OfRank(NaturalRank(meld)), false);
            continue;
        }
        // A run that starts at 5 with 4 cards covers 5 to 8, so place 9 is tried at the end and
        // place 4 at the front. A run that reaches the high ace has no place above it, and one
        // that starts at 1 has none below.
        const int above = meld.startRank + static_cast<int>(meld.cards.size());
        if (above <= CardCodes::HighAce) tryCards(CardSet::OfRunPlace(meld.suit, above), false);
        if (meld.startRank > 1) tryCards(CardSet::OfRunPlace(meld.suit, meld.startRank - 1), true);
    }
    return faces;
}

std::vector<int> FaceBits(FaceSet faces) {
    std::vector<int> bits(CardFaces::Count);
    for (int face = 0; face < CardFaces::Count; ++face) bits[face] = faces[face];
    return bits;
}

ObservationFactsDto Observation(const View& view) {
    const int ownTeam = TeamOf(view.viewer);
    ObservationFactsDto facts{.extFacesOwn = FaceBits(ExtendableFaces(view, ownTeam)),
                              .extFacesOpp = FaceBits(ExtendableFaces(view, 1 - ownTeam)),
                              .ownHandPoints = CardCodes::TotalPoints(view.hand)};
    for (const MeldDto& meld : view.melds) facts.meldBonus.push_back(CandidateFacts::BonusClass(meld));
    // This tells whether a team has met the conditions for closing, a pot taken and a burraco on
    // the table, whatever its players still hold.
    for (int team = 0; team < TeamCount; ++team)
        facts.canClose.push_back(view.potTaken[team] && GameEngine::HasBurraco(view.melds, team));
    return facts;
}

/// Describes the moves of a view whose viewer is to act.
class Describer {
public:
    // Both face sets are computed from view_ and team_, so those two must stay declared before
    // them: members are initialised in the order of declaration.
    Describer(const View& view, const FacesBySeat& knownFaces)
        : view_(view),
          team_(TeamOf(view.viewer)),
          own_(ExtendableFaces(view, team_)),
          opponents_(ExtendableFaces(view, 1 - team_)) {
        CountUnseen(knownFaces);
    }

    // The hand size common to all kinds comes first, then each kind adjusts it. A draw from a hand
    // of 8 uses no cards, so 8 stays and becomes 9; a meld of three cards from it leaves 5.
    CandidateFact Fact(const ActionDto& action) const {
        CandidateFact fact{CandidateFact::InFaces(action)};
        CandidateFactsDto& facts = fact.facts;
        facts.handSizeAfter = static_cast<int>(std::ssize(view_.hand) - std::ssize(action.cards));
        facts.pileSizeAfter = static_cast<int>(view_.discard.size());
        // The pot has to be settled before the switch. A discard that empties the hand and wins
        // the pot then has PotSize cards after it, so DescribeDiscard does not take it for the end
        // of the round.
        facts.takesPot = !action.cards.empty() && facts.handSizeAfter == 0 && !view_.potTaken[team_];
        if (facts.takesPot) facts.handSizeAfter = PotSize;

        switch (action.kind) {
            case ActionKind::DrawStock: ++facts.handSizeAfter; break;
            case ActionKind::CollectDiscard: DescribeCollection(facts); break;
            case ActionKind::CreateMeld: DescribeCreation(action, facts); break;
            case ActionKind::ExtendMeld: DescribeExtension(action, facts); break;
            case ActionKind::Discard: DescribeDiscard(action.cards.at(0), facts); break;
            default: throw ArgumentError("Unknown action.", "action");
        }
        // The key is formed from the other facts, so it has to come last.
        facts.classKey = fact.ClassKey();
        return fact;
    }

private:
    // Starts from the number of copies of each face and takes away what the viewer can account
    // for. With two copies, one in hand and one in a meld leave 0, and a further sighting gives -1
    // and is refused. The same lambda counts cards and faces, which relies on CardFaces::Of
    // returning a face unchanged.
    void CountUnseen(const FacesBySeat& knownFaces) {
        for (int face = 0; face < CardFaces::Count; ++face) unseen_[face] = CardFaces::Copies(face);
        const auto see = [&](const std::vector<int>& cardsOrFaces) {
            for (int card : cardsOrFaces) --unseen_[CardFaces::Of(card)];
        };
        see(view_.hand);
        see(view_.discard);
        for (const MeldDto& meld : view_.melds) see(meld.cards);
        // The viewer's own seat is skipped, because its hand was already counted card by card.
        for (int seat = 0; seat < SeatCount; ++seat)
            if (seat != view_.viewer) see(knownFaces[seat]);

        for (int face = 0; face < CardFaces::Count; ++face)
            if (unseen_[face] < 0)
                throw ArgumentError(fmt::format("More copies of face {} are accounted for than exist.", face));
    }

    void DescribeCollection(CandidateFactsDto& facts) const {
        // The exchange hands the old pile size over and leaves 0 behind. With 8 cards in hand and
        // 5 in the pile, pileSize is 5, pileSizeAfter 0 and handSizeAfter 13.
        facts.pileSize = std::exchange(facts.pileSizeAfter, 0);
        facts.handSizeAfter += facts.pileSize;
        // Counts physical cards, so two copies of one useful face add 2.
        for (int card : view_.discard) {
            facts.pileExtendsOwn += own_[CardFaces::Of(card)];
            facts.pileWilds += CardCodes::IsWild(card);
        }
    }

    void DescribeCreation(const ActionDto& action, CandidateFactsDto& facts) const {
        const MeldDto meld = GameAction(action).AsMeld(team_);
        // The new meld gets the index at which the engine will append it: with two melds on the
        // table, that is 2.
        DescribeTarget(static_cast<int>(view_.melds.size()), meld, facts);
        DescribeResult(meld, facts);
    }

    // The target's length and wilds are those before the move. They must be set before
    // DescribeResult, which compares the wild counts to see whether this card is a wild.
    void DescribeExtension(const ActionDto& action, CandidateFactsDto& facts) const {
        const MeldDto& meld = view_.melds.at(action.meldIndex);
        DescribeTarget(action.meldIndex, meld, facts);
        facts.targetLength = static_cast<int>(meld.cards.size());
        facts.targetWilds = MeldRules::WildCount(meld);
        DescribeResult(MeldRules::Extend(meld, action.cards.at(0), action.prepend), facts);
        // DescribeResult stored the worth of the whole longer meld; taking off the old worth
        // leaves what the move gains. A meld that goes from 30 to 40 points gives 10.
        facts.pointsDelta -= Scoring::MeldPoints(meld);
    }

    static void DescribeTarget(int index, const MeldDto& meld, CandidateFactsDto& facts) {
        facts.targetMeld = index;
        facts.targetKind = meld.kind;
        if (meld.kind == MeldKind::Set) {
            facts.targetSetRank = NaturalRank(meld);
            return;
        }
        facts.targetSuit = meld.suit;
        facts.targetStart = meld.startRank;
        // The end is inclusive: start 5 with 4 cards ends at 8.
        facts.targetEnd = meld.startRank + static_cast<int>(meld.cards.size()) - 1;
    }

    static void DescribeResult(const MeldDto& result, CandidateFactsDto& facts) {
        facts.resultLength = static_cast<int>(result.cards.size());
        facts.resultWilds = MeldRules::WildCount(result);
        facts.resultBonus = CandidateFacts::BonusClass(result);
        facts.resultBurraco = facts.resultBonus != MeldBonusClass::None;
        facts.wildPlaced = facts.resultWilds > facts.targetWilds;
        // This is the full worth of the result, right as it stands for a new meld; an extension
        // subtracts the old worth afterwards.
        facts.pointsDelta = Scoring::MeldPoints(result);
    }

    void DescribeDiscard(int card, CandidateFactsDto& facts) const {
        const int face = CardFaces::Of(card);
        // The hand size here already includes a pot won by this discard, so 0 means that nothing
        // is left to play with. The move is taken to be legal, so the other conditions for closing
        // are not tested again.
        facts.closesRound = facts.handSizeAfter == 0;
        // With the stock down to its reserve the next seat could not draw, so the round ends even
        // if cards remain in hand.
        facts.endsRound = facts.closesRound || view_.stockCount == view_.rules.UnplayableStockCards();
        ++facts.pileSizeAfter;
        facts.discardWild = CardCodes::IsWild(card);
        facts.discardExtendsOwn = own_[face];
        facts.discardExtendsOpp = opponents_[face];
        // The discarded card was counted as part of the hand, so this is the number of other
        // copies still out of sight.
        facts.unseenCopies = unseen_[face];
    }

    View view_;
    int team_;
    FaceSet own_;
    FaceSet opponents_;
    std::array<int, CardFaces::Count> unseen_{};
};

// Has to run before Fact, which uses the cards and the meld index. Identity is called only for the
// error it raises.
void CheckCandidate(const ActionDto& action, const View& view) {
    CandidateFact::Identity(action);
    CandidateFacts::CheckInHand(action, view.hand);
    // The signed size keeps a negative index negative in the comparison, so a move without a
    // target passes.
    if (action.meldIndex >= std::ssize(view.melds)) throw ArgumentError("Candidate extends a missing meld.");
}

} // namespace

namespace CandidateFacts {

std::vector<CandidateFact> Compute(const TrackedGame& game, std::span<const GameAction> legal) {
    FacesBySeat knownFaces;
    for (int seat = 0; seat < SeatCount; ++seat) knownFaces.push_back(game.Log().Knowledge().KnownFaces(seat));
    const Describer describer(ViewOf(game.State(), game.State().CurrentPlayer()), knownFaces);

    std::vector<CandidateFact> facts;
    facts.reserve(legal.size());
    for (const GameAction& action : legal) {
        // A move whose offer carries keys belongs to another engine, as in GameEngine::IsLegal.
        if (action.Offer().keys) throw ArgumentError("Unknown action.", "action");
        facts.push_back(describer.Fact(action.ToDto()));
    }
    return facts;
}

CandidateFact Of(const TrackedGame& game, const GameAction& action) {
    return Compute(game, {&action, 1}).front();
}

ObservationFactsDto ForObservation(const GameState& state, int viewer) {
    return Observation(ViewOf(state, viewer));
}

// The facts stand in the order of the legal moves, so entry i of one list describes entry i of the
// other.
DecisionV2Dto DecisionV2(const TrackedGame& game, std::span<const GameAction> legal) {
    const int viewer = game.State().CurrentPlayer();
    DecisionV2Dto decision{.observation = game.ObserveV2(viewer),
                           .observationFacts = ForObservation(game.State(), viewer),
                           .candidateFacts = std::vector<CandidateFactsDto>()};
    for (const GameAction& action : legal) decision.legalActions.push_back(action.ToDto());
    for (CandidateFact& fact : Compute(game, legal)) decision.candidateFacts->push_back(std::move(fact.facts));
    return decision;
}

// The view refers to vectors inside the document, so until the last move is described only the two
// facts fields may be written, and the observation must stay where it is.
DecisionV2Dto WithFacts(DecisionV2Dto document) {
    const ObservationV2Dto& seen = document.observation;
    const View view = ViewOf(seen);
    document.observationFacts = Observation(view);
    document.candidateFacts.emplace();
    // Without moves the viewer need not be the seat to act: the result has observation facts and
    // an empty list of candidates.
    if (document.legalActions.empty()) return document;

    if (seen.viewer != seen.currentPlayer || seen.phase == Phase::Ended)
        throw ArgumentError("Only the acting viewer of a live round has candidates.");
    // Must precede the Describer, which uses the known faces as indexes.
    CheckKnownFaces(seen);
    const Describer describer(view, seen.knownFaces);
    for (const ActionDto& action : document.legalActions) {
        CheckCandidate(action, view);
        document.candidateFacts->push_back(describer.Fact(action).facts);
    }
    return document;
}

int OwnBlockedDiscard(const GameState& state, int viewer) {
    return viewer == state.CurrentPlayer() && state.Phase() == Phase::Play ? state.Data().blockedDiscard : -1;
}

// Reverses BonusPoints by trying each class against the bonus the rules give. A change to either
// scale has to be made in both, or burracos would be reported as None.
MeldBonusClass BonusClass(const MeldDto& meld) {
    const int points = MeldRules::Bonus(meld);
    for (MeldBonusClass bonus : {MeldBonusClass::Clean, MeldBonusClass::SemiClean, MeldBonusClass::Dirty})
        if (points == BonusPoints(bonus)) return bonus;
    return MeldBonusClass::None;
}

int BonusPoints(MeldBonusClass bonus) {
    // Each step of the enum costs 50 points: value 1 gives 200, 2 gives 150 and 3 gives 100.
    return bonus == MeldBonusClass::None ? 0 : 250 - 50 * static_cast<int>(bonus);
}

bool HasZoneSizes(const ObservationV2Dto& observation) {
    return observation.handCounts.size() == SeatCount && observation.knownFaces.size() == SeatCount &&
           observation.discardsBySeat.size() == SeatCount && observation.pickupsBySeat.size() == SeatCount &&
           observation.pozzettoTaken.size() == TeamCount && observation.scores.size() == TeamCount;
}

void CheckKnownFaces(const ObservationV2Dto& observation, const std::string& parameter) {
    for (const std::vector<int>& faces : observation.knownFaces)
        if (!std::ranges::all_of(faces, CardFaces::IsValid)) throw ArgumentError("Known face out of range.", parameter);
}

// Compares physical cards, not faces, so the twin of a held card does not count as held.
void CheckInHand(const ActionDto& action, std::span<const int> hand) {
    for (int card : action.cards)
        if (std::ranges::find(hand, card) == hand.end())
            throw ArgumentError("Candidate uses a card outside the viewer's hand.");
}

void CheckObservationFacts(const ObservationFactsDto& facts, std::size_t meldCount) {
    if (facts.extFacesOwn.size() != CardFaces::Count || facts.extFacesOpp.size() != CardFaces::Count ||
        facts.meldBonus.size() != meldCount || facts.canClose.size() != TeamCount)
        throw ArgumentError("Malformed observation_facts.");
}

} // namespace CandidateFacts

CandidateFact ActionPreview::Of(const TrackedGame& game, const GameAction& action) {
    // Tested before legality, so even a legal draw is refused.
    if (action.Kind() == ActionKind::DrawStock)
        throw InvalidOperationError("A stock draw has no preview: the drawn card is hidden.");
    if (!GameEngine::IsLegal(game.State(), action)) throw InvalidOperationError("Illegal action for this state.");
    return CandidateFacts::Of(game, action);
}

} // namespace burraco
