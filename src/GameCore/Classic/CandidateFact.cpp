/*
 * Turns a candidate move and its facts into a form that no longer tells the two packs apart, and
 * derives a text key and a packed number from it. Building from outside data first checks the card
 * ids and the shape of the move, then that the facts suit its kind, and last that the key sent
 * along equals the one computed here. The number relies on those bounds, since it gives each field
 * a fixed count of bits.
 */
#include "GameCore/Classic/CandidateFact.h"

#include "Contracts/Errors.h"
#include "GameCore/Cards.h"

#include <fmt/format.h>

#include <algorithm>

namespace burraco {
namespace {

// The widest values that a class id can hold.
constexpr int MaximumMeldIndex = 126;
constexpr int MaximumLength = 15;
constexpr int MaximumWilds = 3;
// Fills all six bits of a face slot and lies above the highest face, 52, so it cannot be mistaken
// for a card.
constexpr int NoFace = 63;

constexpr std::array KindNames{"DrawStock", "CollectDiscard", "CreateMeld", "ExtendMeld", "Discard"};

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

/// A move sets only the members of its kind.
bool IsCanonical(const ActionDto& action) {
    // Starts with kind and cards alone; the cases copy over what their kind may set, and the
    // comparison then catches any other member that differs from its default.
    ActionDto expected{.kind = action.kind, .cards = action.cards};
    const std::size_t cards = action.cards.size();
    switch (action.kind) {
        case ActionKind::DrawStock:
        case ActionKind::CollectDiscard: return cards == 0 && action == expected;
        case ActionKind::CreateMeld:
            // Rank 12 is the last start for three cards: Queen, King and the Ace at 14. Outside
            // these bounds nothing is copied, and the move is compared with the defaults.
            if (action.meldKind == MeldKind::Run && Within(action.startRank, 1, 12) && Within(action.suit, 0, 3)) {
                expected.meldKind = MeldKind::Run;
                expected.startRank = action.startRank;
                expected.suit = action.suit;
            }
            return cards == 3 && action == expected;
        case ActionKind::ExtendMeld:
            expected.meldIndex = action.meldIndex;
            expected.prepend = action.prepend;
            return cards == 1 && Within(action.meldIndex, 0, MaximumMeldIndex) && action == expected;
        case ActionKind::Discard: return cards == 1 && action == expected;
    }
    return false;
}

bool HasNoMeldFacts(const CandidateFactsDto& facts) {
    return facts.targetMeld == -1 && facts.targetKind == MeldKind::None && facts.targetSuit == -1 &&
           facts.targetStart == 0 && facts.targetEnd == 0 && facts.targetSetRank == 0 && facts.targetLength == 0 &&
           facts.targetWilds == 0 && facts.resultLength == 0 && facts.resultWilds == 0 &&
           facts.resultBonus == MeldBonusClass::None && !facts.resultBurraco && !facts.wildPlaced &&
           facts.pointsDelta == 0;
}

bool SuitsItsKind(const CandidateFact& fact) {
    const CandidateFactsDto& facts = fact.facts;
    // These limits match the bits in the class id: 15 is the most that four bits hold, and 3 the
    // most for two.
    const bool keyable = Within(facts.resultLength, 0, MaximumLength) && Within(facts.resultWilds, 0, MaximumWilds) &&
                         Within(static_cast<int>(facts.resultBonus), 0, 3);
    const bool ofDiscard =
        facts.discardWild || facts.discardExtendsOwn || facts.discardExtendsOpp || facts.unseenCopies != 0;
    const bool ofPile = facts.pileSize != 0 || facts.pileExtendsOwn != 0 || facts.pileWilds != 0;
    return (fact.IsMeld() ? keyable : HasNoMeldFacts(facts)) &&
           (!ofDiscard || fact.action.kind == ActionKind::Discard) &&
           (!ofPile || fact.action.kind == ActionKind::CollectDiscard);
}

} // namespace

PolicyActionDto CandidateFact::InFaces(const ActionDto& action) {
    std::vector<int> faces = CardFaces::OfAll(action.cards);
    // The order of cards in a set carries no meaning, so sorting gives equal sets equal keys: 30,
    // 4, 17 becomes 4, 17, 30. Other moves keep their order.
    if (action.kind == ActionKind::CreateMeld && action.meldKind == MeldKind::Set) std::ranges::sort(faces);
    return {action.kind, std::move(faces), action.meldKind, action.startRank,
            action.suit, action.meldIndex, action.prepend};
}

PolicyActionDto CandidateFact::Identity(const ActionDto& action) {
    // Built only for its range check, which raises an error for an id that is no card.
    for (int id : action.cards) static_cast<void>(Card(id));
    if (!IsCanonical(action)) throw ArgumentError("Noncanonical candidate.");
    return InFaces(action);
}

CandidateFact CandidateFact::FromDto(const ActionDto& action, const CandidateFactsDto& facts) {
    // Must come first: it also rejects an unknown kind, which would otherwise index past the names
    // used in the message below.
    CandidateFact fact{Identity(action), facts};
    if (!SuitsItsKind(fact))
        throw ArgumentError(fmt::format("Candidate facts hold values that do not apply to a {} candidate.",
                                        KindNames[static_cast<int>(action.kind)]));
    if (const std::string key = fact.ClassKey(); key != facts.classKey)
        throw ArgumentError(
            fmt::format("class_key '{}' is not the candidate's face-level key '{}'.", facts.classKey, key));
    return fact;
}

// The length, wilds and bonus of the result are added for meld moves alone.
std::string CandidateFact::ClassKey() const {
    std::string key =
        fmt::format("k{}:f{}:m{}:s{}:u{}:i{}:p{:d}", static_cast<int>(action.kind), fmt::join(action.faces, ","),
                    static_cast<int>(action.meldKind), action.startRank, action.suit, action.meldIndex, action.prepend);
    if (IsMeld())
        key += fmt::format(":r{},{},{}", facts.resultLength, facts.resultWilds, static_cast<int>(facts.resultBonus));
    return key;
}

// Packs the fields into 45 bits, the first ones highest. The widths are fixed, so a value too wide
// for its field would spill into the one before it.
std::uint64_t CandidateFact::ClassId() const {
    std::uint64_t id = 0;
    const auto append = [&](int bits, auto field) { id = id << bits | static_cast<std::uint64_t>(field); };
    append(3, action.kind);
    for (std::size_t index = 0; index < 3; ++index)
        append(6, index < action.faces.size() ? action.faces[index] : NoFace);
    append(1, action.meldKind);
    append(4, action.startRank);
    // Shifted by one so that -1, for no suit, becomes 0; the meld index below is treated alike,
    // and its limit of 126 becomes 127, the most for seven bits.
    append(3, action.suit + 1);
    append(7, action.meldIndex + 1);
    append(1, action.prepend);
    append(4, facts.resultLength);
    append(2, facts.resultWilds);
    append(2, facts.resultBonus);
    return id;
}

} // namespace burraco
