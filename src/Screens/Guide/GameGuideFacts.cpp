/*
 * Answers the guide's questions about one rule profile by passing them on to the rule classes of
 * the game itself. The constructor normalises the id and looks up the Brazilian profile once; from
 * then on a null brazil_ selects the Italian-style source for a number, or the fixed answer for a
 * switch.
 */
#include "Screens/Guide/GameGuideFacts.h"

#include "GameCore/Brazil/BrazilProfile.h"
#include "GameCore/Brazil/BrazilScoring.h"
#include "GameCore/Reriv/RerivScoring.h"
#include "GameCore/RuleProfile.h"
#include "Locale/TableRuleChoices.h"

namespace burraco {

namespace {

constexpr int BrazilMaximumRun = 14;
constexpr int BrazilMaximumSet = 9;

} // namespace

// The lookup reads the normalised id, so profile_ must stay declared before brazil_: members are
// initialised in the order of declaration.
GameGuideFacts::GameGuideFacts(std::string_view profile)
    : profile_(TableRuleChoices::Normalize(profile)),
      brazil_(BrazilProfile::IsDeclared(profile_) ? &BrazilProfile::Resolve(profile_) : nullptr) {}

bool GameGuideFacts::HasJokers() const {
    return !brazil_ || brazil_->HasJokers();
}

bool GameGuideFacts::AllowsSets() const {
    return !brazil_ || brazil_->AllowsSets();
}

bool GameGuideFacts::ClosedDiscard() const {
    return brazil_ && brazil_->ClosedDiscard();
}

bool GameGuideFacts::RequiresCleanCanastra() const {
    return brazil_ && brazil_->RequiresCleanCanastra();
}

int GameGuideFacts::DeckSize() const {
    return brazil_ ? brazil_->DeckSize() : CardCodes::DeckSize;
}

int GameGuideFacts::CardPoints(int card) const {
    return brazil_ ? BrazilScoring::CardPoints(card) : RerivScoring::CardPoints(card);
}

int GameGuideFacts::MaximumRun() const {
    return brazil_ ? BrazilMaximumRun : RuleProfile::ResolveV3(profile_).MaximumRunLength();
}

int GameGuideFacts::MaximumSet() const {
    return brazil_ ? BrazilMaximumSet : RuleProfile::ResolveV3(profile_).MaximumSetLength();
}

// Brazilian profiles report 0 here without asking RuleProfile.
int GameGuideFacts::UnplayableStock() const {
    return brazil_ ? 0 : RuleProfile::ResolveV3(profile_).UnplayableStockCards();
}

} // namespace burraco
