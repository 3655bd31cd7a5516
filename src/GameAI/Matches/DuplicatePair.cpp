/*
 * Checks the two games of a pair when it is built and works out A's advantage over both. Later
 * calls can therefore rely on scores being present exactly in games that ended.
 */
#include "GameAI/Matches/DuplicatePair.h"

#include "Contracts/Errors.h"

namespace burraco {
namespace {

void RequireConsistent(const DuplicateGame& game) {
    if (!IsTeam(game.aTeam)) throw OutOfRangeError("A plays as team 0 or 1.", "aTeam");
    // Both sides being equal is the error: scores in a truncated game, or none in a finished one.
    if (game.teamScores.has_value() == game.Truncated())
        throw ArgumentError("Team scores exist exactly when the round ended.", "teamScores");
    if (game.terminalReason == TerminalReason::Closed ? !IsTeam(game.closingTeam) : game.closingTeam != -1)
        throw OutOfRangeError("Exactly a closed round has a closing team.", "closingTeam");
}

} // namespace

int DuplicateGame::TeamScore(int team) const {
    if (!teamScores) throw InvalidOperationError("A truncated round has no final score.");
    return teamScores->at(team);
}

DuplicatePair::DuplicatePair(std::uint64_t dealSeed, DuplicateGame first, DuplicateGame second)
    : dealSeed_(dealSeed), first_(std::move(first)), second_(std::move(second)) {
    // Checks the members, as the parameters have been moved from.
    RequireConsistent(first_);
    RequireConsistent(second_);
    if (first_.aTeam != 0 || second_.aTeam != 1)
        throw ArgumentError("The first game seats A as team 0, the second as team 1.");
}

std::optional<double> DuplicatePair::Difference() const {
    if (Truncated()) return std::nullopt;
    // Scores of 500 to 300 and 200 to 250 give 0.5 * (700 - 550) = 75.
    return 0.5 * ((first_.ScoreA() + second_.ScoreA()) - (first_.ScoreB() + second_.ScoreB()));
}

} // namespace burraco
