/*
 * Builds the body and the checking data of a coach request from a RERIV or Brazilian decision.
 * Each builder validates its decision, indexes the classes by key and passes the result to
 * Assemble, which adds the options, writes the JSON and checks its size. Broken limits raise a
 * CommerceClientException, so a caller gets a complete request or none.
 */
#include "Coach/Server/CoachAnalysisRequest.h"

#include "Backend/CommerceClientException.h"
#include "Contracts/Wire.h"
#include "GameCore/Brazil/BrazilProfile.h"
#include "GameCore/RuleProfile.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/Guid.h"

namespace burraco::CoachAnalysisRequestBuilder {
namespace {

constexpr std::size_t MaximumDecisionKeyLength = 128;

void RequireContext(bool holds) {
    if (!holds) throw CommerceClientException("invalid_coach_context");
}

// Maps each class key to the JSON of its class. emplace reports false for a key already there, so
// two classes with one key are refused instead of one hiding the other. A key of 16,384 bytes
// passes; a longer or empty one does not.
std::map<std::string, std::string> Index(const auto& classes, auto keyOf) {
    std::map<std::string, std::string> facts;
    for (const auto& candidate : classes) {
        const std::string key = std::invoke(keyOf, candidate);
        if (key.empty() || key.size() > MaximumClassKeyBytes) throw CommerceClientException("coach_class_key_too_long");
        RequireContext(facts.emplace(key, Wire::Json(candidate)).second);
    }
    return facts;
}

std::string Body(const CoachAnalysisRequest& request, std::string_view decisionJson,
                 const CoachAnalysisOptions& options) {
    JsonWriter body;
    const auto member = [&](std::string_view name, const auto& value) {
        body.Name(name);
        Wire::WriteValue(body, value);
    };
    body.BeginObject();
    member("request_id", request.requestId);
    member("language", TableLocale::Code(request.language));
    member("profile", request.profile);
    member("decision_key", request.decisionKey);
    body.Name("decision");
    // The decision is JSON already and goes in as it is; written through member it would become a
    // quoted string.
    body.Raw(decisionJson);
    if (!IsBlank(options.question)) member("question", CoachText::Question(options.question));
    member("history", CoachText::RecentHistory(options.history));
    member("explain", request.explain);
    body.EndObject();
    return std::move(body).Take();
}

/// Completes a request that already describes its decision.
CoachAnalysisRequest Assemble(CoachAnalysisRequest request, std::string_view decisionJson,
                              const CoachAnalysisOptions& options) {
    request.requestId = Guid::New();
    request.language = options.language;
    request.explain = options.explain;
    request.protocol = options.protocol;
    // Body reads the id, the language and the explain flag from the request, so they have to be
    // set by now.
    request.body = Body(request, decisionJson, options);
    if (request.body.size() > MaximumBodyBytes) throw CommerceClientException("coach_analysis_too_large");
    return request;
}

} // namespace

std::optional<std::string> WireProfile(std::string_view ruleProfile) {
    if (ruleProfile != RuleProfile::Reriv2026Id && !BrazilProfile::IsDeclared(ruleProfile)) return std::nullopt;
    return std::string(ruleProfile);
}

CoachAnalysisRequest BuildReriv(const RerivFaceDecisionV3Dto& face, const CoachAnalysisOptions& options) {
    RequireContext(!face.classes.empty() && face.observation.publicState.rules.profile == RuleProfile::Reriv2026Id);
    // Serialised once, so that the decision key is the digest of the very text handed over for the
    // body.
    const std::string json = Wire::Json(face);
    return Assemble({.profile = RuleProfile::Reriv2026Id,
                     .decisionKey = Sha256Hex(json),
                     .factsByClass = Index(face.classes, &RerivCandidateClassV3Dto::Key)},
                    json, options);
}

CoachAnalysisRequest BuildBrazilian(const BrazilDecisionDto& decision, const CoachAnalysisOptions& options) {
    const std::string& profile = decision.observation.publicState.rules.profile;
    // Unlike the RERIV builder, this one takes over the decision's own key, so its length is
    // checked: 1 to 128 bytes.
    RequireContext(!decision.decisionKey.empty() && decision.decisionKey.size() <= MaximumDecisionKeyLength &&
                   !decision.candidates.empty() && BrazilProfile::IsDeclared(profile));
    return Assemble({.profile = profile,
                     .decisionKey = decision.decisionKey,
                     .brazilian = true,
                     .factsByClass = Index(decision.candidates, &BrazilCandidateDto::key)},
                    Wire::Json(decision), options);
}

} // namespace burraco::CoachAnalysisRequestBuilder
