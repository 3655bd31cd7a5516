/*
 * Tests that a guest's finished rounds survive damaged files and failing file operations. Start
 * loads a new profile from the file or its backup, so its count of games shows what was really
 * stored. The failure tests arm the fake file system with the number of the operation that is to
 * fail, act, heal it and compare. They repeat this with the next number until a pass ends without
 * a failure, which covers each operation in turn.
 */
#include "Accounts/LocalPlayerProfile.h"
#include "Support/Device/FakeDevice.h"
#include "Support/Main/LogCapture.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using Mode = FailingFileSystem::Mode;

struct GuestProfile : testing::Test {
    LocalPlayerProfile Start() { return LocalPlayerProfile(device.Get()); }

    static bool Record(LocalPlayerProfile& profile, char id, int ours = 10, int theirs = 5) {
        // Repeating one character gives an id of the required 32, so a different character means a
        // different round.
        return profile.RecordCompleted(std::string(32, id), ours, theirs, false, "RERIV_2026");
    }

    /// A file of `count` rounds and a backup of one fewer.
    void PlayRounds(int count) {
        device.files.Remove(file);
        device.files.Remove(backup);
        LocalPlayerProfile profile = Start();
        // Each save leaves the previous state in the backup: after 'a', 'b' and 'c' the file holds
        // three rounds and the backup two.
        for (char id = 'a'; id < 'a' + count; ++id) Record(profile, id);
    }
    void PlayTwoRounds() { PlayRounds(2); }

    /// Every file that is or was a profile, whatever its name now.
    std::vector<QByteArray> Kept() {
        std::vector<QByteArray> contents;
        for (const FolderEntry& entry : device.files.List(device.folder.Root())) {
            // Compares the start of the name, so the backup and copies set aside under a longer
            // name are found too.
            if (entry.path.filename().string().starts_with(file.filename().string())) {
                contents.push_back(*device.files.Read(entry.path));
            }
        }
        return contents;
    }

    LogCapture log;
    FakeDevice device;
    const Path file = device.folder / "guest-profile-v1.json";
    const Path backup = WithSuffix(file, ".bak");
};

TEST_F(GuestProfile, KeepsItsStatisticsInTheStoredFormat) {
    LocalPlayerProfile profile = Start();
    EXPECT_FALSE(device.files.Exists(file));
    // The stored time has seven decimals, and the rest is cut off, not rounded: .123456789 becomes
    // .1234567.
    device.clock.now += std::chrono::nanoseconds(123'456'789);
    ASSERT_TRUE(Record(profile, 'a', 1200, 900));
    EXPECT_EQ(device.files.Read(file)->toStdString(),
              R"({"schemaVersion":1,"guestId":")" + profile.GuestId() + R"(","nickname":"","matches":[{"matchId":")" +
                  std::string(32, 'a') +
                  R"(","finishedUtc":"2026-10-04T18:22:05.1234567Z","ruleProfile":"RERIV_2026","opponents":"bots",)"
                  R"("ourScore":1200,"theirScore":900,"verified":false}]})");

    // The id is already known, so the round is not counted again. The next one is refused for its
    // flag, although its id is new.
    EXPECT_FALSE(Record(profile, 'a'));
    EXPECT_FALSE(profile.RecordCompleted(std::string(32, 'd'), 1, 0, true, "RERIV_2026"));
    Record(profile, 'b', 50, 50);
    Record(profile, 'c', -300, 50);
    const LocalPlayerProfile next = Start();
    EXPECT_THAT((std::array{next.Games(), next.Wins(), next.Draws(), next.Losses()}), testing::ElementsAre(3, 1, 1, 1));
    // Adds up our own scores, whatever the result: 1200 + 50 - 300 = 950.
    EXPECT_EQ(next.Points(), 950);
}

TEST_F(GuestProfile, CleansWhatIsTypedAndWhatIsLoaded) {
    LocalPlayerProfile profile = Start();
    EXPECT_EQ(profile.DisplayName(), "Ospite");
    // The shown name has no line breaks or outer space and ends before the card, which takes two
    // UTF-16 units and must not be split. That leaves 31 letters.
    profile.SetNickname(" a\r\n" + QString(30, u'b') + "🂡c");
    EXPECT_EQ(Start().DisplayName(), 'a' + QString(30, u'b'));

    const QByteArray id(32, 'F');
    // Loading is lenient: the unknown field is ignored, and the null match and the one with an id
    // of 31 characters are dropped. One game of three is left.
    device.files.Write(file, R"({"guestId":")" + id + R"(","nickname":" A\nB","more":1,"matches":[null,{"matchId":")" +
                                 id + R"("},{"matchId":")" + id.chopped(1) + R"("}]})");
    EXPECT_EQ(Start().Nickname(), " AB");
    EXPECT_EQ(Start().Games(), 1);
}

