/*
 * Plays the device's services from memory, with public fields that set how they behave. The token
 * store reads or changes its texts at once, but its answer arrives only when the main thread runs
 * its posted work.
 */
#include "Support/Device/FakeDevice.h"

#include "Platform/MainThread.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace burraco {

namespace {

template <typename T>
Task<T> Later(T value, std::stop_token token) {
    const Promise<T> answer;
    MainThread::Post([answer, value] { answer.Resolve(value); });
    return answer.Wait(std::move(token));
}

} // namespace

// Files follow one another in no fixed order, with the preferences after them as "key=value"
// lines, so the result is for searching. Texts in the token store are not included.
std::string FakeDevice::Kept() const {
    std::string kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Root())) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        kept += bytes.str();
    }
    for (const auto& [key, value] : preferences.saved) kept += key + '=' + value + '\n';
    return kept;
}

bool MemoryPreferences::Store(const Values& values) {
    saved = values;
    return true;
}

void FakeReachability::Set(NetworkKind kind) {
    kind_ = kind;
    changed.Emit();
}

Task<StoredToken> FakeTokenStore::Load(std::string key, std::stop_token token) {
    // The outcome and the text are settled now, not on delivery. A missing key gives `Done` with
    // an empty text.
    const bool found = outcome == TokenStoreOutcome::Done && texts.contains(key);
    return Later(StoredToken{outcome, found ? texts[key] : ""}, token);
}

Task<TokenStoreOutcome> FakeTokenStore::Save(std::string key, std::string text, std::stop_token token) {
    // With any other outcome the old text stays.
    if (outcome == TokenStoreOutcome::Done) texts[key] = std::move(text);
    return Later(outcome, token);
}

Task<TokenStoreOutcome> FakeTokenStore::Clear(std::string key, std::stop_token token) {
    if (outcome == TokenStoreOutcome::Done) texts.erase(key);
    return Later(outcome, token);
}

void FakeAndroidBridge::RegisterBackCallback(int priority, std::shared_ptr<BackCallback> callback) {
    // Throws before anything is changed, so an earlier callback remains registered.
    if (refusesRegistration) throw std::runtime_error("no dispatcher");
    backPriority = priority;
    backCallback = std::move(callback);
}

void FakeAndroidBridge::UnregisterBackCallback(const std::shared_ptr<BackCallback>& callback) {
    // A callback that has since been replaced must not remove its successor.
    if (backCallback == callback) backCallback.reset();
}

} // namespace burraco
