/*
 * Builds the services in the order of their declaration: `device` first, as the others are built
 * from it, and `decks` before the store that uses it.
 */
#include "App/AppServices.h"

#include "Platform/FileSystem.h"

namespace burraco {

AppServices::AppServices(const Device& onDevice, const BackendConfiguration& backend, DeckStoreTrust storeTrust)
    : device(onDevice),
      decks(device, std::move(storeTrust)),
      store(device, decks),
      profile(device),
      commerce(device, backend),
      accounts(device, backend) {}

std::optional<QString> AppServices::ReadMarker(std::string_view name) const {
    const auto bytes = device.files.Read(device.dataFolder / name);
    // An empty file gives an empty text, not nothing.
    return bytes ? std::optional(QString::fromUtf8(*bytes).trimmed()) : std::nullopt;
}

} // namespace burraco
