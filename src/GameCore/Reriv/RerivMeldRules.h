#pragma once

#include "GameCore/Reriv/RerivMeld.h"

#include <string_view>

namespace burraco {

/// A meld, or the reason code of its refusal.
struct RerivMeldResult {
    std::optional<RerivMeld> meld;
    std::string_view reason;
};

/// The authority on which melds may be laid down and what they are worth. Bad content is refused, never raised.
class RerivMeldRules {
public:
    RerivMeldRules() = default;
    /// Raises `ArgumentError` for any identity but the one this engine implements.
    explicit RerivMeldRules(const RulesV3Dto& settings);

    static bool Accepts(const RulesV3Dto& settings);
    RulesV3Dto Settings() const;
    StalloScoringV3 StalloScoring() const { return stalloScoring_; }

    /// For seven cards or more: 200 when clean, 150 when semi-clean, else 100.
    int Bonus(const RerivMeld& meld) const;

    /// The new meld that `cards` make. Where they can be read in several ways, the order in which the player laid them
    /// down decides, and then the order of `cards`.
    static RerivMeldResult ValidateOpening(std::span<const int> cards, std::span<const int> declaredLayout, int team);
    static RerivMeldResult ValidateExtension(const RerivMeld& before, std::span<const int> addedCards,
                                             const std::vector<int>& proposedLayout,
                                             const std::vector<CardRoleV3Dto>& proposedRoles);
    /// Why the cards of `before` may not take the roles they have in `after`; empty when they may.
    static std::string_view Transition(const RerivMeld& before, const RerivMeld& after);

    /// Appends, in no particular order and possibly twice, every meld that a hand can open.
    static void AddOpenings(int team, CardSet hand, std::vector<RerivMeld>& found);
    /// Appends, in no particular order, every meld that `before` can become with cards from a hand.
    static void AddExtensions(const RerivMeld& before, CardSet hand, std::vector<RerivMeld>& found);
    /// The same melds in the order of their key texts. Raises `ArgumentError` unless the hand's cards are distinct
    /// and not in the meld.
    static std::vector<RerivMeld> CanonicalExtensions(const RerivMeld& before, std::span<const int> hand);

private:
    NineCardSetBonusV3 nineCardSetBonus_ = NineCardSetBonusV3::SemiClean150;
    StalloScoringV3 stalloScoring_ = StalloScoringV3::OrdinaryCountNoClosureBonus;
};

} // namespace burraco
