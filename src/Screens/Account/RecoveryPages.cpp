/*
 * Holds the first and the last page of a password reset; the code page lies between them. The
 * first asks the service for a code and marks the journey as a reset. The code page then stores
 * the digits unchecked in `journey_.code`, and the last page sends address, code and new password
 * in one call. A rejected code leads back to the code page, while success ends on the welcome
 * page.
 */
#include "Accounts/AccountRules.h"
#include "Screens/Account/AccountForm.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;

namespace {

/// Asks for the address to which a reset code is to go.
class Forgot final : public AccountForm {
public:
    using AccountForm::AccountForm;

    void Build() override {
        PlainForm();
        Head(L("Recupera la password", "Recover your password"), "key");
        Paragraph(card_, Instructions(), 16, 8);
        mail_ = EmailInput();
        ErrorLine();
        SubmitButton(
            IsPreview() ? L("Mostrami il codice", "Show me the code") : L("Inviami il codice", "Send me the code"), 20);
        Quiet(card_, L("Torna all'accesso", "Back to sign in"), Shows(LoginPage), u_)->Restyle().MarginTop(6 * u_);
        CoachSays(Advice());
    }

private:
    void Back() override { Show(LoginPage); }

    QString Instructions() const {
        return IsPreview() ? L("Scrivi l'email dell'account creato su questo telefono. In anteprima il codice compare "
                               "sullo schermo ed è valido 30 minuti.",
                               "Type the email of the account created on this phone. In the preview the code appears "
                               "on screen and is valid for 30 minutes.")
                           : L("Scrivi l'email del tuo account. Se è registrata, ricevi un codice di 6 cifre valido 30 "
                               "minuti e scegli una password nuova.",
                               "Type your account's email. If it is registered, you get a 6-digit code valid for 30 "
                               "minutes and choose a new password.");
    }

    // Both texts speak of the account only with an "if", as the code page does in this flow. A
    // firmer wording in either place would give away whether an address is registered.
    QString Advice() const {
        return IsPreview()
                   ? L("In anteprima non partono email: il codice compare solo se l'account esiste su questo telefono.",
                       "No email is sent in the preview: the code appears only if the account exists on this phone.")
                   : L("Per proteggere l'account non diciamo se un'email è registrata: se non ricevi nulla entro un "
                       "minuto, controlla l'indirizzo o la cartella Spam.",
                       "To protect accounts we never say whether an email is registered: if nothing arrives within a "
                       "minute, check the address or your Spam folder.");
    }

    void Submit() override {
        if (!CheckEmail(mail_)) return;
        // Stored before the call, which reads it from `journey_`. The code page and the last page
        // use the same normalized address, so the whole reset runs on one spelling.
        journey_.email = EmailAddress::Normalize(mail_.input->Value());
        const auto call = [this](IAccountService& service, std::stop_token token) {
            return service.ForgotPasswordAsync(journey_.email, token);
        };
        Run(go_, L("Invio in corso…", "Sending…"), call, [this](const AccountResult& result) {
            if (!result.ok) return SayFailure(result);
            // The code page fills its entry from this value, so a code from an earlier attempt
            // would otherwise appear there.
            journey_.code.clear();
            // Set only after success and before Show, because the code page reads it while it
            // builds. A failed request leaves the journey in the flow it was in.
            journey_.resetFlow = true;
            Show(CodePage);
        });
    }

    Field mail_;
};

/// Sets the password with the code that the previous page took, which only now is checked.
class NewPassword final : public AccountForm {
public:
    using AccountForm::AccountForm;

    void Build() override {
        PlainForm();
        Stepper(card_, AccountTexts::ResetSteps(), 2, u_);
        Title(L("Scegli una nuova password", "Choose a new password"));
        AboutEmail(L("Ultimo passo per {0}.", "Last step for {0}."));
        password_ = NewPasswordInput(L("Nuova password", "New password"),
                                     L("Almeno 10 caratteri. Una frase che ricordi vale più di simboli strani.",
                                       "At least 10 characters. A phrase you remember beats odd symbols."));
        ErrorLine();
        SubmitButton(L("Salva e accedi", "Save and sign in"), 20);
        // Ends the page early in the preview, where no other phones are involved. Parts that both
        // modes need belong above this line.
        if (IsPreview()) return;
        Note(card_,
             L("Per sicurezza gli altri telefoni collegati a questo account verranno scollegati: basterà accedere di "
               "nuovo.",
               "For safety, other phones signed in to this account will be signed out: they just need to sign in "
               "again."),
             u_);
    }

private:
    // `journey_.code` is still set at this point, so the code page shows the digits again and they
    // can be corrected.
    void Back() override { Show(CodePage); }

    // The new password is checked here first, so one that breaks the rules does not cost a call.
    // The code goes out with it and is not held in a field of this page.
    void Submit() override {
        if (!CheckNewPassword(password_)) return;
        const auto call = [this](IAccountService& service, std::stop_token token) {
            return service.ResetPasswordAsync(journey_.email, journey_.code, password_.input->Value(), token);
        };
        Run(go_, L("Salvataggio…", "Saving…"), call, [this](const AccountResult& result) { Conclude(result); });
    }

    void Conclude(const AccountResult& result) const {
        // Separates faults of the code from all others. With "code_invalid" or "code_expired" the
        // person has to return to the code page, so the code runs on. Any other failure stays here
        // and keeps the code, so that saving can be tried again without typing it anew.
        if (!result.ok && result.code != "code_invalid" && result.code != "code_expired") return SayFailure(result);
        // Reached after success and after a rejected code. In both cases the code is of no more
        // use, and the code page must open with an empty entry.
        journey_.code.clear();
        if (!result.ok) return Show(CodePage, AccountTexts::Message(result.code));
        // This journey may have begun with a registration; a reset should still end with the
        // greeting for a returning person.
        journey_.newAccount = false;
        Show(WelcomeBackPage);
    }

    Field password_;
};

} // namespace

AccountPagePtr ForgotPage(AccountFlow& flow) {
    return std::make_shared<Forgot>(flow);
}

AccountPagePtr NewPasswordPage(AccountFlow& flow) {
    return std::make_shared<NewPassword>(flow);
}

} // namespace burraco
