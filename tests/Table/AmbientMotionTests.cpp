/*
 * Tests the moving actors at the table, from choosing a take to the pixels drawn. The Ambient
 * fixture joins a fake video, an otherwise empty screen and the motion, which ticks late in each
 * frame; tests advance the clock, speak for the decoder, and read the clip name, the log and the
 * counts. The AmbientClips tests decode the real clips or compare pictures, so they need the
 * resources and, where they draw, a display. The last test covers the sway and gestures of the
 * hand in the foreground.
 */
#include "Platform/FrameLoop.h"
#include "Platform/Resources.h"
#include "Support/Main/LogCapture.h"
#include "Support/Ui/UiHarness.h"
#include "Support/Video/FakeVideo.h"
#include "Table/Ambient/AmbientTableMotion.h"
#include "Table/ForegroundHand.h"
#include "Ui/Render/Gpu.h"
#include "Ui/Render/RenderTarget.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using enum AmbientRole;

/// The actors on an otherwise empty screen.
struct AmbientTable {
    // The motion asks for the forced take through the callback, so a test changes it by writing to
    // probe. The closing frame gives the scene its first tick.
    explicit AmbientTable(const VideoPlayer::Factory& players)
        : motion(
              players, [this] { return probe; }, 1) {
        screen.Root()->Restyle().Background({0.1, 0.35, 0.25});
        motion.BindScene(screen.Root(), {screen.Width(), screen.Height()});
        motion.BindHand(screen.Root());
        screen.Advance();
    }

    // Setting the text does nothing by itself: the motion has to ask for it, which the 0.55 s
    // leave time for. The clip is then at most preparing, until the test calls FinishPreparing.
    void Force(const QString& take) {
        probe = take;
        screen.Advance(0.55);
    }
    bool ShowsVideo() const {
        // Only a video frame is held no finer than it is shown and without a chain of levels.
        return std::ranges::any_of(screen.Root()->FindAll<ui::Picture>(), [](const auto& picture) {
            return picture->GetTexture()->HasMipmaps() && !picture->GetTexture()->HasMipChain();
        });
    }

    LogCapture log;
    UiHarness screen;
    std::optional<QString> probe;
    AmbientStage stage{.handVisible = true};
    AmbientTableMotion motion;
    // Declared last and so destroyed first, which ends the ticks before the motion and stage they
    // use are gone.
    Subscription ticks = FrameLoop::Current().lateTick.Connect([this] { motion.Tick(stage); });
};

// FakeVideo comes before AmbientTable in the bases: its factory is needed to build the table, and
// the players inside the table must be gone before it is.
struct Ambient : testing::Test, FakeVideo, AmbientTable {
    Ambient() : AmbientTable(Factory()) {}
};

TEST_F(Ambient, AnIdleTableWakesUpForATakeAndKeepsThePosterUntilItsFirstFrame) {
    // The opponent is first due after 3 s of calm, and the hand after it.
    screen.Advance(3.6);
    EXPECT_TRUE(Clip().startsWith("opponent-0"));
    FinishPreparing();
    screen.Advance(0.5);
    EXPECT_FALSE(ShowsVideo());
    ShowFrame(0);
    screen.Advance(0.5);
    EXPECT_TRUE(ShowsVideo());
    End();
    EXPECT_FALSE(ShowsVideo());
    screen.Advance(6);
    // The log below counts two decoders but one start: the hand's clip is running, yet nobody has
    // said that it is prepared.
    EXPECT_TRUE(Clip().startsWith("hand-0"));
    EXPECT_THAT(
        log.Text(),
        testing::HasSubstr("[AmbientStats] decoders=2 handFrames=0 opponentFrames=1 starts=1 errors=0 handStarts=0 "
                           "handDone=0 handCut=0 opponentStarts=1 opponentDone=1 opponentCut=0 overlap=0 running=hand "
                           "handWait=running opponentWait=decoder handNext=0.0 opponentNext="));
}

