/*
 * Defines the languages in the order by which the label tables are indexed and sized.
 */
#pragma once

#include <array>

namespace burraco {

enum class Language { Italian, English, Spanish, PortugueseBrazilian };

inline constexpr std::array AllLanguages{Language::Italian, Language::English, Language::Spanish,
                                         Language::PortugueseBrazilian};

} // namespace burraco
