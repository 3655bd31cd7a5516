/*
 * Checks the records exchanged with the backend and throws one fixed code for each kind, without
 * telling which field failed.
 */
#include "Backend/GuestWire.h"

#include "Backend/BackendHttp.h"
#include "Backend/CommerceClientException.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/Guid.h"

namespace burraco {

namespace {

constexpr qsizetype MaxTokenLength = 256;
constexpr std::size_t MaxBillingIdLength = 64;
constexpr qsizetype MaxAliasLength = 32;

bool IsLanguageCode(const std::string& text) {
    // The text has to survive the trip to a locale and back unchanged, so a variant that
    // normalizes to another spelling is refused.
    return TableLocale::Code(TableLocale::Normalize(text)) == text;
}

} // namespace

void ServerPlayerProfile::Validate() const {
    const bool valid = Guid::IsValid(userId) && accountType == "guest" && IsLanguageCode(language) &&
                       !billingAccountId.empty() && billingAccountId.size() <= MaxBillingIdLength &&
                       IsHexadecimal(billingAccountId);
    if (!valid) throw CommerceClientException("invalid_profile_response");
}

void GuestSessionWire::Validate(std::int64_t unixSeconds) const {
    // The length is counted in UTF-16 units. A session that expires in this very second is already
    // refused.
    const bool valid = tokenType == "bearer" && BackendHttp::IsUsableToken(accessToken) &&
                       QString::fromStdString(accessToken).size() <= MaxTokenLength && expiresAt > unixSeconds;
    if (!valid) throw CommerceClientException("invalid_session_response");
    // Comes last, so a bad session is reported under its own code even if its profile is bad too.
    profile.Validate();
}

void ProfilePatchWire::Validate() const {
    const std::string& size = preferences.textSize;
    const bool valid = !displayAlias.isEmpty() && displayAlias.size() <= MaxAliasLength &&
                       !HasControlCharacter(displayAlias) && (size == "standard" || size == "comfort" || size == "xl");
    if (!valid) throw CommerceClientException("invalid_profile");
}

} // namespace burraco
