/*
 * Runs the coach's exchanges with the backend as coroutines. An analysis request first picks its
 * wire types, by rule family and then by protocol, and then follows the same path as a question:
 * take the session, send one POST, and give the reply to its validator. The session is taken
 * before sending and tested again once the reply is there, so an answer that arrives after a
 * change of session is refused.
 */
#include "Coach/Server/CoachCalls.h"

#include "Coach/Server/CoachAnalysisResponseValidator.h"
#include "Locale/TableLocale.h"

namespace burraco {
namespace {

using Session = CommerceBackendClient::Session;

BackendCall Post(std::string path, std::string json, int timeoutSeconds) {
    return {"POST", std::move(path), std::move(json), true, timeoutSeconds};
}

/// The account for which an answer must be.
const std::string& AccountOf(const CommerceBackendClient& backend, const Session& owner) {
    // Tested before the id is read, so the id comes from the session under which the request was
    // sent and not from one that replaced it during the wait.
    if (!backend.IsLive(owner)) throw CommerceClientException("account_mismatch");
    return owner->profile.userId;
}

template <class Analysis>
Task<CoachAnalysisResult> Analyse(CommerceBackendClient& backend, CoachAnalysisRequest request, std::string path,
                                  std::stop_token token) {
    auto session = backend.RequireSession(token);
    const Session owner = co_await session;
    // Stops the call before a POST goes out.
    if (request.body.empty()) throw CommerceClientException("invalid_coach_context");

    const int timeout = request.explain ? BackendCall::LongSeconds : BackendCall::UsualSeconds;
    auto exchange = backend.RequestAsync<CoachAnalysisEnvelopeWire<Analysis>>(Post(path, request.body, timeout), token);
    const auto reply = co_await exchange;
    co_return CoachAnalysisResponseValidator::Validate(reply, request, AccountOf(backend, owner));
}

// Not a coroutine itself: it moves its arguments into Analyse and returns that task.
template <class Facts>
Task<CoachAnalysisResult> AnalyseFamily(CommerceBackendClient& backend, CoachAnalysisRequest request,
                                        std::stop_token token) {
    // Path and wire type have to change together, since Validate refuses a result whose schema is
    // not that of the type it was parsed into.
    if (request.protocol == CoachProtocol::Legacy)
        return Analyse<CoachCpuResultWire<Facts>>(backend, std::move(request), "v1/coach/analyses", std::move(token));
    return Analyse<CoachCpuResultV2Wire<Facts>>(backend, std::move(request), "v2/coach/analyses", std::move(token));
}

} // namespace

Task<> ConnectForCoach(CommerceBackendClient& backend, std::stop_token token) {
    if (backend.HasSession()) co_return;
    auto connected = backend.ConnectGuestAsync(TableLocale::Current(), token);
    co_await connected;
}

Task<CoachAnalysisResult> RequestCoachAnalysisAsync(CommerceBackendClient& backend, CoachAnalysisRequest request,
                                                    std::stop_token token) {
    if (request.brazilian) return AnalyseFamily<BrazilCandidateDto>(backend, std::move(request), std::move(token));
    return AnalyseFamily<RerivCandidateClassV3Dto>(backend, std::move(request), std::move(token));
}

// The question, table and history are taken by value because the coroutine may resume after the
// caller's own objects are gone. `backend` is a reference, so it must outlive the task.
Task<CoachConversationReply> RequestCoachReplyAsync(CommerceBackendClient& backend, QString question, Language language,
                                                    VisibleTable table, CoachHistory history, std::stop_token token) {
    auto session = backend.RequireSession(token);
    const Session owner = co_await session;

    // A refusal by Build ends the call with nothing sent. The request is kept across the wait
    // because ValidateReply compares the answer with its id, language and moves.
    const CoachRequestWire request = CoachConversationRequestBuilder::Build(question, language, table, history);
    auto exchange = backend.RequestAsync<CoachReplyWire>(
        Post("v1/coach/replies", Wire::Json(request), BackendCall::LongSeconds), token);
    CoachReplyWire reply = co_await exchange;
    co_return CoachConversationRequestBuilder::ValidateReply(std::move(reply), request, AccountOf(backend, owner));
}

} // namespace burraco
