/*
 * Plays a whole round on the table by taps and drags, for four rule profiles, and compares its
 * replay with that of a session played without a view. Both use the same profile and seed and
 * follow the suggestion at each human turn, so the replays must be equal. The log, the result page
 * and the stored match are checked afterwards.
 */
#include "App/AppTest.h"
#include "Locale/TableRuleChoices.h"
#include "Support/Main/LogCapture.h"

#include <QRegularExpression>

namespace burraco {
namespace {

struct WholeRound : AppTest, testing::WithParamInterface<int> {};

/// What is pressed and dragged must come out as the very moves that were meant.
TEST_P(WholeRound, IsPlayedByPointerAloneAndRecordedOnce) {
    constexpr std::uint64_t Seed = 11;
    const std::string_view profile = TableRuleChoices::All()[GetParam()].id;
    LocalTableSession reference(Seed, false, profile);
    while (!reference.IsTerminal())
        reference.HumanTurn() ? reference.CommitHuman(reference.SuggestHuman()) : void(reference.StepBot());

    const LogCapture log;
    app.StartRound(profile, Seed);
    // The loop stops at the first turn that is not the person's, so each gesture helper has to
    // return only after the computer seats have played.
    for (int move = 0; Table().round.HumanTurn(); ++move) {
        const int version = Table().round.DecisionVersion();
        const GameAction action = Table().round.Session().SuggestHuman();
        move % 3 == 0 ? app.PlayByTaps(action) : app.PlayByDrags(action);
        // A gesture that was not taken leaves the version unchanged; stopping here names the move
        // and prevents an endless loop.
        ASSERT_GT(Table().round.DecisionVersion(), version) << "move " << move << ": " << action.CanonicalKey();
    }
    EXPECT_EQ(Table().round.Session().ExportReplay(), reference.ExportReplay());
    EXPECT_TRUE(log.Contains("boundsError=0.000"));
    EXPECT_FALSE(QString::fromStdString(log.Text()).contains(QRegularExpression("boundsError=[1-9]")))
        << "cards must land where they are drawn";

    EXPECT_TRUE(screen.Shows("Round over"));
    app.Back();
    EXPECT_FALSE(Table().pages.IsOpen()) << "the result opens by itself only once";
    screen.Tap("Result");
    screen.Tap("New round");
    EXPECT_FALSE(Table().round.Session().IsTerminal());
    ASSERT_EQ(app.Services().profile.Games(), 1);
    EXPECT_EQ(app.Services().profile.Matches()[0].ourScore, reference.Observation().scores[0]);
}

INSTANTIATE_TEST_SUITE_P(EachProfile, WholeRound, testing::Range(0, 4));

} // namespace
} // namespace burraco
