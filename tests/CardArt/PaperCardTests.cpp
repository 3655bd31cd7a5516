/*
 * Checks the paper card from its mesh up to the picture on screen. The geometry, dynamics and
 * lighting tests compare plain numbers and draw nothing. The renderer tests share a fixture whose
 * card widgets show the flat print at first and change to the renderer's texture once a visible
 * tick has drawn it. Drawing happens inside Tick, so those tests count renders to prove that an
 * unchanged card costs nothing.
 */
#include "CardArt/PaperCardRenderer.h"
#include "Contracts/Errors.h"
#include "Platform/FrameLoop.h"
#include "Platform/Resources.h"
#include "Support/CardArt/BuiltInArt.h"
#include "Support/Ui/UiHarness.h"
#include "Widgets/TableWidgets.h"

#include <QVector3D>

#include <gmock/gmock.h>

#include <cmath>

namespace burraco {
namespace {

TEST(PaperGeometry, BuildsAClosedSheetWhoseTrianglesFaceOutwards) {
    const PaperMeshData mesh = PaperGeometry::Build(24, 36, 0.003);
    // For 24 by 36 cells each face has 25 * 37 = 925 vertices, and the rim adds 2 for each of its
    // 120 steps: 1850 + 240 = 2090. The indices follow as 24 * 36 * 6 = 5184 for a face and 120 *
    // 6 = 720 for the rim.
    ASSERT_EQ(mesh.vertices.size(), 2090);
    EXPECT_EQ((std::array{mesh.front.size(), mesh.back.size(), mesh.edge.size()}),
              (std::array<std::size_t, 3>{5184, 5184, 720}));
    EXPECT_FLOAT_EQ(mesh.vertices[0].x, -0.0285f);
    EXPECT_NEAR(mesh.vertices[0].u, 0.0476190, 1e-6);
    // Vertex 925 is the first after the front's 925. Its u and that of vertex 0 add up to 1,
    // because the back has to be mirrored to read the right way round.
    EXPECT_NEAR(mesh.vertices[925].u, 0.9523810, 1e-6);

    for (const auto& triangles : {mesh.front, mesh.back, mesh.edge}) {
        const auto corner = [&](std::size_t at) {
            const PaperVertex& vertex = mesh.vertices.at(triangles[at]);
            // QVector3D treats a very short vector as null when it normalises. Cross products of
            // cells measured in metres are that short, so the points are scaled up first.
            return QVector3D(vertex.x, vertex.y, vertex.z) * 1000;
        };
        for (std::size_t at = 0; at < triangles.size(); at += 3) {
            const PaperVertex& first = mesh.vertices[triangles[at]];
            const QVector3D facing = QVector3D::normal(corner(at), corner(at + 1), corner(at + 2));
            // The winding of the triangle must agree with the normal stored for lighting. For unit
            // normals, more than 0.5 means less than 60 degrees apart.
            ASSERT_GT(QVector3D::dotProduct(facing, {first.nx, first.ny, first.nz}), 0.5);
        }
    }
    EXPECT_THROW(PaperGeometry::Build(1, 36, 0.003), OutOfRangeError);
    EXPECT_THROW(PaperGeometry::Build(24, 129, 0.003), OutOfRangeError);
    EXPECT_THROW(PaperGeometry::Build(24, 36, 0.0315), OutOfRangeError);
    // NaN compares false with both ends of a range, so a plain "too small or too large" check
    // would let it through.
    EXPECT_THROW(PaperGeometry::Build(24, 36, NAN), OutOfRangeError);
}

TEST(PaperDynamics, LeansWhileDraggedAndSettlesOnceTheDragStops) {
    PaperDynamics paper;
    for (int frame = 0; frame < 120; ++frame) {
        paper.Drag(3, 4);
        paper.Step(1.0 / 60, false);
    }
    // The lean keeps the 4:3 ratio of the drag: 0.16 and -4 belong to the 4, 0.12 and -3 to the 3.
    EXPECT_FALSE(paper.Pose().DiffersFrom({0.16, 0.12, -4, -3, 0.0035}));
    // No Drag comes before this step, yet the lean must hold: a pointer may send nothing for a few
    // frames while the card is still held.
    paper.Step(0.09, false);
    EXPECT_FALSE(paper.Pose().DiffersFrom({0.16, 0.12, -4, -3, 0.0035})) << "the lean outlasts the input";
    EXPECT_FALSE(paper.AtRest());

    paper.Release();
    paper.SetSelected(true);
    // The frame limit keeps a sheet that never settles from hanging the test; the next check then
    // fails instead.
    for (int frame = 0; frame < 120 && !paper.AtRest(); ++frame) paper.Step(1.0 / 60, false);
    EXPECT_TRUE(paper.AtRest());
    EXPECT_FALSE(paper.Pose().DiffersFrom({0.05, 0, 3, 0, 0.002}));
}

TEST(PaperDynamics, MovesAlikeAtAnyFrameRateAndSnapsWithReducedMotion) {
    PaperDynamics smooth, jerky, reduced;
    for (PaperDynamics* paper : {&smooth, &jerky, &reduced}) paper->SetSelected(true);
    for (int frame = 0; frame < 12; ++frame) smooth.Step(0.01, false);
    // One step of 0.12 seconds equals the twelve of 0.01 above. The negative and NaN steps must
    // change nothing, or the two tilts would differ.
    for (const double seconds : {0.12, -1.0, double{NAN}}) jerky.Step(seconds, false);
    EXPECT_NEAR(smooth.Pose().tiltX, jerky.Pose().tiltX, 1e-6);
    // The tilt is still on its way to 3, so the match above does not come merely from both sheets
    // having arrived.
    EXPECT_THAT(smooth.Pose().tiltX, testing::AllOf(testing::Gt(1), testing::Lt(3)));

    reduced.Drag(30, 40);
    // A single millisecond is enough with reduced motion. The drag still raises the sheet to
    // 0.0035, but its lean is left out and only the pose of a selected card remains.
    reduced.Step(0.001, true);
    EXPECT_FALSE(reduced.Pose().DiffersFrom({0.05, 0, 3, 0, 0.0035}));
}

TEST(PaperLighting, FollowsLiftAndTilt) {
    const PaperLighting selected({.tiltX = 3, .lift = 0.002});
    EXPECT_DOUBLE_EQ(selected.handlingLight, 0.19);
    EXPECT_DOUBLE_EQ(selected.showThrough, 0.325);
    EXPECT_NEAR(selected.penumbraMetres, 0.00060376, 1e-8);
    EXPECT_DOUBLE_EQ(selected.shadowOpacity, 0.375);
}

// The art comes from a base class and so exists before the renderer, which takes the back from it.
// Attach makes a new card widget each time and returns the picture on its face, where the tests
// see which texture is shown.
struct PaperCard : testing::Test, BuiltInArt {
    ui::PicturePtr Attach(int id) {
        const auto card = TableWidgets::Card(screen.Root(), paper.Texture(), rect);
        paper.Attach(card, id, art.Card(id), 0);
        return TableWidgets::FaceOf(card);
    }
    int RendersInATick(bool visible = true) {
        const int before = paper.RenderCount();
        paper.Tick(1.0 / 60, false, visible);
        return paper.RenderCount() - before;
    }

