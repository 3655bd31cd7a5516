#pragma once

#include "Locale/Language.h"
#include "Platform/Signal.h"
#include "Platform/Task.h"

#include <QString>

#include <string>

namespace burraco {

enum class AccountState { Guest, SignedIn };

struct AccountResult {
    bool ok = true;
    /// In snake_case, such as "invalid_credentials"; empty on success.
    std::string code;

    static AccountResult Success() { return {}; }
    static AccountResult Fail(std::string code) { return {false, std::move(code)}; }

    bool operator==(const AccountResult&) const = default;
};

struct AccountProfile {
    QString email;
    /// May be blank.
    QString displayName;
    std::string provider = "password";
    bool emailVerified = false;
};

/// Accounts, wherever they live. Every expected failure is a result. A stopped token gives either the code
/// "cancelled" or `OperationCancelled`, so a caller that may be gone by then looks at its token first.
/// Addresses are normalised by the service. Main thread only.
class IAccountService {
public:
    virtual ~IAccountService() = default;

    virtual bool IsPreview() const = 0;
    AccountState State() const { return Profile() ? AccountState::SignedIn : AccountState::Guest; }
    virtual std::optional<AccountProfile> Profile() const = 0;
    /// The code that a preview account shows in place of sending an e-mail.
    virtual std::optional<QString> PreviewCode() const = 0;

    /// Does not sign in: the address has to be verified first.
    virtual Task<AccountResult> RegisterAsync(QString email, QString password, QString displayName, Language language,
                                              std::stop_token token) = 0;
    virtual Task<AccountResult> VerifyEmailAsync(QString email, QString code, std::stop_token token) = 0;
    virtual Task<AccountResult> ResendCodeAsync(QString email, std::stop_token token) = 0;
    virtual Task<AccountResult> LoginAsync(QString email, QString password, std::stop_token token) = 0;
    virtual Task<AccountResult> ForgotPasswordAsync(QString email, std::stop_token token) = 0;
    /// Also signs in.
    virtual Task<AccountResult> ResetPasswordAsync(QString email, QString code, QString newPassword,
                                                   std::stop_token token) = 0;
    virtual Task<AccountResult> ChangePasswordAsync(QString currentPassword, QString newPassword,
                                                    std::stop_token token) = 0;
    virtual Task<AccountResult> LogoutAsync(std::stop_token token) = 0;
    virtual Task<AccountResult> DeleteAccountAsync(std::stop_token token) = 0;

    /// The signed-in account, the stored accounts or the preview code changed.
    Signal<> changed;
};

} // namespace burraco
