/*
 * Plays real clips through the video player and checks what its callbacks report. Preparing a clip
 * leads to the prepared callback, which starts playback; frames then arrive one by one until the
 * clip ends, fails or is stopped. The fixture keeps the outcome as text, and an empty text means
 * that playback is still going on.
 */
#include "Platform/FrameLoop.h"
#include "Platform/Resources.h"
#include "Support/Video/FakeVideo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace burraco {
namespace {

struct Video : testing::Test {
    bool PlayToTheEnd(const QString& path) {
        outcome.clear();
        frames = 0;
        player->Prepare(path);
        return DecodeUntil([&] { return !outcome.empty(); });
    }

    const QString clip = Resources::Find("TablePreview/Actors/hand-02", ".mp4").value();
    double startedAt = 0;
    int frames = 0, stopAt = -1;
    std::string outcome;
    // Declared last, so that the fields its callbacks write to exist before it and outlive it.
    const std::unique_ptr<VideoPlayer> player = VideoPlayer::Create(
        {96, 28}, {.prepared =
                       [this] {
                           startedAt = FrameLoop::Current().Now();
                           player->Play();
                       },
                   .frameReady =
                       [this](const QImage& frame, int index) {
                           EXPECT_EQ(frame.size(), QSize(96, 28));
                           EXPECT_EQ(index, frames++);
                           // At 24 frames a second, frame 12 may not show sooner than half a
                           // second after the start.
                           EXPECT_GE(FrameLoop::Current().Now(), startedAt + index / 24.0) << "shown before its time";
                           if (index != stopAt) return;
                           player->Stop();
                           outcome = "stopped";
                       },
                   .ended = [this] { outcome = "ended"; },
                   .failed = [this](const std::string&) { outcome = "failed"; }});
};

TEST_F(Video, PlaysEveryFrameInOrderAndFallsSilentWhenStopped) {
    stopAt = 5;
    ASSERT_TRUE(PlayToTheEnd(clip));
    FrameLoop::Current().Advance(10);
    // Frames count from 0, so a stop at index 5 makes six; the ten seconds just passed must add
    // none.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(FrameLoop::Current().NextFrameTime(), std::nullopt);

    stopAt = -1;
    ASSERT_TRUE(PlayToTheEnd(clip));
    EXPECT_EQ(outcome, "ended");
    EXPECT_EQ(frames, 120);
}

TEST_F(Video, ADamagedClipFails) {
    QFile original(clip);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    const QTemporaryDir folder;
    for (const QByteArray& damaged :
         {QByteArray(), bytes.left(bytes.size() / 2), QByteArray(bytes).replace(9000, 9000, QByteArray(9000, 'x'))}) {
        QFile file(folder.filePath("clip.mp4"));
        // Unbuffered, because the file is still open when the player reads it and the bytes must
        // be there by then.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        file.write(damaged);
        ASSERT_TRUE(PlayToTheEnd(file.fileName()));
        EXPECT_EQ(outcome, "failed") << damaged.size();
    }
}

} // namespace
} // namespace burraco
