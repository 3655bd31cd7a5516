/*
 * Holds the table of rule profiles and looks them up by id.
 */
#include "lab/Profiles.h"

#include "Contracts/Errors.h"
#include "GameCore/Brazil/BrazilProfile.h"

#include <fmt/core.h>

#include <algorithm>

namespace burraco::lab {

const std::vector<Profile>& Profiles() {
    // Built on the first call and kept until the program ends, so the references that
    // `FindProfile` returns stay valid.
    static const std::vector<Profile> All{
        RerivProfile(),
        BrazilianProfile(BrazilProfile::AbertoId),
        BrazilianProfile(BrazilProfile::FechadoId),
        BrazilianProfile(BrazilProfile::StblId),
        ClassicProfile(),
    };
    return All;
}

const Profile& FindProfile(std::string_view id) {
    // The id must match exactly, upper and lower case included.
    const auto found = std::ranges::find(Profiles(), id, &Profile::id);
    if (found == Profiles().end()) throw ArgumentError(fmt::format("Unknown rule profile: {}", id));
    return *found;
}

} // namespace burraco::lab
