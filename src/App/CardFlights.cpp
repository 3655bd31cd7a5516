/*
 * Animates cards between hand, stock, discard pile and melds, in coroutines that set a new pose in
 * each frame. Animate creates temporary cards with Launch, moves them with Fly and removes them at
 * the end, while LandDrag eases the card that the person dropped into its place. Both note in
 * landings_ where a card came to rest on the table, and LogLandingBounds compares that with the
 * redrawn table. With reduced motion both end early and note nothing.
 */
#include "App/CardFlights.h"

#include "CardArt/CardContactShadow.h"
#include "CardArt/CardMetrics.h"
#include "CardArt/PaperCardRenderer.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Table/Easing.h"
#include "Widgets/TableWidgets.h"

#include <numbers>

namespace burraco {
namespace {

constexpr double FlightTime = 0.25, LandingTime = 0.12;
constexpr std::size_t MostFromThePile = 7;

/// How far each edge of `outer` lies outside `inner`.
std::array<double, 4> Overhangs(const QRectF& outer, const QRectF& inner) {
    // In the order left, top, right, bottom, and negative where `outer` falls short. If `inner`
    // spans 0 to 10 across and `outer` -2 to 9, left gives 2 and right gives -1.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Logs the furthest that a shadow layer reaches beyond the card, or 0 if there is no shadow or
// none sticks out.
void LogShadow(const ui::Element& card) {
    double overhang = 0;
    if (const auto shadow = card.Find<CardContactShadow>()) {
        for (const auto& layer : shadow->Children()) {
            overhang = std::max(overhang, std::ranges::max(Overhangs(layer->WorldBounds(), card.WorldBounds())));
        }
    }
    Log::Info("[CardShadow] scale={:.3f} overhang={:.3f}", card.GetStyle().scale.x(), overhang);
}

} // namespace

QSizeF CardFlights::CardSize() const {
    return QSizeF(1, CardAspect) * 0.16 * table_.Width();
}

// Any zone but Meld and Stock is treated as the discard pile, so callers must handle Hand
// themselves, as Fly does.
TableCardPose CardFlights::PoseOnTable(TableZone zone, int meldIndex, int id, QSizeF element) const {
    const TableScene& scene = table_.scene;
    if (zone == TableZone::Meld) {
        return scene.view.CardPose(scene.layout.MeldCardRect(table_.round.Observation(), meldIndex, id), element,
                                   MeldAngle);
    }
    const Pile pile = zone == TableZone::Stock ? Pile::Stock : Pile::Discard;
    return scene.view.CardPose(scene.layout.PileCardRect(pile), element, PileAngle(pile));
}

// The arguments are taken by value, because the coroutine still uses them after the call that
// started it has returned.
Routine CardFlights::Animate(TableMotionPlan plan, std::optional<int> excluded, std::optional<TableCardPose> released) {
    if (table_.settings.ReducedMotion()) co_return;
    // The page with the target meld is selected before any pose is worked out.
    if (plan.to == TableZone::Meld) table_.scene.tablePage = MeldPageOf(table_.round.Observation(), plan.meldIndex);
    HideOrigins(plan);
    const auto flyers = Launch(plan, excluded);
    // The pose is drawn before the time is checked, so the end of the flight is shown for a frame.
    // With steps of 0.1 s the cards are drawn at 0, 0.1, 0.2 and 0.3 s, and then the loop ends.
    for (double elapsed = 0;; elapsed += FrameLoop::Current().GameStep()) {
        Fly(plan, flyers, released, SmoothStep(elapsed / FlightTime));
        co_await NextFrame{};
        if (elapsed >= FlightTime) break;
    }
    for (const auto& [face, card] : flyers) {
        // The bounds are read before the card is removed. Cards that end in the hand are not
        // noted, since only places on the table are compared.
        if (plan.to != TableZone::Hand) landings_.push_back({face, plan.to, card->WorldBounds()});
        LogShadow(*card);
        card->Remove();
    }
}

// Keeps a card from showing at its origin while it also flies. The discard view goes as a whole,
// but hand cards are only made invisible.
void CardFlights::HideOrigins(const TableMotionPlan& plan) const {
    const auto& drawn = table_.scene.drawn;
    if (plan.from == TableZone::Discard && drawn.discardView) drawn.discardView->Remove();
    for (const int face : plan.faces) {
        const auto view = drawn.CardView(face);
        if (view && plan.OriginFor(face) == TableZone::Hand) view->Restyle().Visible(false);
    }
}

std::vector<CardFlights::Flyer> CardFlights::Launch(const TableMotionPlan& plan, std::optional<int> excluded) const {
    std::span faces(plan.faces);
    // Of a picked-up discard pile only the last seven faces fly: with 12 cards, the first five are
    // left out.
    if (plan.from == TableZone::Discard && plan.to == TableZone::Hand)
        faces = faces.last(std::min(faces.size(), MostFromThePile));
    std::vector<Flyer> flyers;
    for (const int face : faces) {
        // An empty `excluded` equals no face, so nothing is skipped then.
        if (face == excluded) continue;
        flyers.push_back(
            {face, TableWidgets::Card(table_.scene.drawn.tableStage, table_.art.Card(face), {QPointF(), CardSize()},
                                      {.shadow = CardShadowProfile::Airborne(plan.FlightLift(0))})});
    }
    return flyers;
}

void CardFlights::Fly(const TableMotionPlan& plan, const std::vector<Flyer>& flyers,
                      const std::optional<TableCardPose>& released, double t) const {
    const TexturePtr back = table_.art.Card(TableMotionPlan::FaceDown);
    int rank = 0;
    for (const auto& [face, card] : flyers) {
        // Each further card is shifted a little, so that they don't cover one another exactly: the
        // third, with rank 2, lies (8, 6) from the seat's anchor.
        const TableCardPose inHand{table_.scene.SeatAnchor(plan.seat) + QPointF(4, 3) * rank};
        const auto poseIn = [&, id = face](TableZone zone) {
            return zone == TableZone::Hand ? inHand : PoseOnTable(zone, plan.meldIndex, id, CardSize());
        };
        TableCardPose start = poseIn(plan.OriginFor(face));
        // Decided for each face, because one move can take cards from both the hand and a pile;
        // those from the hand still start at the seat.
        if (released && plan.OriginFor(face) != TableZone::Hand) {
            start = {released->position + QPointF(3, 2) * rank, released->scale, released->angle};
        }
        ApplyCardPose(*card, TableCardPose::Lerp(start, poseIn(plan.to), t));
        if (const auto shadow = card->Find<CardContactShadow>()) shadow->SetElevation(plan.FlightLift(t));
        // The sine is 0 at both ends and 1 halfway, so the back shows through most in mid-flight.
        // A face-down card has no face to show it through.
        if (face != TableMotionPlan::FaceDown)
            TableWidgets::SetTranslucency(card, back, std::sin(std::numbers::pi * t));
        ++rank;
    }
}

Routine CardFlights::LandDrag(TableMotionPlan plan, int id, DraggedCard dragged) {
    dragged.RemoveCaption();
    const auto& tableStage = table_.scene.drawn.tableStage;
    // Comes before the check for reduced motion, so the card joins the table stage in either case.
    tableStage->Insert(dragged.Layer(), tableStage->Children().size());
    if (table_.settings.ReducedMotion()) co_return;

    const QSizeF size = dragged.Home().size();
    // Start and goal are both worked out for an element of the card's home size, so that Lerp
    // blends scales with the same meaning.
    const TableCardPose from = dragged.PoseFor(size);
    for (double elapsed = 0;; elapsed += FrameLoop::Current().GameStep()) {
        // The place is worked out anew in each frame, because the view may be moving.
        const auto pose = TableCardPose::Lerp(from, PoseOnTable(plan.to, plan.meldIndex, id, size),
                                              SmoothStep(elapsed / LandingTime));
        ApplyCardPose(*dragged.Card(), pose);
        table_.paper->SetWorldAngle(pose.angle);
        co_await NextFrame{};
        if (elapsed >= LandingTime) break;
    }
    landings_.push_back({id, plan.to, dragged.Card()->WorldBounds()});
}

void CardFlights::LogLandingBounds() {
    const TableScene& scene = table_.scene;
    // The exchange empties the list, so each landing is compared once.
    for (const auto& [id, zone, bounds] : std::exchange(landings_, {})) {
        const auto drawn = zone == TableZone::Discard ? scene.drawn.discardTop : scene.drawn.CardView(id);
        if (!drawn) {
            Log::Warning("[CardLanding] destination unavailable");
            continue;
        }
        double error = 0;
        // The largest miss of any edge, in either direction: overhangs of 2, -3, 0 and 1 give 3.
        for (const double edge : Overhangs(bounds, drawn->WorldBounds())) error = std::max(error, std::abs(edge));
        Log::Info("[CardLanding] zone={} scale={:.3f} angle={:.2f} boundsError={:.3f}", NameOf(zone),
                  scene.view.Scale(), scene.view.Angle(), error);
    }
}

} // namespace burraco
