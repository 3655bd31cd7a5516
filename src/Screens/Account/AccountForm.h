#pragma once

#include "Screens/Account/AccountPage.h"

namespace burraco {

/// An account page that is a card of fields, with an error line and a primary button. Its builders append to the card.
class AccountForm : public AccountPage {
public:
    using AccountPage::AccountPage;

protected:
    using Field = FormWidgets::Field;

    /// Starts the card in what `FormShell` returned.
    void FormCard(const ui::ElementPtr& content);
    /// The shell and the card of a page that shows no notice.
    void PlainForm();
    /// The title beside a disc with `glyph`, or with the coach's mark for "coach".
    void Head(const QString& title, std::string_view glyph) const;
    void Title(const QString& text) const;
    /// A paragraph in which the journey's address stands in bold for {0}.
    void AboutEmail(const QString& format) const;

    /// Typing clears the field's status line, and Enter submits the form.
    Field Input(const QString& caption, const QString& value, FormWidgets::FieldOptions options = {});
    Field EmailInput();
    Field PasswordInput(const QString& caption);
    /// With a strength meter, and `advice` under it unless that is empty.
    Field NewPasswordInput(const QString& caption, const QString& advice = {});

    /// Hidden until `Say` gives it a text. Typing in one of `clearedBy` hides it again.
    void ErrorLine(std::initializer_list<Field> clearedBy = {});
    void Say(const QString& text) const;
    void SayFailure(const AccountResult& result) const { Say(AccountTexts::Message(result.code)); }

    /// The primary button, `above` units below what precedes it.
    void SubmitButton(const QString& text, double above);
    virtual void Submit() {}
    /// Each says under its field what is wrong with it.
    static bool CheckEmail(const Field& field);
    static bool CheckNewPassword(const Field& field);

    ui::ButtonPtr DangerIcon(const QString& text, ui::Action click) const;
    /// Below the card.
    void CoachSays(const QString& text) const;

    ui::ElementPtr card_;
    ui::ButtonPtr go_;

private:
    void TrySubmit();

    ui::ElementPtr error_;
};

} // namespace burraco
