#pragma once

#include "Locale/TableLocale.h"

#include <span>
#include <string_view>

namespace burraco {

/// A rule profile that the person may choose for the table.
struct TableRuleChoice {
    std::string_view id;
    const char* italianName;
    const char* englishName;
    const char* italianDescription;
    const char* englishDescription;

    QString Name(Language language = TableLocale::Current()) const;
    /// Short facts joined by " · ", ending in a full stop.
    QString Description(Language language = TableLocale::Current()) const;
};

namespace TableRuleChoices {

/// The default comes first. The classic profile is not offered.
std::span<const TableRuleChoice> All();
/// The choice with exactly this id, else the default.
const TableRuleChoice& For(std::string_view profile);
/// The id of `For(profile)`.
std::string_view Normalize(std::string_view profile);

} // namespace TableRuleChoices

} // namespace burraco
