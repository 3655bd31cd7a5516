/*
 * Keeps the fixed table of rule profiles offered for a table, with texts in Italian and English,
 * and looks a row up by its id. A lookup that finds nothing gives the first row instead of
 * failing, so an empty or unknown id still leads to a usable choice. Names and descriptions are
 * put into the requested language at each call, through `TableLocale::T`.
 */
#include "Locale/TableRuleChoices.h"

#include "GameCore/Brazil/BrazilProfile.h"
#include "GameCore/RuleProfile.h"

#include <algorithm>

namespace burraco {
namespace {

// The first row is the fallback of `For`, so reordering changes the default. The English texts
// also serve as keys for Spanish and Portuguese, so a reworded one needs its translation row
// changed too.
constexpr std::array<TableRuleChoice, 4> Choices{{
    {RuleProfile::Reriv2026Id, "Italiano", "Italian",
     "Scale e combinazioni · raccolta libera · burraco e scarto finale naturale per chiudere.",
     "Runs and sets · open discard pickup · a burraco and natural final discard to finish."},
    {BrazilProfile::AbertoId, "Brasiliano · Aberto", "Brazilian · Aberto",
     "Solo scale · senza jolly · raccolta libera · canastra pulita per chiudere.",
     "Runs only · no jokers · open discard pickup · clean canastra to finish."},
    {BrazilProfile::FechadoId, "Brasiliano · Fechado", "Brazilian · Fechado",
     "Scale e combinazioni · raccolta con impiego della carta scoperta · qualsiasi canastra per chiudere.",
     "Runs and sets · justified discard pickup · any canastra to finish."},
    {BrazilProfile::StblId, "Brasiliano · STBL", "Brazilian · STBL",
     "Solo scale · raccolta con impiego della carta scoperta · canastra pulita per chiudere.",
     "Runs only · justified discard pickup · clean canastra to finish."},
}};

} // namespace

QString TableRuleChoice::Name(Language language) const {
    return TableLocale::T(language, italianName, englishName);
}

QString TableRuleChoice::Description(Language language) const {
    return TableLocale::T(language, italianDescription, englishDescription);
}

std::span<const TableRuleChoice> TableRuleChoices::All() {
    return Choices;
}

const TableRuleChoice& TableRuleChoices::For(std::string_view profile) {
    const auto found = std::ranges::find(Choices, profile, &TableRuleChoice::id);
    return found == Choices.end() ? Choices.front() : *found;
}

std::string_view TableRuleChoices::Normalize(std::string_view profile) {
    return For(profile).id;
}

} // namespace burraco
