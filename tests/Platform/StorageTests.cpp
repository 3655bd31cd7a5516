/*
 * Checks how files, preferences, the instance lock and pictures behave when something goes wrong
 * on the device. Most tests work in a temporary folder through a file system that can be told to
 * fail at its nth operation, and they compare what is on disk afterwards with what was promised.
 * The picture test writes images of different colours to see which file the pixels came from, and
 * the last test cuts text around a character of two UTF-16 units.
 */
#include "Platform/Characters.h"
#include "Platform/InstanceLock.h"
#include "Platform/Preferences.h"
#include "Platform/Texture.h"
#include "Support/Device/FailingFileSystem.h"
#include "Support/Device/TempFolder.h"
#include "Support/Main/LogCapture.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::AnyOf;

struct Storage : testing::Test {
    TempFolder folder;
    FailingFileSystem files;
};

TEST_F(Storage, AFailedReplaceLeavesTheFileAndItsBackupAlone) {
    const Path file = folder / "file";
    const Path backup = folder / "file.bak";
    // Each round fails from one operation further on, and the loop ends after a round in which
    // nothing failed, so every step of the write gets its turn. HasFailed is asked after Heal and
    // has to keep the answer of the round just finished.
    for (int nth = 1; nth == 1 || files.HasFailed(); ++nth) {
        files.Write(backup, "older");
        files.Write(file, "old");
        files.Fail(nth, FailingFileSystem::Mode::FromThenOn);
        bool replaced = true;
        try {
            files.WriteWithBackup(file, "new", backup);
        } catch (const IoError&) {
            replaced = false;
        }
        files.Heal();
        EXPECT_EQ(files.Read(file), replaced ? "new" : "old") << nth;
        // A write that throws must leave the backup at "older". One that succeeds may still have
        // missed refreshing the backup, so there both "older" and "old" are accepted.
        EXPECT_THAT(*files.Read(backup), AnyOf("older", replaced ? "old" : "older")) << nth;
    }
    // The last round met no failure, so here the backup must hold the content that was replaced.
    EXPECT_EQ(files.Read(backup), "old");
}

TEST_F(Storage, ReadsRespectTheirLimitAndExclusiveCreationItsPromise) {
    files.Write(folder / "file", "12345");
    EXPECT_EQ(files.Read(folder / "file", 5), "12345");
    // A file over the limit gives no value at all, not its first four bytes.
    EXPECT_FALSE(files.Read(folder / "file", 4));
    EXPECT_FALSE(files.Read(folder / "missing" / "file"));
    EXPECT_FALSE(files.Read(folder.Root()));
    // The file has five bytes, so a range made of 1 and 5 runs past its end.
    EXPECT_THROW(files.Open(folder / "file")->ReadExactly(1, 5), EndOfStreamError);
    EXPECT_THROW(files.Create(folder / "file", CreateMode::Exclusive), IoError);
}

TEST_F(Storage, RemovingNeverFollowsALink) {
    files.CreateFolders(folder / "inside");
    files.CreateFolders(folder / "outside");
    files.Write(folder / "outside/kept", "x");
    std::filesystem::create_directory_symlink(folder / "outside", folder / "inside/link");

    // The link points to a folder but is not listed as one, so a walk that goes by this flag does
    // not enter what lies outside.
    EXPECT_FALSE(files.List(folder / "inside").at(0).isFolder);
    files.Remove(folder / "inside");
    EXPECT_FALSE(files.Exists(folder / "inside"));
    EXPECT_TRUE(files.Exists(folder / "outside/kept"));
}

