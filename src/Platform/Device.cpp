/*
 * Keeps the desktop's facilities in one heap block and hands out references into it, which dangle
 * once the `DesktopDevice` is gone.
 */
#include "Platform/Device.h"

#include "Platform/AndroidBridge.h"
#include "Platform/DesktopSpeech.h"
#include "Platform/DiskFileSystem.h"
#include "Platform/KeyringTokenStore.h"
#include "Platform/Preferences.h"
#include "Platform/QtHttpClient.h"
#include "Platform/Reachability.h"
#include "Platform/WallClock.h"

namespace burraco {

struct DesktopDevice::Facilities {
    explicit Facilities(const Path& folder) : dataFolder(std::filesystem::absolute(folder)) {}

    // Members are built in order of declaration, and `preferences` is built from `dataFolder` and
    // `files`, so both must stay above it.
    Path dataFolder;
    DiskFileSystem files;
    FilePreferences preferences{files, dataFolder};
    SystemWallClock clock;
    QtHttpClient http;
    SystemReachability network;
    KeyringTokenStore tokens;
    DesktopBridge android;
    DesktopSpeech speech;
};

DesktopDevice::DesktopDevice(const Path& dataFolder) : facilities_(std::make_unique<Facilities>(dataFolder)) {}

// Defined here because `unique_ptr` can delete `Facilities` only where that type is complete.
DesktopDevice::~DesktopDevice() = default;

Device DesktopDevice::Get() const {
    Facilities& own = *facilities_;
    return {own.dataFolder, own.files,  own.preferences, own.clock, own.http,
            own.network,    own.tokens, own.android,     own.speech};
}

} // namespace burraco