    const QRectF rect{200, 400, 680, 680 * CardAspect};
    UiHarness screen;
    PaperCardRenderer paper{art.Card(CardArtwork::BackId)};
};

TEST_F(PaperCard, IsDrawnOnlyWhenVisibleAndChanged) {
    EXPECT_EQ(RendersInATick(), 0);
    paper.Bind(5, art.Card(5), false);
    const auto face = Attach(5);
    // A hidden card is not drawn, so its face has to keep the print; the sheet's texture holds
    // nothing of this card yet.
    EXPECT_EQ(RendersInATick(false), 0);
    EXPECT_EQ(face->GetTexture(), art.Card(5));
    EXPECT_EQ(RendersInATick(), 1);
    EXPECT_EQ(face->GetTexture(), paper.Texture());
    // A card attached after the drawing shows the sheet at once, without waiting for another tick.
    EXPECT_EQ(Attach(5)->GetTexture(), paper.Texture());

    // Going round the circle, 359.9 is only 0.1 degrees away from 0, too little to draw again. A
    // plain subtraction would see a large turn.
    paper.SetWorldAngle(359.9);
    EXPECT_EQ(RendersInATick(), 0);
    paper.SetWorldAngle(10);
    EXPECT_EQ(RendersInATick(), 1);

    // The sheet's texture now belongs to card 6, so the face of card 5 must be back on its own
    // print or it would show the wrong card.
    paper.Bind(6, art.Card(6), false);
    EXPECT_EQ(face->GetTexture(), art.Card(5));
    EXPECT_EQ(face->Layout().size().toSize(), rect.size().toSize());
}

TEST_F(PaperCard, AsksForFramesUntilItRests) {
    FrameLoop& loop = FrameLoop::Current();
    const auto ticks = loop.lateTick.Connect([&] { paper.Tick(loop.RealStep(), false, true); });
    paper.Bind(5, art.Card(5), true);
    loop.Advance(2);
    EXPECT_GT(paper.RenderCount(), 15);
    // More than 15 renders show that the sheet moved; no next frame shows that it stopped asking
    // for them, which would otherwise keep the loop awake.
    EXPECT_EQ(loop.NextFrameTime(), std::nullopt);
}

TEST_F(PaperCard, LyingFlatLooksLikeItsPrintEvenAfterTheContextIsLost) {
    const auto middle = [&] {
        // Shrinking 250 by 370 pixels to 25 by 37 averages blocks of 10 by 10, so fine paper grain
        // does not count as a difference.
        return screen.Picture().copy(90, 170, 250, 370).scaled(25, 37, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    paper.Bind(37, art.Card(37), false);
    Attach(37);
    const QImage flat = middle();
    RendersInATick();
    // Draws the sheet once before the context goes, so that there is something on the graphics
    // side to lose and rebuild.
    middle();
    screen.Renderer().ReleaseContext();
    const QImage sheet = middle();
    for (int at = 0; at < flat.sizeInBytes(); ++at) ASSERT_NEAR(sheet.constBits()[at], flat.constBits()[at], 12) << at;
    EXPECT_GT(paper.RenderTargetNativeBytes(), 0);
}

TEST_F(PaperCard, LooksAlikeWhicheverMakesItsCoarserLevels) {
    paper.Bind(37, art.Card(37), true);
    Attach(37);
    RendersInATick();
    const QImage byProcessor = screen.Picture();
    // Declared after the first picture, so only the second is drawn with the forced choice.
    const ForcedTargetLevels driver(ui::Gpu::LevelMaker::Driver);
    // A new context chooses again.
    screen.Renderer().ReleaseContext();
    const QImage byDriver = screen.Picture();
    for (qsizetype at = 0; at < byDriver.sizeInBytes(); ++at)
        ASSERT_NEAR(byDriver.constBits()[at], byProcessor.constBits()[at], 4) << at;
}

TEST_F(PaperCard, NeedsItsShaders) {
    const QString shipped = Resources::Folder();
    Resources::SetFolder("/nowhere");
    EXPECT_THAT([] { PaperCardRenderer(nullptr); },
                testing::ThrowsMessage<InvalidOperationError>("Required paper shader unavailable: PrintedPaper"));
    // The folder is shared by the whole process, so later tests would find no resources without
    // this.
    Resources::SetFolder(shipped);
}

} // namespace
} // namespace burraco
