/*
 * Turns an id into the rule profile for one of two engines: Resolve rests on Registration, while
 * ResolveV3 compares with its single id directly.
 */
#include "GameCore/RuleProfile.h"

#include <fmt/core.h>

#include <utility>

namespace burraco {

RuleProfileException::RuleProfileException(std::string classification, const std::string& message)
    : ArgumentError(message), classification_(std::move(classification)) {}

RuleProfile::Entry RuleProfile::Registration(std::string_view id) {
    if (id == ExperimentalId) return {.declared = true, .profile = &Experimental};
    // The profile stays null here, which lets Resolve tell "RERIV_2026"
    // (`profile_not_implemented`) from an unknown id (`unsupported_profile`).
    return {.declared = id == Reriv2026Id};
}

const RuleProfile& RuleProfile::Resolve(std::string_view id) {
    const Entry entry = Registration(id);
    if (entry.profile) return *entry.profile;
    if (entry.declared)
        throw RuleProfileException("profile_not_implemented", fmt::format("Rule profile {} is not implemented.", id));
    throw RuleProfileException("unsupported_profile", fmt::format("Unknown rule profile: {}", id));
}

const RuleProfile& RuleProfile::ResolveV3(std::string_view id) {
    if (id != Reriv2026Id) throw RuleProfileException("unsupported_profile", "Expected RERIV_2026 for v3 play.");
    return Reriv2026;
}

} // namespace burraco
