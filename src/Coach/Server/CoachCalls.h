#pragma once

#include "Backend/CommerceBackendClient.h"
#include "Coach/Server/CoachAnalysisResult.h"
#include "Coach/Server/CoachConversationRequestBuilder.h"

// The coach's two exchanges with the backend, under the client's guest session. Both give only what has passed its
// checks, and fail with "account_mismatch" when the session changed or ended meanwhile.

namespace burraco {

/// Connects as a guest, in the current language, unless the client has a session already.
Task<> ConnectForCoach(CommerceBackendClient& backend, std::stop_token token);

Task<CoachAnalysisResult> RequestCoachAnalysisAsync(CommerceBackendClient& backend, CoachAnalysisRequest request,
                                                    std::stop_token token);

Task<CoachConversationReply> RequestCoachReplyAsync(CommerceBackendClient& backend, QString question, Language language,
                                                    VisibleTable table, CoachHistory history, std::stop_token token);

} // namespace burraco
