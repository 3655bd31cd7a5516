#pragma once

#include "CardArt/PaperStudio.h"
#include "Ui/Picture.h"

namespace burraco {

namespace ui {
class RenderTarget;
}

/// Shows the one card that the person is looking at as a sheet of paper: bent, tilted, lifted and lit. It draws that
/// card off screen, only when it has changed, and puts the result in place of the flat face of every card element
/// attached for it. Build those elements with `Texture()` as their face, so that they get no clip or flat shadow.
/// It asks for frames for as long as the card moves.
class PaperCardRenderer {
public:
    static constexpr int NoCard = -2;

    /// Throws `InvalidOperationError` when a shader is missing.
    explicit PaperCardRenderer(TexturePtr back);

    /// Chooses the card. The elements attached for another go back to their flat faces.
    void Bind(int id, TexturePtr printed, bool selected);
    /// `card` shows `printed` until card `id` has been drawn. `angle` is as for `SetWorldAngle`.
    void Attach(const ui::ElementPtr& card, int id, TexturePtr printed, double angle);
    void SetBack(TexturePtr back);
    /// The shown card's angle on the screen. Changes under a quarter of a degree are ignored.
    void SetWorldAngle(double degrees);
    void SetReviewPose(const PaperReviewPose& review);

    void Drag(double velocityX, double velocityY);
    void Release();
    /// Has the card drawn again.
    void Invalidate();
    /// Once a frame, late in it. While not `visible` the card moves but is not drawn.
    void Tick(double seconds, bool reducedMotion, bool visible);

    int CardId() const { return cardId_; }
    TexturePtr Texture() const;
    std::int64_t RenderTargetNativeBytes() const;
    int RenderCount() const { return renderCount_; }
    /// The processor time that handing one picture to GL took, on average.
    double MeanSubmissionMilliseconds() const;

private:
    struct Attachment {
        std::weak_ptr<ui::Picture> picture;
        int id;
        TexturePtr printed;
    };
    struct Submissions {
        int count = 0;
        double milliseconds = 0;
    };

    void MarkDirty();
    void Render();
    void DropDetached();
    void Show(const Attachment& attachment) const;

    std::shared_ptr<const PaperStudio> studio_ = std::make_shared<PaperStudio>();
    std::shared_ptr<ui::RenderTarget> target_;
    std::shared_ptr<Submissions> submissions_ = std::make_shared<Submissions>();
    PaperDynamics motion_;
    /// Its pose is the one last drawn.
    PaperShot shot_;
    std::vector<Attachment> attachments_;
    int cardId_ = NoCard, renderedId_ = NoCard;
    int renderCount_ = 0;
    bool dirty_ = true;
};

} // namespace burraco
