#pragma once

#include "Contracts/Errors.h"

#include <string>
#include <string_view>

namespace burraco {

class RuleProfileException : public ArgumentError {
public:
    RuleProfileException(std::string classification, const std::string& message);

    /// "unsupported_profile" or "profile_not_implemented".
    const std::string& Classification() const { return classification_; }

private:
    std::string classification_;
};

/// One of the two Italian rule sets. Ids are compared exactly.
class RuleProfile {
public:
    static constexpr char ExperimentalId[] = "EXPERIMENTAL_BURRACO_V1";
    static constexpr char Reriv2026Id[] = "RERIV_2026";
    static const RuleProfile Experimental;
    static const RuleProfile Reriv2026;

    /// What the classic engine knows of an id: a declared id without a profile belongs to another engine.
    struct Entry {
        bool declared = false;
        const RuleProfile* profile = nullptr;
    };

    static Entry Registration(std::string_view id);
    static bool IsDeclared(std::string_view id) { return Registration(id).declared; }
    /// The profile for the classic engine; raises `RuleProfileException` for any id but `ExperimentalId`.
    static const RuleProfile& Resolve(std::string_view id);
    /// The profile for the RERIV engine; raises `RuleProfileException` for any id but `Reriv2026Id`.
    static const RuleProfile& ResolveV3(std::string_view id);

    constexpr std::string_view Id() const { return id_; }
    constexpr int MaximumRunLength() const { return id_ == Reriv2026Id ? 14 : 13; }
    constexpr int MaximumSetLength() const { return 9; }
    /// The round ends when the stock is down to this many cards.
    constexpr int UnplayableStockCards() const { return 2; }

private:
    constexpr explicit RuleProfile(std::string_view id) : id_(id) {}

    std::string_view id_;
};

inline constexpr RuleProfile RuleProfile::Experimental{ExperimentalId};
inline constexpr RuleProfile RuleProfile::Reriv2026{Reriv2026Id};

} // namespace burraco
