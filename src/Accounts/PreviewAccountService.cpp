/*
 * Plays the part of an account server on one JSON value in the preferences. Each operation checks
 * its input, changes `store_`, `pending_` or `profile_` before it returns, and hands back a task
 * that only delays the answer. Accounts and the signed-in address are saved; outstanding codes
 * live in memory and are lost on restart. `changed` is emitted by Save, or by the operation itself
 * where only a code may have changed.
 */
#include "Accounts/PreviewAccountService.h"

#include "Accounts/AccountRules.h"
#include "Contracts/Wire.h"
#include "Platform/Crypto.h"
#include "Platform/Preferences.h"

#include <QtEndian>

#include <algorithm>

namespace burraco {

namespace {

using namespace std::chrono_literals;
using EmailAddress::Normalize;

constexpr std::chrono::minutes VerifyValidity = 24h;
constexpr std::chrono::minutes ResetValidity = 30min;
constexpr int SaltBytes = 16;

// Both parameters are taken by value because the coroutine outlives the caller's locals. A stop
// can affect only this wait, as the caller has already made its change.
Task<AccountResult> Answer(AccountResult result, std::stop_token token) {
    auto delay = Delay(PreviewAccountService::AnswerSeconds, token);
    co_await delay;
    co_return result;
}

Task<AccountResult> Succeed(std::stop_token token) {
    return Answer(AccountResult::Success(), std::move(token));
}

Task<AccountResult> Refuse(std::string code, std::stop_token token) {
    return Answer(AccountResult::Fail(std::move(code)), std::move(token));
}

// The salt is base64 and holds no line feed, so the separator marks clearly where the password
// starts.
std::string Hash(const std::string& salt, const QString& password) {
    return Sha256::Of(salt + '\n' + password.toStdString()).toBase64().toStdString();
}

// The last six decimal digits of a random 32-bit number, padded with zeros: 7,000,042 gives
// "000042".
QString NewCode() {
    const auto number = qFromLittleEndian<quint32>(Crypto::RandomBytes(sizeof(quint32)).constData());
    return QString::number(number % 1'000'000).rightJustified(6, u'0');
}

} // namespace

// Each call draws a new salt, so setting the same password again still changes the hash.
void PreviewAccountService::Entry::SetPassword(const QString& password) {
    salt = Crypto::RandomBytes(SaltBytes).toBase64().toStdString();
    hash = Hash(salt, password);
}

bool PreviewAccountService::Entry::HasPassword(const QString& password) const {
    return Hash(salt, password) == hash;
}

// Preferences that cannot be parsed give an empty store.
PreviewAccountService::PreviewAccountService(const Device& device)
    : device_(device), store_(Wire::TryRead<Store>(device.preferences.GetString(Preference)).value_or(Store())) {
    // Nothing is saved here, so restoring the session does not emit `changed`.
    if (const Entry* entry = Find(Normalize(store_.signedIn)); entry && entry->verified) SignIn(*entry);
}

Task<AccountResult> PreviewAccountService::RegisterAsync(QString email, QString password, QString displayName, Language,
                                                         std::stop_token token) {
    email = Normalize(email);
    if (!EmailAddress::IsValid(email)) return Refuse("invalid_email", token);
    if (const auto objection = PasswordPolicy::Check(password)) return Refuse(*objection, token);
    // Only a verified account holds its address. An unverified one is replaced below, along with
    // its name, password and code.
    if (const Entry* taken = Find(email); taken && taken->verified) return Refuse("email_taken", token);

    Remove(email);
    store_.accounts.emplace_back(Entry{email, displayName.trimmed()}).SetPassword(password);
    IssueCode(email, Purpose::Verify);
    Save();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::VerifyEmailAsync(QString email, QString code, std::stop_token token) {
    email = Normalize(email);
    if (const AccountResult checked = CheckCode(email, Purpose::Verify, code); !checked.ok)
        return Answer(checked, token);
    // Removing an account leaves its code in `pending_`, so an accepted code does not prove that
    // the account exists.
    Entry* entry = Find(email);
    if (!entry) return Refuse("code_invalid", token);

    // Must come before SignIn, which copies the flag into the profile.
    entry->verified = true;
    SignIn(*entry);
    Save();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::ResendCodeAsync(QString email, std::stop_token token) {
    email = Normalize(email);
    // A pending code keeps its purpose even if it has expired. After a restart none is pending,
    // and an unverified account gets its code through the second branch. Any other address gets no
    // code but the same success.
    if (const auto pending = pending_.find(email); pending != pending_.end()) {
        IssueCode(email, pending->second.purpose);
    } else if (const Entry* entry = Find(email); entry && !entry->verified) {
        IssueCode(email, Purpose::Verify);
    }
    changed.Emit();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::LoginAsync(QString email, QString password, std::stop_token token) {
    const Entry* entry = Find(Normalize(email));
    // An unknown address and a wrong password get the same answer.
    if (!entry || !entry->HasPassword(password)) return Refuse("invalid_credentials", token);
    // Only someone with the right password gets here, and the new code lets them finish verifying.
    if (!entry->verified) {
        IssueCode(entry->email, Purpose::Verify);
        changed.Emit();
        return Refuse("email_unverified", token);
    }
    SignIn(*entry);
    Save();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::ForgotPasswordAsync(QString email, std::stop_token token) {
    // Clears a code shown earlier, so that an address without a verified account does not leave it
    // on display. The answer is success either way.
    previewCode_.reset();
    if (const Entry* entry = Find(Normalize(email)); entry && entry->verified) IssueCode(entry->email, Purpose::Reset);
    changed.Emit();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::ResetPasswordAsync(QString email, QString code, QString newPassword,
                                                              std::stop_token token) {
    // The new password is checked before the code, because CheckCode uses up the code or one
    // attempt. A password that is too weak therefore costs neither.
    if (const auto objection = PasswordPolicy::Check(newPassword)) return Refuse(*objection, token);
    Entry* entry = Find(Normalize(email));
    if (!entry) return Refuse("code_invalid", token);
    if (const AccountResult checked = CheckCode(entry->email, Purpose::Reset, code); !checked.ok) {
        return Answer(checked, token);
    }

    entry->SetPassword(newPassword);
    SignIn(*entry);
    Save();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::ChangePasswordAsync(QString currentPassword, QString newPassword,
                                                               std::stop_token token) {
    // The entry is looked up through the profile, so this works only while signed in.
    Entry* entry = profile_ ? Find(profile_->email) : nullptr;
    if (!entry) return Refuse("signed_out", token);
    if (!entry->HasPassword(currentPassword)) return Refuse("invalid_credentials", token);
    if (const auto objection = PasswordPolicy::Check(newPassword)) return Refuse(*objection, token);

    entry->SetPassword(newPassword);
    Save();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::LogoutAsync(std::stop_token token) {
    store_.signedIn.clear();
    profile_.reset();
    Save();
    return Succeed(token);
}

Task<AccountResult> PreviewAccountService::DeleteAccountAsync(std::stop_token token) {
    if (profile_) Remove(profile_->email);
    // Logging out also saves, so the removal and the end of the session are written together.
    return LogoutAsync(token);
}

// Compares exactly, so `email` must be normalized already. The pointer holds only until an account
// is added or removed.
PreviewAccountService::Entry* PreviewAccountService::Find(const QString& email) {
    const auto found = std::ranges::find(store_.accounts, email, &Entry::email);
    return found != store_.accounts.end() ? &*found : nullptr;
}

// `email` must not refer to an entry of `store_`: erasing moves entries while the comparison still
// reads it.
void PreviewAccountService::Remove(const QString& email) {
    std::erase_if(store_.accounts, [&](const Entry& entry) { return entry.email == email; });
}

// Replaces the address's earlier code, whatever its purpose, and starts the attempts at zero.
// Callers must emit `changed` themselves.
void PreviewAccountService::IssueCode(const QString& email, Purpose purpose) {
    previewCode_ = NewCode();
    const auto validity = purpose == Purpose::Verify ? VerifyValidity : ResetValidity;
    pending_[email] = {purpose, *previewCode_, device_.clock.Now() + validity};
}

AccountResult PreviewAccountService::CheckCode(const QString& email, Purpose purpose, const QString& code) {
    const auto found = pending_.find(email);
    if (found == pending_.end() || found->second.purpose != purpose) return AccountResult::Fail("code_invalid");

    Pending& pending = found->second;
    const bool expired = device_.clock.Now() > pending.expires;
    const bool accepted = !expired && pending.code == code.trimmed();
    // Four wrong codes raise `attempts` to 1, 2, 3 and 4 and leave the code standing. The fifth
    // reaches MaxAttempts, so the code is erased and reported as expired. A code past its time
    // goes there at once, even if it is typed correctly.
    if (!accepted && !expired && ++pending.attempts < MaxAttempts) return AccountResult::Fail("code_invalid");

    // An accepted code is erased too, so it works once.
    pending_.erase(found);
    if (!accepted) return AccountResult::Fail("code_expired");
    previewCode_.reset();
    return AccountResult::Success();
}

// The profile is a copy, so later changes to the entry do not show in it. Callers save.
void PreviewAccountService::SignIn(const Entry& entry) {
    store_.signedIn = entry.email;
    profile_ = AccountProfile{.email = entry.email, .displayName = entry.displayName, .emailVerified = entry.verified};
}

void PreviewAccountService::Save() {
    device_.preferences.SetString(Preference, Wire::PlainJson(store_));
    device_.preferences.Save();
    // Comes last, so listeners find the new state already stored.
    changed.Emit();
}

} // namespace burraco
