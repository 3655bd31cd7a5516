/*
 * Renders one picture of the paper card with OpenGL: the sheet itself, then its contact shadow on
 * the felt. `Draw` turns a shot into a `Scene`, which holds the sheet's matrix, the light's
 * direction and the lighting strengths, and both passes read from it. `Scene::Use` must come first
 * in each pass, since it selects the program on which the pass then sets its own uniforms. The
 * mesh and the shader sources are loaded once, in the constructor, and stay unchanged.
 */
#include "CardArt/PaperStudio.h"

#include "CardArt/CardShadowModel.h"
#include "Contracts/Errors.h"
#include "Platform/Resources.h"
#include "Ui/Render/Gpu.h"

#include <QMatrix4x4>
#include <QQuaternion>

#include <algorithm>
#include <cmath>

namespace burraco {
namespace {

constexpr float CameraDistance = 0.285f, CameraFieldOfView = 22;
constexpr float CornerRadius = 0.003f;
constexpr double BacklightPitch = 145;
const QVector3D KeyColor(1, 0.98f, 0.94f);
const QVector3D EdgeColor(0.83f, 0.79f, 0.68f);

// Two triangles over the corners in the order that `ContactPlane` gives them: bottom left, bottom
// right, top left, top right.
constexpr std::array<std::uint32_t, 6> ContactTriangles = {0, 2, 1, 1, 2, 3};

QQuaternion Euler(double x, double y, double z) {
    return QQuaternion::fromEulerAngles(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

QMatrix4x4 Camera() {
    QMatrix4x4 camera;
    camera.perspective(CameraFieldOfView, static_cast<float>(1 / CardAspect), 0.02f, 0.5f);
    // The sheet's resting place at z = 0 ends up 0.285 in front of the camera, inside the clip
    // range of 0.02 to 0.5. Lifting moves it towards the camera.
    camera.translate(0, 0, -CameraDistance);
    // The studio's z points away from the viewer, GL's towards.
    camera.scale(1, 1, -1);
    return camera;
}

/// The felt: just behind the flat sheet, or behind its lowest corner when it is turned further than it is lifted.
std::array<float, 12> ContactPlane(const QMatrix4x4& sheet) {
    constexpr float X = 0.044f, Y = 0.061f, RestingDepth = 0.00055f;
    // How far the lowest corner hangs below the sheet's centre. The matrix's third row tells how
    // much depth each metre along the sheet adds. Tilted 10 degrees about x and not lifted, it is
    // 0.174 * 0.0458, or about 0.008; a lift of 0.01 outweighs that and the resting depth applies.
    const double dip =
        std::abs(sheet(2, 0)) * PaperGeometry::Width / 2 + std::abs(sheet(2, 1)) * PaperGeometry::Height / 2;
    const float z = std::max(RestingDepth, static_cast<float>(dip) + sheet(2, 3));
    return {-X, -Y, z, X, -Y, z, -X, Y, z, X, Y, z};
}

InvalidOperationError Unavailable(const std::string& shader) {
    return InvalidOperationError("Required paper shader unavailable: " + shader);
}

} // namespace

PaperLighting::PaperLighting(const PaperPose& pose) {
    const double height = std::clamp(pose.lift / PaperDynamics::MaxLift, 0.0, 1.0);
    const double tilt = std::abs(pose.tiltX) + std::abs(pose.tiltY);
    // The root makes the shadow's edge soften fastest just after the sheet leaves the felt:
    // 0.00013 at rest, 0.000465 at a quarter of the lift, 0.0008 at the top.
    penumbraMetres = 0.00013 + 0.00067 * std::sqrt(height);
    shadowOpacity = 0.43 - 0.11 * height;
    // Both effects vanish on a sheet at rest, however it is tilted. Here the cap comes before the
    // scaling, so the light never exceeds `height`; below it comes after, so at half lift a tilt
    // of 16.5 already brings `showThrough` to 1.
    handlingLight = height * std::min(0.2 + 0.06 * tilt, 1.0);
    showThrough = std::min(height * (0.35 + 0.1 * tilt), 1.0);
}

/// A shot worked out for the shaders.
struct PaperStudio::Scene {
    explicit Scene(const PaperShot& from) : shot(from), lighting(from.pose) {
        // The translation comes first in the code and so acts last on a vertex: the sheet turns
        // about its own centre and is then lifted straight towards the viewer.
        sheet.translate(0, 0, static_cast<float>(-shot.pose.lift));
        sheet.rotate(Euler(shot.pose.tiltX, shot.pose.tiltY, 0) * Euler(shot.review.pitch, shot.review.yaw, 0));
        // The light starts out along +z, away from the viewer. The backlight's pitch is beyond a
        // quarter turn, which reverses its travel along z.
        const double pitch = shot.review.backlight ? BacklightPitch : CardShadowModel::KeyPitch;
        light = Euler(0, 0, shot.worldAngle) * Euler(pitch, CardShadowModel::KeyYaw, 0) * QVector3D(0, 0, 1);
    }

    /// Binds the shader with the uniforms that both share.
    QOpenGLShaderProgram& Use(ui::Gpu& gpu, const Shader& shader) const try {
        QOpenGLShaderProgram& program = gpu.UseProgram(shader.source);
        program.setUniformValue("_Camera", Camera());
        program.setUniformValue("_Sheet", sheet);
        program.setUniformValue("_Size", QSizeF(PaperGeometry::Width, PaperGeometry::Height));
        program.setUniformValue("_Light", light);
        // The pose names the axis that a bend turns about, the shaders the axis that it runs along.
        program.setUniformValue("_BendX", static_cast<float>(shot.pose.bendY));
        program.setUniformValue("_BendY", static_cast<float>(shot.pose.bendX));
        return program;
    } catch (const InvalidOperationError&) {
        // Names the shader in the new error and keeps the original one nested inside it.
        std::throw_with_nested(Unavailable(shader.name));
    }

    // Only a reference, so a scene must not outlive the shot it was made from.
    const PaperShot& shot;
    PaperLighting lighting;
    QMatrix4x4 sheet;
    /// The way the light travels.
    QVector3D light;
};

PaperStudio::PaperStudio()
    : paperShader_(LoadShader("PrintedPaper")),
      shadowShader_(LoadShader("PaperContactShadow")),
      mesh_(PaperGeometry::Build(24, 36, CornerRadius)) {}

PaperStudio::Shader PaperStudio::LoadShader(const std::string& name) {
    // Only reads the text. A program that `UseProgram` refuses is reported from `Draw`, through
    // `Scene::Use`.
    auto source = Resources::LoadBytes("TablePreview/Shaders/" + name, ".glsl");
    if (!source) throw Unavailable(name);
    return {name, std::move(*source)};
}

void PaperStudio::Draw(ui::Gpu& gpu, const PaperShot& shot) const {
    const Scene scene(shot);
    DrawSheet(gpu, scene);
    // Last, so that the depth test spares the work of all the shadow that the sheet hides.
    if (!shot.review.backlight) DrawShadow(gpu, scene);
}

void PaperStudio::DrawShadow(ui::Gpu& gpu, const Scene& scene) const {
    QOpenGLShaderProgram& program = scene.Use(gpu, shadowShader_);
    program.setUniformValue("_CornerRadius", CornerRadius);
    program.setUniformValue("_PenumbraWorld", static_cast<float>(scene.lighting.penumbraMetres));
    program.setUniformValue("_ShadowOpacity", static_cast<float>(scene.lighting.shadowOpacity));
    // Drawn with culling off, as `DrawSheet` leaves it.
    gpu.DrawTriangles(ContactPlane(scene.sheet), {3}, ContactTriangles);
}

void PaperStudio::DrawSheet(ui::Gpu& gpu, const Scene& scene) const {
    QOpenGLShaderProgram& program = scene.Use(gpu, paperShader_);
    program.setUniformValue("_KeyColor", KeyColor);
    program.setUniformValue("_PaperColor", EdgeColor);
    program.setUniformValue("_HandlingLight", static_cast<float>(scene.lighting.handlingLight));
    program.setUniformValue("_ShowThrough", static_cast<float>(scene.lighting.showThrough));
    constexpr int FaceUnit = 0, BackUnit = 1;
    gpu.Bind(scene.shot.back, BackUnit);
    gpu.Bind(scene.shot.face, FaceUnit);

    const auto draw = [&](const std::vector<std::uint32_t>& triangles, bool printed, int faceUnit, int oppositeUnit) {
        program.setUniformValue("_Printed", printed);
        program.setUniformValue("_FaceTex", faceUnit);
        program.setUniformValue("_OppositeTex", oppositeUnit);
        // The layout {3, 3, 2} mirrors `PaperVertex`: position, normal, then u and v. The bytes go
        // up as they are, so the two must change together.
        gpu.Upload(std::as_bytes(std::span(mesh_.vertices)), {3, 3, 2}, triangles);
        gpu.DrawRange(0, triangles.size());
    };
    auto& gl = gpu.Gl();
    gl.glEnable(GL_CULL_FACE);
    // The mesh winds its outer faces clockwise, against GL's default; culling then drops the
    // surfaces turned away from the camera. Both settings are put back below for whatever is drawn
    // next.
    gl.glFrontFace(GL_CW);
    draw(mesh_.edge, false, FaceUnit, BackUnit);
    draw(mesh_.front, true, FaceUnit, BackUnit);
    // On the back the two pictures change places, so the opposite texture is the one printed on
    // the other side.
    draw(mesh_.back, true, BackUnit, FaceUnit);
    gl.glFrontFace(GL_CCW);
    gl.glDisable(GL_CULL_FACE);
}

} // namespace burraco
