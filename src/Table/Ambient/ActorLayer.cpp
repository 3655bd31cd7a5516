#include "Table/Ambient/ActorLayer.h"

#include "Contracts/Errors.h"
#include "Platform/Resources.h"
#include "Ui/Render/Gpu.h"
#include "Ui/Render/RenderTarget.h"
#include "Widgets/TableWidgets.h"

namespace burraco {
namespace {

struct ShadowCopy {
    QPointF offset;
    double opacity;
};

constexpr std::array<ShadowCopy, 3> ShadowCopies = {{{{-1, 3}, 0.025}, {{0, 4}, 0.065}, {{1, 5}, 0.025}}};

std::string LoadShader() {
    auto source = Resources::LoadBytes("Corvel/Cards/PackedVideoAlpha", ".glsl");
    if (!source) throw InvalidOperationError("Required ambient alpha shader missing.");
    return std::move(*source);
}

TexturePtr LoadPoster(std::string_view role) {
    auto poster = Resources::LoadTexture("TablePreview/Actors/" + std::string(role) + "-home");
    if (!poster) throw InvalidOperationError("Required actor poster missing: " + std::string(role));
    return poster;
}

void Unpack(ui::Gpu& gpu, const std::string& shader, const TexturePtr& packed) {
    static constexpr std::array<float, 8> Corners = {-1, -1, 1, -1, -1, 1, 1, 1};
    static constexpr std::array<std::uint32_t, 6> Triangles = {0, 1, 2, 2, 1, 3};
    gpu.UseProgram(shader).setUniformValue("_Packed", 0);
    gpu.Bind(packed, 0);
    gpu.DrawTriangles(Corners, {2}, Triangles);
}

} // namespace

ActorLayer::ActorLayer(std::string_view role) : shader_(LoadShader()), poster_(LoadPoster(role)), shown_(poster_) {}

ActorLayer::~ActorLayer() {
    if (layer_) layer_->Remove();
}

void ActorLayer::Bind(const ui::ElementPtr& parent, const QRectF& rect, double unit) {
    if (layer_) layer_->Remove();
    layer_ = TableWidgets::At(parent, rect);
    for (const auto& [offset, opacity] : ShadowCopies) {
        const auto copy = TableWidgets::Picture(layer_, shown_, ActorShadow.WithAlpha(opacity));
        copy->Restyle().Translate(offset.x() * unit, offset.y() * unit);
    }
    TableWidgets::Picture(layer_, shown_);
}

void ActorLayer::ShowFrame(const QImage& packed) {
    if (!unpacked_) {
        packed_ = Texture::FromImage(packed);
        unpacked_ = std::make_shared<ui::RenderTarget>(QSize(PackedSize.width() / 2, PackedSize.height()),
                                                       ui::RenderTarget::Depth::No, Texture::Mipmaps::Yes);
        Show(unpacked_);
    }
    packed_->Update(packed);
    unpacked_->Paint([shader = shader_, frame = packed_](ui::Gpu& gpu) { Unpack(gpu, shader, frame); });
}

void ActorLayer::ShowPoster() {
    // The frames' memory is held only while a take plays.
    packed_.reset();
    unpacked_.reset();
    Show(poster_);
}

void ActorLayer::Show(const TexturePtr& texture) {
    if (std::exchange(shown_, texture) == texture || !layer_) return;
    for (const auto& picture : layer_->FindAll<ui::Picture>()) picture->SetTexture(texture);
}

} // namespace burraco
