/*
 * Plays rounds directly on `LocalTableSession`, without a view, and checks its offers, refusals,
 * replay and decisions. The parameterised tests run for each id in `TableProfiles`, while the
 * plain ones name their own profile. Many expectations are the first 16 digits of a hash taken
 * from seed 42, so they hold only while the deal, the suggested moves and the hashed form stay the
 * same. Refusals are compared by message, or by exception type where an offer is no longer valid.
 */
#include "Contracts/Sha256.h"
#include "Contracts/Wire.h"
#include "GameCore/CardSet.h"
#include "Session/LocalTableSession.h"
#include "Support/Engines/Refusal.h"
#include "Support/Engines/TableProfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace burraco {
namespace {

class TableSession : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Each, TableSession, testing::ValuesIn(TableProfiles));

/// What the table draws must agree with itself and with the offers.
void CheckTable(const LocalTableSession& session) {
    const ObservationDto view = session.Observation();
    // One sum for each team. `meld.team` is used as the index, so it has to be 0 or 1.
    std::vector<int> tablePoints(2);
    for (int index = 0; index < std::ssize(view.melds); ++index) {
        const MeldDto& meld = view.melds[index];
        tablePoints[meld.team] += session.MeldPoints(index);
        // The bonus starts at exactly seven cards: a meld of six must have none, and one of seven
        // must have some.
        EXPECT_EQ(session.MeldBonus(index) > 0, meld.cards.size() >= 7);
        // A run carries a suit of 0 or more, and any other kind of meld must have a negative one.
        EXPECT_EQ(meld.kind == MeldKind::Run, meld.suit >= 0);
    }
    // Scores equal the points on the table only while the round is going on, so the comparison
    // stops once it has ended.
    if (!session.IsTerminal()) {
        EXPECT_EQ(view.scores, tablePoints);
    }
    // A closed discard pile shows one card at most, and an open one shows them all. With 9 cards
    // discarded the view holds 1 or 9, and with none it holds 0 either way.
    EXPECT_EQ(std::ssize(view.discard), std::min(session.DiscardCount(), session.ClosedDiscard() ? 1 : 108));
    EXPECT_EQ(session.HumanActions().empty(), !session.HumanTurn());
    // An offer may name only cards that are in the hand.
    for (const GameAction& offer : session.HumanActions())
        EXPECT_TRUE(CardSet::Of(view.ownHand).ContainsAll(CardSet::Of(offer.ToDto().cards)));
}

// The hash covers the deal, every choice of the heuristic player and the replay's text: no refactoring may change it.
TEST_P(TableSession, PlaysTheKnownRoundOfSeed42ThroughItsOffers) {
    const std::map<std::string, std::string> replayHashes{
        {RuleProfile::Reriv2026Id, "9c5fb972c1658d14"},    {BrazilProfile::AbertoId, "c4ebab73aa0de381"},
        {BrazilProfile::FechadoId, "8a7c89fa13051080"},    {BrazilProfile::StblId, "38e85c9ce0769d9c"},
        {RuleProfile::ExperimentalId, "8314a42671d06ac3"},
    };
    LocalTableSession session(42, false, GetParam());
    // The limit keeps a round that never ends from hanging the test. Reaching it is still a
    // failure, because the "Round ended." check below needs a finished round.
    for (int move = 0; move < 1000 && !session.IsTerminal(); ++move) {
        if (session.HumanTurn())
            session.CommitHuman(session.SuggestHuman());
        else
            session.StepBot();
        CheckTable(session);
    }
    // `at` throws for a profile without an entry, so a new id in `TableProfiles` needs its hash in
    // the map above.
    EXPECT_EQ(Sha256Hex(session.ExportReplay()).substr(0, 16), replayHashes.at(GetParam()));
    EXPECT_EQ(RefusalOf([&] { session.StepBot(); }), "Round ended.");

    for (int index : {0, 1}) {
        const TablePotView pot = session.GetPot(index);
        // Only a taken or covered pot is checked for its recipient, whose team must then be marked
        // as having taken one.
        if (pot.status != TablePotStatus::Taken && pot.status != TablePotStatus::Covered) continue;
        EXPECT_TRUE(session.Observation().pozzettoTaken.at(pot.recipientTeam));
    }
}

TEST_P(TableSession, RefusesAStaleOfferAndAMoveOutOfTurn) {
    LocalTableSession session(3, false, GetParam());
    EXPECT_EQ(RefusalOf([&] { session.StepBot(); }), "Not a bot turn.");
    // Kept as a copy, because the session's offers change with the commit and this one is used
    // again once it is stale.
    const GameAction draw = session.HumanActions().front();
    session.CommitHuman(draw);

    // The refused move must leave no trace, so the replay's text has to be the same before and
    // after it.
    const std::string before = session.ExportReplay();
    EXPECT_THROW(session.CommitHuman(draw), InvalidOperationError);
    EXPECT_EQ(session.ExportReplay(), before);

    // Relies on the last offer after the draw being one that ends the turn. The same stale action
    // is then refused for a different reason: before, it was still the human's turn.
    session.CommitHuman(session.HumanActions().back());
    EXPECT_EQ(RefusalOf([&] { session.CommitHuman(draw); }), "Not the human turn.");
    EXPECT_FALSE(session.HumanRerivDecision() || session.HumanBrazilDecision());
}

