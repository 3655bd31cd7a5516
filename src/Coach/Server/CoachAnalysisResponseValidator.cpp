/*
 * Turns a parsed backend reply into a CoachAnalysisResult, or throws at the first check that does
 * not hold. Validate ties the envelope to the request and the account, CheckAnalysis does the same
 * for the analysis inside it, ReadRanking copies the ranked classes, and ReadProtocolPart adds
 * what belongs to one protocol. The order matters: the ranking must be in the result before the
 * recommendation is compared with it and before anything asks whether the analysis was refused.
 * The checks share one error code, so a caller cannot tell which of them failed.
 */
#include "Coach/Server/CoachAnalysisResponseValidator.h"

#include "Backend/CommerceClientException.h"
#include "GameCore/Brazil/BrazilProfile.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/Guid.h"

#include <algorithm>
#include <cmath>

namespace burraco::CoachAnalysisResponseValidator {
namespace {

constexpr char Invalid[] = "invalid_coach_analysis";

constexpr std::array<std::string_view, 9> ForecastStatuses{"disabled",       "not_applicable", "single_candidate",
                                                           "skipped_budget", "complete",       "partially_capped",
                                                           "incomplete",     "budget",         "failed"};

/// The one search whose verdict may stand above the model's.
constexpr int OverrideWorlds = 16;
constexpr int OverrideTop = 4;
constexpr int OverrideActionCap = 2048;

void Require(bool holds) {
    if (!holds) throw CommerceClientException(Invalid);
}

// The size counts UTF-16 units, as QString does, so a character outside the basic plane uses up
// two of the maximum.
bool HasLength(const QString& text, qsizetype maximum) {
    return !text.isEmpty() && text.size() <= maximum;
}

// Accepts 1 to 64 lower-case letters, digits and underscores: "no_model_2" passes, while
// "No-model" fails by its capital and its hyphen.
bool IsCode(std::string_view text) {
    return !text.empty() && text.size() <= 64 &&
           text.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz_") == text.npos;
}

template <class Facts>
void CheckAnalysis(const CoachCpuResultWire<Facts>& analysis, const CoachAnalysisRequest& request) {
    // candidateCount has to equal the number of classes sent, though the ranking may be shorter:
    // with 14 offered, the count is 14 and at most 10 are ranked.
    Require(Guid::IsValid(analysis.traceId) && analysis.profile == request.profile &&
            analysis.decisionKey == request.decisionKey && analysis.candidateCount == std::ssize(request.factsByClass));
    Require(analysis.mode == "experimental_hint" && !analysis.strategicCoachVerified);
    Require(HasLength(analysis.modelId, 128) && analysis.modelSha256.size() == 64 &&
            IsHexadecimal(analysis.modelSha256) && HasLength(analysis.sourceLineage, 64) &&
            analysis.encoderId.size() <= 128);
    // The finite test is needed beside the sign test, since positive infinity is also at least 0.
    Require(std::isfinite(analysis.elapsedMs) && analysis.elapsedMs >= 0);
    // The ranking alone picks the branch, and status and refusal code have to agree with it. An
    // empty list marked "completed" fails, and so does a filled one with a refusal code.
    // CoachAnalysisResult::Refused relies on this, as it looks only at the ranking.
    Require(analysis.ranked.empty() ? analysis.status == "refused" && IsCode(analysis.refusalCode)
                                    : analysis.status == "completed" && analysis.refusalCode.empty());
}

template <class Facts>
CoachRankedClass ReadClass(const CoachRankedWire<Facts>& entry, const CoachAnalysisRequest& request) {
    const auto sent = request.factsByClass.find(entry.classKey);
    // The facts are serialised again and compared with the form stored for the same key, so one
    // changed value is enough to fail. A NaN score has to stop here, because the later order and
    // equality checks would mean nothing with it.
    Require(sent != request.factsByClass.end() && sent->second == Wire::Json(entry.publicFacts) &&
            std::isfinite(entry.rawQ));
    return {entry.classKey, entry.rawQ};
}

template <class Facts>
std::vector<CoachRankedClass> ReadRanking(const std::vector<CoachRankedWire<Facts>>& entries,
                                          const CoachAnalysisRequest& request) {
    // Checked before the loop, which also bounds the pairwise search for duplicates: 10 entries
    // need at most 45 comparisons.
    Require(entries.size() <= MaximumRanked);
    std::vector<CoachRankedClass> ranked;
    for (const CoachRankedWire<Facts>& entry : entries) {
        Require(std::ranges::count(ranked, entry.classKey, &CoachRankedClass::classKey) == 0);
        ranked.push_back(ReadClass(entry, request));
    }
    return ranked;
}

void CheckForecast(const CoachForecast& forecast) {
    Require(forecast.extensionData.empty() && std::ranges::count(ForecastStatuses, forecast.status) > 0);
    // The least of the seven counts stands for them all: if one is -1, the minimum is negative and
    // the check fails.
    Require(std::min({forecast.worlds, forecast.top, forecast.rolloutActionCap, forecast.terminalRollouts,
                      forecast.cappedRollouts, forecast.stoppedRollouts, forecast.notRunRollouts}) >= 0);
}

// The search settings are compared for equality, not as minimums: 32 worlds fail just as 8 do.
bool IsCompleteSearch(const CoachForecast& forecast) {
    return forecast.status == "complete" && forecast.worlds == OverrideWorlds && forecast.top == OverrideTop &&
           forecast.rolloutActionCap == OverrideActionCap && forecast.terminalRollouts >= 1 &&
           forecast.cappedRollouts == 0 && forecast.stoppedRollouts == 0 && forecast.notRunRollouts == 0;
}

// Needs a recommendation, a forecast and a non-empty ranking, since it dereferences all three
// without a test. ReadProtocolPart provides them by returning early on a refusal and filling the
// other two before the call.
void CheckRecommendation(const CoachAnalysisResult& result) {
    const CoachRecommendation& recommended = *result.recommendation;
    const CoachRankedClass& top = result.ranked.front();
    const bool overrides = recommended.classKey != top.classKey;
    // The flag has to match what the two keys show, and the recommendation may not score above the
    // top class: with a top of 0.8, 0.6 passes and 0.9 fails.
    Require(result.forecast->overrides == overrides && recommended.rawQ <= top.rawQ);
    // The recommended class may be missing from the ranking, and then there is nothing to compare.
    // If it is there, both places must give exactly the same score.
    for (const CoachRankedClass& entry : result.ranked)
        Require(entry.classKey != recommended.classKey || entry.rawQ == recommended.rawQ);
    Require(!overrides || (result.profile == BrazilProfile::FechadoId && IsCompleteSearch(*result.forecast)));
}

// The V2 type derives from this parameter's type, but the overload below matches it exactly and
// wins. This one leaves recommendation and forecast empty.
template <class Facts>
void ReadProtocolPart(const CoachCpuResultWire<Facts>&, const CoachAnalysisRequest& request, CoachAnalysisResult&) {
    Require(request.protocol == CoachProtocol::Legacy);
}

template <class Facts>
void ReadProtocolPart(const CoachCpuResultV2Wire<Facts>& analysis, const CoachAnalysisRequest& request,
                      CoachAnalysisResult& result) {
    Require(request.protocol == CoachProtocol::Current);
    // Descending with ties allowed: 0.9, 0.7, 0.7 passes and 0.7, 0.9 fails. CheckRecommendation
    // takes the front entry as the best on the strength of this.
    Require(std::ranges::is_sorted(result.ranked, std::greater(), &CoachRankedClass::rawQ));
    CheckForecast(analysis.forecast);
    result.forecast = analysis.forecast;
    // A refused analysis still carries a forecast, which has passed CheckForecast by now, but it
    // may have neither a recommendation nor an override.
    if (result.Refused()) return Require(!analysis.recommendation && !analysis.forecast.overrides);

    Require(analysis.recommendation && analysis.recommendation->extensionData.empty());
    result.recommendation = ReadClass(*analysis.recommendation, request);
    CheckRecommendation(result);
}

// An explanation is refused if it was not asked for, is in another language or comes with a
// refusal. One that was asked for and is missing is no error: Validate then leaves the text empty.
QString ReadExplanation(const CoachExplanationWire& explanation, const CoachAnalysisRequest& request, bool refused) {
    Require(!refused && request.explain && explanation.language == TableLocale::Code(request.language));
    return CoachText::PlainAnswer(explanation.text, MaximumExplanation, Invalid);
}

} // namespace

template <class Analysis>
CoachAnalysisResult Validate(const CoachAnalysisEnvelopeWire<Analysis>& reply, const CoachAnalysisRequest& request,
                             const std::string& accountId) {
    const Analysis& analysis = reply.analysis;
    Require(Guid::Equal(reply.requestId, request.requestId) && Guid::Equal(reply.accountId, accountId));
    // Analysis::Schema belongs to the type that the reply was parsed into, so a result that names
    // the other protocol's schema fails here.
    Require(reply.mode == "experimental_neural_beta" && reply.grounding == "engine_validated_client_projection" &&
            analysis.schema == Analysis::Schema);
    CheckAnalysis(analysis, request);

    CoachAnalysisResult result{.requestId = reply.requestId,
                               .accountId = reply.accountId,
                               .traceId = analysis.traceId,
                               .profile = analysis.profile,
                               .decisionKey = analysis.decisionKey,
                               .modelId = analysis.modelId,
                               .modelSha256 = analysis.modelSha256,
                               .sourceLineage = analysis.sourceLineage,
                               .candidateCount = analysis.candidateCount,
                               .refusalCode = analysis.refusalCode,
                               .protocol = request.protocol,
                               .ranked = ReadRanking(analysis.ranked, request),
                               .elapsedMilliseconds = analysis.elapsedMs};
    ReadProtocolPart(analysis, request, result);
    if (reply.explanation) result.explanationText = ReadExplanation(*reply.explanation, request, result.Refused());
    return result;
}

// The template's body is in this source file, so other files can link only to the instantiations
// listed here. A new type of facts needs its own pair, one for each protocol.
template CoachAnalysisResult Validate(const CoachAnalysisEnvelopeWire<CoachCpuResultWire<RerivCandidateClassV3Dto>>&,
                                      const CoachAnalysisRequest&, const std::string&);
template CoachAnalysisResult Validate(const CoachAnalysisEnvelopeWire<CoachCpuResultV2Wire<RerivCandidateClassV3Dto>>&,
                                      const CoachAnalysisRequest&, const std::string&);
template CoachAnalysisResult Validate(const CoachAnalysisEnvelopeWire<CoachCpuResultWire<BrazilCandidateDto>>&,
                                      const CoachAnalysisRequest&, const std::string&);
template CoachAnalysisResult Validate(const CoachAnalysisEnvelopeWire<CoachCpuResultV2Wire<BrazilCandidateDto>>&,
                                      const CoachAnalysisRequest&, const std::string&);

} // namespace burraco::CoachAnalysisResponseValidator
