#pragma once

#include "CardArt/PaperDynamics.h"
#include "CardArt/PaperGeometry.h"
#include "Platform/Texture.h"

#include <string>

namespace burraco {

namespace ui {
class Gpu;
}

/// A turn of the card and a choice of light for looking at the artwork. The default is how the table shows it.
struct PaperReviewPose {
    double pitch = 0, yaw = 0;
    bool backlight = false;
};

/// Everything that one picture of the paper card depends on.
struct PaperShot {
    TexturePtr face, back;
    PaperPose pose;
    PaperReviewPose review;
    /// How far the picture is turned on the screen, in degrees; the light is turned against it.
    double worldAngle = 0;
};

/// How the paper and its shadow answer to being lifted and tilted.
struct PaperLighting {
    explicit PaperLighting(const PaperPose& pose);

    double penumbraMetres, shadowOpacity;
    double handlingLight, showThrough;
};

/// One sheet over the felt, one light and one camera.
class PaperStudio {
public:
    static constexpr QSize PictureSize{768, 1116};
    /// How far the picture reaches beyond the flat card on each side, as a percentage of the card.
    static constexpr double MarginPercent = 10.513687;

    /// Throws `InvalidOperationError` when a shader is missing.
    PaperStudio();

    /// Draws into the bound render target.
    void Draw(ui::Gpu& gpu, const PaperShot& shot) const;

private:
    struct Shader {
        std::string name, source;
    };
    struct Scene;

    static Shader LoadShader(const std::string& name);
    void DrawShadow(ui::Gpu& gpu, const Scene& scene) const;
    void DrawSheet(ui::Gpu& gpu, const Scene& scene) const;

    Shader paperShader_, shadowShader_;
    PaperMeshData mesh_;
};

} // namespace burraco
