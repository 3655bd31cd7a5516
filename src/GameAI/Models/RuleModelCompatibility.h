#pragma once

#include "GameAI/Models/RuleIdentity.h"

namespace burraco {

/// What a coach model says it was built for, as it travels in the text properties of its file.
struct RuleModelMetadata {
    using Properties = std::map<std::string, std::string>;

    static constexpr char Prefix[] = "burraco.";
    static constexpr int SupportedVersion = 1;

    std::optional<int> compatibilityVersion;
    std::optional<std::string> ruleProfile;
    std::optional<std::string> rulesSha256;
    std::optional<int> encoderVersion;
    std::optional<int> observationDim;
    std::optional<int> candidateDim;
    std::optional<std::string> freezeId;
    std::optional<std::string> strategyCapability;

    /// A number that is not plain digits counts as absent.
    static RuleModelMetadata FromProperties(const Properties& properties);
    Properties ToProperties() const;

    static void Members(auto& self, auto& member) {
        member("compatibility_version", self.compatibilityVersion);
        member("rule_profile", self.ruleProfile);
        member("rules_sha256", self.rulesSha256);
        member("encoder_version", self.encoderVersion);
        member("obs_dim", self.observationDim);
        member("cand_dim", self.candidateDim);
        member("freeze_id", self.freezeId);
        member("strategy_capability", self.strategyCapability);
    }
};

/// What the runtime asks of a model.
struct RuleModelRequirements {
    RuleIdentity rules;
    int encoderVersion = 0;
    int observationDim = 0;
    int candidateDim = 0;
    std::string freezeId;
    std::string strategyCapability;

    /// For the RERIV coach: the version-3 encoder, the RERIV training line and a verified strategy.
    static RuleModelRequirements ForRerivCoach(RuleIdentity rules);
};

struct RuleModelCompatibilityResult {
    /// "compatible", or the snake_case reason of the refusal.
    std::string code;
    /// Empty when the code concerns no single field.
    std::string field;
    std::optional<std::string> expected;
    std::optional<std::string> actual;

    bool Compatible() const { return code == "compatible"; }
    bool operator==(const RuleModelCompatibilityResult&) const = default;
};

namespace RuleModelCompatibility {

/// Only a verified strategy is ever accepted.
inline constexpr char VerifiedStrategy[] = "verified";
inline constexpr char UnverifiedStrategy[] = "unverified";

/// The first reason for refusal, if there is one. It never raises.
RuleModelCompatibilityResult Check(const RuleModelRequirements& required,
                                   const std::optional<RuleModelMetadata>& model);

} // namespace RuleModelCompatibility

} // namespace burraco
