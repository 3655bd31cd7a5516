/*
 * Condenses one projected meld into flat facts for an encoder. `Read` checks the meld's shape,
 * folds its cards one by one into the facts through `AddCard`, and then fills in the set rank or
 * the run suit. The closure flag and the bonus come last, because they depend on the finished
 * count and wild face. Malformed input ends in an `ArgumentError`.
 */
#include "GameAI/Features/BrazilMeldFacts.h"

#include "Contracts/Errors.h"
#include "GameCore/Brazil/BrazilMeldRules.h"
#include "GameCore/Cards.h"
#include "GameCore/Seats.h"

#include <algorithm>

namespace burraco {
namespace {

void Require(bool condition, const char* message) {
    if (!condition) throw ArgumentError(message);
}

void AddCard(BrazilMeldFacts& facts, int face, const BrazilCardRoleDto& role) {
    const int rank = role.representedRank;
    Require(CardFaces::IsValid(face) && rank >= 1 && rank <= CardCodes::HighAce &&
                role.role >= BrazilCardRole::Natural && role.role <= BrazilCardRole::Wild,
            "Projected meld card out of range.");

    const bool run = facts.kind == BrazilMeldKind::Run;
    facts.cardPoints += BrazilProfile::CardPoints(face);
    // The rank check above keeps this shift in range. A run over ranks 3, 4 and 5 gives 8 + 16 +
    // 32 = 56.
    if (run) facts.occupied |= 1u << rank;
    if (role.role == BrazilCardRole::NaturalTwo) facts.naturalTwo = true;
    // A joker has no slot in `setSuitCounts`, which holds one count per suit.
    if (role.role == BrazilCardRole::Natural && !run && face != CardFaces::Joker)
        ++facts.setSuitCounts[CardCodes::Suit(face)];
    // Setting `wildFace` is what makes `Clean()` false from here on.
    if (role.role == BrazilCardRole::Wild) {
        facts.wildFace = CardCodes::Suit(face);
        facts.wildRank = run ? rank : 0;
    }
}

// The checks narrow step by step: too short, with a wild, then clean. Only a clean run from rank 1
// can earn the two top grades, with exactly `RankCount` cards or with more.
BrazilMeldFacts::Bonus BonusOf(const BrazilMeldFacts& facts, int firstRank) {
    using enum BrazilMeldFacts::Bonus;
    if (!facts.Canastra()) return None;
    if (!facts.Clean()) return Dirty;
    if (facts.kind != BrazilMeldKind::Run || firstRank != 1 || facts.count < CardCodes::RankCount) return Clean;
    return facts.count == CardCodes::RankCount ? AceToKing : AceToAce;
}

} // namespace

BrazilMeldFacts BrazilMeldFacts::Read(const BrazilMeldDto& meld, int ownTeam, const BrazilProfile& profile) {
    const auto length = std::ssize(meld.layout);
    // Must come before the loop, which indexes `roles` by the length of `layout`, and before
    // `front()`, which needs a card.
    Require(length == std::ssize(meld.roles) && length >= 3 && length <= CardCodes::HighAce && IsTeam(meld.team),
            "Malformed projected Brazilian meld.");

    BrazilMeldFacts facts{
        .teamRel = meld.team == ownTeam ? 0 : 1, .kind = meld.kind, .count = static_cast<int>(length)};
    for (int place = 0; place < length; ++place) AddCard(facts, meld.layout[place], meld.roles[place]);
    // `AddCard` keeps just the last wild it meets, so a second one would overwrite the first
    // unnoticed.
    Require(std::ranges::count(meld.roles, BrazilCardRole::Wild, &BrazilCardRoleDto::role) <= 1,
            "A Brazilian meld has at most one effective wild.");

    const int firstRank = meld.roles.front().representedRank;
    if (meld.kind == BrazilMeldKind::Set) {
        Require(firstRank <= CardCodes::RankCount, "Set rank out of range.");
        facts.setRank = firstRank;
    } else {
        Require(meld.kind == BrazilMeldKind::Run, "Unknown Brazilian meld kind.");
        Require(meld.suit >= 0 && meld.suit < CardCodes::SuitCount, "Run without a suit.");
        facts.suit = meld.suit;
    }
    facts.closureQualifies = facts.Canastra() && (facts.Clean() || !profile.RequiresCleanCanastra());
    facts.bonus = BonusOf(facts, firstRank);
    return facts;
}

bool BrazilMeldFacts::Canastra() const {
    return count >= BrazilMeldRules::CanastraLength;
}

} // namespace burraco