TEST_F(Ambient, DecodingStopsUnderAPageWithReducedMotionAndOnPause) {
    const std::map<std::string, std::function<void(bool)>> halts = {
        {"covered", [&](bool on) { stage.covered = on; }},
        {"reducedmotion", [&](bool on) { stage.reducedMotion = on; }},
        {"paused", [&](bool on) { motion.Pause(on); }}};
    // A map runs in key order, so covered gets hand 1, paused hand 2 and reducedmotion hand 3. The
    // number must change each time, because a repeated text does not force again.
    for (int take = 1; const auto& [reason, halt] : halts) {
        Force(QString("hand %1").arg(take++));
        FinishPreparing();
        halt(true);
        // Long enough for both roles to have come due many times over, so an empty clip shows that
        // the halt holds and not just that the take was cut.
        screen.Advance(65);
        EXPECT_EQ(Clip(), "");
        EXPECT_TRUE(log.Contains("reason=" + reason));
        halt(false);
        FrameLoop::Current().RequestFrame();
        screen.Advance(0.9);
        EXPECT_EQ(Clip(), "") << "the table has not settled yet";
    }
}

TEST_F(Ambient, TheHandIsHomeBeforeItsClipEndsAndStuckTakesAreGivenUp) {
    Force("hand 4");
    FinishPreparing();
    // Frame 186 is where this take is home. One frame earlier the clip still runs; at 186 it stops
    // as completed, without the decoder reporting an end. Hence clipFrames=2, for the two frames
    // shown.
    ShowFrame(185);
    EXPECT_EQ(Clip(), "hand-04");
    ShowFrame(186);
    EXPECT_TRUE(log.Contains("[AmbientVideo] end role=hand clip=04 home=186\n[AmbientVideo] stop role=hand clip=04 "
                             "clipFrames=2 totalFrames=2 reason=completed"));

    Force("opponent 2");
    FinishPreparing();
    // The clip is prepared but shows no frame and never ends, so the playback limit stops it. The
    // next take is never prepared at all and meets the longer preparing limit.
    screen.Advance(16.6);
    EXPECT_TRUE(log.Contains("[AmbientVideo] error role=opponent: playback timeout"));
    Force("opponent 3");
    screen.Advance(30.6);
    EXPECT_TRUE(log.Contains("[AmbientVideo] error role=opponent: prepare timeout"));
}

TEST_F(Ambient, TheReviewFileForcesOnlyTakesThatCanPlay) {
    // A number without a take, a number that is no number, none at all, and 5, which the hand has
    // but the opponent lacks.
    for (const char* text : {"hand 9", "hand x", "hand", "opponent 5"}) {
        Force(text);
        EXPECT_EQ(Clip(), "") << text;
    }
    stage.handVisible = false;
    // A take that cannot play yet is not used up: the same text starts it once the hand is
    // visible, with no second Force.
    Force("hand 2");
    EXPECT_EQ(Clip(), "");
    stage.handVisible = true;
    screen.Advance(0.55);
    EXPECT_EQ(Clip(), "hand-02");
    screen.Advance(2);
    EXPECT_EQ(motion.Of(Hand).Counts().cut, 0) << "the same text forces once";
}

TEST_F(Ambient, AMissingOrFailingClipLeavesThePoster) {
    Force("hand 1");
    FinishPreparing();
    ShowFrame(0);
    screen.Advance(0.5);
    Fail("bad packet");
    EXPECT_FALSE(ShowsVideo());

    const QString shipped = Resources::Folder();
    // The folder is swapped only while the take is looked up, then put back for whatever loads
    // next.
    Resources::SetFolder("/nowhere");
    Force("hand 3");
    Resources::SetFolder(shipped);
    EXPECT_TRUE(log.Contains("[AmbientVideo] missing hand-03"));
    // One error for the bad packet and one for the missing file.
    EXPECT_EQ(motion.Of(Hand).Counts().errors, 2);
}

/// How many colour values of two pictures differ by more than compression explains.
int Difference(const QImage& a, const QImage& b) {
    int count = 0;
    for (qsizetype at = 0; at < a.sizeInBytes(); ++at) count += std::abs(a.constBits()[at] - b.constBits()[at]) > 24;
    return count;
}

