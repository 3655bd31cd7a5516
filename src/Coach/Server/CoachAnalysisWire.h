/*
 * Describes the reply to an analysis request as plain structs, each with a static Members function
 * that pairs JSON names with fields. `self` and `member` are deduced, so a derived type can pass
 * itself to its base's list and then add its own members. The envelope holds the analysis, which
 * holds the ranked classes, which hold the facts. Nothing is judged here:
 * CoachAnalysisResponseValidator decides which values are acceptable.
 */
#pragma once

#include "Coach/Server/CoachUsageWire.h"
#include "Contracts/Wire.h"

#include <QString>

// The backend's reply to an analysis request. `Facts` is the candidate class of the request's rule family.

namespace burraco {

// The facts are parsed into typed fields rather than kept as text, and the validator serialises
// them again to compare them with what was sent. A field missing from `Facts` would therefore be
// missing from that comparison.
template <class Facts>
struct CoachRankedWire {
    std::string classKey;
    double rawQ = 0;
    Facts publicFacts;

    static void Members(auto& self, auto& member) {
        member("class_key", self.classKey);
        member("public_facts", self.publicFacts);
        member("raw_q", self.rawQ);
    }
};

/// It and the forecast keep the members that they do not know, so that the check can refuse them.
template <class Facts>
struct CoachRecommendationWire : CoachRankedWire<Facts> {
    Wire::UnknownMembers extensionData;

    static void Members(auto& self, auto& member) {
        // The base list gets the derived object itself, which works because `self` is deduced and
        // the fields are inherited.
        CoachRankedWire<Facts>::Members(self, member);
        member.Unknown(self.extensionData);
    }
};

/// How the search behind a recommendation went.
struct CoachForecastWire {
    // One of the nine words in the validator's ForecastStatuses; another word fails the whole
    // reply. Only "complete" can support an override.
    std::string status;
    int worlds = 0;
    int top = 0;
    int rolloutActionCap = 0;
    int terminalRollouts = 0;
    int cappedRollouts = 0;
    int stoppedRollouts = 0;
    int notRunRollouts = 0;
    /// The recommendation is not the class that the model ranked first.
    bool overrides = false;
    Wire::UnknownMembers extensionData;

    static void Members(auto& self, auto& member) {
        member("capped_rollouts", self.cappedRollouts);
        member("not_run_rollouts", self.notRunRollouts);
        member("overrides", self.overrides);
        member("rollout_action_cap", self.rolloutActionCap);
        member("status", self.status);
        member("stopped_rollouts", self.stoppedRollouts);
        member("terminal_rollouts", self.terminalRollouts);
        member("top", self.top);
        member("worlds", self.worlds);
        member.Unknown(self.extensionData);
    }
};

template <class Facts>
struct CoachCpuResultWire {
    // Compared with `schema` after parsing. The V2 type hides this constant with its own, and
    // Validate reads whichever belongs to the type it was given.
    static constexpr char Schema[] = "coach-cpu-result/1";

    std::string schema;
    std::string traceId;
    std::string status;
    std::string profile;
    std::string decisionKey;
    QString modelId;
    std::string modelSha256;
    std::string mode;
    // Has to be false: the validator refuses a reply that sets it.
    bool strategicCoachVerified = false;
    QString sourceLineage;
    QString encoderId;
    // Counts the classes that the request offered, not the entries of `ranked`, which may be
    // fewer.
    int candidateCount = 0;
    // Empty means refused, and then `status` must be "refused" and `refusalCode` a well-formed
    // code. Otherwise the status is "completed" and the code is empty.
    std::vector<CoachRankedWire<Facts>> ranked;
    double elapsedMs = 0;
    std::string refusalCode;

    static void Members(auto& self, auto& member) {
        member("candidate_count", self.candidateCount);
        member("decision_key", self.decisionKey);
        member("elapsed_ms", self.elapsedMs);
        // The validator accepts an empty encoder id, unlike an empty model id or source lineage,
        // so its absence does no harm.
        member.Optional("encoder_id", self.encoderId);
        member("mode", self.mode);
        member("model_id", self.modelId);
        member("model_sha256", self.modelSha256);
        member("profile", self.profile);
        member("ranked", self.ranked);
        member.Optional("refusal_code", self.refusalCode);
        member("schema", self.schema);
        member("source_lineage", self.sourceLineage);
        member("status", self.status);
        member("strategic_coach_verified", self.strategicCoachVerified);
        member("trace_id", self.traceId);
    }
};

template <class Facts>
struct CoachCpuResultV2Wire : CoachCpuResultWire<Facts> {
    static constexpr char Schema[] = "coach-cpu-result/2";

    /// Null in a refused analysis.
    std::optional<CoachRecommendationWire<Facts>> recommendation;
    // Not optional, because a refused analysis carries a forecast too, with `overrides` false.
    CoachForecastWire forecast;

    static void Members(auto& self, auto& member) {
        CoachCpuResultWire<Facts>::Members(self, member);
        member("recommendation", self.recommendation);
        member("forecast", self.forecast);
    }
};

struct CoachExplanationWire {
    std::string language;
    QString text;

    static void Members(auto& self, auto& member) {
        member("language", self.language);
        member("text", self.text);
    }
};

/// `Analysis` is the result of the request's protocol.
template <class Analysis>
struct CoachAnalysisEnvelopeWire {
    std::string requestId;
    std::string accountId;
    std::string mode;
    int chargedCredits = 0;
    std::string grounding;
    // Its type is fixed before parsing: the caller picks it from the protocol and rule family of
    // the request.
    Analysis analysis;
    // Accepted only if the request asked for it and the analysis was not refused. It may be
    // missing even when it was asked for.
    std::optional<CoachExplanationWire> explanation;
    CoachUsageWire usage;

    static void Members(auto& self, auto& member) {
        member("account_id", self.accountId);
        member("analysis", self.analysis);
        member("charged_credits", self.chargedCredits);
        member.Optional("explanation", self.explanation);
        member("grounding", self.grounding);
        member("mode", self.mode);
        member("request_id", self.requestId);
        member("usage", self.usage);
    }
};

} // namespace burraco
