#pragma once

#include "Contracts/RerivDocuments.h"
#include "Platform/Task.h"

#include <string_view>

namespace burraco {

class IInferenceModel;
struct EncodedDecision;

struct OnboardRerivAnalysisResult {
    static constexpr char Mode[] = "beta";
    static constexpr char Lineage[] = "legacy_unattested";

    /// "completed", or the snake_case code of why there is no move.
    std::string reason;
    /// Empty when the analysis stopped before it knew.
    std::string faceFingerprint;
    /// The number of classes; 0 when not yet known.
    int k = 0;
    std::int64_t elapsedMilliseconds = 0;
    /// The best class and the network's score for it, only when completed.
    std::string chosenClassKey;
    std::optional<float> rawScore;

    bool Completed() const { return reason == "completed"; }
    static std::string_view ModelSha256();
};

/// Ranks the classes of the person's RERIV decision with the network that ships with the app. It belongs to the main
/// thread; only the network runs on another. One failed analysis switches it off for good.
class OnboardRerivPolicy {
public:
    static const std::string_view ExpectedModelSha256;
    /// The digest of the rules that the model was trained for.
    static const std::string_view ExpectedRulesSha256;
    static constexpr int MaximumClasses = 4096;

    /// The fingerprint of the person's face decision; any other text once the analysed position has gone.
    /// It is not called after the policy is disposed or the analysis cancelled.
    using CurrentFingerprint = std::function<std::string()>;

    struct Creation {
        /// Null unless the reason is "ready".
        std::unique_ptr<OnboardRerivPolicy> policy;
        std::string reason;
    };

    /// Loads the shipped model, which takes a few milliseconds. It never raises.
    static Creation TryCreate();
    static Creation TryCreate(std::shared_ptr<const IInferenceModel> model);
    static std::string ComputeFaceFingerprint(const DecisionV3Dto& decision);
    /// Whether the encoder gave one observation row and one candidate row for each of `classCount` classes, each of
    /// the size that the model takes. Nothing else reaches the network.
    static bool FitsTheModel(const EncodedDecision& encoded, int classCount);

    /// Disposes, and waits for a network that is still running.
    ~OnboardRerivPolicy();
    OnboardRerivPolicy(const OnboardRerivPolicy&) = delete;
    OnboardRerivPolicy& operator=(const OnboardRerivPolicy&) = delete;

    /// Always ends with a result, also when cancelled or disposed, and no later than the budget: a network that
    /// overruns is left to finish in the background, and the policy stays busy until then.
    Task<OnboardRerivAnalysisResult> AnalyzeAsync(const DecisionV3Dto& decision,
                                                  CurrentFingerprint currentFaceFingerprint, int budgetMs, int maxK,
                                                  std::stop_token token);
    bool IsBusy() const;
    /// Answers a running analysis at once, without waiting for its network. Raises `InvalidOperationError` off the
    /// main thread.
    void Dispose();

private:
    struct Runtime;
    class Analysis;

    explicit OnboardRerivPolicy(std::shared_ptr<const IInferenceModel> model);

    std::shared_ptr<Runtime> runtime_;
};

} // namespace burraco
