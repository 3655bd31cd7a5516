#pragma once

#include "Ui/Picture.h"

namespace burraco {

/// The tint that turns a copy of an actor into its shadow.
inline constexpr ui::Color ActorShadow{0.025, 0.019, 0.012};

/// What is seen of an actor: its poster or the current frame of a take, over a faint shadow of itself.
class ActorLayer {
public:
    /// Colour and opacity side by side.
    static constexpr QSize PackedSize{1536, 432};
    static constexpr QSize FrameSize{PackedSize.width() / 2, PackedSize.height()};

    /// The picture of a packed frame, of half its width, as the unpacking shader draws it: the left half's
    /// premultiplied colour under the right half's opacity, from which compression noise near clear and solid is cut.
    static QImage Unpack(const QImage& packed);
    /// The smallest box that holds every pixel in which two pictures of the same size differ.
    static QRect Difference(const QImage& before, const QImage& after);

    /// Throws `InvalidOperationError` when the role's poster is missing.
    explicit ActorLayer(std::string_view role);
    ~ActorLayer();
    ActorLayer(const ActorLayer&) = delete;
    ActorLayer& operator=(const ActorLayer&) = delete;

    /// Moves the actor to `rect` in `parent`. `unit` scales the shadow's offset.
    void Bind(const ui::ElementPtr& parent, const QRectF& rect, double unit);
    void ShowFrame(const QImage& packed);
    void ShowPoster();

private:
    void Show(const TexturePtr& texture);

    TexturePtr poster_, frame_;
    QImage lastFrame_;
    TexturePtr shown_;
    ui::ElementPtr layer_;
};

} // namespace burraco