// A new folder is an entry in its parent, and only flushing the parent makes that entry last
// through a power cut. Hence each folder is followed by a flush of its parent before the next one
// is made inside it.
TEST_F(Storage, EachFolderMadeIsFlushedIntoItsParentAndNoneOverAFile) {
    using Kind = FailingFileSystem::Landmark::Kind;
    files.CreateFolders(folder / "a");
    files.CreateFolders(folder / "a/b/c/");
    // Both folders exist by now, so this call must add nothing to the journal. The trailing slash
    // above must not count as one more folder either.
    files.CreateFolders(folder / "a/b");
    std::vector<std::pair<Kind, Path>> steps;
    for (const auto& [kind, path] : files.Journal()) steps.emplace_back(kind, path);
    EXPECT_THAT(steps,
                testing::ElementsAre(
                    std::pair(Kind::FolderMade, folder / "a"), std::pair(Kind::FolderFlushed, folder.Root()),
                    std::pair(Kind::FolderMade, folder / "a/b"), std::pair(Kind::FolderFlushed, folder / "a"),
                    std::pair(Kind::FolderMade, folder / "a/b/c"), std::pair(Kind::FolderFlushed, folder / "a/b")));

    files.Write(folder / "a/file", "x");
    EXPECT_THROW(files.CreateFolders(folder / "a/file"), IoError);
    EXPECT_THROW(files.CreateFolders(folder / "a/file/"), IoError);
    EXPECT_THROW(files.CreateFolders(folder / "a/file/d"), IoError);
    EXPECT_EQ(files.Read(folder / "a/file"), "x");
}

TEST_F(Storage, PreferencesSurviveARestart) {
    // The value holds what a file of key=value lines could trip over: the separator, line breaks,
    // outer spaces, a backslash, and a literal %0A that must not come back as a line break.
    const std::string awkward = " a=b\r\n%0A ñ\\ ";
    FilePreferences first(files, folder.Root());
    first.SetString("text-v1", awkward);
    first.SetString("empty-v1", "");
    first.SetInt("number-v1", -2);
    ASSERT_TRUE(first.Save());

    const FilePreferences second(files, folder.Root());
    EXPECT_EQ(second.GetString("text-v1"), awkward);
    // A stored empty text is a value, so the fallback is not used. Text that is no number, two
    // lines below, does give the fallback.
    EXPECT_EQ(second.GetString("empty-v1", "fallback"), "");
    EXPECT_EQ(second.GetInt("number-v1"), -2);
    EXPECT_EQ(second.GetInt("text-v1", 7), 7);
}

TEST_F(Storage, DamagedPreferencesGiveTheDefaults) {
    // In turn: a last line without its line break, as a write cut short would leave it, a number
    // with a letter behind it, a line without a separator, a byte that is not valid UTF-8, and
    // nothing but zero bytes. In the fourth case the good line is refused along with the bad one.
    for (const QByteArray& content : {QByteArray("size-v1=1"), QByteArray("size-v1=1x\n"), QByteArray("size-v1\n"),
                                      QByteArray("size-v1=1\n\xff\n"), QByteArray(64, '\0')}) {
        files.Write(folder / "preferences.ini", content);
        EXPECT_EQ(FilePreferences(files, folder.Root()).GetInt("size-v1", 9), 9) << content.toStdString();
    }
}

TEST_F(Storage, PreferencesThatCouldNotBeSavedGoOutWithTheNextSave) {
    const LogCapture log;
    FilePreferences preferences(files, folder.Root());
    preferences.SetInt("size-v1", 2);
    // The failure hits the second file operation of the first Save. Nothing is set again before
    // the second Save, so the change must have stayed pending.
    files.Fail(2);
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(FilePreferences(files, folder.Root()).GetInt("size-v1"), 2);
}

