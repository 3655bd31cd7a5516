#pragma once

#include "GameCore/Deal.h"

#include <string_view>

namespace burraco {

class BrazilProfile;

/// The numbers and switches of one rule profile, from which the guide's texts are filled in.
class GameGuideFacts {
public:
    static constexpr int HandSize = burraco::HandSize;
    static constexpr int PotSize = burraco::PotSize;
    static constexpr int PotCount = burraco::PotCount;
    static constexpr int MinimumMeld = 3;
    static constexpr int BurracoSize = 7;
    static constexpr int CleanBonus = 200;
    static constexpr int SemiCleanBonus = 150;
    static constexpr int DirtyBonus = 100;
    static constexpr int ClosingBonus = 100;
    static constexpr int UntakenPotPenalty = 100;
    static constexpr int LongCleanBonus = 500;
    static constexpr int RoyalBonus = 1000;

    /// A profile that is not offered counts as the Italian one.
    explicit GameGuideFacts(std::string_view profile);

    std::string_view Profile() const { return profile_; }
    bool IsBrazilian() const { return brazil_ != nullptr; }
    bool HasJokers() const;
    bool AllowsSets() const;
    bool ClosedDiscard() const;
    bool RequiresCleanCanastra() const;

    int DeckSize() const;
    int CardPoints(int card) const;
    int MaximumRun() const;
    int MaximumSet() const;
    int UnplayableStock() const;

private:
    std::string_view profile_;
    const BrazilProfile* brazil_;
};

} // namespace burraco
