#pragma once

#include "Platform/FileSystem.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace burraco {

/// The person's settings: texts and integers under versioned keys. Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// `fallback` also when the stored value is no integer.
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);

    /// Stores what changed since the last successful call. False when that failed; the values stay set for this run.
    bool Save();

protected:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit Preferences(Values stored = {}) : values_(std::move(stored)) {}

    /// Takes what was stored under every key that has not been set in this run.
    void KeepStored(const Values& stored);

private:
    /// False when the stored values are not known yet, so that storing now would lose them.
    virtual bool CanStore() { return true; }
    virtual bool Store(const Values& values) = 0;

    Values values_;
    std::set<std::string, std::less<>> setKeys_;
    bool changed_ = false;
};

/// Preferences kept as "key=value" lines in "preferences.ini". What cannot be read back has its default; a file that
/// could not be read is read again before it is written.
class FilePreferences final : public Preferences {
public:
    FilePreferences(FileSystem& files, const Path& dataFolder);
    ~FilePreferences() override { Save(); }

    static constexpr std::string_view FileName = "preferences.ini";

private:
    /// Absent when the disk failed.
    std::optional<Values> TryLoad() const;
    /// False when the disk failed.
    bool ReadStored();
    bool CanStore() override;
    bool Store(const Values& values) override;

    FileSystem& files_;
    Path path_;
    bool unread_ = true;
};

} // namespace burraco
