#pragma once

#include "Accounts/AccountRuntime.h"
#include "Accounts/LocalPlayerProfile.h"
#include "CardArt/TableArt.h"
#include "Support/Device/FakeDevice.h"

namespace burraco {

/// What the pages need of the app, on a fake device without accounts or a store.
struct PageServices {
    /// Starts the accounts again as on-device preview accounts.
    void UsePreviewAccounts();
    /// As `UsePreviewAccounts`, with a verified account signed in.
    void SignInToPreview(const QString& email, const QString& name);
    /// Records rounds with these scores, ours first.
    void Play(const std::vector<std::pair<int, int>>& scores, const std::string& rules = "RERIV_2026");

    FakeDevice device;
    DeckStoreRuntime decks{device.Get(), {}};
    TableArt art{decks};
    LocalPlayerProfile profile{device.Get()};
    std::optional<AccountRuntime> accounts{std::in_place, device.Get(), BackendConfiguration()};
};

} // namespace burraco
