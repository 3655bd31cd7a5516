#pragma once

#include "Platform/AndroidBridge.h"
#include "Platform/Device.h"
#include "Platform/Preferences.h"
#include "Platform/Reachability.h"
#include "Platform/TokenStore.h"
#include "Platform/WallClock.h"
#include "Support/Device/FailingFileSystem.h"
#include "Support/Device/FakeHttpClient.h"
#include "Support/Device/FakeSpeechPlugin.h"
#include "Support/Device/TempFolder.h"

namespace burraco {

class MemoryPreferences final : public Preferences {
public:
    /// What a restart would find.
    Values saved;

private:
    bool Store(const Values& values) override;
};

class FakeWallClock final : public WallClock {
public:
    TimePoint Now() const override { return now; }

    /// 2026-10-04T18:22:05Z
    TimePoint now{std::chrono::seconds(1'791'138'125)};
};

class FakeReachability final : public Reachability {
public:
    NetworkKind Current() override { return kind_; }
    void Set(NetworkKind kind);

private:
    NetworkKind kind_ = NetworkKind::LocalArea;
};

/// Like the real store it takes effect at once and answers later. Any outcome but `Done` changes nothing.
class FakeTokenStore final : public TokenStore {
public:
    Task<StoredToken> Load(std::string key, std::stop_token token) override;
    Task<TokenStoreOutcome> Save(std::string key, std::string text, std::stop_token token) override;
    Task<TokenStoreOutcome> Clear(std::string key, std::stop_token token) override;

    std::map<std::string, std::string> texts;
    TokenStoreOutcome outcome = TokenStoreOutcome::Done;
};

/// A phone whose UI thread is the caller's.
class FakeAndroidBridge final : public AndroidBridge {
public:
    int ApiLevel() const override { return apiLevel; }
    void RunOnUiThread(std::function<void()> action) override { action(); }
    void RegisterBackCallback(int priority, std::shared_ptr<BackCallback> callback) override;
    void UnregisterBackCallback(const std::shared_ptr<BackCallback>& callback) override;

    int apiLevel = 0;
    bool refusesRegistration = false;
    int backPriority = 0;
    std::shared_ptr<BackCallback> backCallback;
};

/// A getter without a value throws.
struct FakeBackEvent final : BackEvent {
    FakeBackEvent(std::optional<int> swipeEdge, std::optional<float> fraction) : edge(swipeEdge), progress(fraction) {}

    int SwipeEdge() const override { return edge.value(); }
    float Progress() const override { return progress.value(); }

    std::optional<int> edge;
    std::optional<float> progress;
};

/// A device with an empty data folder of its own and no network but the test's.
struct FakeDevice {
    Device Get() { return Get(http); }
    /// With another client, such as one that talks to a loopback server.
    Device Get(HttpClient& client) {
        return {folder.Root(), files, preferences, clock, client, network, tokens, android, speech};
    }
    /// Everything kept on the device, the keyring aside: the bytes of every file in the data folder and its subfolders,
    /// then the stored preferences.
    std::string Kept() const;

    TempFolder folder;
    FailingFileSystem files;
    MemoryPreferences preferences;
    FakeWallClock clock;
    FakeHttpClient http;
    FakeReachability network;
    FakeTokenStore tokens;
    FakeAndroidBridge android;
    FakeSpeechPlugin speech;
};

} // namespace burraco
