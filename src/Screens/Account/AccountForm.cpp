/*
 * Builds the card of a form page piece by piece and takes a submission from the button or the
 * Enter key to the page's `Submit`. A page's `Build` starts with `FormCard` or `PlainForm`, since
 * the other builders append to `card_`, and their order is the order on screen. `ErrorLine` has to
 * come before the first submission, because `TrySubmit` clears that line through `Say`. Faults in
 * one field are told under that field, and failures of the whole operation in the error line.
 */
#include "Screens/Account/AccountForm.h"

#include "Accounts/AccountRules.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;

namespace {

// `strength` indexes `grades`, so it must lie between 0 and 4. For example, 2 gives "Fair" in
// brass, 3 and 4 are shown in the good colour, and 0 has an empty grade.
void ShowStrength(const StrengthMeter& meter, int strength) {
    using TableLocale::T;
    const QString grades[] = {"", T("Debole", "Weak"), T("Discreta", "Fair"), T("Buona", "Good"),
                              T("Ottima", "Strong")};
    SetMeter(meter, strength);
    meter.grade->SetText(grades[strength]);
    meter.grade->Restyle().TextColor(strength >= 3 ? Ok : strength == 2 ? Brass : Danger);
}

} // namespace

void AccountForm::FormCard(const ElementPtr& content) {
    // The zeros do not matter: the next line takes the card out of absolute placement and lets the
    // content's layout set its position and width.
    card_ = FormWidgets::Card(content, 0, 0, 0, u_);
    card_->Restyle().Absolute(false).Left(Auto).Top(Auto).Width(Auto).PaddingTop(20 * u_);
}

void AccountForm::PlainForm() {
    const auto content = FormShell();
    PreviewWarning(content);
    FormCard(content);
}

void AccountForm::Head(const QString& title, std::string_view glyph) const {
    const auto row = PageParts::Row(card_);
    row->Restyle().MarginBottom(2 * u_);
    if (glyph == "coach") {
        Avatar(row, 48, u_);
    } else {
        // The glyph is placed absolutely so that it lies on the disc and takes no room beside it.
        Glyph(Avatar(row, 48, u_, QString()), glyph, 26 * u_, Ink)->Restyle().Absolute();
    }
    Words(PageParts::TextColumn(row, 12 * u_), title, 26 * u_, true);
}

void AccountForm::Title(const QString& text) const {
    Words(card_, text, 29 * u_, true);
}

void AccountForm::AboutEmail(const QString& format) const {
    Paragraph(card_, {}, 16, 7)
        ->SetSpans(AccountTexts::Highlight(format, "{0}", {AccountTexts::Wrappable(journey_.email), true}));
}

Field AccountForm::Input(const QString& caption, const QString& value, FieldOptions options) {
    options.showLabel = L("Mostra", "Show");
    options.hideLabel = L("Nascondi", "Hide");
    const Field field = TextInput(card_, caption, value, u_, options);
    field.input->OnChange([field](const QString&, const QString&) { field.Say({}); });
    field.input->OnSubmit([this] { TrySubmit(); });
    return field;
}

Field AccountForm::EmailInput() {
    return Input(L("Email", "Email"), journey_.email, {.keyboard = Keyboard::Email});
}

Field AccountForm::PasswordInput(const QString& caption) {
    return Input(caption, {}, {.password = true});
}

Field AccountForm::NewPasswordInput(const QString& caption, const QString& advice) {
    const Field field = PasswordInput(caption);
    const StrengthMeter meter = Meter(field.root, u_);
    // A further handler on the same field, beside the one from `Input` that clears the status
    // line.
    field.input->OnChange(
        [meter](const QString& password, const QString&) { ShowStrength(meter, PasswordPolicy::Strength(password)); });
    if (!advice.isEmpty()) Paragraph(field.root, advice, 14, 8);
    return field;
}

void AccountForm::ErrorLine(std::initializer_list<Field> clearedBy) {
    error_ = Note(card_, {}, u_, false);
    error_->Restyle()
        .Background({0.353, 0.078, 0.047, 0.32})
        .Border(Danger.WithAlpha(0.55), Hairline(u_))
        .Display(false);
    // The fields must exist already, so a page that passes them creates them before the error
    // line.
    for (const Field& field : clearedBy) field.input->OnChange([this](const QString&, const QString&) { Say({}); });
}

void AccountForm::Say(const QString& text) const {
    error_->Find<Label>()->SetText(text);
    error_->Restyle().Display(!text.isEmpty());
}

void AccountForm::SubmitButton(const QString& text, double above) {
    const auto submit = [this] { TrySubmit(); };
    // Set anew by each `Build`, so `Submit` gives `Run` the button that is showing.
    go_ = Primary(card_, text, submit, u_);
    go_->Restyle().MarginTop(above * u_);
}

void AccountForm::TrySubmit() {
    // Enter can still arrive while the button is disabled, so the check is needed here too. It
    // comes first so that a running operation leaves the error line as it is.
    if (Busy()) return;
    Say({});
    Submit();
}

bool AccountForm::CheckEmail(const Field& field) {
    const bool valid = EmailAddress::IsValid(field.input->Value());
    if (!valid) field.Say(AccountTexts::Message("invalid_email"), true);
    return valid;
}

bool AccountForm::CheckNewPassword(const Field& field) {
    // `Check` gives the code of an objection, or nothing when the password will do. The code is
    // turned into words by the same table as the service's codes.
    const auto objection = PasswordPolicy::Check(field.input->Value());
    if (objection) field.Say(AccountTexts::Message(*objection), true);
    return !objection;
}

ButtonPtr AccountForm::DangerIcon(const QString& text, Action click) const {
    auto button = DangerButton(card_, {}, std::move(click), u_);
    Caption(button, "trash", text, 18, 10, Danger);
    return button;
}

void AccountForm::CoachSays(const QString& text) const {
    // The strip goes into the card's parent, not into the card, so this is called once the card is
    // there.
    CoachStrip(card_->Parent()->shared_from_this(), "COACH", text, u_)->Restyle().MarginTop(18 * u_);
}

} // namespace burraco
