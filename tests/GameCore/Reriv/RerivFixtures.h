#pragma once

#include "GameCore/Reriv/RerivMeld.h"
#include "Support/Engines/CardNotation.h"

namespace burraco {

/// The document of a run of hearts whose first card stands for `startRank`. It need not be a legal one.
inline MeldV3Dto HeartsFrom(int startRank, const std::string& names) {
    MeldV3Dto run{.meldKind = MeldKind::Run, .suit = 2, .layout = CardsNamed(names)};
    for (int rank = startRank; int card : run.layout) {
        const bool atEnd = card == run.layout.front() || card == run.layout.back();
        const WildRoleV3 natural = rank == 2 ? WildRoleV3::NaturalTwo : WildRoleV3::Natural;
        const WildRoleV3 wild = atEnd ? WildRoleV3::FreeWild : WildRoleV3::FixedWild;
        run.roles.push_back({CardCodes::FitsRun(card, run.suit, rank) ? natural : wild, rank});
        ++rank;
    }
    return run;
}

/// Likewise for a set.
inline MeldV3Dto SetOfRank(int rank, const std::string& names) {
    MeldV3Dto set{.layout = CardsNamed(names)};
    for (int card : set.layout)
        set.roles.push_back({CardCodes::Rank(card) == rank ? WildRoleV3::Natural : WildRoleV3::FixedWild, rank});
    return set;
}

inline std::vector<int> LayoutOf(const RerivMeld& meld) {
    return meld.ToDto().layout;
}

} // namespace burraco
