#pragma once

#include "Coach/Server/CoachAnalysisRequest.h"
#include "Coach/Server/CoachAnalysisWire.h"

namespace burraco {

struct CoachRankedClass {
    std::string classKey;
    double rawQ = 0;
};

using CoachRecommendation = CoachRankedClass;
using CoachForecast = CoachForecastWire;

/// An analysis that has passed every check. The backend's refusal to analyse is one too: it ranks nothing.
struct CoachAnalysisResult {
    std::string requestId;
    std::string accountId;
    std::string traceId;
    std::string profile;
    std::string decisionKey;
    QString modelId;
    std::string modelSha256;
    QString sourceLineage;
    int candidateCount = 0;
    /// Empty unless refused.
    std::string refusalCode;
    CoachProtocol protocol = CoachProtocol::Current;
    /// Only the current protocol has these two.
    std::optional<CoachRecommendation> recommendation;
    std::optional<CoachForecast> forecast;
    /// Best first.
    std::vector<CoachRankedClass> ranked;
    std::optional<QString> explanationText;
    double elapsedMilliseconds = 0;

    bool Refused() const { return ranked.empty(); }
    /// The class that the model ranked first.
    std::optional<std::string> NeuralTopClassKey() const {
        return Refused() ? std::nullopt : std::optional(ranked.front().classKey);
    }
    /// The class to play.
    std::optional<std::string> TopClassKey() const {
        return recommendation ? recommendation->classKey : NeuralTopClassKey();
    }
};

} // namespace burraco
