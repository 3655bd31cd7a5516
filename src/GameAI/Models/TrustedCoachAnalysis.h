#pragma once

#include "GameAI/Models/RerivCoachContext.h"

#include <chrono>

namespace burraco {

enum class CoachAnalysisStatus { Completed, RulesOnly, Cancelled, BudgetExceeded, Stale, Unavailable };

/// Bounds one analysis.
class CoachAnalysisLimits {
public:
    static constexpr int MaxContextBytes = 2 * 1024 * 1024;

    /// The budget is 500 ms when absent. Raises `OutOfRangeError` outside 1..5000 ms, 1..4096 classes and 1..10 top
    /// candidates.
    CoachAnalysisLimits(std::optional<std::chrono::milliseconds> timeBudget, int maxCandidateClasses,
                        int topCandidates);

    std::chrono::milliseconds TimeBudget() const { return timeBudget_; }
    int MaxCandidateClasses() const { return maxCandidateClasses_; }
    int TopCandidates() const { return topCandidates_; }

private:
    std::chrono::milliseconds timeBudget_;
    int maxCandidateClasses_;
    int topCandidates_;
};

struct CoachCandidateRank {
    std::string classKey;
    float rawModelScore = 0;
    std::string publicFactsJson;
};

/// A finished analysis, which knows whether it may still be shown.
class RerivCoachAnalysisResult {
public:
    /// Raises `ArgumentError` without a context, or when a completed analysis has no model.
    RerivCoachAnalysisResult(CoachAnalysisStatus status, std::string code, RerivCoachContextPtr context,
                             TrustedCoachModelPtr model, int evaluatedCandidateClasses, double elapsedMilliseconds,
                             std::vector<CoachCandidateRank> candidates);

    CoachAnalysisStatus Status() const { return status_; }
    const std::string& Code() const { return code_; }
    const std::string& ContextFingerprint() const { return context_->decisionFingerprint; }
    const TrustedCoachModelPtr& Model() const { return model_; }
    int EvaluatedCandidateClasses() const { return evaluatedCandidateClasses_; }
    double ElapsedMilliseconds() const { return elapsedMilliseconds_; }
    const std::vector<CoachCandidateRank>& Candidates() const { return candidates_; }

    CoachAnalysisMode Mode() const;
    std::string_view Claim() const;
    /// Only a completed analysis is, for the very context it was made for, and while that context's model is active.
    bool IsUsableFor(const RerivCoachContextPtr& current) const;

private:
    CoachAnalysisStatus status_;
    std::string code_;
    RerivCoachContextPtr context_;
    TrustedCoachModelPtr model_;
    int evaluatedCandidateClasses_;
    double elapsedMilliseconds_;
    std::vector<CoachCandidateRank> candidates_;
};

} // namespace burraco
