#include "Accounts/LocalPlayerProfile.h"

#include "Contracts/Wire.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/Crypto.h"
#include "Platform/FileSystem.h"
#include "Platform/Log.h"
#include "Platform/WallClock.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace burraco {

namespace {

constexpr int SchemaVersion = 1;
constexpr std::string_view BackupSuffix = ".bak";

struct ProfileFile {
    int schemaVersion = SchemaVersion;
    std::string guestId;
    QString nickname;
    std::vector<std::optional<LocalMatchResult>> matches;

    static void Members(auto& self, auto& member) {
        member.Optional("schemaVersion", self.schemaVersion);
        member.Optional("guestId", self.guestId);
        member.Optional("nickname", self.nickname);
        member.Optional("matches", self.matches);
    }
};

bool IsId(std::string_view text) {
    return text.size() == 32 && IsHexadecimal(text);
}

QString OneLine(QString text) {
    return text.remove(u'\r').remove(u'\n');
}

std::string RoundTripTime(WallClock::TimePoint time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(second)),
                       std::chrono::floor<Ticks>(time - second).count());
}

std::optional<ProfileFile> ReadProfile(FileSystem& files, const Path& path) {
    try {
        return Wire::TryRead<ProfileFile>(files.Read(path).value_or(QByteArray()).toStdString());
    } catch (const IoError& error) {
        Log::Warning("[Profile] not read: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

LocalPlayerProfile::LocalPlayerProfile(const Device& device) : device_(device) {
    if (!Load(PathName()) && !Load(WithSuffix(PathName(), BackupSuffix))) guestId_ = Crypto::RandomId();
}

QString LocalPlayerProfile::DisplayName() const {
    return IsBlank(nickname_) ? TableLocale::T("Ospite", "Guest") : nickname_;
}

int LocalPlayerProfile::Wins() const {
    const auto won = [](const LocalMatchResult& match) { return match.ourScore > match.theirScore; };
    return static_cast<int>(std::ranges::count_if(matches_, won));
}

int LocalPlayerProfile::Draws() const {
    const auto tied = [](const LocalMatchResult& match) { return match.ourScore == match.theirScore; };
    return static_cast<int>(std::ranges::count_if(matches_, tied));
}

std::int64_t LocalPlayerProfile::Points() const {
    std::int64_t points = 0;
    for (const LocalMatchResult& match : matches_) points += match.ourScore;
    return points;
}

bool LocalPlayerProfile::SetNickname(const QString& value) {
    const QString previous =
        std::exchange(nickname_, CutBetweenCharacters(OneLine(value).trimmed(), MaxNicknameLength));
    if (Save()) return true;
    nickname_ = previous;
    return false;
}

bool LocalPlayerProfile::RecordCompleted(const std::string& matchId, int ourScore, int theirScore, bool demonstration,
                                         const std::string& ruleProfile) {
    if (demonstration || matchId.empty() || std::ranges::count(matches_, matchId, &LocalMatchResult::matchId) > 0) {
        return false;
    }
    matches_.push_back({.matchId = matchId,
                        .finishedUtc = RoundTripTime(device_.clock.Now()),
                        .ruleProfile = ruleProfile,
                        .ourScore = ourScore,
                        .theirScore = theirScore});
    if (Save()) return true;
    matches_.pop_back();
    return false;
}

bool LocalPlayerProfile::Load(const Path& path) {
    const auto file = ReadProfile(device_.files, path);
    if (!file || file->schemaVersion != SchemaVersion || !IsId(file->guestId)) return false;
    guestId_ = file->guestId;
    nickname_ = CutBetweenCharacters(OneLine(file->nickname), MaxNicknameLength);
    for (const auto& match : file->matches) {
        if (match && IsId(match->matchId)) matches_.push_back(*match);
    }
    return true;
}

bool LocalPlayerProfile::Save() const {
    const ProfileFile file{SchemaVersion, guestId_, nickname_, {matches_.begin(), matches_.end()}};
    try {
        device_.files.WriteWithBackup(PathName(), Wire::PlainJson(file), WithSuffix(PathName(), BackupSuffix));
        return true;
    } catch (const IoError& error) {
        Log::Warning("[Profile] not saved: {}", error.what());
        return false;
    }
}

} // namespace burraco
