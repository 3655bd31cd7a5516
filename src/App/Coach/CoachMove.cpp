/*
 * Finds a move for the person and plays it. Start launches WorkOut, which asks the server if that
 * is available and the policy on the device otherwise, and then plays the result through Play.
 * Each analysis remembers the table's moment at its start, and its move is dropped if the table
 * has changed or been disturbed since. analyzing_ lets only one analysis run at a time.
 */
#include "App/Coach/CoachMove.h"

#include "App/AppServices.h"
#include "Coach/Server/CoachCalls.h"
#include "Locale/TableLocale.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"

namespace burraco {
namespace {

constexpr double TapGuardSeconds = 1;
constexpr int PolicyBudgetMs = 750;
/// Loading the model must not hold up the first frames.
constexpr double PolicyWarmUpDelay = 0.5;

} // namespace

// The warm-up calls Policy() just to fill policy_, and drops the result.
CoachMove::CoachMove(TableContext& table, TablePlayback& playback)
    : table_(table),
      playback_(playback),
      policyWarmUp_(FrameLoop::Current().After(PolicyWarmUpDelay, [this] { Policy(); })) {}

// Outside the play phase a move from the coach needs the server, so without it the coach is not
// ready there.
bool CoachMove::Ready() const {
    return !Guarded() && !table_.activity.Occupied() && table_.round.HumanTurn() &&
           (table_.round.Observation().phase == Phase::Play || GatewayCoachAvailable());
}

void CoachMove::Start() {
    if (analyzing_ || !Ready() || !table_.GameplayAllowed()) return;
    // Gives this run a token of its own, untouched by an earlier Cancel.
    request_.Renew();
    Detach(WorkOut(request_.Token()));
}

// analyzing_ stays set until WorkOut has ended, so Start does nothing until the cancelled run is
// over.
void CoachMove::Cancel() {
    if (!analyzing_) return;
    request_.Stop();
    table_.round.InvalidateDecision();
}

void CoachMove::Play(const GameAction& action) {
    // The guard starts before the move is played, which keeps Ready() from allowing another at
    // once. When it runs out, a redraw is queued, because Ready() may have changed.
    guard_ = FrameLoop::Current().After(TapGuardSeconds, [this] {
        guard_.reset();
        table_.host.QueueRender();
    });
    playback_.Play(action);
}

bool CoachMove::GatewayCoachAvailable() const {
    return table_.services.commerce.ConversationEnabled() &&
           CoachAnalysisRequestBuilder::WireProfile(table_.round.Observation().ruleProfile);
}

// The outcome of the first attempt is kept, even if it holds no policy. Loading is then not tried
// again, and callers must expect null.
OnboardRerivPolicy* CoachMove::Policy() {
    if (!policy_) policy_ = OnboardRerivPolicy::TryCreate();
    return policy_->policy.get();
}

// An open page is enough to drop a move, even if the position is the same.
bool CoachMove::Undisturbed(const TableMoment& start) const {
    return table_.round.Moment() == start && !table_.activity.Occupied() && !table_.pages.IsOpen();
}

Task<> CoachMove::WorkOut(std::stop_token token) {
    // Held in the coroutine itself, because `this` may be gone after a wait.
    const std::stop_token gone = lifetime_.Token();
    const TableMoment start = table_.round.Moment();
    analyzing_ = true;
    try {
        auto choice = GatewayCoachAvailable() ? AskServer(start, token) : AskDevice(start, token);
        const std::optional<GameAction> move = co_await choice;
        ThrowIfCancelled(token);
        if (move && Undisturbed(start)) Play(*move);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        // A failed analysis is only logged and plays nothing; a cancelled one ends without a
        // message.
        Log::Warning("Coach analysis unavailable: {}", Log::TypeName(error));
    }
    // The local token is checked before the member is touched, since the object may have been
    // destroyed during the wait.
    if (!gone.stop_requested()) analyzing_ = false;
}

CoachMove::Choice CoachMove::AskServer(TableMoment start, std::stop_token token) {
    const auto context = CoachAnalysisContext::Capture(start, {.language = TableLocale::Current()});
    if (!context) co_return std::nullopt;

    CommerceBackendClient& backend = table_.services.commerce.Backend();
    auto connected = ConnectForCoach(backend, token);
    co_await connected;
    auto analysis = RequestCoachAnalysisAsync(backend, context->Request(), token);
    const CoachAnalysisResult result = co_await analysis;
    // Both waits give the table time to change. The answer must also still fit the language and
    // the server account, or no move is returned.
    if (!Undisturbed(start) || !context->IsCurrent(start, TableLocale::Current(), backend.ServerAccountId(), result))
        co_return std::nullopt;

    Log::Info("[CoachAnalysis] status={} classes={} ms={:.0f}", result.Refused() ? "refused" : "completed",
              result.candidateCount, result.elapsedMilliseconds);
    if (result.Refused()) co_return std::nullopt;
    co_return context->ResolveFresh(*start.session, result);
}

CoachMove::Choice CoachMove::AskDevice(TableMoment start, std::stop_token token) {
    const LocalTableSession& session = *start.session;
    const std::optional<DecisionV3Dto> decision = session.HumanRerivDecision();
    // Without a decision or a policy the session's own suggestion is used, as it is below when the
    // analysis doesn't complete.
    if (!decision || !Policy()) co_return session.SuggestHuman();

    const auto fingerprint = [this, start] { return Undisturbed(start) ? start.session->HumanFaceFingerprint() : ""; };
    auto analysis =
        Policy()->AnalyzeAsync(*decision, fingerprint, PolicyBudgetMs, OnboardRerivPolicy::MaximumClasses, token);
    const OnboardRerivAnalysisResult result = co_await analysis;
    Log::Info("[CoachPolicy] mode=beta status={} classes={} ms={} model={}", result.reason, result.k,
              result.elapsedMilliseconds, OnboardRerivAnalysisResult::ModelSha256().substr(0, 12));

    // The policy answers even when it is cancelled, and then this may be gone.
    ThrowIfCancelled(token);
    // Checked before the fallback too, so that no suggestion is made for a position that has
    // passed.
    if (!Undisturbed(start)) co_return std::nullopt;
    if (!result.Completed()) co_return session.SuggestHuman();
    co_return session.ResolveRerivClass(result.chosenClassKey, result.faceFingerprint);
}

} // namespace burraco
