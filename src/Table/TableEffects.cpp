/*
 * Adds short-lived or pulsing marks to a layer that the caller supplies, and returns no handle to
 * them. The ripple and the toast remove themselves when their animation ends; the aura, hint,
 * ribbon, badge and outline stay until the caller clears what holds them. The moving ones compute
 * their whole look from a time value on each frame, so a skipped frame changes nothing that
 * follows.
 */
#include "Table/TableEffects.h"

#include "Locale/TableLocale.h"
#include "Platform/FrameLoop.h"
#include "Table/Easing.h"
#include "Table/Geometry.h"
#include "Widgets/FormWidgets.h"

namespace burraco::TableEffects {
namespace {

using namespace ui;
using TableLocale::T;
using TableWidgets::At;
using TableWidgets::Gold;

constexpr Color Glow(1, 0.86, 0.5);
constexpr double PulseRadiansPerSecond = 4.2;
constexpr double RippleTime = 0.5, RippleStagger = 0.12;
// The life is slightly longer than hold plus fade, 2.15 against 2.1 seconds, so the toast is fully
// transparent before it is removed.
constexpr double ToastRise = 0.2, ToastHold = 1.8, ToastFade = 0.3, ToastLife = 2.15;
constexpr int CleanBonus = 200, SemiCleanBonus = 150;

// The tests run from the highest limit down: 200 and above is clean, 150 to 199 semi-clean, and
// anything lower, such as 100, dirty.
std::pair<QString, Color> Quality(int bonus) {
    if (bonus >= CleanBonus) return {T("PULITO", "CLEAN"), {0.11, 0.42, 0.25}};
    if (bonus >= SemiCleanBonus) return {T("SEMIPULITO", "SEMI-CLEAN"), {0.62, 0.45, 0.12}};
    return {T("SPORCO", "DIRTY"), {0.48, 0.12, 0.12}};
}

} // namespace

// The halo is only drawn; the click handler sits on the inner element, which has exactly the
// target's size.
void AttachAura(const ElementPtr& layer, const QRectF& target, Action tap) {
    const auto halo = At(layer, Grown(target, 10));
    const auto aura = layer->Add(Style().At(target));
    aura->On(EventType::Click, std::move(tap));
    const auto pulse = [halo, aura, start = FrameLoop::Current().Now()] {
        // Swings between 0 and 1 about every 1.5 seconds and starts at 1, its brightest. It is
        // taken from the clock rather than added up, so the phase stays right after frames in
        // which the aura was hidden.
        const double a = 0.5 + 0.5 * std::cos(PulseRadiansPerSecond * (FrameLoop::Current().Now() - start));
        halo->Restyle().Radius(30).Border(Gold.WithAlpha(0.12 + 0.26 * a), 12).Scale(1 + 0.025 * a);
        aura->Restyle().Radius(22).Border(Glow.WithAlpha(0.6 + 0.4 * a), 5).Background(Gold.WithAlpha(0.07 + 0.11 * a));
    };
    // Styles both elements at once instead of leaving them bare until the timer's first call.
    pulse();
    // Under a page there is nothing to see, and the screen may rest.
    aura->Every(0, [aura, pulse] {
        if (aura->Shown()) pulse();
    });
}

void AttachHint(const ElementPtr& layer, const QRectF& target) {
    // The band straddles the lower edge, from 34 above it to 10 below: a target whose bottom is at
    // 350 gets a band from 316 to 360. The label inside is centred and takes only the width of its
    // text.
    const auto band = At(layer, target.x() + 12, target.bottom() - 34, target.width() - 24, 44);
    band->Restyle().Row().Centered();
    TableWidgets::Text(band, T("Tocca per attaccare", "Tap to add"), 25, true)
        ->Restyle()
        .TextColor(Ink)
        .Background(Gold)
        .NoWrap()
        .PaddingX(16)
        .PaddingY(4)
        .Radius(18);
}

// No width is set, so the ribbon grows with the word and the number. It starts 6 to the left of
// the meld and just above the middle of its height.
void BurracoRibbon(const ElementPtr& layer, const QRectF& meld, double height, int bonus) {
    const auto [word, stripe] = Quality(bonus);
    layer->Add<Label>(QString("%1 %2").arg(word).arg(bonus), Style()
                                                                 .PassThrough()
                                                                 .Absolute()
                                                                 .Left(meld.x() - 6)
                                                                 .Top(meld.y() + 0.48 * meld.height())
                                                                 .Height(height)
                                                                 .Background(FormWidgets::IvoryPale)
                                                                 .Radius(10)
                                                                 .Border(stripe, 2)
                                                                 .BorderLeft(stripe, 14)
                                                                 .PaddingLeft(14)
                                                                 .PaddingRight(18)
                                                                 .TextColor(Ink)
                                                                 .FontSize(31)
                                                                 .Bold()
                                                                 .LetterSpacing(1.5)
                                                                 .TextAlign(Anchor::MiddleLeft));
}

// Each ring grows from 0.2 to 1.25 of its size while it fades: for a meld 200 wide the radius is
// 110 and runs from 22 to 137.5. The second ring starts 0.12 seconds later and is thinner.
void Ripple(const ElementPtr& layer, const QRectF& meld) {
    const double radius = 0.55 * meld.width();
    for (const int i : {0, 1}) {
        const auto ring = At(layer, Grown({meld.center(), QSizeF(0, 0)}, radius));
        // Zero opacity hides the second ring, at full size, while it waits for its start.
        ring->Restyle().Radius(radius).Border(Glow, i == 0 ? 10 : 6).Opacity(0);
        const auto spread = [ring](double t) {
            ring->Restyle().Scale(0.2 + 1.05 * EaseOutQuad(t)).Opacity(0.95 * (1 - t));
        };
        ring->After(RippleStagger * i,
                    [ring, spread] { ring->Animate(RippleTime, spread, [ring] { ring->Remove(); }); });
    }
}

// The holder spans the full width to centre the message, with its lower edge 14 units above the
// footer.
void Toast(const ElementPtr& root, const TableLayout& layout, const QString& text) {
    const double u = layout.Unit();
    const auto holder = root->Add(Style()
                                      .PassThrough()
                                      .Absolute()
                                      .Left(0)
                                      .Right(0)
                                      .Bottom(layout.height - layout.FooterTop() + 14 * u)
                                      .AlignItems(Align::Center));
    FormWidgets::Words(holder, text, 15 * u, true, Anchor::MiddleCenter, FormWidgets::IvoryPale)
        ->Restyle()
        .ShrinkText()
        .PaddingX(18 * u)
        .PaddingY(10 * u)
        .Radius(22 * u)
        .Background({0.027, 0.066, 0.047, 0.95})
        .Border(FormWidgets::Brass.WithAlpha(0.7), FormWidgets::Hairline(1.4 * u));
    // Rise and fade are two clamped ramps multiplied together. At 0.1 seconds the toast is half
    // risen, 8 units low and half opaque; from 0.2 to 1.8 it is still and solid; at 1.95 it is
    // half faded. `u` is copied because `layout` is only a reference for the length of the call.
    const auto show = [holder, u](double t) {
        const double elapsed = t * ToastLife, risen = Clamp01(elapsed / ToastRise);
        holder->Restyle()
            .Opacity(risen * Clamp01(1 - (elapsed - ToastHold) / ToastFade))
            .Translate(0, 16 * u * (1 - risen));
    };
    holder->Animate(ToastLife, show, [holder] { holder->Remove(); });
}

// Half the width as radius gives a disc only if `rect` is square.
void CountBadge(const ElementPtr& parent, const QRectF& rect, int count, double fontSize) {
    TableWidgets::Text(parent, QString::number(count), fontSize, true)
        ->Restyle()
        .At(rect)
        .Radius(rect.width() / 2)
        .Background(TableWidgets::Ivory)
        .Border(Black.WithAlpha(0.25), 2)
        .TextColor(Ink)
        .NoWrap();
}

// `fill` is the opacity of the inside, so 0 leaves the outline alone.
void DropOutline(const ElementPtr& parent, const QRectF& rect, double radius, double fill) {
    At(parent, rect)->Restyle().Border(Gold, 4).Radius(radius).Background({0.5, 0.4, 0.12, fill});
}

} // namespace burraco::TableEffects
