#pragma once

#include "Platform/Device.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace burraco {

/// One finished round against the computer players.
struct LocalMatchResult {
    /// 32 hexadecimal digits.
    std::string matchId;
    /// Such as "2026-10-04T18:22:05.1234567Z".
    std::string finishedUtc;
    std::string ruleProfile;
    std::string opponents = "bots";
    int ourScore = 0;
    int theirScore = 0;
    bool verified = false;

    static void Members(auto& self, auto& member) {
        member.Optional("matchId", self.matchId);
        member.Optional("finishedUtc", self.finishedUtc);
        member.Optional("ruleProfile", self.ruleProfile);
        member.Optional("opponents", self.opponents);
        member.Optional("ourScore", self.ourScore);
        member.Optional("theirScore", self.theirScore);
        member.Optional("verified", self.verified);
    }
};

/// The person's name and finished rounds on this device, whatever the account. Every change is saved at once, and
/// one that cannot be saved does not happen. No save destroys the only copy of a profile: a file that could not be
/// read is read again before anything is written, and one that is no profile of ours is kept under another name.
/// Main thread only.
class LocalPlayerProfile {
public:
    static constexpr int MaxNicknameLength = 32;

    /// Loads the profile, else its backup, else starts a new one that is not written until its first change.
    explicit LocalPlayerProfile(const Device& device);

    std::filesystem::path PathName() const { return device_.dataFolder / "guest-profile-v1.json"; }
    const std::string& GuestId() const { return guestId_; }
    const QString& Nickname() const { return nickname_; }
    /// The nickname, or "Guest" in the current language.
    QString DisplayName() const;

    const std::vector<LocalMatchResult>& Matches() const { return matches_; }
    int Games() const { return static_cast<int>(matches_.size()); }
    int Wins() const;
    int Draws() const;
    int Losses() const { return Games() - Wins() - Draws(); }
    std::int64_t Points() const;

    /// Takes out line breaks, trims and shortens `value`. True when it was saved.
    bool SetNickname(const QString& value);
    /// False for the demonstration round, for an id that is empty or already recorded, and when saving fails.
    bool RecordCompleted(const std::string& matchId, int ourScore, int theirScore, bool demonstration,
                         const std::string& ruleProfile);

private:
    /// What the last load found in one of the two files.
    enum class Stored {
        /// Nothing, or nothing that a save must keep.
        Replaceable,
        Profile,
        /// Damaged, or written for another version of the app.
        Unusable,
        /// The disk failed, so the file may hold what is in no other place.
        Unreadable,
    };

    void Load();
    Stored Adopt(const std::filesystem::path& path);
    /// Loads again while a file could not be read. False while one still cannot: nothing may be saved then.
    bool Settle();
    bool Save();
    void SetAside(const std::filesystem::path& path, Stored& state);

    Device device_;
    std::string guestId_;
    QString nickname_;
    std::vector<LocalMatchResult> matches_;
    Stored main_ = Stored::Replaceable;
    Stored backup_ = Stored::Replaceable;
};

} // namespace burraco
