#pragma once

#include "Accounts/AccountService.h"
#include "Backend/BackendConfiguration.h"
#include "Platform/Device.h"

namespace burraco {

/// Chooses, once, which accounts the app offers: the backend's when they are configured, else preview accounts when
/// the data folder holds a file "account-preview", else none. Main thread only.
class AccountRuntime {
public:
    static constexpr const char* PreviewMarker = "account-preview";

    explicit AccountRuntime(const Device& device, const BackendConfiguration& config = BackendConfiguration::Load());

    /// Null when the app offers no accounts.
    IAccountService* Service() const { return service_.get(); }
    bool Available() const { return service_ != nullptr; }
    bool SignedIn() const { return Profile().has_value(); }
    bool IsPreview() const { return service_ && service_->IsPreview(); }
    std::optional<AccountProfile> Profile() const { return service_ ? service_->Profile() : std::nullopt; }

    /// Empty unless configured as an absolute https address.
    const QString& TermsUrl() const { return termsUrl_; }
    const QString& PrivacyUrl() const { return privacyUrl_; }

    /// Follows the service's own `changed`.
    Signal<> changed;

private:
    QString termsUrl_;
    QString privacyUrl_;
    std::unique_ptr<IAccountService> service_;
    Subscription serviceWatch_;
};

} // namespace burraco
