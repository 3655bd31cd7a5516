#pragma once

#include "Accounts/AccountService.h"
#include "Accounts/AccountWire.h"
#include "Backend/BackendHttp.h"
#include "Platform/Device.h"

namespace burraco {

/// Accounts on the app's backend. The session is kept in the token store, and without one nobody can sign in.
/// A stored session is restored shortly after construction, with `changed`; operations wait for that.
class BackendAccountService final : public IAccountService {
public:
    /// `baseUrl` is an absolute https address.
    BackendAccountService(const Device& device, const QUrl& baseUrl);

    bool IsPreview() const override { return false; }
    std::optional<AccountProfile> Profile() const override;
    std::optional<QString> PreviewCode() const override { return std::nullopt; }

    Task<AccountResult> RegisterAsync(QString email, QString password, QString displayName, Language language,
                                      std::stop_token token) override;
    Task<AccountResult> VerifyEmailAsync(QString email, QString code, std::stop_token token) override;
    Task<AccountResult> ResendCodeAsync(QString email, std::stop_token token) override;
    Task<AccountResult> LoginAsync(QString email, QString password, std::stop_token token) override;
    Task<AccountResult> ForgotPasswordAsync(QString email, std::stop_token token) override;
    Task<AccountResult> ResetPasswordAsync(QString email, QString code, QString newPassword,
                                           std::stop_token token) override;
    Task<AccountResult> ChangePasswordAsync(QString currentPassword, QString newPassword,
                                            std::stop_token token) override;
    Task<AccountResult> LogoutAsync(std::stop_token token) override;
    Task<AccountResult> DeleteAccountAsync(std::stop_token token) override;

private:
    /// What the body of a successful reply is.
    enum class Reply { Ignored, Session };

    Task<AccountResult> Call(BackendCall call, Reply reply, std::stop_token token);

    // Where these throw `OperationCancelled`, the service may be gone.
    Task<> Restore();
    Task<> WaitUntilRestored(std::stop_token token);
    Task<AccountResult> Perform(BackendCall call, Reply reply, std::stop_token token);
    Task<AccountResult> Logout(std::stop_token token);
    Task<AccountResult> Delete(std::stop_token token);
    /// Makes sure of an access token that is not about to expire. A refresh that fails ends the session, also when the
    /// service's end cuts it short; the answer then comes from a service that is gone.
    Task<AccountResult> Authorize(std::stop_token token);
    Task<AccountResult> Exchange(BackendCall call, Reply reply, std::stop_token token);
    Task<AccountResult> Adopt(std::string text);
    /// Whether the stored session is gone too.
    Task<bool> Forget();

    Device device_;
    QUrl baseUri_;
    std::string storeKey_;
    std::optional<AccountWire::SessionWire> session_;
    Latch restored_;
    Lifetime lifetime_;
};

} // namespace burraco
