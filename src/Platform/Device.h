#pragma once

#include <filesystem>
#include <memory>

namespace burraco {

class AndroidBridge;
class FileSystem;
class HttpClient;
class Preferences;
class Reachability;
class SpeechPlugin;
class TokenStore;
class WallClock;

/// What the app uses of the device that it runs on. Copy it freely; the facilities must outlive every copy.
struct Device {
    /// The app's private folder.
    std::filesystem::path dataFolder;
    FileSystem& files;
    Preferences& preferences;
    WallClock& clock;
    HttpClient& http;
    Reachability& network;
    TokenStore& tokens;
    AndroidBridge& android;
    SpeechPlugin& speech;
};

/// Owns the real facilities of a Linux desktop. Only the preferences are read before they are first used.
class DesktopDevice {
public:
    explicit DesktopDevice(const std::filesystem::path& dataFolder);
    ~DesktopDevice();

    Device Get() const;

private:
    struct Facilities;
    std::unique_ptr<Facilities> facilities_;
};

} // namespace burraco
