#pragma once

#include "GameCore/Brazil/BrazilMeld.h"
#include "GameCore/Brazil/BrazilProfile.h"

#include <optional>
#include <span>

namespace burraco {

struct BrazilMeldExtension {
    CardSet addedCards;
    BrazilMeld result;
};

/// A proposed meld as read, or the reason code of its refusal.
struct BrazilMeldVerdict {
    std::optional<BrazilMeld> meld;
    std::string_view reason;
};

/// The meld grammar of one Brazilian profile.
///
/// A run is 3 to 14 ranks of one suit, from the low Ace to the high one; a set is 3 to 9 cards of one rank other than
/// the Two. Either holds at most one wild, and the suit's own Two at rank 2 is none. A meld only grows: its natural
/// cards keep their ranks, while its wild may move within it.
class BrazilMeldRules {
public:
    static constexpr int CanastraLength = 7;

    explicit BrazilMeldRules(const BrazilProfile& profile) : profile_(&profile) {}
    explicit BrazilMeldRules(std::string_view profileId) : BrazilMeldRules(BrazilProfile::Resolve(profileId)) {}

    const BrazilProfile& Profile() const { return *profile_; }

    std::optional<BrazilMeld> TryRead(const BrazilMeldDto& dto) const;
    /// Raises `ArgumentError` for a document that `TryRead` refuses.
    BrazilMeld Read(const BrazilMeldDto& dto) const;
    /// Absent unless the ids are distinct cards of the profile.
    std::optional<CardSet> ValidCards(std::span<const int> cards) const;

    /// Whether `after` is a legal growth of `before`.
    static bool Transition(const BrazilMeld& before, const BrazilMeld& after);
    BrazilMeldVerdict ValidateOpening(std::span<const int> cards, const BrazilMeldDto& proposed) const;
    BrazilMeldVerdict ValidateExtension(const BrazilMeld& before, std::span<const int> added,
                                        const BrazilMeldDto& proposed) const;

    bool QualifiesForClosure(const BrazilMeld& meld) const;
    /// The canastra bonus. Raises `ArgumentError` for a meld that only another profile admits.
    int Bonus(const BrazilMeld& meld) const;

    /// Every meld that the hand can open. Raises `ArgumentError` for a foreign card or a team other than 0 and 1.
    std::vector<BrazilMeld> Openings(CardSet hand, int team) const;
    /// Every way to grow the meld from the hand. Raises `ArgumentError` for a foreign card or one of the meld's own.
    std::vector<BrazilMeldExtension> Extensions(const BrazilMeld& before, CardSet hand) const;

private:
    const BrazilProfile* profile_;
};

} // namespace burraco
