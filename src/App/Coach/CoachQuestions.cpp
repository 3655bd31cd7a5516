/*
 * Sends a question to one of two backend calls and turns the reply into text, with a move to tap
 * where one can be offered. `Reply` connects, then captures the table: a captured context goes to
 * `Explain`, and without one the question goes to `Converse`. Both paths compare the table after
 * the wait with what it was before, and throw rather than answer for a position that has gone. A
 * suggestion carries two closures that test the table again when they run, and they hold `this`,
 * so this object must outlive them.
 */
#include "App/Coach/CoachQuestions.h"

#include "App/AppServices.h"
#include "Coach/Server/CoachCalls.h"
#include "Locale/ActionLabels.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"

#include <algorithm>

namespace burraco {
namespace {

// Thrown by both paths, so that a caller can treat a stale answer alike whichever coach gave it.
constexpr char ContextChanged[] = "coach_context_changed";

// Matches by computing the id of each move with the same builder that names moves for the
// conversation. No id, or one that fits none of `moves`, gives no move, and the caller then keeps
// the text of the answer alone.
std::optional<GameAction> NamedMove(const std::vector<GameAction>& moves, const std::optional<std::string>& actionId) {
    if (!actionId) return std::nullopt;
    const auto found = std::ranges::find(moves, *actionId, CoachConversationRequestBuilder::ActionId);
    return found == moves.end() ? std::nullopt : std::optional(*found);
}

} // namespace

Task<CoachAnswer> CoachQuestions::Reply(QString question, CoachConversation history, std::stop_token token) {
    CommerceRuntime& commerce = table_.services.commerce;
    if (!commerce.ConversationEnabled()) throw CommerceClientException("coach_sign_in_required");
    // The table is captured only after this wait, so a move made while connecting does not make
    // the answer stale.
    auto connected = ConnectForCoach(commerce.Backend(), token);
    co_await connected;

    const CoachHistory turns = CoachText::HistoryOf(history);
    const auto context = CoachAnalysisContext::Capture(
        table_.round.Moment(),
        {.language = TableLocale::Current(), .question = question, .history = turns, .explain = true});
    auto answer = context ? Explain(*context, token) : Converse(question, turns, token);
    co_return co_await answer;
}

// Takes the context by value because the coroutine still needs it after the wait, to compare it
// with the table.
Task<CoachAnswer> CoachQuestions::Explain(CoachAnalysisContext context, std::stop_token token) {
    auto analysis = RequestCoachAnalysisAsync(table_.services.commerce.Backend(), context.Request(), token);
    const CoachAnalysisResult result = co_await analysis;
    // Tested before the text, so that a stale result without an explanation is reported as a
    // changed context and not as a failed analysis.
    if (!IsCurrent(context, result)) throw CommerceClientException(ContextChanged);
    if (!result.explanationText) throw CommerceClientException("coach_analysis_unavailable");

    const QString text = TableLocale::BetaCoachLabel(context.Request().language) + "\n\n" + *result.explanationText;
    co_return CoachAnswer{text, AnalysisSuggestion(context, result)};
}

Task<CoachAnswer> CoachQuestions::Converse(QString question, CoachHistory history, std::stop_token token) {
    // The moment, the language and the visible table are all read before the wait. The checks
    // below compare against these values, and the legal moves are looked up in this same list.
    const TableMoment asked = table_.round.Moment();
    const Language language = TableLocale::Current();
    const VisibleTable visible = VisibleTable::Of(*asked.session);
    const double started = FrameLoop::Current().Now();

    auto exchange =
        RequestCoachReplyAsync(table_.services.commerce.Backend(), question, language, visible, history, token);
    const CoachConversationReply reply = co_await exchange;
    // The moment is compared first, so the fingerprint is computed from a session that is known to
    // be the table's still. The fingerprint then shows that the reply was made for this very
    // position, not merely that nothing moved here.
    if (table_.round.Moment() != asked || TableLocale::Current() != language ||
        reply.contextFingerprint !=
            CoachConversationRequestBuilder::ContextFingerprint(VisibleTable::Of(*asked.session)))
        throw CommerceClientException(ContextChanged);

    const std::optional<GameAction> move = NamedMove(visible.legalActions, reply.selectedActionId);
    Log::Info("[CoachReply] ms={:.0f} selected={} matched={}", 1000 * (FrameLoop::Current().Now() - started),
              Log::Flag(reply.selectedActionId.has_value()), Log::Flag(move.has_value()));
    CoachAnswer answer{reply.text};
    // An id that matched nothing costs only the suggestion; the text is still returned.
    if (move) answer.suggestion = ConversationSuggestion(*move, asked);
    co_return answer;
}

bool CoachQuestions::IsCurrent(const CoachAnalysisContext& context, const CoachAnalysisResult& result) const {
    return context.IsCurrent(table_.round.Moment(), TableLocale::Current(),
                             table_.services.commerce.Backend().ServerAccountId(), result);
}

// Gives no suggestion when the result cannot be resolved to a move in the present session.
// `Explain` then still shows the explanation, without a move to tap.
std::optional<CoachSuggestion> CoachQuestions::AnalysisSuggestion(const CoachAnalysisContext& context,
                                                                  const CoachAnalysisResult& result) {
    GameAction move;
    try {
        move = context.ResolveFresh(table_.round.Session(), result);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    // While the analysis is current the position is the same, and so the offer still stands.
    const auto stillValid = [=, this] { return !table_.activity.Occupied() && IsCurrent(context, result); };
    // Tapping may come long after the answer, so everything is tested again, and a failed test
    // plays nothing.
    const auto execute = [=, this] {
        if (move_.Guarded() || !table_.AcceptsInput() || !stillValid()) return;
        Log::Info("[CoachSuggestion] native played={}", NameOf(move.Kind()));
        table_.host.Render();
        move_.Play(move);
    };
    return CoachSuggestion{Label(move), stillValid, execute};
}

// The closures copy both `move` and `asked`, since the references end with the call. Once the
// table's moment differs from the copy, the offer is void.
CoachSuggestion CoachQuestions::ConversationSuggestion(const GameAction& move, const TableMoment& asked) {
    const auto stillValid = [=, this] { return !table_.activity.Occupied() && table_.round.Moment() == asked; };
    const auto execute = [=, this] {
        if (!stillValid()) return;
        Log::Info("[CoachSuggestion] played={}", NameOf(move.Kind()));
        table_.host.Render();
        playback_.Play(move);
    };
    return {Label(move), stillValid, execute};
}

// Uses the melds as they are when the suggestion is made; the text is not worked out again later.
QString CoachQuestions::Label(const GameAction& move) const {
    return ActionLabels::Describe(move, table_.round.Observation().melds);
}

} // namespace burraco
