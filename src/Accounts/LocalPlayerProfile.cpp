/*
 * Keeps the player's name and finished rounds in one JSON file with a backup beside it. Load reads
 * the main file and turns to the backup only if the main one gives no profile; what it finds is
 * remembered in `main_` and `backup_`. Those two states then decide how Save writes and what it
 * must move away first. A change calls Settle before it touches memory, then Save, and is taken
 * back if Save fails.
 */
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

// A file with another number is not converted: Adopt calls it unusable, so the next save moves it
// away instead of writing over it.
constexpr int SchemaVersion = 1;
constexpr std::string_view BackupSuffix = ".bak";
constexpr std::string_view AsideSuffix = ".aside-";

// An element of `matches` may be empty when read. Adopt skips such elements, and Save writes none.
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

// A file whose guest id fails this is unusable as a whole, while a match whose id fails it is
// dropped alone.
bool IsId(std::string_view text) {
    return text.size() == 32 && IsHexadecimal(text);
}

QString OneLine(QString text) {
    return text.remove(u'\r').remove(u'\n');
}

// Seven decimals count steps of 100 nanoseconds. A time 50 ms past the second leaves 500,000
// steps, printed as ".0500000"; without the padding it would read as half a second.
std::string RoundTripTime(WallClock::TimePoint time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Rounding down, not towards zero, keeps the remainder from being negative for times before
    // 1970 too.
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(second)),
                       std::chrono::floor<Ticks>(time - second).count());
}

} // namespace

LocalPlayerProfile::LocalPlayerProfile(const Device& device) : device_(device) {
    Load();
}

QString LocalPlayerProfile::DisplayName() const {
    return IsBlank(nickname_) ? TableLocale::T("Ospite", "Guest") : nickname_;
}

// Wins and Draws must not overlap, because Losses is what remains of all games after both.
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
    // Settle may load the file again and replace the nickname, so it comes before the old one is
    // remembered.
    if (!Settle()) return false;
    const QString previous =
        std::exchange(nickname_, CutBetweenCharacters(OneLine(value).trimmed(), MaxNicknameLength));
    if (Save()) return true;
    nickname_ = previous;
    return false;
}

bool LocalPlayerProfile::RecordCompleted(const std::string& matchId, int ourScore, int theirScore, bool demonstration,
                                         const std::string& ruleProfile) {
    // The duplicate check comes after Settle, which may have just brought back matches from disk.
    if (demonstration || matchId.empty() || !Settle() ||
        std::ranges::count(matches_, matchId, &LocalMatchResult::matchId) > 0) {
        return false;
    }
    matches_.push_back({.matchId = matchId,
                        .finishedUtc = RoundTripTime(device_.clock.Now()),
                        .ruleProfile = ruleProfile,
                        .ourScore = ourScore,
                        .theirScore = theirScore});
    if (Save()) return true;
    // Save leaves `matches_` alone, so the last element is still the one added above.
    matches_.pop_back();
    return false;
}

void LocalPlayerProfile::Load() {
    // `guestId_` is not cleared: a new id made in memory survives another load, unless a profile
    // is read that brings its own.
    nickname_.clear();
    matches_.clear();
    main_ = Adopt(PathName());
    // Beside a good main file the backup is not even read. It counts as replaceable, since the
    // next save puts the present main file there.
    backup_ = main_ == Stored::Profile ? Stored::Replaceable : Adopt(WithSuffix(PathName(), BackupSuffix));
    if (main_ != Stored::Profile && backup_ != Stored::Profile && guestId_.empty()) guestId_ = Crypto::RandomId();
}

// The members change only once the file has passed every check, so a rejected file leaves them as
// they were.
LocalPlayerProfile::Stored LocalPlayerProfile::Adopt(const Path& path) {
    std::optional<QByteArray> bytes;
    try {
        bytes = device_.files.Read(path);
    } catch (const IoError& error) {
        Log::Warning("[Profile] not read: {}", error.what());
        return Stored::Unreadable;
    }
    if (!bytes || bytes->isEmpty()) return Stored::Replaceable;
    const auto file = Wire::TryRead<ProfileFile>(bytes->toStdString());
    if (!file || file->schemaVersion != SchemaVersion || !IsId(file->guestId)) return Stored::Unusable;

    guestId_ = file->guestId;
    nickname_ = CutBetweenCharacters(OneLine(file->nickname), MaxNicknameLength);
    for (const auto& match : file->matches) {
        if (match && IsId(match->matchId)) matches_.push_back(*match);
    }
    return Stored::Profile;
}

// Makes at most one new attempt per call; when both files were readable it costs nothing.
bool LocalPlayerProfile::Settle() {
    const auto readable = [&] { return main_ != Stored::Unreadable && backup_ != Stored::Unreadable; };
    // Nothing was saved while a file could not be read, so what the files hold wins over what is in memory.
    if (!readable()) Load();
    return readable();
}

bool LocalPlayerProfile::Save() {
    const ProfileFile file{SchemaVersion, guestId_, nickname_, {matches_.begin(), matches_.end()}};
    const Path backup = WithSuffix(PathName(), BackupSuffix);
    try {
        // Only a good profile becomes the backup, and only over a backup that was good or nothing.
        if (main_ == Stored::Unusable) SetAside(PathName(), main_);
        // With both files unusable, the first save moves only the main one away and writes a new
        // one. The second save finds a good main file and must free the backup's name before
        // rotating.
        if (main_ == Stored::Profile && backup_ == Stored::Unusable) SetAside(backup, backup_);
        if (main_ == Stored::Profile) {
            device_.files.WriteWithBackup(PathName(), Wire::PlainJson(file), backup);
        } else {
            // There is no good main file to rotate here, so the backup, perhaps the only good
            // copy, stays untouched.
            device_.files.WriteAtomically(PathName(), Wire::PlainJson(file));
        }
        main_ = Stored::Profile;
        return true;
    } catch (const IoError& error) {
        Log::Warning("[Profile] not saved: {}", error.what());
        return false;
    }
}

void LocalPlayerProfile::SetAside(const Path& path, Stored& state) {
    const Path aside = WithSuffix(path, std::string(AsideSuffix) + Crypto::RandomId());
    device_.files.Move(path, aside);
    // Reached only after the move succeeded. If the write that follows fails, the next save does
    // not try to move the file again.
    state = Stored::Replaceable;
    Log::Warning("[Profile] {} is no profile of this app and was kept as {}", path.filename().string(),
                 aside.filename().string());
}

} // namespace burraco
