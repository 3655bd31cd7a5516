/*
 * Prepares the accounts and rounds that pages show; replacing the account runtime ends references
 * into the old one.
 */
#include "Support/Screens/PageServices.h"

#include "Support/Device/Await.h"

namespace burraco {

void PageServices::UsePreviewAccounts() {
    // The marker is written first, so that it is there when the new runtime is built.
    device.files.Write(device.folder / AccountRuntime::PreviewMarker, "");
    accounts.emplace(device.Get(), BackendConfiguration());
}

void PageServices::SignInToPreview(const QString& email, const QString& name) {
    UsePreviewAccounts();
    IAccountService& service = *accounts->Service();
    service.RegisterAsync(email, "eleven cards each", name, Language::English, {});
    service.VerifyEmailAsync(email, service.PreviewCode().value(), {});
    PassTime(1);
}

void PageServices::Play(const std::vector<std::pair<int, int>>& scores, const std::string& rules) {
    // A fresh id makes each score a round of its own.
    for (const auto& [ours, theirs] : scores) profile.RecordCompleted(Crypto::RandomId(), ours, theirs, false, rules);
}

} // namespace burraco
