#pragma once

#include "Coach/Offline/CoachView.h"
#include "GameCore/CardSet.h"
#include "Locale/TableLocale.h"

/// The guided coach for any rule profile and language. It understands short questions in all four languages, answers
/// with one text, and gives at most three legal moves as unranked examples.
namespace burraco::ProfileTableCoach {

QString Reply(const QString& question, const CoachView& view, Language language);

/// Whether the person's own view, in which they hold `own`, shows that the move can be played.
bool VisibleOffer(const GameAction& action, const ObservationDto& view, CardSet own);

} // namespace burraco::ProfileTableCoach
