#pragma once

#include "GameCore/CardCodes.h"

#include <sstream>
#include <string>
#include <vector>

namespace burraco {

/// The id of "AC", "7D", "TH", "KS" or "JK". A prime, as in "7D'", takes the card from the second pack.
inline int CardNamed(std::string_view name) {
    const int pack = name.ends_with('\'') ? 1 : 0;
    if (name.starts_with("JK")) return pack * CardCodes::PackSize + 52;
    return CardCodes::NaturalId(pack, static_cast<int>(std::string_view("CDHS").find(name[1])),
                                static_cast<int>(std::string_view("A23456789TJQK").find(name[0])) + 1);
}

/// The ids of cards separated by spaces, in that order.
inline std::vector<int> CardsNamed(const std::string& names) {
    std::vector<int> cards;
    std::istringstream words(names);
    for (std::string name; words >> name;) cards.push_back(CardNamed(name));
    return cards;
}

} // namespace burraco
