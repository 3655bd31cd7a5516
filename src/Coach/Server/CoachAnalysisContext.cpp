/*
 * Ties a server analysis to the table position it was asked for: Capture builds the request,
 * IsCurrent tests a reply against it, and ResolveFresh turns the reply's top class into a move.
 */
#include "Coach/Server/CoachAnalysisContext.h"

namespace burraco {

std::optional<CoachAnalysisContext> CoachAnalysisContext::Capture(TableMoment moment,
                                                                  const CoachAnalysisOptions& options) {
    // The decision is a local value of its own, so it stays valid whichever argument is evaluated
    // first, the moved moment or the request.
    if (const std::optional<BrazilDecisionDto> decision = moment.session->HumanBrazilDecision())
        return CoachAnalysisContext(std::move(moment), CoachAnalysisRequestBuilder::BuildBrazilian(*decision, options));
    if (const std::optional<RerivFaceDecisionV3Dto> face = moment.session->HumanRerivFaceDecision())
        return CoachAnalysisContext(std::move(moment), CoachAnalysisRequestBuilder::BuildReriv(*face, options));
    return std::nullopt;
}

bool CoachAnalysisContext::IsCurrent(const TableMoment& now, Language language, const std::string& accountId,
                                     const CoachAnalysisResult& result) const {
    return now == moment_ && now.session->HumanTurn() && language == request_.language && !accountId.empty() &&
           result.accountId == accountId && result.requestId == request_.requestId &&
           result.profile == request_.profile && result.candidateCount == std::ssize(request_.factsByClass) &&
           result.protocol == request_.protocol;
}

GameAction CoachAnalysisContext::ResolveFresh(const LocalTableSession& current,
                                              const CoachAnalysisResult& result) const {
    const std::optional<std::string> key = result.TopClassKey();
    // The sessions are compared by address, so an equal position in another session does not pass.
    // A class that the request did not list is refused too.
    if (&current != moment_.session.get() || !key || result.protocol != request_.protocol ||
        !request_.factsByClass.contains(*key))
        throw InvalidOperationError("The analysis does not apply to this position.");
    return request_.brazilian ? current.ResolveBrazilClass(*key, request_.decisionKey)
                              : current.ResolveRerivClass(*key, request_.decisionKey);
}

} // namespace burraco
