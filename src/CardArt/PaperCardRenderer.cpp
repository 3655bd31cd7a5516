/*
 * Draws one bound card into an off-screen target and switches the attached pictures between that
 * target and their flat print. Changes mark the shot dirty and request a frame; Tick then moves
 * the card and renders if something visible has changed. The field renderedId_ says whose picture
 * the target holds, and Show relies on it to decide what each attachment displays. It therefore
 * has to be reset before pictures are sent back to their prints.
 */
#include "CardArt/PaperCardRenderer.h"

#include "CardArt/CardMetrics.h"
#include "Platform/FrameLoop.h"
#include "Ui/Render/RenderTarget.h"

#include <chrono>
#include <cmath>

namespace burraco {

PaperCardRenderer::PaperCardRenderer(TexturePtr back)
    : target_(std::make_shared<ui::RenderTarget>(PaperStudio::PictureSize, ui::RenderTarget::Depth::Yes,
                                                 burraco::Texture::Mipmaps::Yes)),
      shot_{.back = std::move(back)} {}

void PaperCardRenderer::Bind(int id, TexturePtr printed, bool selected) {
    // Binding the same card and print again changes only the selection, and keeps the attachments.
    if (id != cardId_ || printed != shot_.face) {
        cardId_ = id;
        shot_.face = std::move(printed);
        Invalidate();
        // Invalidate has just cleared renderedId_, so Show gives each picture its flat print. The
        // exchange also empties the list, so cards have to be attached anew after the switch.
        for (const Attachment& attachment : std::exchange(attachments_, {})) Show(attachment);
    }
    motion_.SetSelected(selected);
    FrameLoop::Current().RequestFrame();
}

void PaperCardRenderer::Attach(const ui::ElementPtr& card, int id, TexturePtr printed, double angle) {
    SetWorldAngle(angle);
    DropDetached();
    // If this card is already in the target, its picture takes the target at once; otherwise it
    // waits for Render.
    Show(attachments_.emplace_back(Attachment{card->Find<ui::Picture>(CardFaceName), id, std::move(printed)}));
}

void PaperCardRenderer::SetBack(TexturePtr back) {
    if (back == shot_.back) return;
    shot_.back = std::move(back);
    Invalidate();
}

void PaperCardRenderer::SetWorldAngle(double degrees) {
    // The remainder takes the shorter way round, so 359.9 and 0.1 degrees are 0.2 apart. The
    // comparison is with the last accepted angle, so a slow turn adds up until it counts.
    if (!std::isfinite(degrees) || std::abs(std::remainder(degrees - shot_.worldAngle, 360)) < 0.25) return;
    shot_.worldAngle = degrees;
    MarkDirty();
}

void PaperCardRenderer::SetReviewPose(const PaperReviewPose& review) {
    shot_.review = review;
    MarkDirty();
}

void PaperCardRenderer::Drag(double velocityX, double velocityY) {
    motion_.Drag(velocityX, velocityY);
    FrameLoop::Current().RequestFrame();
}

void PaperCardRenderer::Release() {
    motion_.Release();
    FrameLoop::Current().RequestFrame();
}

void PaperCardRenderer::Invalidate() {
    // Makes the next Render treat the card as new and show the target in its attachments again.
    renderedId_ = NoCard;
    MarkDirty();
}

void PaperCardRenderer::Tick(double seconds, bool reducedMotion, bool visible) {
    motion_.Step(seconds, reducedMotion);
    if (!motion_.AtRest()) FrameLoop::Current().RequestFrame();
    // The pose is compared with the one last drawn, not with the last frame's, so tiny movements
    // add up until they show.
    if (visible && cardId_ >= 0 && (dirty_ || motion_.Pose().DiffersFrom(shot_.pose))) Render();
}

TexturePtr PaperCardRenderer::Texture() const {
    return target_;
}

std::int64_t PaperCardRenderer::RenderTargetNativeBytes() const {
    return target_->NativeBytes();
}

double PaperCardRenderer::MeanSubmissionMilliseconds() const {
    return submissions_->count == 0 ? 0 : submissions_->milliseconds / submissions_->count;
}

void PaperCardRenderer::MarkDirty() {
    dirty_ = true;
    FrameLoop::Current().RequestFrame();
}

void PaperCardRenderer::Render() {
    dirty_ = false;
    shot_.pose = motion_.Pose();
    // The callback holds copies and shared owners and never touches this object, so later changes
    // to the shot cannot alter a picture already submitted.
    target_->Paint([studio = studio_, shot = shot_, submissions = submissions_](ui::Gpu& gpu) {
        const auto start = std::chrono::steady_clock::now();
        studio->Draw(gpu, shot);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        ++submissions->count;
        submissions->milliseconds += elapsed.count();
    });
    ++renderCount_;
    // If the target already held this card, the pictures show it and pick up the new content by
    // themselves. Only a different card, or an invalidated one, needs them switched.
    if (std::exchange(renderedId_, cardId_) == cardId_) return;
    DropDetached();
    for (const Attachment& attachment : attachments_) Show(attachment);
}

void PaperCardRenderer::DropDetached() {
    // The list holds weak references, so it keeps no picture alive. Entries go when the picture is
    // gone or has left the element tree.
    std::erase_if(attachments_, [](const Attachment& attachment) {
        const auto picture = attachment.picture.lock();
        return !picture || !picture->Attached();
    });
}

void PaperCardRenderer::Show(const Attachment& attachment) const {
    const auto picture = attachment.picture.lock();
    if (!picture) return;
    const bool rendered = attachment.id == renderedId_;
    picture->SetTexture(rendered ? target_ : attachment.printed);
    picture->SetTint(ui::White);
    // The target has a margin round the card, so its picture is spread past the box by that margin
    // to keep the card the same size as the flat print.
    picture->Restyle().Fill(ui::Percent(rendered ? -PaperStudio::MarginPercent : 0));
}

} // namespace burraco
