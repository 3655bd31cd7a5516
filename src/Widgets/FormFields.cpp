/*
 * Builds the input parts of a form: captioned text fields, a six-digit code entry, a strength
 * meter and a row of step pills. The functions return handles to the elements they add, and
 * callers update those later, through Say or SetMeter for example. CodeEntry is the one part with
 * logic of its own: an almost invisible text field holds the typed text, and Refresh copies its
 * digits into the visible boxes and reports them.
 */
#include "Widgets/FormFields.h"

#include "Widgets/PressFeedback.h"

namespace burraco::FormWidgets {
namespace {

using ui::Align;
using ui::Anchor;
using ui::Color;
using ui::Style;

// Used when the options set no length of their own; a password field takes the first and other
// fields the second.
constexpr int MaxPasswordLength = 128, MaxTextLength = 254;
constexpr Color UnlitBar = Mist(0.16);

ui::ButtonPtr AddRevealButton(const Field& field, const FieldOptions& options, double u) {
    const Style style =
        Style().Height(44 * u).PaddingX(8 * u).NoShrink().TextColor({0.357, 0.29, 0.122}).FontSize(14.5 * u).Bold();
    // Starts with an empty action because the real one needs the button itself, to switch its
    // caption along with the masking.
    auto button = field.box->Add<ui::Button>(ui::Action(), options.showLabel, style);
    button->SetTooltip(options.showLabel);
    button->SetAction([button, input = field.input, options] {
        input->SetMasked(!input->Masked());
        button->SetText(input->Masked() ? options.showLabel : options.hideLabel);
    });
    return button;
}

// Keeps ASCII digits only, so "12 34-56" becomes "123456" and digits of other scripts are dropped.
QString DigitsOf(QString text) {
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

struct StepLook {
    Color pill, mark, disc, ring, name;
};

constexpr StepLook DoneStep{Brass.WithAlpha(0.24), Ink, Brass, Brass, TableWidgets::Ivory};
constexpr StepLook CurrentStep{TableWidgets::Ivory, Ink, ui::Transparent, Ink, Ink};
constexpr StepLook UpcomingStep{Mist(0.06), Mist(0.55), ui::Transparent, Mist(0.55), Mist(0.55)};

} // namespace

void Field::Say(const QString& text, bool error) const {
    status->SetText(text);
    // Hiding the empty line takes it out of the layout, so it leaves no gap under the box.
    status->Restyle().Display(!text.isEmpty()).TextColor(error ? Danger : Mist(0.78));
}

Field TextInput(const ui::ElementPtr& parent, const QString& caption, const QString& value, double u,
                const FieldOptions& options) {
    Field field;
    field.root = parent->Add(Style().MarginTop(16 * u));
    const auto header = field.root->Add(
        Style().Row().JustifyContent(ui::Justify::SpaceBetween).AlignItems(Align::End).MarginBottom(7 * u));
    field.caption = Words(header, caption, 15.5 * u, true, Anchor::MiddleLeft, IvoryPale);
    if (!options.hint.isEmpty()) Words(header, options.hint, 13 * u, false, Anchor::MiddleRight, Mist(0.7));

    field.box =
        field.root->Add(Style().Row().AlignItems(Align::Center).Height(60 * u).PaddingLeft(16 * u).PaddingRight(8 * u));
    field.box->Restyle().Radius(16 * u).Background(Paper).Border(PaperEdge, Hairline(2 * u));
    // Growing from a basis of 0 gives the input the width that the reveal button leaves, whatever
    // the length of its text.
    field.input = field.box->Add<ui::TextField>(
        value,
        Style().Grow().Basis(0).Height(ui::Percent(100)).FontSize(19 * u).TextColor(Ink).TextAlign(Anchor::MiddleLeft),
        ui::TextFieldOptions{
            .maxLength = options.maxLength.value_or(options.password ? MaxPasswordLength : MaxTextLength),
            .keyboard = options.keyboard});
    field.input->SetTooltip(caption);
    field.input->SetMasked(options.password);
    KeepTypedText(field.input);
    OnFocus(field.input, [box = field.box](bool focused) { box->Restyle().BorderColor(focused ? Brass : PaperEdge); });
    // The box is larger than the input because of its padding, so a press beside the text must
    // pass the focus on.
    field.box->On(ui::EventType::PointerDown, [input = field.input] { input->Focus(); });
    // Needs box and input to be set already: the button is added to the one and its action keeps
    // the other.
    if (options.password) field.toggle = AddRevealButton(field, options, u);

    field.status = Words(field.root, {}, 14 * u);
    field.status->Restyle().MarginTop(8 * u).Display(false);
    return field;
}

CodeEntry::CodeEntry(double u) : Element(Style().MarginTop(18 * u).AlignItems(Align::Center)) {
    const auto row = Add(Style().Row().JustifyContent(ui::Justify::Center).PassThrough());
    for (ui::LabelPtr& box : boxes_) {
        box = Words(row, {}, 32 * u, true, Anchor::MiddleCenter, Ink);
        // Compares pointers, so it holds only for the first box, which gets no left margin.
        box->Restyle().Size(50 * u, 66 * u).MarginLeft(box == boxes_.front() ? 0 : 8 * u);
        box->Restyle().Radius(12 * u).Background(Paper).BorderWidth(Hairline(2 * u));
    }
    // Lies over the row because it is added after it, and has the boxes' height of 66 units, so a
    // press on a box lands in the field.
    input_ =
        Add<ui::TextField>(QString(), Style().Absolute().Left(0).Top(0).Size(ui::Percent(100), 66 * u).Opacity(0.01),
                           ui::TextFieldOptions{.maxLength = Length, .keyboard = ui::Keyboard::NumberPad});
    input_->SetTooltip(QStringLiteral("code"));
    KeepTypedText(input_);
    input_->OnChange([this](const QString&, const QString&) { Refresh(); });
    // Has to come last, as it reads input_ and writes to all the boxes. No callback can be set
    // yet, so this call only marks the first box.
    Refresh();
}

QString CodeEntry::Digits() const {
    return DigitsOf(input_->Value());
}

void CodeEntry::Set(const QString& text) {
    // Filters before it cuts: "123-4567" gives 123456, whereas cutting first would leave only
    // 12345.
    input_->SetValueSilently(DigitsOf(text).left(Length));
    // Called directly, so the callback runs even when the digits are the same as before.
    Refresh();
}

void CodeEntry::Refresh() {
    const QString digits = Digits();
    // The box to highlight is the one the next digit goes into. Three digits mark index 3, the
    // fourth box; with all six typed the index stays at 5 instead of running past the end.
    const qsizetype next = std::min<qsizetype>(digits.size(), Length - 1);
    for (int i = 0; i < Length; ++i) {
        // Past the end of the digits mid returns an empty string, which clears boxes whose digit
        // was deleted.
        boxes_[i]->SetText(digits.mid(i, 1));
        boxes_[i]->Restyle().BorderColor(i == next ? Brass : PaperEdge);
    }
    // A copy, because the sixth digit may well close the page.
    if (const auto changed = changed_) changed(digits);
}

std::shared_ptr<CodeEntry> Code(const ui::ElementPtr& parent, double u) {
    return parent->Add<CodeEntry>(u);
}

StrengthMeter Meter(const ui::ElementPtr& parent, double u) {
    const auto row = parent->Add(Style().Row().AlignItems(Align::Center).MarginTop(10 * u));
    for (int i = 0; i < 4; ++i) {
        // SetMeter finds the bars again by this name, so the two must agree.
        row->Add(Style().Grow().Height(6 * u).Radius(3 * u).Background(UnlitBar).MarginLeft(i == 0 ? 0 : 5 * u))
            ->SetName("bar");
    }
    const auto grade = Words(row, {}, 13 * u, true, Anchor::MiddleRight, Ok);
    grade->Restyle().MarginLeft(10 * u).MinWidth(54 * u);
    return {row, grade};
}

// Strength 0 or 1 picks Danger, 2 Brass and anything higher Ok. A strength of 2 lights bars 0 and
// 1; 0 or less lights none and 4 or more lights all. The grade label is left to the caller.
void SetMeter(const StrengthMeter& meter, int strength) {
    const Color lit = strength <= 1 ? Danger : strength == 2 ? Brass : Ok;
    for (int i = 0; const auto& bar : meter.row->FindAll("bar"))
        bar->Restyle().Background(i++ < strength ? lit : UnlitBar);
}

// With three steps and current at 1, the pills show a tick, 2 and 3. A current equal to the number
// of steps ticks them all. The row is fixed once built, so a new step needs a new row.
ui::ElementPtr Stepper(const ui::ElementPtr& parent, const QStringList& steps, int current, double u) {
    auto row = parent->Add(Style().Row().AlignItems(Align::Center).MarginBottom(16 * u));
    for (int i = 0; i < steps.size(); ++i) {
        const StepLook& look = i < current ? DoneStep : i == current ? CurrentStep : UpcomingStep;
        const auto pill = row->Add(Style().Grow().Basis(0).Height(34 * u).Row().Centered().PaddingX(6 * u));
        pill->Restyle().MarginLeft(i == 0 ? 0 : 6 * u).Radius(17 * u).Background(look.pill);
        const QString mark = i < current ? QStringLiteral("✓") : QString::number(i + 1);
        const auto disc = Words(pill, mark, 12 * u, false, Anchor::MiddleCenter, look.mark);
        disc->Restyle().NoWrap().Size(20 * u).NoShrink().MarginRight(7 * u);
        disc->Restyle().Radius(10 * u).Background(look.disc).Border(look.ring, Hairline(1.5 * u));
        Words(pill, steps[i], 13.5 * u, true, Anchor::MiddleLeft, look.name)->Restyle().ShrinkText();
    }
    return row;
}

} // namespace burraco::FormWidgets
