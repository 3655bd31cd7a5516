/*
 * Checks the wording and numbers of the score sheet, both for a round in progress and for one that
 * has ended. Small builders make observations with fixed hand counts and pots, and each test
 * varies only what it is about. The texts are compared in English, so a language scope is set
 * before a sheet is built.
 */
#include "App/ScoreSheets.h"
#include "Support/Locale/LanguageScope.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

MeldDto Meld(int team, int cards) {
    // Only the number of cards matters to these tests, so each card gets the same id 0.
    MeldDto meld{.team = team, .kind = MeldKind::Set};
    meld.cards.assign(cards, 0);
    return meld;
}

// Hand counts go by seat and pots by team. A closing team of -1 means that nobody went out.
ObservationDto Ended(std::vector<int> scores, TerminalReason reason, int closingTeam = -1) {
    return {.ruleProfile = "RERIV_2026",
            .handCounts = {0, 11, 4, 1},
            .pozzettoTaken = {true, false},
            .terminalReason = reason,
            .closingTeam = closingTeam,
            .scores = std::move(scores)};
}

TEST(ScoreSheet, GivesTheVerdictOfAnEndedRound) {
    struct Case {
        ObservationDto o;
        QString headline, margin, ending;
    };
    const LanguageScope english(Language::English);
    for (const Case& c : {
             // The margin is our score less theirs: 1250 - 980 = 270 ahead, and 400 - 700 gives
             // 300 behind. A tie has no margin text.
             Case{Ended({1250, 980}, TerminalReason::Closed, 0), "Victory", "270 points ahead", "Our team went out"},
             {Ended({400, 700}, TerminalReason::Closed, 1), "Defeat", "300 points behind", "The opponents went out"},
             {Ended({515, 515}, TerminalReason::StockExhausted), "A tie", "", "The stock ran out"},
             {Ended({90, 10}, TerminalReason::StockExhausted), "Victory", "80 points ahead", "The stock ran out"},
             {Ended({0, 0}, TerminalReason::Timeout), "A tie", "", "The round is over"},
         }) {
        const ScoreSheet sheet = RoundResult(c.o, {});
        EXPECT_EQ(sheet.title, "Round over");
        ASSERT_TRUE(sheet.verdict);
        EXPECT_EQ(sheet.verdict->headline, c.headline);
        EXPECT_EQ(sheet.verdict->margin, c.margin);
        EXPECT_EQ(sheet.verdict->ending, c.ending);
        EXPECT_EQ(sheet.verdict->won, c.headline == "Victory");
    }
}

TEST(ScoreSheet, CountsEachTeamsMeldsBurracosPotAndCards) {
    const LanguageScope english(Language::English);
    // Scores of 1 and 0 bring out both the singular \"point\" and the plural \"points\".
    ObservationDto o = Ended({1, 0}, TerminalReason::None);
    // Seven cards make a burraco and six do not, so our melds of 7 and 3 count as two melds with
    // one burraco.
    o.melds = {Meld(0, 7), Meld(1, 6), Meld(0, 3)};
    const ScoreSheet sheet = RunningScore(o);
    EXPECT_EQ(sheet.title, "The score");
    EXPECT_FALSE(sheet.verdict);
    ASSERT_EQ(sheet.teams.size(), 2);

    const ScoreTeam& us = sheet.teams[0];
    EXPECT_EQ(us.name, "US");
    EXPECT_EQ(us.members, "You · Partner");
    EXPECT_EQ(us.pointsWord, "point");
    EXPECT_EQ(us.facts, QStringList({"2 melds", "1 burraco", "Pot taken"}));
    // Seats alternate between the teams: ours has seats 0 and 2, theirs 1 and 3. The partner is
    // therefore seat 2, with 4 cards.
    EXPECT_EQ(us.players[1].note, "4 cards");

    const ScoreTeam& them = sheet.teams[1];
    EXPECT_EQ(them.members, "Left · Right");
    EXPECT_EQ(them.pointsWord, "points");
    EXPECT_EQ(them.facts, QStringList({"1 meld", "0 burracos", "Pot to take"}));
    EXPECT_EQ(them.players[0].note, "11 cards");
    EXPECT_EQ(them.players[1].note, "1 card");
}

TEST(ScoreSheet, ReadsAMissingSeatOrPotAsNone) {
    const LanguageScope english(Language::English);
    ObservationDto o = Ended({0, 0}, TerminalReason::None);
    // Only seat 0 has a count and no team has a pot entry; the sheet must read the gaps as zero
    // and as not taken, without reaching past the end of either list.
    o.handCounts = {5};
    o.pozzettoTaken = {};
    const ScoreSheet sheet = RunningScore(o);
    EXPECT_EQ(sheet.teams[0].facts.back(), "Pot to take");
    EXPECT_EQ(sheet.teams[1].facts.back(), "Pot to take");
    EXPECT_EQ(sheet.teams[0].players[0].count, 5);
    EXPECT_EQ(sheet.teams[1].players[1].count, 0);
    EXPECT_EQ(sheet.teams[1].players[1].note, "0 cards");
}

} // namespace
} // namespace burraco
