#pragma once

#include "Accounts/AccountService.h"
#include "Platform/Device.h"
#include "Platform/WallClock.h"

#include <map>

namespace burraco {

/// Accounts that exist only in this device's preferences, for trying the pages without a backend. Codes are shown
/// instead of sent. An operation takes effect at once; only its answer is held back, as a server's would be.
class PreviewAccountService final : public IAccountService {
public:
    static constexpr const char* Preference = "account-preview-v1";
    static constexpr double AnswerSeconds = 0.45;
    static constexpr int MaxAttempts = 5;

    explicit PreviewAccountService(const Device& device);

    bool IsPreview() const override { return true; }
    std::optional<AccountProfile> Profile() const override { return profile_; }
    std::optional<QString> PreviewCode() const override { return previewCode_; }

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
    struct Entry {
        QString email;
        QString displayName;
        /// Both in base64. The hash is the SHA-256 of the salt's text, a line feed and the password.
        std::string salt;
        std::string hash;
        bool verified = false;

        void SetPassword(const QString& password);
        bool HasPassword(const QString& password) const;

        static void Members(auto& self, auto& member) {
            member.Optional("email", self.email);
            member.Optional("displayName", self.displayName);
            member.Optional("salt", self.salt);
            member.Optional("hash", self.hash);
            member.Optional("verified", self.verified);
        }
    };

    struct Store {
        std::vector<Entry> accounts;
        QString signedIn;

        static void Members(auto& self, auto& member) {
            member.Optional("accounts", self.accounts);
            member.Optional("signedIn", self.signedIn);
        }
    };

    enum class Purpose { Verify, Reset };

    struct Pending {
        Purpose purpose;
        QString code;
        WallClock::TimePoint expires;
        int attempts = 0;
    };

    Entry* Find(const QString& email);
    void Remove(const QString& email);
    void IssueCode(const QString& email, Purpose purpose);
    AccountResult CheckCode(const QString& email, Purpose purpose, const QString& code);
    void SignIn(const Entry& entry);
    void Save();

    Device device_;
    Store store_;
    /// The one outstanding code of each address.
    std::map<QString, Pending> pending_;
    std::optional<AccountProfile> profile_;
    std::optional<QString> previewCode_;
};

} // namespace burraco
