/*
 * Signs a person in with email and password and decides from the result where to go next. Success
 * leads to the welcome page, an unconfirmed address to the code page, and any other failure stays
 * here with an error. The links to the recovery and registration pages take along the address
 * typed so far, through the shared `journey_`.
 */
#include "Accounts/AccountRules.h"
#include "Screens/Account/AccountForm.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

class Login final : public AccountForm {
public:
    using AccountForm::AccountForm;

    void Build() override {
        const auto content = FormShell();
        PreviewWarning(content);
        Notice(content);
        FormCard(content);
        Head(L("Bentornato al tavolo", "Welcome back to the table"), "coach");
        Paragraph(card_,
                  L("Accedi con l'email e la password che hai scelto quando hai creato l'account.",
                    "Sign in with the email and password you chose when you created your account."),
                  16, 8);
        mail_ = EmailInput();
        password_ = PasswordInput(L("Password", "Password"));
        ForgotLink();
        // The fields are handed over at this point, so they must have been made before it.
        ErrorLine({mail_, password_});
        SubmitButton(L("Accedi", "Sign in"), 18);
        RegisterLink();
        CoachSays(
            IsPreview()
                ? L("Password dimenticata? In anteprima il codice di 6 cifre compare sullo schermo, al posto "
                    "dell'email.",
                    "Forgot your password? In the preview the 6-digit code appears on screen instead of in an email.")
                : L("Password dimenticata? Nessun problema: ti mandiamo un codice di 6 cifre via email e la scegli di "
                    "nuovo.",
                    "Forgot your password? No problem: we email you a 6-digit code and you choose a new one."));
    }

private:
    void Back() override { Show(AccessPage); }

    // The address is read when the link is tapped, not when it is built, and is passed on as
    // typed, even if incomplete. Only Submit checks and normalizes it.
    Action CarriesEmailTo(MakeAccountPage page) const {
        return [this, page] {
            journey_.email = mail_.input->Value();
            Show(page);
        };
    }

    void ForgotLink() const {
        const auto row = Row(card_, Justify::End);
        row->Restyle().MarginTop(6 * u_);
        Link(row, L("Password dimenticata?", "Forgot your password?"), CarriesEmailTo(ForgotPage), u_);
    }

    void RegisterLink() const {
        const auto row = Row(card_, Justify::Center);
        row->Restyle().MarginTop(10 * u_);
        Words(row, L("Non hai un account?", "No account yet?"), 16 * u_, false, Anchor::MiddleCenter);
        Link(row, L("Creane uno", "Create one"), CarriesEmailTo(RegisterPage), u_)->Restyle().MarginLeft(6 * u_);
    }

    // Both fields are checked before the return, so an invalid address and a missing password are
    // marked together. The password is tested only for being empty; whether it is right is left to
    // the service.
    void Submit() override {
        const bool emailValid = CheckEmail(mail_);
        const QString password = password_.input->Value();
        if (password.isEmpty()) password_.Say(L("Scrivi la password.", "Type your password."), true);
        if (!emailValid || password.isEmpty()) return;

        journey_.email = EmailAddress::Normalize(mail_.input->Value());
        const auto call = [this, password](IAccountService& service, std::stop_token token) {
            return service.LoginAsync(journey_.email, password, token);
        };
        Run(go_, L("Accesso in corso…", "Signing in…"), call,
            [this](const AccountResult& result) { Conclude(result); });
    }

    void Conclude(const AccountResult& result) const {
        if (result.ok) {
            // Clears what an earlier registration in the same journey may have set, so that the
            // next page says "Welcome back" and not "Welcome to the table".
            journey_.newAccount = false;
            Show(WelcomeBackPage);
        } else if (result.code == "email_unverified") {
            // A visit to the recovery page may have left this true. The code page would then ask
            // for a new password instead of confirming the address.
            journey_.resetFlow = false;
            Show(CodePage, IsPreview()
                               ? L("L'email non è ancora confermata: nuovo codice creato, lo trovi qui sotto.",
                                   "Your email is not confirmed yet: a new code was created, you'll find it below.")
                               : AccountTexts::Message(result.code));
        } else {
            SayFailure(result);
        }
    }

    Field mail_, password_;
};

} // namespace

AccountPagePtr LoginPage(AccountFlow& flow) {
    return std::make_shared<Login>(flow);
}

} // namespace burraco
