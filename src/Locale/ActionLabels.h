#pragma once

#include "GameCore/Actions.h"
#include "Locale/TableLocale.h"

#include <span>

/// One-line texts for moves and melds. `melds` are those of the observation in which the move was offered.
namespace burraco::ActionLabels {

/// "#1 Them: A♥ 2♥ 3♥"
QString MeldRow(int index, const MeldDto& meld, Language language = TableLocale::Current());

/// Raises `std::out_of_range` for an extension of a meld that is not there and for a discard without a card.
QString Describe(const GameAction& action, const std::vector<MeldDto>& melds,
                 Language language = TableLocale::Current());

/// The moves as the rows of one list. Extensions that would read the same, because they differ only in where the wild
/// card goes, also name the run that results.
QStringList DescribeChoices(std::span<const GameAction> actions, const std::vector<MeldDto>& melds,
                            Language language = TableLocale::Current());

} // namespace burraco::ActionLabels
