#pragma once

#include "Contracts/TableDocuments.h"
#include "GameCore/RuleProfile.h"

#include <span>

/// The melds of the classic rules. A meld holds at most one wild card, which never moves; in a run the suit's own Two
/// at rank 2 is no wild. The checks answer false for anything malformed.
namespace burraco::MeldRules {

inline constexpr int BurracoLength = 7;

bool IsValid(const MeldDto& meld, const RuleProfile& profile);
bool IsValid(int team, MeldKind kind, std::span<const int> cards, int startRank, int suit, const RuleProfile& profile);

/// Whether the card can go at the meld's end or, with `prepend`, before the first card of a run.
bool CanExtend(const MeldDto& meld, int card, bool prepend, const RuleProfile& profile);
/// The meld with the card added. Checks nothing.
MeldDto Extend(MeldDto meld, int card, bool prepend);

int WildCount(const MeldDto& meld);
/// 200 for a clean burraco, 150 for a semi-clean one, 100 for a dirty one, 0 for a shorter meld.
int Bonus(const MeldDto& meld);

} // namespace burraco::MeldRules
