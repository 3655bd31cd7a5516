#pragma once

#include "GameAI/Models/RuleModelCompatibility.h"

#include <atomic>
#include <memory>

// What a coach may claim about one RERIV decision. Contexts and handles are compared by identity, not by content.

namespace burraco {

enum class CoachAnalysisMode { RulesOnly, VerifiedStrategy, Beta, CalibratedExpert };

/// One approved model. It can be switched off, from any thread and for good; only the model runtime, which made it,
/// holds it as non-const.
class TrustedCoachModelHandle {
public:
    struct Approval {
        std::string modelId;
        std::string modelSha256;
        RuleIdentity rules;
        std::string freezeId;
        int encoderVersion = 0;
        int observationDim = 0;
        int candidateDim = 0;
        std::string sourceLineage;
        std::string evaluationReceiptSha256;
        /// The strongest mode that the model may be used in.
        CoachAnalysisMode mode = CoachAnalysisMode::RulesOnly;
    };

    explicit TrustedCoachModelHandle(Approval approval) : approval_(std::move(approval)) {}

    const Approval& Approved() const { return approval_; }
    CoachAnalysisMode Mode() const { return approval_.mode; }
    std::string_view Claim() const;

    bool IsActive() const { return active_; }
    void Deactivate() { active_ = false; }

private:
    Approval approval_;
    std::atomic<bool> active_ = true;
};

using TrustedCoachModelPtr = std::shared_ptr<const TrustedCoachModelHandle>;

struct RerivCoachContext;
using RerivCoachContextPtr = std::shared_ptr<const RerivCoachContext>;

struct RerivCoachContext {
    /// "it", "en", "pt-BR", "es", "es-AR" or "es-UY".
    std::string locale;
    RuleIdentity rules;
    /// The canonical text of the face decision, and its hash.
    std::string decisionJson;
    std::string decisionFingerprint;
    /// Why no model may be used; empty when one may.
    std::string refusalCode;
    /// Present exactly when there is no refusal.
    TrustedCoachModelPtr model;

    /// Always rules-only: metadata alone never enables a model. Raises `ArgumentError` for an unknown locale, whose
    /// case does not matter, or a bad decision.
    static RerivCoachContextPtr Build(const DecisionV3Dto& decision, std::string_view locale,
                                      const std::optional<RuleModelMetadata>& model = {});
    /// A model that does not fit gives a rules-only context.
    static RerivCoachContextPtr BuildWithModel(const DecisionV3Dto& decision, std::string_view locale,
                                               TrustedCoachModelPtr model);

    CoachAnalysisMode Mode() const { return model ? model->Mode() : CoachAnalysisMode::RulesOnly; }
};

/// Holds the context of the position on screen, for any thread. A missing context raises `ArgumentError`.
class CoachContextTracker {
public:
    explicit CoachContextTracker(RerivCoachContextPtr context) { Update(std::move(context)); }

    RerivCoachContextPtr Current() const { return current_; }
    bool IsCurrent(const RerivCoachContextPtr& captured) const { return Current() == captured; }
    void Update(RerivCoachContextPtr context);

private:
    std::atomic<RerivCoachContextPtr> current_;
};

} // namespace burraco
