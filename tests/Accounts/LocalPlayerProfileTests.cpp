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
        return profile.RecordCompleted(std::string(32, id), ours, theirs, false, "RERIV_2026");
    }

    /// A file of two rounds and a backup of one.
    void PlayTwoRounds() {
        device.files.Remove(file);
        device.files.Remove(WithSuffix(file, ".bak"));
        LocalPlayerProfile profile = Start();
        Record(profile, 'a');
        Record(profile, 'b');
    }

    LogCapture log;
    FakeDevice device;
    const Path file = device.folder / "guest-profile-v1.json";
};

TEST_F(GuestProfile, KeepsItsStatisticsInTheStoredFormat) {
    LocalPlayerProfile profile = Start();
    EXPECT_FALSE(device.files.Exists(file));
    device.clock.now += std::chrono::nanoseconds(123'456'789);
    ASSERT_TRUE(Record(profile, 'a', 1200, 900));
    EXPECT_EQ(device.files.Read(file)->toStdString(),
              R"({"schemaVersion":1,"guestId":")" + profile.GuestId() + R"(","nickname":"","matches":[{"matchId":")" +
                  std::string(32, 'a') +
                  R"(","finishedUtc":"2026-10-04T18:22:05.1234567Z","ruleProfile":"RERIV_2026","opponents":"bots",)"
                  R"("ourScore":1200,"theirScore":900,"verified":false}]})");

    EXPECT_FALSE(Record(profile, 'a'));
    EXPECT_FALSE(profile.RecordCompleted(std::string(32, 'd'), 1, 0, true, "RERIV_2026"));
    Record(profile, 'b', 50, 50);
    Record(profile, 'c', -300, 50);
    const LocalPlayerProfile next = Start();
    EXPECT_THAT((std::array{next.Games(), next.Wins(), next.Draws(), next.Losses()}), testing::ElementsAre(3, 1, 1, 1));
    EXPECT_EQ(next.Points(), 950);
}

TEST_F(GuestProfile, CleansWhatIsTypedAndWhatIsLoaded) {
    LocalPlayerProfile profile = Start();
    EXPECT_EQ(profile.DisplayName(), "Ospite");
    profile.SetNickname(" a\r\n" + QString(30, u'b') + "🂡c");
    EXPECT_EQ(Start().DisplayName(), 'a' + QString(30, u'b'));

    const QByteArray id(32, 'F');
    device.files.Write(file, R"({"guestId":")" + id + R"(","nickname":" A\nB","more":1,"matches":[null,{"matchId":")" +
                                 id + R"("},{"matchId":")" + id.chopped(1) + R"("}]})");
    EXPECT_EQ(Start().Nickname(), " AB");
    EXPECT_EQ(Start().Games(), 1);
}

TEST_F(GuestProfile, ADamagedFileFallsBackToItsBackup) {
    PlayTwoRounds();
    const QByteArray whole = *device.files.Read(file);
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
        for (int nth = 1; nth == 1 || device.files.HasFailed(); ++nth) {
            PlayTwoRounds();
            if (damaged) device.files.Write(file, "{");
            LocalPlayerProfile profile = Start();
            const int before = profile.Games();

            device.files.Fail(nth, mode);
            const bool recorded = Record(profile, 'c');
            device.files.Heal();
            EXPECT_EQ(Start().Games(), before + recorded) << nth;
            EXPECT_NE(Record(profile, 'c'), recorded) << nth;
            EXPECT_EQ(Start().Games(), before + 1) << nth;
        }
    }
}

} // namespace
} // namespace burraco
