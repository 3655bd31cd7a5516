#pragma once

#include "Contracts/RerivDocuments.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <variant>

namespace burraco {

struct RuleValue;
using RulePayload = std::map<std::string, RuleValue, std::less<>>;

/// What a rules payload may hold. There are no fractions and no null, so that its text has only one form.
struct RuleValue : std::variant<std::string, bool, std::int32_t, std::int64_t, RulePayload, std::vector<RuleValue>> {
    using variant::variant;
};

/// Names the exact rules that a model was trained for: the same rules always give the same text and digest.
class RuleIdentity {
public:
    static constexpr char Schema[] = "burraco-rules-identity/1";
    /// The frozen training line that a RERIV coach model must come from.
    static constexpr char RerivFreezeId[] = "reriv-v3-exp-freeze-1";

    /// Raises `ArgumentError` for another schema, a missing profile or revision, or a payload that is nested too
    /// deeply or not UTF-8.
    static RuleIdentity Create(const RulePayload& rules, std::string_view schema = Schema);
    /// Raises `ArgumentError` for rules that the engine does not implement.
    static RuleIdentity FromRulesV3(const RulesV3Dto& rules);

    const std::string& Profile() const { return profile_; }
    const std::string& Revision() const { return revision_; }
    /// Pure ASCII, with sorted keys.
    const std::string& CanonicalJson() const { return canonicalJson_; }
    const std::string& Sha256() const { return sha256_; }
    /// The payload is exactly a rule set that the RERIV engine plays.
    bool HasExecutableRules() const { return executable_; }

private:
    RuleIdentity() = default;

    std::string profile_;
    std::string revision_;
    std::string canonicalJson_;
    std::string sha256_;
    bool executable_ = false;
};

} // namespace burraco
