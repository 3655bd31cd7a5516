#pragma once

#include "DeckStore/DeckStoreTrust.h"
#include "Platform/FileSystem.h"

namespace burraco::DeckStorePublishAudit {

/// For the store's publisher: runs the app's own rules over a local copy of the server's deck folder, installing
/// every pack into a scratch cache as a device would. The problems found; none when the folder is ready.
/// Throws `IoError` when the audit's own reading or copying fails.
std::vector<std::string> Audit(FileSystem& files, const Path& folder, const DeckStoreTrust& trust);

} // namespace burraco::DeckStorePublishAudit
