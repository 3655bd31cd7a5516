#include "Coach/Server/CoachAnalysisContext.h"
#include "Coach/Server/CoachCalls.h"
#include "Support/Coach/StandInCoach.h"
#include "Support/Device/Await.h"
#include "Support/Device/FakeDevice.h"
#include "Support/Engines/Refusal.h"
#include "Support/Engines/TableProfiles.h"

#include <QRegularExpression>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <numeric>

namespace burraco {
namespace {

namespace Conversation = CoachConversationRequestBuilder;

/// The person has drawn, so there are many moves.
std::shared_ptr<LocalTableSession> InPlay(std::string_view profile) {
    // Each call makes a new session from the same arguments, so two calls with one profile give
    // separate objects that began alike.
    auto session = std::make_shared<LocalTableSession>(42, true, profile);
    session->CommitHuman(session->HumanActions().front());
    return session;
}

// The 1 is stored with the position, and IsCurrent later compares it: the same session presented
// with 2 no longer matches.
CoachAnalysisContext Capture(std::shared_ptr<const LocalTableSession> session, const CoachAnalysisOptions& options) {
    return CoachAnalysisContext::Capture({std::move(session), 1}, options).value();
}

// Members are built in the order they are declared, and each one leans on those above it: the
// backend takes the device's clock, the coach takes the backend, and the client takes both the
// device and the backend. Moving a declaration would hand out a reference to something not yet
// built.
class ServerCoach : public testing::Test {
protected:
    // The guest is connected before a test body runs, because the analyses and replies below are
    // tied to an account.
    ServerCoach() { Await(client.ConnectGuestAsync(Language::English, {})); }

    CoachAnalysisResult Analyse(const CoachAnalysisContext& context) {
        return Await(RequestCoachAnalysisAsync(client, context.Request(), {}));
    }
    CoachConversationReply Ask(const LocalTableSession& session) {
        return Await(RequestCoachReplyAsync(client, "Why?", Language::English, VisibleTable::Of(session), {}, {}));
    }

