#pragma once

#include "Accounts/AccountRuntime.h"
#include "Accounts/LocalPlayerProfile.h"
#include "Backend/CommerceRuntime.h"
#include "DeckStore/DeckStoreService.h"
#include "Platform/Crypto.h"
#include "Platform/Device.h"
#include "Platform/VideoPlayer.h"

#include <functional>

namespace burraco {

/// The services that live as long as the app. Creating them waits for neither disk nor network.
struct AppServices {
    explicit AppServices(const Device& onDevice, const BackendConfiguration& backend = BackendConfiguration::Load(),
                         DeckStoreTrust storeTrust = DeckStoreTrust::Shipped());

    /// The trimmed text of a marker file in the data folder, if there is one.
    std::optional<QString> ReadMarker(std::string_view name) const;

    Device device;
    DeckStoreRuntime decks;
    DeckStoreService store;
    LocalPlayerProfile profile;
    CommerceRuntime commerce;
    AccountRuntime accounts;

    /// Sends the app to the background.
    std::function<void()> leaveApp = [] {};
    std::function<std::uint64_t()> newSeed = Crypto::RandomSeed;
    VideoPlayer::Factory makeVideoPlayer = VideoPlayer::Create;
};

} // namespace burraco
