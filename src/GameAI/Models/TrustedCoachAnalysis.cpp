/*
 * Validates the limits of an analysis and guards what its result may claim. The constructors
 * reject bad values, and the later methods rely on that: a result always gets a context, and a
 * completed one a model. Any other status falls back to rules-only, whatever model was passed.
 */
#include "GameAI/Models/TrustedCoachAnalysis.h"

#include "Contracts/Errors.h"

namespace burraco {

using namespace std::chrono_literals;

CoachAnalysisLimits::CoachAnalysisLimits(std::optional<std::chrono::milliseconds> timeBudget, int maxCandidateClasses,
                                         int topCandidates)
    : timeBudget_(timeBudget.value_or(500ms)),
      maxCandidateClasses_(maxCandidateClasses),
      topCandidates_(topCandidates) {
    // Tests the member, so the default passes the same check. Both ends are allowed: 1 ms and 5000
    // ms pass, 0 and 5001 raise.
    if (timeBudget_ < 1ms || timeBudget_ > 5s) throw OutOfRangeError("Budget must be 1 to 5000 ms.", "timeBudget");
    if (maxCandidateClasses < 1 || maxCandidateClasses > 4096)
        throw OutOfRangeError("The class limit must be 1 to 4096.", "maxCandidateClasses");
    if (topCandidates < 1 || topCandidates > 10)
        throw OutOfRangeError("The top candidates must be 1 to 10.", "topCandidates");
}

RerivCoachAnalysisResult::RerivCoachAnalysisResult(CoachAnalysisStatus status, std::string code,
                                                   RerivCoachContextPtr context, TrustedCoachModelPtr model,
                                                   int evaluatedCandidateClasses, double elapsedMilliseconds,
                                                   std::vector<CoachCandidateRank> candidates)
    : status_(status),
      code_(std::move(code)),
      context_(std::move(context)),
      model_(std::move(model)),
      evaluatedCandidateClasses_(evaluatedCandidateClasses),
      elapsedMilliseconds_(elapsedMilliseconds),
      candidates_(std::move(candidates)) {
    // The members are tested because the parameters of the same name have already been moved from.
    if (!context_) throw ArgumentError("A context is required.", "context");
    // `Mode` and `IsUsableFor` dereference the model of a completed analysis without a test of
    // their own.
    if (status == CoachAnalysisStatus::Completed && !model_)
        throw ArgumentError("A completed analysis needs its model.", "model");
}

CoachAnalysisMode RerivCoachAnalysisResult::Mode() const {
    return status_ == CoachAnalysisStatus::Completed ? model_->Mode() : CoachAnalysisMode::RulesOnly;
}

std::string_view RerivCoachAnalysisResult::Claim() const {
    // The first branch must come before the model is touched, since it may be null unless the
    // analysis completed.
    return Mode() == CoachAnalysisMode::RulesOnly ? "rules_only" : model_->Claim();
}

// The order guards the pointers: the status ensures a model, and equality with the non-null
// `context_` ensures that `current` can be dereferenced. Activity is asked on each call, so
// switching a model off also withdraws results already made. A context rebuilt from the same
// decision is another object and does not match.
bool RerivCoachAnalysisResult::IsUsableFor(const RerivCoachContextPtr& current) const {
    return status_ == CoachAnalysisStatus::Completed && model_->IsActive() && current == context_ &&
           current->model == model_;
}

} // namespace burraco
