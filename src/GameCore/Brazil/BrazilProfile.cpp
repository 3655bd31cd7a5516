/*
 * Defines the three rule variants and ties stored documents to them. The constructor joins the
 * shared policy text, the id and the switches into one specification and hashes it into the
 * settings; Resolve later compares a document's settings with these. Each profile is a static
 * object built on first use, so references and pointers to it stay good while the program runs.
 */
#include "GameCore/Brazil/BrazilProfile.h"

#include "Contracts/Wire.h"
#include "GameCore/Cards.h"

#include <fmt/core.h>

#include <algorithm>

namespace burraco {
namespace {

// Becomes part of the hashed specification through the source address, so changing it changes the
// hash of each profile.
constexpr char SourceHost[] = "https://rules.example";

/// The decisions that the three profiles share. It is hashed, never parsed.
constexpr char CommonPolicy[] =
    "pairs4;clockwise;deal11;pots11x2;single-deal;opening0;one-effective-wild;natural-suited-two;ace1or14;"
    "natural-AA14;run-max14;set-max9;set-rank2-forbidden;set-canasta-eligible;"
    "wild-relocates-within-same-meld-on-extension;natural-roles-preserved;no-table-to-hand;"
    "bonus-dirty100-clean200-AK13-500-AA14-1000;points-A15-two10-3to7-5-8toK10-joker50;pot-index-order;"
    "empty-stock-refill-immediate;last-draw-ends-immediate-no-untaken-pot;"
    "indirect-covered-until-recipient-next-turn;unplayed-pot-minus100-no-card-penalty;"
    "not-taken-minus100-even-if-recycled;close-own-pot-or-no-untaken-and-any-recycled;covered-own-pot-qualifies;"
    "close-empty-hand-with-or-without-discard;wild-final-discard-allowed;"
    "aberto-singleton-physical-rediscard-blocked-no-twin-exception;closed-pickup-atomic-top-and-own-cards-only;"
    "no-stranded-singleton-known-last-may-complete-canastra;unknown-singleton-requires-discard-eligibility;"
    "public-history-faces-separate-from-current-top;no-timers-or-stallo";

} // namespace

// Members are initialised in the order of their declaration, and each step needs the one before:
// the text reads the switches and the source address, and the settings hash the text. For Aberto
// the switch part reads "jokers=0;melds=run;pickup=free;closure=clean".
BrazilProfile::BrazilProfile(const char* id, Switches switches, const char* sourcePath)
    : switches_(switches),
      sourceUrl_(std::string(SourceHost) + sourcePath),
      specification_(fmt::format("{};{};{};jokers={};melds={};pickup={};closure={};source={};consulted={}",
                                 PolicyRevision, id, CommonPolicy, HasJokers() ? 4 : 0,
                                 AllowsSets() ? "run-and-set" : "run", ClosedDiscard() ? "justified" : "free",
                                 RequiresCleanCanastra() ? "clean" : "any", sourceUrl_, SourceConsultedOn)),
      settings_{id, PolicyRevision, Wire::Hash(specification_)} {}

const BrazilProfile& BrazilProfile::Aberto() {
    static const BrazilProfile profile(AbertoId, {.cleanCanastra = true}, "/regras-buraco.php");
    return profile;
}

const BrazilProfile& BrazilProfile::Fechado() {
    static const BrazilProfile profile(FechadoId, {.jokers = true, .sets = true, .closedDiscard = true},
                                       "/regras-buraco-fechado.php");
    return profile;
}

const BrazilProfile& BrazilProfile::Stbl() {
    static const BrazilProfile profile(StblId, {.jokers = true, .cleanCanastra = true, .closedDiscard = true},
                                       "/regras-buraco-fechado-stbl.php");
    return profile;
}

bool BrazilProfile::IsDeclared(std::string_view id) {
    return std::ranges::find(Ids, id) != Ids.end();
}

const BrazilProfile& BrazilProfile::Resolve(std::string_view id) {
    if (id == AbertoId) return Aberto();
    if (id == FechadoId) return Fechado();
    if (id == StblId) return Stbl();
    throw ArgumentError(fmt::format("Unsupported Brazilian experimental profile: {}", id), "id");
}

const BrazilProfile& BrazilProfile::Resolve(const BrazilRulesDto& rules) {
    const BrazilProfile& profile = Resolve(rules.profile);
    // The id alone selects the profile, so an unknown id fails earlier with its own error. The
    // comparison then covers the whole settings, and a known id with an outdated hash is refused.
    if (rules != profile.settings_)
        throw ArgumentError("Brazilian policy revision or specification hash does not match the registry.", "rules");
    return profile;
}

// Going through Card is what refuses an invalid id before its face is looked up.
int BrazilProfile::Face(int id) {
    return CardFaces::Of(Card(id).Id());
}

int BrazilProfile::CardPoints(int id) {
    // Indexed by rank, with the joker at 0: a joker gives 50, an ace 15, a Two 10, ranks 3 to 7
    // give 5 and 8 to 13 give 10. The hash covers only the policy text, which states the same
    // values, so the two must be changed together.
    static constexpr int ByRank[] = {50, 15, 10, 5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 10};
    return ByRank[static_cast<int>(Card(id).Rank())];
}

} // namespace burraco
