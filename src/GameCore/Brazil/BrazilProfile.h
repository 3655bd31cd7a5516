#pragma once

#include "Contracts/BrazilDocuments.h"
#include "GameCore/CardSet.h"

#include <array>
#include <string>
#include <string_view>

namespace burraco {

/// One of the three variants of Brazilian Buraco in pairs. They exist once each and never change.
class BrazilProfile {
public:
    static constexpr char AbertoId[] = "EXPERIMENTAL_BR_JDR_ABERTO_PAIRS_V1";
    static constexpr char FechadoId[] = "EXPERIMENTAL_BR_JDR_FECHADO_PAIRS_V1";
    static constexpr char StblId[] = "EXPERIMENTAL_BR_JDR_STBL_PAIRS_V1";
    static constexpr std::array<std::string_view, 3> Ids{AbertoId, FechadoId, StblId};
    static constexpr char PolicyRevision[] = "corvel-20261004-v1";
    static constexpr char SourceConsultedOn[] = "2026-10-03";

    /// Open pile, no jokers, runs only, a clean canastra to close.
    static const BrazilProfile& Aberto();
    /// Closed pile, runs and sets, any canastra to close.
    static const BrazilProfile& Fechado();
    /// Closed pile, runs only, a clean canastra to close.
    static const BrazilProfile& Stbl();

    static bool IsDeclared(std::string_view id);
    /// Raises `ArgumentError` for any other id.
    static const BrazilProfile& Resolve(std::string_view id);
    /// Also raises `ArgumentError` unless the revision and the hash are exactly the profile's.
    static const BrazilProfile& Resolve(const BrazilRulesDto& rules);

    /// Both raise `OutOfRangeError` for an id that is no card.
    static int Face(int id);
    static int CardPoints(int id);

    BrazilProfile(const BrazilProfile&) = delete;
    BrazilProfile& operator=(const BrazilProfile&) = delete;

    const std::string& Id() const { return settings_.profile; }
    bool HasJokers() const { return switches_.jokers; }
    bool AllowsSets() const { return switches_.sets; }
    bool RequiresCleanCanastra() const { return switches_.cleanCanastra; }
    /// Only the top of the pile is public, and whoever takes the pile must meld that card at once.
    bool ClosedDiscard() const { return switches_.closedDiscard; }

    const std::string& SourceUrl() const { return sourceUrl_; }
    /// Every decision about the rules, as one text. Documents carry its hash, so a change refuses all stored ones.
    const std::string& Specification() const { return specification_; }
    const std::string& SpecificationHash() const { return settings_.specificationHash; }
    const BrazilRulesDto& Settings() const { return settings_; }

    CardSet Deck() const { return HasJokers() ? CardSet::All() : CardSet::All() - CardSet::Jokers(); }
    int DeckSize() const { return Deck().Count(); }
    std::vector<int> DeckCards() const { return Deck().ToVector(); }
    bool ContainsCard(int id) const { return CardCodes::IsValid(id) && Deck().Contains(id); }

private:
    struct Switches {
        bool jokers = false;
        bool sets = false;
        bool cleanCanastra = false;
        bool closedDiscard = false;
    };

    BrazilProfile(const char* id, Switches switches, const char* sourcePath);

    Switches switches_;
    std::string sourceUrl_;
    std::string specification_;
    BrazilRulesDto settings_;
};

} // namespace burraco
