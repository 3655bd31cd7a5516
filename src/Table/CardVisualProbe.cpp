/*
 * Shows a full-screen page for one card picture at a time, with buttons to page, to change the
 * light and to leave. Build is the centre: the constructor, Resize and Turn all call it, and it
 * clears the overlay and lays everything out again from size_ and index_. The paper renderer is
 * shared with the caller, so its review pose is reset on every rebuild and in Dispose.
 */
#include "Table/CardVisualProbe.h"

#include "CardArt/PaperCardRenderer.h"
#include "CardArt/TableArt.h"
#include "Platform/Log.h"
#include "Widgets/TableWidgets.h"

#include <numeric>

namespace burraco {
namespace {

constexpr double Margin = 40;
/// The paper card takes a negative id for no card, so the back goes by this one.
constexpr int BackFixture = 1000;

std::vector<int> Fixtures(bool full) {
    if (!full) return {26, 30, 35, 36, 37, 38, CardArtwork::BackId};
    // The full list is ids 0 to 53, then 106, 107 and the back, 57 entries in all.
    std::vector<int> ids(54);
    std::iota(ids.begin(), ids.end(), 0);
    for (const int id : {106, 107, CardArtwork::BackId}) ids.push_back(id);
    return ids;
}

} // namespace

CardVisualProbe::CardVisualProbe(const ui::ElementPtr& parent, TableArt& art, PaperCardRenderer& paper, double width,
                                 double height, bool full, ui::Action close)
    : art_(art),
      paper_(paper),
      size_(width, height),
      cards_(Fixtures(full)),
      close_(std::move(close)),
      overlay_(parent->Add(ui::Style().Fill().Background({0.04, 0.08, 0.06, 0.97}))) {
    // The handler holds its own copy of the close action, so it does not reach into the probe.
    // Keys other than Escape pass through unstopped, while a navigation cancel closes at once.
    const ui::Handler cancel = [close = close_](ui::Event& event) {
        if (event.type == ui::EventType::KeyDown && event.key != Qt::Key_Escape) return;
        event.Stop();
        close();
    };
    overlay_->On(ui::EventType::KeyDown, cancel);
    overlay_->On(ui::EventType::NavigationCancel, cancel);
    Build();
}

void CardVisualProbe::Resize(double width, double height) {
    size_ = {width, height};
    Build();
}

void CardVisualProbe::Dispose() {
    paper_.SetReviewPose({});
    overlay_->Remove();
}

void CardVisualProbe::Turn(int pages) {
    const auto count = static_cast<int>(cards_.size());
    // Adding count keeps the left side of % from going negative: from index 0 of 57, a step of -1
    // gives 56 % 57 = 56, the last card. That holds for steps back of up to count pages.
    index_ = (index_ + count + pages) % count;
    Build();
}

void CardVisualProbe::Build() {
    // A light chosen for the previous card must not carry over, so each build starts from the
    // frontal pose.
    paper_.SetReviewPose({});
    overlay_->Clear();
    const int id = cards_[index_];
    const std::string name = CardArtwork::Name(id);
    const double width = size_.width(), height = size_.height();
    AddText("Prova locale del catalogo", 60, 38, true);
    AddText(QString::fromStdString(name), 145, 30);

    const TexturePtr printed = art_.Card(id);
    const int paperId = id == CardArtwork::BackId ? BackFixture : id;
    paper_.Bind(paperId, printed, false);
    // On a short screen the card gives way to the counter under it.
    const double cardWidth = std::min(0.61 * width, 0.47 * height / CardAspect);
    // The card starts at 0.25 of the height and is at most 0.47 of it tall, so it ends by 0.72,
    // just above the counter at 0.73.
    const QRectF rect((width - cardWidth) / 2, 0.25 * height, cardWidth, cardWidth * CardAspect);
    paper_.Attach(TableWidgets::Card(overlay_, paper_.Texture(), rect), paperId, printed, 0);

    AddText(QString("%1 / %2 · fixture grafica").arg(index_ + 1).arg(cards_.size()), 0.73 * height, 30);
    // A light button only sets the pose and rebuilds nothing, so its light lasts until the next
    // Build or Dispose.
    const auto light = [this](PaperReviewPose pose) { return [this, pose] { paper_.SetReviewPose(pose); }; };
    AddControls(0.79 * height, {{"Precedente", [this] { Turn(-1); }}, {"Successiva", [this] { Turn(1); }}});
    AddControls(0.85 * height, {{"Frontale", light({})},
                                {"Radente", light({.pitch = 16, .yaw = 22})},
                                {"Dorso/luce", light({.yaw = 180, .backlight = true})}});
    AddControls(0.92 * height, {{"Torna al gioco", close_}});
    Log::Info("[CardArtReview] fixture={} index={} count={}", name, index_, cards_.size());
}

void CardVisualProbe::AddText(const QString& text, double top, double size, bool bold) const {
    TableWidgets::Text(overlay_, text, size, bold)->Restyle().At(Margin, top, size_.width() - 2 * Margin, 70);
}

void CardVisualProbe::AddControls(double top, std::initializer_list<Control> controls) const {
    const auto row = overlay_->Add(ui::Style().At(Margin, top, size_.width() - 2 * Margin, 100).Row());
    // Growing from a basis of zero gives the buttons of a row equal widths, however long their
    // texts are.
    for (const auto& [text, action] : controls)
        TableWidgets::Control(row, text, action)->Restyle().Grow().Basis(0).MarginX(6);
}

} // namespace burraco
