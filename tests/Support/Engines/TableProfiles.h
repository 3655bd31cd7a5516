#pragma once

#include "GameCore/Brazil/BrazilProfile.h"
#include "GameCore/RuleProfile.h"

namespace burraco {

/// Every profile that a table session plays.
inline constexpr std::array<const char*, 5> TableProfiles{RuleProfile::Reriv2026Id, BrazilProfile::AbertoId,
                                                          BrazilProfile::FechadoId, BrazilProfile::StblId,
                                                          RuleProfile::ExperimentalId};

} // namespace burraco
