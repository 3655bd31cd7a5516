/*
 * Loads the backend's settings from a resource, treating a missing one as empty text and falling
 * back to the struct's defaults.
 */
#include "Backend/BackendConfiguration.h"

#include "Contracts/Wire.h"
#include "Platform/Resources.h"

namespace burraco {

BackendConfiguration BackendConfiguration::Load() {
    const std::string text = Resources::LoadText("CommerceBackend").value_or("");
    return Wire::TryRead<BackendConfiguration>(text).value_or(BackendConfiguration());
}

} // namespace burraco