TEST_F(GuestProfile, ADamagedFileFallsBackToItsBackup) {
    PlayTwoRounds();
    const QByteArray whole = *device.files.Read(file);
    // Another schema version, a missing id, nothing but zero bytes, and text that is not UTF-8.
    // The loop below adds the file cut off at each length, from empty to one byte short.
    std::vector damaged{QByteArray(whole).replace(":1,", ":2,"), QByteArray(whole).replace("guestId", "guest"),
                        QByteArray(whole.size(), '\0'), QByteArray(whole).replace("bots", "\xFF")};
    for (qsizetype length = 0; length < whole.size(); ++length) damaged.push_back(whole.first(length));
    for (const QByteArray& content : damaged) {
        device.files.Write(file, content);
        EXPECT_EQ(Start().Games(), 1) << content.toStdString();
    }
}

TEST_F(GuestProfile, WhicheverOperationFailsNoRoundIsLostOrCountedTwice) {
    for (const auto& [mode, damaged] : {std::pair(Mode::Once, false), std::pair(Mode::FromThenOn, false),
                                        std::pair(Mode::Once, true), std::pair(Mode::FromThenOn, true)}) {
        // HasFailed still tells, after healing, whether the last pass reached its failing
        // operation. Once it did not, there are no more operations to try.
        for (int nth = 1; nth == 1 || device.files.HasFailed(); ++nth) {
            PlayTwoRounds();
            if (damaged) device.files.Write(file, "{");
            LocalPlayerProfile profile = Start();
            // Two rounds, or one when the file is damaged and the backup is loaded.
            const int before = profile.Games();

            // Armed after loading, so that the failure hits the saving of the round.
            device.files.Fail(nth, mode);
            const bool recorded = Record(profile, 'c');
            device.files.Heal();
            EXPECT_EQ(Start().Games(), before + recorded) << nth;
            // The same round is accepted the second time exactly when the first attempt reported
            // that it was not saved.
            EXPECT_NE(Record(profile, 'c'), recorded) << nth;
            EXPECT_EQ(Start().Games(), before + 1) << nth;
        }
    }
}

TEST_F(GuestProfile, AFailedReadAtStartLosesNoRound) {
    for (const Mode mode : {Mode::Once, Mode::FromThenOn}) {
        for (int nth = 1; nth == 1 || device.files.HasFailed(); ++nth) {
            PlayRounds(5);
            // Armed before loading this time, so the failure hits the reads.
            device.files.Fail(nth, mode);
            LocalPlayerProfile profile = Start();
            device.files.Heal();

            EXPECT_TRUE(Record(profile, '0')) << nth;
            EXPECT_TRUE(Record(profile, '1')) << nth;
            EXPECT_EQ(Start().Games(), 7) << nth;
            device.files.Remove(file);
            // Five rounds and two more make seven in the file. With the file gone, the backup must
            // hold six, so both saves were complete.
            EXPECT_EQ(Start().Games(), 6) << nth;
        }
    }

    PlayRounds(5);
    device.files.Fail(1, Mode::FromThenOn);
    LocalPlayerProfile unread = Start();
    EXPECT_FALSE(Record(unread, '0')) << "nothing is written over a file that cannot be read";
    device.files.Heal();
    EXPECT_EQ(Start().Games(), 5);
    // The same object works again once the file can be read, and adds to the five rounds it could
    // not see before.
    EXPECT_TRUE(Record(unread, '0'));
    EXPECT_EQ(Start().Games(), 6);
}

TEST_F(GuestProfile, NoSaveDestroysTheOnlyCopyOfAProfile) {
    PlayRounds(3);
    device.files.Write(file, "{");
    LocalPlayerProfile recovered = Start();
    ASSERT_EQ(recovered.Games(), 2);
    Record(recovered, '0');
    device.files.Write(file, "[");
    EXPECT_EQ(Start().Games(), 2) << "the backup was kept";
    EXPECT_THAT(Kept(), testing::Contains("{"));

    PlayRounds(3);
    // Both copies now have a schema version that this code does not load, so the profile starts
    // empty.
    const QByteArray foreign = device.files.Read(file)->replace(":1,", ":2,");
    const QByteArray foreignBackup = device.files.Read(backup)->replace(":1,", ":2,");
    device.files.Write(file, foreign);
    device.files.Write(backup, foreignBackup);
    LocalPlayerProfile fresh = Start();
    ASSERT_EQ(fresh.Games(), 0);
    Record(fresh, '0');
    // A second save is needed because it also replaces the backup, and the old contents must
    // outlive that as well.
    Record(fresh, '1');
    EXPECT_EQ(Start().Games(), 2);
    EXPECT_THAT(Kept(), testing::IsSupersetOf({foreign, foreignBackup}));
}

} // namespace
} // namespace burraco