    FakeDevice device;
    StandInBackend backend{device.clock};
    StandInCoach coach{backend};
    CommerceBackendClient client{device.Get(backend.Client()), backend.Configuration().baseUrl};
};

// The analysis is tried with two rule profiles and both protocols, and one result is followed
// until the move it recommends has been played.
TEST_F(ServerCoach, AnAnalysisResolvesToALegalMoveOnlyWhileItsPositionLasts) {
    for (const char* profile : {RuleProfile::Reriv2026Id, BrazilProfile::StblId}) {
        for (CoachProtocol protocol : {CoachProtocol::Legacy, CoachProtocol::Current}) {
            const auto session = InPlay(profile);
            const auto context = Capture(session, {Language::Spanish, "¿Y ahora?", {}, true, protocol});
            const CoachAnalysisResult result = Analyse(context);
            EXPECT_EQ(result.explanationText, StandInCoach::Explanation);
            // The forecast belongs to the current protocol only, so a legacy reply must arrive
            // without one.
            EXPECT_EQ(result.forecast.has_value(), protocol == CoachProtocol::Current);

            const std::string account = client.ServerAccountId();
            // The first call matches in everything. Each of the four after it changes one thing:
            // the position's number, the session object, the language, or the account. A second
            // session built in the same way is still refused, so an equal table is not enough.
            EXPECT_TRUE(context.IsCurrent({session, 1}, Language::Spanish, account, result));
            EXPECT_FALSE(context.IsCurrent({session, 2}, Language::Spanish, account, result));
            EXPECT_FALSE(context.IsCurrent({InPlay(profile), 1}, Language::Spanish, account, result));
            EXPECT_FALSE(context.IsCurrent({session, 1}, Language::English, account, result));
            EXPECT_FALSE(context.IsCurrent({session, 1}, Language::Spanish, "", result));

            // Playing the move changes the table, so the very same result must fail to resolve on
            // the next line.
            session->CommitHuman(context.ResolveFresh(*session, result));
            EXPECT_ANY_THROW(context.ResolveFresh(*session, result));
        }
    }
}

TEST_F(ServerCoach, RefusesATamperedAnalysis) {
    constexpr char Invalid[] = "invalid_coach_analysis";
    constexpr char Unreadable[] = "invalid_response";
    // Each row holds a path in the reply, the JSON put there, and the expected refusal, where an
    // empty code means accepted. The pairs mark the limits: a model digest of 63 characters is
    // refused while 64 capitals pass, and an unknown member is tolerated at the top level but not
    // inside the recommendation or the forecast. The number 1e999 does not fit a double, so it
    // already fails as unreadable instead of reaching the checks on the analysis.
    const std::tuple<const char*, QByteArray, const char*> cases[] = {
        {"request_id", R"("00000000-0000-0000-0000-000000000000")", Invalid},
        {"account_id", R"("00000000-0000-0000-0000-000000000000")", Invalid},
        {"analysis/schema", R"("coach-cpu-result/1")", Invalid},
        {"analysis/decision_key", R"("0")", Invalid},
        {"analysis/candidate_count", "1", Invalid},
        {"analysis/status", R"("refused")", Invalid},
        {"analysis/strategic_coach_verified", "true", Invalid},
        {"analysis/model_sha256", '"' + QByteArray(63, 'a') + '"', Invalid},
        {"analysis/model_sha256", '"' + QByteArray(64, 'A') + '"', ""},
        {"analysis/ranked/1/class_key", R"("unknown")", Invalid},
        {"analysis/ranked/1/public_facts/hand_reduction", "9", Invalid},
        {"analysis/ranked/1/raw_q", "99", Invalid},
        {"analysis/ranked/0/raw_q", "1e999", Unreadable},
        {"analysis/recommendation", "null", Invalid},
        {"analysis/recommendation/raw_q", "-99", Invalid},
        {"analysis/recommendation/extra", "1", Invalid},
        {"analysis/forecast/extra", "1", Invalid},
        {"analysis/forecast/overrides", "true", Invalid},
        {"analysis/forecast", "", Unreadable},
        {"extra", "1", ""},
        {"explanation/language", R"("en")", Invalid},
        {"explanation/text", R"("<b>Play</b>")", Invalid},
        {"explanation/text", '"' + QByteArray(1001, 'a') + '"', Invalid},
    };
    // One context serves every row, as only the reply changes. It asks for an explanation so that
    // the explanation rows have something to alter.
    const auto context = Capture(InPlay(RuleProfile::Reriv2026Id), {.explain = true});
    for (const auto& [path, json, code] : cases) {
        // The previous row's change is withdrawn first. Otherwise an earlier fault would still be
        // in the reply, and could cause the refusal credited to this row.
        coach.StopTampering();
        coach.Tamper(path, json);
        EXPECT_EQ(RefusalOf([&] { Analyse(context); }), code) << path;
    }
}

TEST_F(ServerCoach, OnlyACompleteFechadoSearchMayOverrideTheModel) {
    // Builds a reply that recommends the second-ranked class and claims that the forecast
    // overrides the model, then returns how that reply is refused.
    const auto verdict = [&](const char* profile, const char* worlds) {
        const auto context = Capture(InPlay(profile), {});
        coach.StopTampering();
        // An unaltered analysis is fetched first to learn the second class. Its key, value and
        // facts are then copied exactly, so the recommendation agrees with the ranking in
        // everything but its place.
        const CoachRankedClass second = Analyse(context).ranked.at(1);
        coach.Tamper("analysis/recommendation",
                     QByteArray::fromStdString(fmt::format(R"({{"class_key":"{}","raw_q":{},"public_facts":{}}})",
                                                           second.classKey, second.rawQ,
                                                           context.Request().factsByClass.at(second.classKey))));
        // The counts have to agree with each other: the top 4 classes over 16 worlds make the 64
        // terminal rollouts, while 15 worlds would make only 60.
        coach.Tamper("analysis/forecast",
                     R"({"status":"complete","top":4,"rollout_action_cap":2048,"terminal_rollouts":64,
            "capped_rollouts":0,"stopped_rollouts":0,"not_run_rollouts":0,"overrides":true})");
        // The number of worlds goes in after the forecast object that holds it, as replacing the
        // object later would drop it.
        coach.Tamper("analysis/forecast/worlds", worlds);
        // A refused analysis throws before the comparison, so the inner check counts only when the
        // reply is accepted.
        return RefusalOf([&] { EXPECT_EQ(Analyse(context).TopClassKey(), second.classKey); });
    };
    // The same complete search passes under one profile and is refused under the other, so
    // completeness alone does not permit an override.
    EXPECT_EQ(verdict(BrazilProfile::FechadoId, "16"), "");
    EXPECT_EQ(verdict(BrazilProfile::FechadoId, "15"), "invalid_coach_analysis");
    EXPECT_EQ(verdict(BrazilProfile::StblId, "16"), "invalid_coach_analysis");
}

TEST_F(ServerCoach, TheBackendsRefusalIsAResultWithoutAMove) {
    // All four changes are needed together. A refused status on a reply that still carries its
    // ranking and recommendation is itself invalid, as the tampering table above shows.
    coach.Tamper("analysis/status", R"("refused")");
    coach.Tamper("analysis/refusal_code", R"("too_busy")");
    coach.Tamper("analysis/ranked", "[]");
    coach.Tamper("analysis/recommendation", "null");
    const auto session = InPlay(BrazilProfile::AbertoId);
    const auto context = Capture(session, {});
    const CoachAnalysisResult result = Analyse(context);
    EXPECT_TRUE(result.Refused());
    // The refusal reaches the caller as an ordinary result, and only the attempt to turn it into a
    // move throws.
    EXPECT_EQ(RefusalOf([&] { context.ResolveFresh(*session, result); }),
              "The analysis does not apply to this position.");
}

TEST_F(ServerCoach, ChecksAConversationReply) {
    const auto session = InPlay(RuleProfile::ExperimentalId);
    // The fingerprint in the reply must equal the one computed here from the same visible table,
    // which ties the answer to the position asked about.
    EXPECT_EQ(Ask(*session).contextFingerprint, Conversation::ContextFingerprint(VisibleTable::Of(*session)));

    // Every row spoils one field of a reply to a question asked in English. The text rows cover
    // backticks and U+202E, an invisible character that reverses the direction of writing; it is
    // written as a JSON escape and so becomes a real character only when the reply is parsed.
    const std::pair<const char*, QByteArray> cases[] = {
        {"selected_action_id", R"("unknown")"},
        {"language", R"("it")"},
        {"mode", R"("online_beta_unmetered")"},
        {"provider", R"("other")"},
        {"text", R"("`rm` it")"},
        {"text", R"("a\u202eb")"},
        {"account_id", R"("nobody")"},
    };
    for (const auto& [path, json] : cases) {
        coach.StopTampering();
        coach.Tamper(path, json);
        EXPECT_EQ(RefusalOf([&] { Ask(*session); }), "invalid_coach_response") << path;
    }
}

TEST_F(ServerCoach, DropsAnAnswerThatOutlivesItsSession) {
    // The request is started but not awaited, which leaves room to move the clock while the answer
    // is outstanding. The refusal then appears at the await.
    auto reply = RequestCoachAnalysisAsync(client, Capture(InPlay(BrazilProfile::StblId), {}).Request(), {});
    device.clock.now += std::chrono::seconds(StandInBackend::SessionSeconds);
    EXPECT_EQ(RefusalOf([&] { Await(std::move(reply)); }), "session_expired_new_guest_required");
}

TEST(CoachRequests, CarryOnlyVisibleTextsAndTheLastSixTurns) {
    const auto session = InPlay(BrazilProfile::FechadoId);
    const auto refusal = [&](const QString& question) {
        return RefusalOf([&] { Capture(session, {.question = question}); });
    };
    // 240 characters is the longest question accepted, and blanks, tabs, line feeds and emoji are
    // all allowed.
    for (const QString& question : {QString("  "), QString(240, u'a'), QString("a\tb\n🙂")})
        EXPECT_EQ(refusal(question), "");
    // QString counts UTF-16 units, so left(1) cuts the emoji in half and leaves a lone surrogate.
    // The other texts are one character too long, or hold a carriage return or a zero-width space.
    for (const QString& question : {QString(241, u'a'), QString("a\rb"), QString("a\u200bb"), QString("🙂").left(1)})
        EXPECT_EQ(refusal(question), "invalid_coach_question");

    CoachConversation lines;
    // Odd lines come from the coach and even ones from the person, each with its number as text,
    // so the output shows which turns were kept.
    for (int line = 1; line <= 8; ++line)
        lines.push_back({line % 2 ? Speaker::Coach : Speaker::Person, QString::number(line)});
    // This ninth line holds a zero-width space and must be left out without using up a place: the
    // last six of the remaining eight are 3 to 8.
    lines.push_back({Speaker::Person, "refused \u200b before"});
    const std::string body = Capture(session, {.history = CoachText::HistoryOf(lines)}).Request().body;
    EXPECT_NE(body.find(R"(]},"history":[{"role":"assistant","text":"3"},{"role":"user","text":"4"},)"), body.npos);
    EXPECT_TRUE(body.ends_with(R"({"role":"user","text":"8"}],"explain":false})"));
}

/// What is sent of a table must be what the person's own view holds: no other hand, and no covered discard.
void CheckNothingHiddenIsSent(const std::shared_ptr<LocalTableSession>& session) {
    const ObservationDto view = session->Observation();
    // Collects the person's hand, the discards in view and all melds on the table, the only cards
    // a request may name.
    CardSet visible = CardSet::Of(view.ownHand) | CardSet::Of(view.discard);
    for (const MeldDto& meld : view.melds) visible |= CardSet::Of(meld.cards);

    const CoachRequestWire request = Conversation::Build("?", Language::Italian, VisibleTable::Of(*session), {});
    static const QRegularExpression cardId(R"("id":(\d+))");
    CardSet sent;
    // Card ids are gathered from the finished JSON and not from the request's fields, so a card is
    // found wherever it was written.
    for (const auto& match : cardId.globalMatch(QString::fromStdString(Wire::Json(request))))
        sent.Add(match.captured(1).toInt());
    // Equality works in both directions: a hidden card sent and a visible card left out both fail.
    EXPECT_EQ(sent, visible);
    for (const CoachActionWire& move : request.context.legalActions) EXPECT_TRUE(visible.Holds(move.cardIds));

    // The complete body is searched only at positions where Capture gives a context.
    if (const auto context = CoachAnalysisContext::Capture({session}, {})) {
        for (const char* zone : {R"("hands")", R"("stock")", R"("pot_cards")", R"("seed")"})
            EXPECT_EQ(context->Request().body.find(zone), std::string::npos) << zone;
    }
}

TEST(CoachRequests, CanBeBuiltAtEveryPositionAndHoldNoHiddenCard) {
    for (const char* profile : TableProfiles) {
        const auto session = std::make_shared<LocalTableSession>(42, false, profile);
        // The check runs once before the first move and again after every later one, so the
        // opening and the final position are both covered.
        for (CheckNothingHiddenIsSent(session); !session->IsTerminal(); CheckNothingHiddenIsSent(session)) {
            if (session->HumanTurn())
                session->CommitHuman(session->SuggestHuman());
            else
                session->StepBot();
        }
    }
}

TEST(CoachConversation, SendsTheFirstMoveOfEachKindAndRefusesAnImpossibleTable) {
    VisibleTable table = VisibleTable::Of(*InPlay(RuleProfile::ExperimentalId));
    // The real table is overwritten with an artificial one: cards 0 to 24 in hand, nothing on the
    // table, one discard for each card, and a single meld as the last of 26 moves.
    table.observation.ownHand.resize(25);
    std::iota(table.observation.ownHand.begin(), table.observation.ownHand.end(), 0);
    table.observation.melds.clear();
    table.observation.discard.clear();
    table.legalActions.clear();
    for (int card : table.observation.ownHand) table.legalActions.push_back(DiscardAction(card));
    table.legalActions.push_back(CreateMeldAction(MeldKind::Run, {2, 3, 4}, 3, 0));

    // The first discard and the meld come first, then the other discards fill up to the limit. The
    // back is card 18, so the list holds discards 0 to 18 and the meld, 20 moves in all.
    const std::vector<CoachActionWire> moves = Conversation::Project(table).legalActions;
    ASSERT_EQ(moves.size(), Conversation::MaximumActions);
    // A move's id is the SHA-256 of its key, so the same move gets the same id in every request.
    EXPECT_EQ(Wire::Json(moves[1]), R"({"action_id":")" + Sha256Hex(table.legalActions.back().Key()) +
                                        R"(","card_ids":[2,3,4],"kind":"meld","target_meld_id":null})");
    EXPECT_EQ(moves.back().cardIds, std::vector{18});

    // Each function breaks one rule: card 0 lies in the discard while still in hand, the discard
    // count exceeds the 108 cards, another player has the turn while moves are listed, a card not
    // in hand is thrown away, or a draw is offered after the draw.
    const std::pair<const char*, void (*)(VisibleTable&)> cases[] = {
        {"invalid_coach_context", [](VisibleTable& t) { t.observation.discard = {0}; }},
        {"invalid_coach_context", [](VisibleTable& t) { t.discardCount = 109; }},
        {"coach_actions_outside_turn", [](VisibleTable& t) { t.observation.currentPlayer = 1; }},
        {"invalid_coach_action", [](VisibleTable& t) { t.legalActions = {DiscardAction(99)}; }},
        {"invalid_coach_action", [](VisibleTable& t) { t.legalActions = {DrawStockAction()}; }},
    };
    for (const auto& [code, damage] : cases) {
        // Every case damages a fresh copy, so faults do not add up from one row to the next.
        VisibleTable damaged = table;
        damage(damaged);
        EXPECT_EQ(RefusalOf([&] { Conversation::Project(damaged); }), code);
    }
}

} // namespace
} // namespace burraco
