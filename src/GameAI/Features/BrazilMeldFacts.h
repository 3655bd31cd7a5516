#pragma once

#include "GameCore/Brazil/BrazilProfile.h"

namespace burraco {

/// What the encoder needs to know of one meld in faces.
struct BrazilMeldFacts {
    enum class Bonus { None, Dirty, Clean, AceToKing, AceToAce };

    /// 0 for the acting seat's team.
    int teamRel = 0;
    BrazilMeldKind kind = BrazilMeldKind::Run;
    int count = 0;
    int cardPoints = 0;
    /// Of a run: its suit, bit r for each rank r that it covers, and the rank that its wild stands for, or 0.
    int suit = -1;
    unsigned occupied = 0;
    int wildRank = 0;
    /// Of a set: its rank, and its natural cards by suit.
    int setRank = 0;
    std::array<int, CardCodes::SuitCount> setSuitCounts{};
    /// The suit of a Two that is wild, 4 for a joker, -1 without a wild.
    int wildFace = -1;
    bool naturalTwo = false;
    bool closureQualifies = false;
    Bonus bonus = Bonus::None;

    /// Raises `ArgumentError` for a malformed meld.
    static BrazilMeldFacts Read(const BrazilMeldDto& meld, int ownTeam, const BrazilProfile& profile);

    bool Clean() const { return wildFace < 0; }
    bool Canastra() const;
};

} // namespace burraco