// The size of the worst error, where Difference tells how widespread errors are. Identical
// pictures give 0.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (qsizetype at = 0; at < a.sizeInBytes(); ++at)
        largest = std::max(largest, std::abs(a.constBits()[at] - b.constBits()[at]));
    return largest;
}

// Images stay null when decoding stops before their frame.
struct KeyFrames {
    QImage first, moving, last;
};

// Plays a whole clip and keeps three frames. An error ends the wait just as the end does, and so
// does the time limit, so the caller may get fewer frames than three.
KeyFrames Decode(const std::string& take) {
    KeyFrames frames;
    bool over = false;
    // Declared ahead of Create because the prepared callback reaches the player through this
    // variable, which is filled only when Create returns.
    std::unique_ptr<VideoPlayer> player;
    const auto keep = [&](const QImage& frame, int index) {
        if (index == 0) frames.first = frame;
        if (index == 36) frames.moving = frame;
        frames.last = frame;
    };
    player = VideoPlayer::Create(ActorLayer::PackedSize,
                                 {[&] { player->Play(); }, keep, [&] { over = true; }, [&](auto&) { over = true; }});
    player->Prepare(Resources::Find("TablePreview/Actors/" + take, ".mp4").value());
    DecodeUntil([&] {
        // With the clock far ahead, the frames come as fast as they are decoded.
        FrameLoop::Current().Advance(0.2);
        return over;
    });
    return frames;
}

// For each take the first and last frames must match the poster in all but 19 colour values at
// most, or the switch between still and video would show. Frame 36 must differ in more than 100,
// which proves that the clip really moves.
TEST(AmbientClips, EveryTakeLeavesThePostersPoseAndReturnsToIt) {
    UiHarness screen({384, 700});
    screen.Root()->Restyle().Background({0.1, 0.35, 0.25});
    for (const auto& [role, takes] : {std::pair("hand", "123456"), std::pair("opponent", "12346")}) {
        ActorLayer layer(role);
        layer.Bind(screen.Root(), {0, 0, 1080, 607.5}, 1);
        // Taken before any video frame is shown, since the same layer draws both.
        const QImage poster = screen.Picture();
        const auto departure = [&](const QImage& frame) {
            layer.ShowFrame(frame);
            return Difference(screen.Picture(), poster);
        };
        for (const char take : std::string_view(takes)) {
            const std::string name = std::string(role) + "-0" + take;
            const KeyFrames frames = Decode(name);
            EXPECT_LT(departure(frames.first), 20) << name;
            EXPECT_GT(departure(frames.moving), 100) << name;
            EXPECT_LT(departure(frames.last), 20) << name;
        }
    }
}

// Runs the same packed picture through the shader and through Unpack, draws both results the same
// way, and compares them.
TEST(AmbientClips, FramesAreUnpackedAsTheShaderDrawsThem) {
    QImage packed(ActorLayer::PackedSize, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < packed.height(); ++y) {
        for (int x = 0; x < packed.width(); ++x) {
            // Every opacity on each row, under colours that lie both above and below it.
            const int value = x < ActorLayer::FrameSize.width() ? (x * 7 + y * 13) % 256 : (x + y) % 256;
            // At x = 10, y = 2 the value is 96, so the pixel is red 96, green 159, blue 2. Right
            // of the frame's width red and green are equal.
            packed.setPixel(x, y, qRgba(value, x < ActorLayer::FrameSize.width() ? 255 - value : value, y % 256, 255));
        }
    }
    const auto shader = Resources::LoadBytes("Corvel/Cards/PackedVideoAlpha", ".glsl").value();
    const auto target = std::make_shared<ui::RenderTarget>(ActorLayer::FrameSize, ui::RenderTarget::Depth::No);
    target->Paint([&shader, frame = Texture::FromImage(packed)](ui::Gpu& gpu) {
        // Two numbers a corner, in clip space; the two triangles share the edge from corner 1 to
        // corner 2 and cover the whole target.
        static constexpr std::array<float, 8> Corners = {-1, -1, 1, -1, -1, 1, 1, 1};
        static constexpr std::array<std::uint32_t, 6> Triangles = {0, 1, 2, 2, 1, 3};
        // The sampler reads texture unit 0, the unit the frame is bound to below.
        gpu.UseProgram(shader).setUniformValue("_Packed", 0);
        gpu.Bind(frame, 0);
        gpu.DrawTriangles(Corners, {2}, Triangles);
    });
    // Drawn pixel for pixel over a ground that shows both colour and opacity.
    UiHarness screen({ActorLayer::FrameSize.width(), 600});
    screen.Root()->Restyle().Background({0.2, 0.9, 0.5});
    const auto draw = [&](const TexturePtr& texture) {
        const double scale = screen.Width() / ActorLayer::FrameSize.width();
        // Leaves one picture on the ground, or the second drawing would lie over the first.
        screen.Root()->Clear();
        screen.Root()->Add<ui::Picture>(texture, ui::ScaleMode::Stretch,
                                        ui::Style().At(0, 0, screen.Width(), ActorLayer::FrameSize.height() * scale));
        return screen.Picture();
    };
    // Software GL's rounding of the shader's arithmetic is off by one step at times.
    EXPECT_LE(LargestDifference(draw(target), draw(Texture::FromImage(ActorLayer::Unpack(packed)))), 1);
}

