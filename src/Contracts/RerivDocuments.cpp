/*
 * Checks versions and event context for the RERIV documents and builds a class's key.
 */
#include "Contracts/RerivDocuments.h"

#include "Contracts/Wire.h"

namespace burraco {

void WireV3::CheckVersion(int version) {
    if (version != ContractVersion) throw SerializationError("Expected contract version 3.");
}

bool PublicEventV3Dto::HasItsContext() const {
    // Relies on the order of the enum: a new kind of move must stand before TimeoutCalled.
    if (kind >= PublicEventKindV3::TimeoutCalled) return seat == -1 && administration;
    return seat >= 0 && seat <= 3 && !administration;
}

std::string RerivCandidateClassV3Dto::Key() const {
    return Wire::Json(*this);
}

void RerivFaceDecisionV3Dto::AfterRead() const {
    if (version != WireV3::ContractVersion) throw SerializationError("Expected face decision version 3.");
}

} // namespace burraco