TEST_F(Storage, AFailedReadLosesNoSetting) {
    const Path file = folder / "preferences.ini";
    const QByteArray stored = "card-deck-v1=venezia\ncard-size-v1=2\ntable-language-v1=es\ntable-rules-v1=X\n";
    const LogCapture log;
    for (const auto mode : {FailingFileSystem::Mode::Once, FailingFileSystem::Mode::FromThenOn}) {
        // The failure moves through the operations of the constructor, which reads the file. A
        // store that took a failed read for an empty file would write back only the language and
        // lose the three other settings; the save has to bring in what is on disk and change only
        // what was set.
        for (int nth = 1; nth == 1 || files.HasFailed(); ++nth) {
            files.Write(file, stored);
            files.Fail(nth, mode);
            FilePreferences preferences(files, folder.Root());
            files.Heal();
            preferences.SetString("table-language-v1", "it");
            EXPECT_TRUE(preferences.Save()) << nth;
            preferences.SetInt("card-size-v1", 1);
            EXPECT_TRUE(preferences.Save()) << nth;
            EXPECT_EQ(files.Read(file),
                      "card-deck-v1=venezia\ncard-size-v1=1\ntable-language-v1=it\ntable-rules-v1=X\n")
                << nth;
        }
    }

    files.Write(file, stored);
    files.Fail(1, FailingFileSystem::Mode::FromThenOn);
    FilePreferences unread(files, folder.Root());
    unread.SetString("table-language-v1", "it");
    EXPECT_FALSE(unread.Save());
    files.Heal();
    EXPECT_EQ(files.Read(file), stored) << "nothing is written over a file that cannot be read";
    // The same object reads the file on this save, and so knows the deck that it could not read
    // when it was built.
    EXPECT_TRUE(unread.Save());
    EXPECT_EQ(unread.GetString("card-deck-v1"), "venezia");
}

TEST_F(Storage, ADataFolderAdmitsOneInstanceAtATime) {
    auto first = InstanceLock::TryAcquire(folder / "data");
    ASSERT_TRUE(first);
    EXPECT_FALSE(InstanceLock::TryAcquire(folder / "data"));
    // Destroying the lock gives the folder free again.
    first.reset();
    EXPECT_TRUE(InstanceLock::TryAcquire(folder / "data"));
}

TEST_F(Storage, APictureIsReadFromItsHalfSizeCopyOnlyWhenHalfTheSizeIsWanted) {
    const auto write = [](const QString& path, QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    };
    const QString room = QString::fromStdString((folder.Root() / "room.png").string());
    write(room, {64, 40}, Qt::red);
    // The copy is green where the picture is red, so the colour of a pixel tells which file a
    // level was read from.
    write(Texture::HalfSizePath(room), {32, 20}, Qt::green);
    const auto picture = Texture::FromFile(room);
    EXPECT_EQ(picture->Pixels(0).pixelColor(5, 5), Qt::red);
    EXPECT_EQ(picture->Pixels(1).pixelColor(5, 5), Qt::green);
    EXPECT_EQ(picture->Pixels(2).size(), QSize(16, 10));
    // Level 2 is a quarter of the size, 64 x 40 to 16 x 10, and is red: it is made from the full
    // picture, not from the copy.
    EXPECT_EQ(picture->Pixels(2).pixelColor(5, 5), Qt::red);

    // A copy that is not half the size belongs to no picture.
    write(Texture::HalfSizePath(room), {33, 20}, Qt::green);
    EXPECT_EQ(Texture::FromFile(room)->Pixels(1).pixelColor(5, 5), Qt::red);
}

TEST(Characters, CutsNeverSplitASurrogatePair) {
    // The card takes two UTF-16 units, so the text has four. A cut at 2 falls inside the card and
    // moves back to 1; a cut at 3 falls behind it; one at 9 is past the end and keeps everything.
    const QString text = "a🂡b";
    EXPECT_EQ(CutBetweenCharacters(text, 2), "a");
    EXPECT_EQ(CutBetweenCharacters(text, 3), "a🂡");
    EXPECT_EQ(CutBetweenCharacters(text, 9), text);
    EXPECT_EQ(FirstCharacter(text.sliced(1)), "🂡");
    EXPECT_EQ(FirstCharacter(""), "");
}

} // namespace
} // namespace burraco
