/*
 * Decides whether a model's declared metadata matches what the runtime needs, and moves that
 * metadata to and from text properties. `Check` runs its stages in a fixed order, from the
 * requirements through rules and encoder to training, and the first stage to return a result ends
 * it. Later tests rely on earlier ones, both to read optional fields and to report the most
 * telling reason. Mismatches are returned as codes, not raised.
 */
#include "GameAI/Models/RuleModelCompatibility.h"

#include "Contracts/Utf8.h"
#include "GameAI/AgentSpecs.h"
#include "GameAI/Features/FeaturesV3.h"
#include "GameCore/RuleProfile.h"

#include <fmt/format.h>

namespace burraco {
namespace {

using Result = RuleModelCompatibilityResult;
using Refusal = std::optional<Result>;
using RuleModelCompatibility::VerifiedStrategy;

// The type of the member selects the overload. Text that is not a number leaves the field empty,
// so `Check` later reports it as missing.
void ReadProperty(const std::string& text, std::optional<int>& number) {
    number = AgentSpecs::Digits(text);
}

void ReadProperty(const std::string& text, std::optional<std::string>& value) {
    value = text;
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || Utf8::IsBlank(*text);
}

// Upper-case hex is refused, since digests are compared as plain text.
bool IsDigest(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// The runtime's own demands come first, so that a bad request is not blamed on the model.
Refusal CheckRequirements(const RuleModelRequirements& required) {
    if (Utf8::IsBlank(required.freezeId)) return Result{"invalid_requirements"};
    if (required.strategyCapability != VerifiedStrategy)
        return Result{"unverified_strategy", "runtime.strategy_capability", VerifiedStrategy,
                      required.strategyCapability};
    return std::nullopt;
}

// Each field is tested for presence, then form, then value. Comparing an empty optional would
// merely be unequal, and the code would say mismatch where the field is in fact missing.
Refusal CheckRules(const RuleIdentity& rules, const RuleModelMetadata& model) {
    if (!model.compatibilityVersion) return Result{"missing_metadata", "compatibility_version"};
    if (model.compatibilityVersion != RuleModelMetadata::SupportedVersion)
        return Result{"unsupported_metadata_version", "compatibility_version"};
    if (IsBlank(model.ruleProfile)) return Result{"missing_metadata", "rule_profile"};
    if (IsBlank(model.rulesSha256)) return Result{"missing_rules_hash", "rules_sha256"};
    if (!IsDigest(*model.rulesSha256)) return Result{"invalid_rules_hash", "rules_sha256"};
    // The profile is part of the hashed rules, so another profile also changes the digest. Testing
    // the digest first would hide this more exact reason.
    if (model.ruleProfile != rules.Profile())
        return Result{"profile_mismatch", "rule_profile", rules.Profile(), model.ruleProfile};
    if (model.rulesSha256 != rules.Sha256())
        return Result{"rules_mismatch", "rules_sha256", rules.Sha256(), model.rulesSha256};
    return std::nullopt;
}

Refusal CheckEncoder(const RuleModelRequirements& required, const RuleModelMetadata& model) {
    // One code covers all three fields. Past this line they can be dereferenced.
    if (!model.encoderVersion || !model.observationDim || !model.candidateDim)
        return Result{"missing_metadata", "encoder_shape"};
    // This refuses the runtime's rules, not the model's, so `actual` holds the required profile.
    if (required.rules.Profile() != RuleProfile::Reriv2026Id)
        return Result{.code = "unsupported_rule_profile", .field = "rule_profile", .actual = required.rules.Profile()};
    if (!required.rules.HasExecutableRules()) return Result{"unsupported_rules_payload", "rules"};

    // Version 2 is known but not accepted here. Required 3 against model 2 gives
    // "encoder_mismatch"; 2 on both sides passes that test and stops at
    // "encoder_profile_mismatch"; 4 is "unsupported_encoder_version".
    const auto isKnown = [](int version) { return version == 2 || version == 3; };
    if (!isKnown(required.encoderVersion) || !isKnown(*model.encoderVersion))
        return Result{"unsupported_encoder_version", "encoder_version"};
    if (model.encoderVersion != required.encoderVersion) return Result{"encoder_mismatch", "encoder_version"};
    if (model.encoderVersion != FeaturesV3::EncoderVersion)
        return Result{"encoder_profile_mismatch", "encoder_version"};

    constexpr std::pair Shape{FeaturesV3::ObservationSize, FeaturesV3::CandidateSize};
    // Both sides are held against the encoder's real sizes, so two equal but wrong shapes are
    // refused too.
    if (std::pair(required.observationDim, required.candidateDim) != Shape ||
        std::pair(*model.observationDim, *model.candidateDim) != Shape)
        return Result{"shape_mismatch", "encoder_shape"};
    return std::nullopt;
}

Refusal CheckTraining(const RuleModelRequirements& required, const RuleModelMetadata& model) {
    if (IsBlank(model.freezeId)) return Result{"missing_metadata", "freeze_id"};
    if (model.freezeId != required.freezeId)
        return Result{"freeze_mismatch", "freeze_id", required.freezeId, model.freezeId};
    // The field name starts with "model." to tell this refusal from the "runtime." one in
    // `CheckRequirements`, which has the same code.
    if (model.strategyCapability != VerifiedStrategy)
        return Result{"unverified_strategy", "model.strategy_capability", VerifiedStrategy, model.strategyCapability};
    return std::nullopt;
}

} // namespace

RuleModelMetadata RuleModelMetadata::FromProperties(const Properties& properties) {
    // A property that is not there leaves its member empty, and unknown properties are ignored.
    // Reading and writing both go through `Members`, so their names cannot drift apart.
    const auto read = [&](const std::string& name, auto& member) {
        if (const auto entry = properties.find(Prefix + name); entry != properties.end())
            ReadProperty(entry->second, member);
    };
    RuleModelMetadata metadata;
    Members(metadata, read);
    return metadata;
}

RuleModelMetadata::Properties RuleModelMetadata::ToProperties() const {
    Properties properties;
    const auto write = [&](const std::string& name, const auto& member) {
        // Absent fields are left out instead of written as empty text, so they read back as
        // absent. Version 1 becomes "burraco.compatibility_version" with the value "1".
        if (member) properties[Prefix + name] = fmt::to_string(*member);
    };
    Members(*this, write);
    return properties;
}

// Freeze id and strategy pass `CheckRequirements`, and the shape is the encoder's own, so a later
// refusal comes from the rules or the model.
RuleModelRequirements RuleModelRequirements::ForRerivCoach(RuleIdentity rules) {
    return {.rules = std::move(rules),
            .encoderVersion = FeaturesV3::EncoderVersion,
            .observationDim = FeaturesV3::ObservationSize,
            .candidateDim = FeaturesV3::CandidateSize,
            .freezeId = RuleIdentity::RerivFreezeId,
            .strategyCapability = VerifiedStrategy};
}

Result RuleModelCompatibility::Check(const RuleModelRequirements& required,
                                     const std::optional<RuleModelMetadata>& model) {
    if (const Refusal refusal = CheckRequirements(required)) return *refusal;
    // Must precede the stages below, which dereference `model`.
    if (!model) return {"missing_model_metadata"};
    if (const Refusal refusal = CheckRules(required.rules, *model)) return *refusal;
    if (const Refusal refusal = CheckEncoder(required, *model)) return *refusal;
    return CheckTraining(required, *model).value_or(Result{"compatible"});
}

} // namespace burraco
