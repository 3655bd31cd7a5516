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
/// one that cannot be saved does not happen. Main thread only.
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
    bool Load(const std::filesystem::path& path);
    bool Save() const;

    Device device_;
    std::string guestId_;
    QString nickname_;
    std::vector<LocalMatchResult> matches_;
};

} // namespace burraco
