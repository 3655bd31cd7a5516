#include "Backend/GuestWire.h"

#include "Backend/BackendHttp.h"
#include "Backend/CommerceClientException.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"

#include <QRegularExpression>

namespace burraco {

namespace {

constexpr qsizetype MaxTokenLength = 256;
constexpr std::size_t MaxBillingIdLength = 64;
constexpr qsizetype MaxAliasLength = 32;

/// 32 digits, or their five groups, bare or in braces or parentheses.
bool IsGuid(const std::string& text) {
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(R"([[:xdigit:]]{32}|%1|\{%1\}|\(%1\))")
                                              .arg("[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}"));
    return shape.match(QString::fromStdString(text).trimmed()).hasMatch();
}

bool IsLanguageCode(const std::string& text) {
    return TableLocale::Code(TableLocale::Normalize(text)) == text;
}

} // namespace

void ServerPlayerProfile::Validate() const {
    const bool valid = IsGuid(userId) && accountType == "guest" && IsLanguageCode(language) &&
                       !billingAccountId.empty() && billingAccountId.size() <= MaxBillingIdLength &&
                       IsHexadecimal(billingAccountId);
    if (!valid) throw CommerceClientException("invalid_profile_response");
}

void GuestSessionWire::Validate(std::int64_t unixSeconds) const {
    const bool valid = tokenType == "bearer" && BackendHttp::IsUsableToken(accessToken) &&
                       QString::fromStdString(accessToken).size() <= MaxTokenLength && expiresAt > unixSeconds;
    if (!valid) throw CommerceClientException("invalid_session_response");
    profile.Validate();
}

void ProfilePatchWire::Validate() const {
    const std::string& size = preferences.textSize;
    const bool valid = !displayAlias.isEmpty() && displayAlias.size() <= MaxAliasLength &&
                       !HasControlCharacter(displayAlias) && (size == "standard" || size == "comfort" || size == "xl");
    if (!valid) throw CommerceClientException("invalid_profile");
}

} // namespace burraco
