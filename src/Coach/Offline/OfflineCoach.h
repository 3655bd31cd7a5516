#pragma once

#include "Coach/Offline/CoachView.h"
#include "Locale/TableLocale.h"

/// Answers on the device, from fixed sentences. It never claims to know a hidden card, the best move or the winner.
namespace burraco::OfflineCoach {

enum class Intent { Help, Hidden, Strategy, Identity, Selection, Discards, Moves, Score, Turn, Unknown };

/// What an Italian or English question is about, by its keywords.
Intent Classify(const QString& question);
/// Whether the question is about dragging a card.
bool AsksAboutGesture(const QString& question);

/// One sentence a line. Anything but a classic game in Italian or English is left to `ProfileTableCoach`.
QString Reply(const QString& question, const CoachView& view, Language language = TableLocale::Current());

} // namespace burraco::OfflineCoach
