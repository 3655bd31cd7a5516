/*
 * Builds the layered element tree of the table and moves it without building it again. Rebuild
 * clears the tree, measures the root, decides whether the overview is on and adds empty layers,
 * whose handles go into `drawn` for other code to fill. ApplyTableTransform then turns the view's
 * pan, scale and angle into styles on those elements. Clear drops every handle, so the methods
 * that use them later check for null first.
 */
#include "App/TableScene.h"

#include "CardArt/CardContactShadow.h"
#include "Table/Easing.h"
#include "Table/TableOverview.h"
#include "Ui/Panel.h"
#include "Ui/Picture.h"

#include <QGuiApplication>
#include <QScreen>

namespace burraco {
namespace {

using ui::Style;

// Both comparisons are strict, so a side of exactly 100 still counts as not laid out.
constexpr double SmallestSide = 100;

/// 0 at the zoom `gone` and above, 1 at `full` and below.
double FadeByZoom(double scale, double gone, double full) {
    // With `gone` 0.8 and `full` 0.6, a scale of 0.7 gives 0.1 / 0.2 = 0.5. The two limits must
    // differ, or this divides by zero.
    return Clamp01((gone - scale) / (gone - full));
}

} // namespace

ui::ElementPtr TableScene::Drawn::CardView(int id) const {
    const auto found = cardViews.find(id);
    return found == cardViews.end() ? nullptr : found->second;
}

std::optional<QSizeF> TableScene::RootSize() const {
    const QSizeF size = root->ContentRect().size();
    return size.width() > SmallestSide && size.height() > SmallestSide ? std::optional(size) : std::nullopt;
}

void TableScene::Measure() {
    // A root this small has not been given its size yet: the table is laid out for the whole screen meanwhile.
    const QSizeF content = root->ContentRect().size();
    layout.width = content.width() > SmallestSide ? content.width() : ui::Panel::LayoutWidth;
    if (content.height() > SmallestSide) {
        layout.height = content.height();
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSizeF pixels = screen ? QSizeF(screen->size()) : TableLayout().Size();
        // Keeps the screen's proportions: 1080 by 2400 pixels give a height of about 2.22 times
        // the layout width.
        layout.height = layout.width * pixels.height() / pixels.width();
    }
    layout.safeArea = root->Screen().safeArea;
}

void TableScene::Clear() {
    root->Clear();
    drawn = {};
    Measure();
    drawn.sceneRoot = root->Add(Style().Fill().PassThrough().Clip());
}

void TableScene::Rebuild(const TexturePtr& room) {
    Clear();
    view.Resize(layout.Size());
    // Settled before the layers are built, because it decides whether `overviewLayer` exists at
    // all.
    layout.overview = TableOverview::Active(layout.overview, view.Scale());

    const Style plane = Style().At({QPointF(), layout.Size()}).PassThrough();
    drawn.sceneRoot->Add<ui::Picture>(room, ui::ScaleMode::Crop, Style().Fill().PassThrough());
    drawn.tableStage = drawn.sceneRoot->Add(Style().Fill());
    drawn.tableWorld = drawn.tableStage->Add(Style(plane).Origin(view.Center().x(), view.Center().y()));
    if (layout.overview) drawn.overviewLayer = drawn.tableWorld->Add(plane);
    drawn.stage = drawn.sceneRoot->Add(Style().Fill().PassThrough());
}

void TableScene::ApplyTableTransform() {
    if (!drawn.tableWorld) return;
    const double scale = view.Scale(), angle = view.Angle();
    drawn.tableWorld->Restyle().Translate(view.Pan().x(), view.Pan().y()).Scale(scale).Rotate(angle);
    for (const auto& shadow : drawn.tableWorld->FindAll<CardContactShadow>()) {
        // A shadow inside the turned table needs the table's angle plus its own: 30 and 10 degrees
        // make 40.
        shadow->SetWorldAngle(angle + shadow->LocalAngle());
    }
    if (drawn.overviewLayer) drawn.overviewLayer->Restyle().Opacity(FadeByZoom(scale, TableOverview::Leave, 0.9));
    if (drawn.nearSeat) drawn.nearSeat->Restyle().Opacity(FadeByZoom(scale, 0.75, 0.6));
    for (const auto& tag : drawn.meldTags) tag->Restyle().Opacity(FadeByZoom(scale, 0.8, 0.6));
    // Undoes the table's turn, so a table at 30 degrees gives these elements -30.
    for (const auto& element : drawn.upright) element->Restyle().Rotate(-angle);
}

void TableScene::SetTableExtent() {
    layout.overview ? view.SetExtent(layout.SeatsExtent()) : view.ClearExtent();
}

bool TableScene::OverviewSwitchDue() const {
    // Asks what Rebuild asks but stores nothing; only a rebuild adds or removes the overview
    // layer.
    return TableOverview::Active(layout.overview, view.Scale()) != layout.overview;
}

void TableScene::SetTableVisibility(bool visible) const {
    for (const auto& layer : {drawn.stage, drawn.tableStage}) {
        if (layer) layer->Restyle().Display(visible);
    }
}

bool TableScene::TableVisible() const {
    return drawn.stage && drawn.stage->GetStyle().displayed;
}

QPointF TableScene::SeatAnchor(int seat) const {
    // Seat 0 keeps its fixed anchor even in the overview. The other seats then lie on the moving
    // table, so their point has to go through the view.
    return layout.overview && seat != 0 ? view.ToScreen(layout.Seat(seat).fan) : layout.FixedSeatAnchor(seat);
}

void ApplyCardPose(ui::Element& card, const TableCardPose& pose) {
    card.Restyle().Left(pose.position.x()).Top(pose.position.y()).Scale(pose.scale).Rotate(pose.angle);
    if (const auto shadow = card.Find<CardContactShadow>()) shadow->SetWorldAngle(pose.angle);
}

} // namespace burraco
