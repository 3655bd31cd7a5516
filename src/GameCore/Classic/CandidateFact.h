#pragma once

#include "Contracts/PolicyDocuments.h"

namespace burraco {

/// What a classic move visibly is and does. Moves that differ only in which copy of a card they use have equal facts,
/// and form a class.
struct CandidateFact {
    PolicyActionDto action;
    /// With `classKey` always that of `ClassKey()`.
    CandidateFactsDto facts;

    /// A move in faces, whatever it is.
    static PolicyActionDto InFaces(const ActionDto& action);
    /// The same for a candidate from outside. Raises `ArgumentError` unless it has the form of a classic move.
    static PolicyActionDto Identity(const ActionDto& action);
    /// Raises `ArgumentError` when the facts do not suit the move's kind or carry another class key.
    static CandidateFact FromDto(const ActionDto& action, const CandidateFactsDto& facts);

    bool IsMeld() const { return action.kind == ActionKind::CreateMeld || action.kind == ActionKind::ExtendMeld; }
    /// Such as "k3:f46:m0:s0:u-1:i2:p0:r4,0,0".
    std::string ClassKey() const;
    /// The fields of the class key packed into 45 bits: equal exactly when the keys are.
    std::uint64_t ClassId() const;

    bool operator==(const CandidateFact&) const = default;
};

} // namespace burraco
