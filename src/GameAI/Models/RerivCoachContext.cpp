/*
 * Builds the immutable context of one decision and settles whether a model may speak about it.
 * Both factories start from `Describe`, which fixes the locale, the rules and the hashed decision
 * text. `Build` then always leaves a refusal code, while `BuildWithModel` attaches the handle if
 * it is active and fits. The tracker publishes the current context as one shared pointer.
 */
#include "GameAI/Models/RerivCoachContext.h"

#include "Contracts/Wire.h"
#include "GameAI/Reriv/RerivChoices.h"

namespace burraco {
namespace {

// Only ASCII case is ignored, and the listed spelling is returned, not the caller's: "PT-br" gives
// "pt-BR". There is no fallback to the bare language, so "en-US" raises.
std::string ResolveLocale(std::string_view locale) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    for (std::string_view known : {"it", "en", "pt-BR", "es", "es-AR", "es-UY"})
        if (std::ranges::equal(known, locale, {}, lower, lower)) return std::string(known);
    throw ArgumentError("A presentation locale is required.", "locale");
}

RerivCoachContext Describe(const DecisionV3Dto& decision, std::string_view locale) {
    std::string resolved = ResolveLocale(locale);
    // The same string is stored and hashed, so the fingerprint always belongs to the stored text.
    const std::string json = Wire::Json(RerivChoices(decision, decision.legalActions).Face());
    return {.locale = std::move(resolved),
            .rules = RuleIdentity::FromRulesV3(decision.observation.publicState.rules),
            .decisionJson = json,
            .decisionFingerprint = Sha256Hex(json)};
}

// Everything must match exactly, and rules are compared by digest. An approval for `RulesOnly` or
// `VerifiedStrategy` does not fit, even when all else agrees.
bool Fits(const TrustedCoachModelHandle::Approval& model, const RuleModelRequirements& required) {
    return required.rules.HasExecutableRules() && model.rules.Sha256() == required.rules.Sha256() &&
           model.freezeId == required.freezeId && model.encoderVersion == required.encoderVersion &&
           model.observationDim == required.observationDim && model.candidateDim == required.candidateDim &&
           (model.mode == CoachAnalysisMode::Beta || model.mode == CoachAnalysisMode::CalibratedExpert);
}

} // namespace

std::string_view TrustedCoachModelHandle::Claim() const {
    return Mode() == CoachAnalysisMode::Beta ? "experimental_hint" : "calibrated_expert_analysis";
}

RerivCoachContextPtr RerivCoachContext::Build(const DecisionV3Dto& decision, std::string_view locale,
                                              const std::optional<RuleModelMetadata>& model) {
    RerivCoachContext context = Describe(decision, locale);
    const auto check = RuleModelCompatibility::Check(RuleModelRequirements::ForRerivCoach(context.rules), model);
    // Compatible metadata still gets a refusal code, because `model` stays null on this path.
    context.refusalCode = check.Compatible() ? "model_approval_not_configured" : check.code;
    return std::make_shared<const RerivCoachContext>(std::move(context));
}

RerivCoachContextPtr RerivCoachContext::BuildWithModel(const DecisionV3Dto& decision, std::string_view locale,
                                                       TrustedCoachModelPtr model) {
    if (!model) throw ArgumentError("A model is required.", "model");
    RerivCoachContext context = Describe(decision, locale);
    // This holds only for the moment of building. The handle can be switched off later, so users
    // of the context must ask it again.
    if (!model->IsActive())
        context.refusalCode = "inactive_model_handle";
    else if (!Fits(model->Approved(), RuleModelRequirements::ForRerivCoach(context.rules)))
        context.refusalCode = "model_rules_or_encoder_mismatch";
    else
        context.model = std::move(model);
    return std::make_shared<const RerivCoachContext>(std::move(context));
}

void CoachContextTracker::Update(RerivCoachContextPtr context) {
    if (!context) throw ArgumentError("A context is required.", "context");
    // Readers see either the old pointer or the new one. A replacement with equal content still
    // makes captured contexts outdated, since `IsCurrent` compares pointers.
    current_ = std::move(context);
}

} // namespace burraco