TEST(AmbientClips, TheChangeBetweenFramesIsTheBoxAroundEveryChangedPixel) {
    QImage before(40, 30, QImage::Format_RGBA8888_Premultiplied);
    before.fill(Qt::transparent);
    const auto changed = [&](std::vector<QPoint> pixels) {
        QImage after = before;
        // Just 9 steps of 255, so faint changes have to count too.
        for (const QPoint pixel : pixels) after.setPixel(pixel, qRgba(9, 9, 9, 9));
        return ActorLayer::Difference(before, after);
    };
    EXPECT_EQ(changed({}), QRect());
    EXPECT_EQ(changed({{0, 0}}), QRect(0, 0, 1, 1));
    EXPECT_EQ(changed({{39, 29}}), QRect(39, 29, 1, 1));
    // Each pixel sets one edge: 3 the top, 5 the left, 30 the right and 20 the bottom. A QRect
    // made from two points includes both, so this one is 26 by 18.
    EXPECT_EQ(changed({{20, 3}, {5, 10}, {30, 10}, {12, 20}}), QRect(QPoint(5, 3), QPoint(30, 20)));
}

TEST(ForegroundHand, SwaysAndReactsUnlessMotionIsReduced) {
    UiHarness screen;
    const QRectF pose = HandPhotoPose({.rect = {100, 1000, 200, 300}});
    EXPECT_EQ(pose, QRectF(14, 1009.15, 420, 315));
    HandMotion motion;
    // Sways alike but gets no gesture. Subtracting its shift leaves the part that comes from React
    // alone.
    const HandMotion unprovoked;
    ForegroundHandView view(screen.Root(), Resources::LoadTexture("TablePreview/Actors/hand-home"), pose, motion);
    const auto placeAt = [&](double time, bool reduced, int element) {
        view.Tick(time, reduced);
        return screen.Root()->Children()[element]->GetStyle().translation;
    };

    // The view was given this motion earlier and still follows it, so the gesture shows in its
    // next tick.
    motion.React(HandGesture::Draw, 10);
    EXPECT_EQ(placeAt(10.325, false, 1) - unprovoked.At(10.325, false).shift, QPointF(-18, -46));
    // Just before the gesture and after it has run out, nothing but the sway is left.
    for (const double time : {9.9, 10.7}) EXPECT_EQ(placeAt(time, false, 1), unprovoked.At(time, false).shift);
    EXPECT_EQ(placeAt(10.325, true, 1), QPointF());
    // With reduced motion child 1 rests at its place, while child 0 keeps a fixed offset scaled by
    // the pose's width of 420: about (-1.94, 3.11).
    EXPECT_EQ(placeAt(10.325, true, 0), QPointF(-5, 8) * 420 / 1080);
    screen.Paint();
}

} // namespace
} // namespace burraco