TEST_P(TableSession, PlaysADemonstrationAheadToItsTurn) {
    // The turn to play ahead to counts only for a demonstration: with the flag off, the same 8
    // leaves the round at turn 0.
    EXPECT_EQ(LocalTableSession(42, true, GetParam(), 8).Observation().turn, 8);
    EXPECT_EQ(LocalTableSession(42, false, GetParam(), 8).Observation().turn, 0);
}

TEST(LocalTableSession, RefusesAnUnknownProfile) {
    for (const char* id : {"", "reriv_2026", "RERIV_2026 "})
        EXPECT_EQ(RefusalOf([&] { LocalTableSession(1, false, id); }), "Unsupported table profile.");
}

// The person's third decision of seed 42, as the coach receives it in each family's own form.
TEST(LocalTableSession, DescribesTheKnownDecisionsOfSeed42) {
    // No bot steps in between, so all three decisions fall within one human turn. Otherwise the
    // decision would be empty and `value` would throw.
    const auto third = [](const char* profile) {
        LocalTableSession session(42, false, profile);
        for (int move = 0; move < 2; ++move) session.CommitHuman(session.SuggestHuman());
        return session;
    };
    const LocalTableSession reriv = third(RuleProfile::Reriv2026Id);
    EXPECT_EQ(Wire::Hash(reriv.HumanRerivDecision().value()).substr(0, 16), "d5154040ffe03f2b");
    // The fingerprint is the wire hash of the face decision. It ties a class to its position when
    // `ResolveRerivClass` is called.
    EXPECT_EQ(Wire::Hash(reriv.HumanRerivFaceDecision().value()), reriv.HumanFaceFingerprint());
    EXPECT_EQ(reriv.HumanFaceFingerprint().substr(0, 16), "7945f31bbd4ef67d");
    EXPECT_EQ(third(BrazilProfile::FechadoId).HumanBrazilDecision().value().decisionKey.substr(0, 16),
              "96ff690265ba8b4e");
}

TEST(LocalTableSession, ResolvesARerivClassOnlyInItsPosition) {
    LocalTableSession session(42, false, RuleProfile::Reriv2026Id);
    const std::string fingerprint = session.HumanFaceFingerprint();
    // Key and fingerprint are both taken before any move, so that the last check can present them
    // again after the position has changed.
    const std::string drawKey = session.HumanRerivFaceDecision().value().classes[0].Key();
    EXPECT_EQ(RefusalOf([&] { session.ResolveRerivClass("{}", fingerprint); }), "Unknown decision class.");

    const GameAction offer = session.ResolveRerivClass(drawKey, fingerprint);
    EXPECT_EQ(offer.Key(), session.HumanActions().front().Key());
    // A second session with the same seed gives its first offer another key, so an offer's key
    // belongs to its session and not just to the move.
    EXPECT_NE(offer.Key(), LocalTableSession(42, false, RuleProfile::Reriv2026Id).HumanActions().front().Key());
    session.CommitHuman(offer);
    EXPECT_EQ(RefusalOf([&] { session.ResolveRerivClass(drawKey, fingerprint); }),
              "The position changed during analysis.");
}

TEST(LocalTableSession, ResolvesABrazilianClassOnlyInItsPosition) {
    LocalTableSession session(42, false, BrazilProfile::FechadoId);
    const BrazilDecisionDto decision = session.HumanBrazilDecision().value();
    EXPECT_EQ(decision.decisionKey.substr(0, 16), "5e3d61123cfa1611");
    EXPECT_EQ(RefusalOf([&] { session.ResolveRerivClass("", ""); }), "RERiv position is not current.");

    const GameAction offer = session.ResolveBrazilClass(decision.candidates[0].key, decision.decisionKey);
    // A twin session from the same seed refuses the offer, although its position is the same.
    EXPECT_THROW(LocalTableSession(42, false, BrazilProfile::FechadoId).CommitHuman(offer), InvalidOperationError);
    session.CommitHuman(offer);
    // The candidate and the key are those that worked above; only the commit in between makes them
    // stale.
    EXPECT_EQ(RefusalOf([&] { session.ResolveBrazilClass(decision.candidates[0].key, decision.decisionKey); }),
              "Stale Brazilian decision.");
}

} // namespace
} // namespace burraco
