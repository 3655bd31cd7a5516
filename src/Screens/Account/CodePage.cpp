/*
 * Builds the page that takes a six-digit code, for a new account as well as for a forgotten
 * password. `journey_.resetFlow` chooses between the two: it decides the texts, where Back leads,
 * which call makes a new code and what a submit does. On sign-up a full code goes to the service,
 * and success leads to the welcome page. On a reset the code is only stored in `journey_.code`,
 * and the page for the new password sends it on. Email, code and flow live in the shared
 * `journey_`, so they must be set before this page is shown.
 */
#include "Screens/Account/AccountForm.h"

#include <QClipboard>
#include <QGuiApplication>

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

// The wait before a new code can be asked for. It starts in full each time the page is built, as
// Countdown keeps no record of earlier requests.
constexpr int ResendSeconds = 60;

/// Takes the six-digit code: it confirms an address, or is carried on to the page for a new password.
class CodeForm final : public AccountForm {
public:
    using AccountForm::AccountForm;

    // The order matters beyond the layout: Entry makes `entry_`, while ErrorLine and SubmitButton
    // make what the change handler at the end works on.
    void Build() override {
        const auto content = FormShell();
        Notice(content);
        FormCard(content);
        // Steps count from zero: the form before this page passes 0, this page 1 in both flows,
        // and the page for a new password 2.
        Stepper(card_, journey_.resetFlow ? AccountTexts::ResetSteps() : AccountTexts::SignUpSteps(), 1, u_);
        if (IsPreview()) PreviewBanner(card_, ShownCode(), u_);
        Title(IsPreview() ? L("Inserisci il codice", "Enter the code")
                          : L("Controlla la tua email", "Check your email"));
        AboutEmail(WhereTheCodeIs());
        Entry();
        Countdown();
        ErrorLine();
        SubmitButton(L("Conferma", "Confirm"), 14);
        Note(card_, Validity(), u_);
        ChangeAddressLink();

        // Each change of the digits updates the button and wipes the last error, so the message
        // for a wrong code goes away as soon as the person starts to correct it.
        entry_->OnChanged([this](const QString&) {
            go_->SetEnabled(Complete() && !Busy());
            Say({});
        });
        // Brings back a code that was typed earlier, for instance when Back leads here from the
        // page for a new password. It comes after the handler is attached, so that the change also
        // enables the button.
        entry_->Set(journey_.code);
    }

private:
    void Back() override { Show(journey_.resetFlow ? ForgotPage : RegisterPage); }
    bool Complete() const { return entry_->Digits().size() == CodeEntry::Length; }

    // Shows the code itself when the service has one. No value and an empty value are treated
    // alike and lead to the conditional text below, which does not claim that the account exists.
    QString ShownCode() const {
        if (const auto code = accounts_.Service()->PreviewCode(); code && !code->isEmpty()) {
            return LF("Anteprima sul telefono: nessuna email viene inviata. Il codice è {0}.",
                      "On-device preview: no email is sent. The code is {0}.", *code);
        }
        return L("Anteprima sul telefono: nessuna email viene inviata. Se l'account esiste su questo telefono, il "
                 "codice compare qui.",
                 "On-device preview: no email is sent. If the account exists on this phone, the code appears here.");
    }

    // The texts keep their "{0}": the caller hands them to AboutEmail together with that gap for
    // the address. In the reset flow they say "if an account exists", so that the page does not
    // reveal which addresses are registered.
    QString WhereTheCodeIs() const {
        if (journey_.resetFlow) {
            return IsPreview()
                       ? L("Se l'account esiste su questo telefono, il codice per {0} è nel riquadro qui sopra.",
                           "If the account exists on this phone, the code for {0} is in the box above.")
                       : L("Se esiste un account per {0}, gli abbiamo inviato un codice di 6 cifre.",
                           "If an account exists for {0}, we sent it a 6-digit code.");
        }
        return IsPreview() ? L("Codice per {0}: lo trovi nel riquadro qui sopra.",
                               "Code for {0}: you'll find it in the box above.")
                           : L("Abbiamo inviato un codice di 6 cifre a {0}", "We sent a 6-digit code to {0}");
    }

    // The periods are plain text, 30 minutes for a reset and 24 hours for a confirmation. The
    // service decides when a code has expired, so a change there has to be repeated here.
    QString Validity() const {
        if (journey_.resetFlow) {
            return IsPreview()
                       ? L("Il codice vale 30 minuti; dopo troppi tentativi sbagliati ne serve uno nuovo.",
                           "The code is valid for 30 minutes; after too many wrong attempts you need a new one.")
                       : L("Non trovi l'email? Guarda anche nella cartella Spam. Il codice vale 30 minuti; dopo troppi "
                           "tentativi sbagliati ne serve uno nuovo.",
                           "Can't find the email? Check your Spam folder too. The code is valid for 30 minutes; after "
                           "too many wrong attempts you need a new one.");
        }
        return IsPreview() ? L("Il codice vale 24 ore; dopo troppi tentativi sbagliati ne serve uno nuovo.",
                               "The code is valid for 24 hours; after too many wrong attempts you need a new one.")
                           : L("Non trovi l'email? Guarda anche nella cartella Spam. Il codice vale 24 ore; dopo "
                               "troppi tentativi sbagliati ne serve uno nuovo.",
                               "Can't find the email? Check your Spam folder too. The code is valid for 24 hours; "
                               "after too many wrong attempts you need a new one.");
    }

    void Entry() {
        entry_ = Code(card_, u_);
        // This way to submit does not pass through the button, so a disabled button does not stop
        // it. Submit therefore checks the digits and Busy() itself.
        entry_->Input()->OnSubmit([this] { Submit(); });
        const auto paste = [this] { entry_->Set(QGuiApplication::clipboard()->text()); };
        const auto button =
            Secondary(card_, L("Incolla il codice copiato", "Paste the copied code"), paste, u_, 54, false, 17);
        button->Restyle().MarginTop(14 * u_);
    }

    void ChangeAddressLink() {
        const auto row = Row(card_, Justify::Center);
        row->Restyle().MarginTop(6 * u_);
        const auto back = [this] { GoBack(); };
        Link(row, L("Cambia indirizzo email", "Use a different email"), back, u_);
    }

    void Countdown() {
        const auto row = Row(card_, Justify::Center);
        // The minimum height keeps the row from collapsing below 44 units when the waiting text
        // gives way to the link.
        row->Restyle().MarginTop(10 * u_).MinHeight(44 * u_);
        ShowWait(row, ResendSeconds);
    }

    // Redraws the row and books its own next call a second later with one second less. With 1 left
    // it shows "0:01", and the next call gets 0, puts the link in place and books nothing more.
    // The start value must not be negative, since only exactly 0 ends the chain.
    void ShowWait(const ElementPtr& row, int secondsLeft) {
        row->Clear();
        if (secondsLeft == 0) {
            const auto resend = [this] { Resend(); };
            Link(row,
                 IsPreview() ? L("Crea un nuovo codice", "Create a new code")
                             : L("Invia un nuovo codice", "Send a new code"),
                 resend, u_);
            return;
        }
        // Pads to two digits: 7 becomes "0:07".
        const QString time = "0:" + QString::number(secondsLeft).rightJustified(2, u'0');
        Words(row, LF("Puoi chiedere un nuovo codice tra {0}", "You can ask for a new code in {0}", time), 15 * u_,
              false, Anchor::MiddleCenter, Mist(0.82));
        row->After(1, [this, row, secondsLeft] { ShowWait(row, secondsLeft - 1); });
    }

    // Asks for a new code through the call that fits the flow. It runs without a button or a
    // progress text, because it starts from a link and not from the submit button.
    void Resend() {
        const auto call = [this](IAccountService& service, std::stop_token token) {
            if (journey_.resetFlow) return service.ForgotPasswordAsync(journey_.email, token);
            return service.ResendCodeAsync(journey_.email, token);
        };
        Run(nullptr, {}, call, [this](const AccountResult& result) {
            const QString sent =
                IsPreview() ? L("Nuovo codice creato: lo trovi qui sopra.", "New code created: you'll find it above.")
                            : L("Ti abbiamo inviato un nuovo codice.", "We sent you a new code.");
            // Must come before Show: Build fills the entry from `journey_.code` and would
            // otherwise bring back the code that has just been replaced.
            journey_.code.clear();
            // The page is shown again after a failure too, with the reason as its message, so the
            // countdown also restarts then.
            Show(CodePage, result.ok ? sent : AccountTexts::Message(result.code));
        });
    }

    void Submit() override {
        if (!Complete() || Busy()) return;
        journey_.code = entry_->Digits();
        // The code is not checked here. A wrong one comes to light only when the new password is
        // saved, and that page then leads back to this one.
        if (journey_.resetFlow) return Show(NewPasswordPage);

        const auto call = [this](IAccountService& service, std::stop_token token) {
            return service.VerifyEmailAsync(journey_.email, journey_.code, token);
        };
        Run(go_, L("Verifica in corso…", "Checking…"), call, [this](const AccountResult& result) { Conclude(result); });
    }

    // Ends a confirmation. After a failure the digits stay, so that a single wrong one can be
    // corrected; only an expired code is removed, since no correction would help it.
    void Conclude(const AccountResult& result) {
        if (!result.ok) {
            // A change of the digits clears the error line, so the text comes last.
            entry_->Set(result.code == "code_expired" ? QString() : entry_->Digits());
            return SayFailure(result);
        }
        // The name is empty when the person came from the sign-in page without registering in this
        // journey. The nickname already on the phone then stays as it is.
        if (!journey_.displayName.isEmpty()) guest_.SetNickname(journey_.displayName);
        journey_.code.clear();
        Show(WelcomeBackPage);
    }

    // Empty until Entry has run within Build. The handlers and Complete() rely on it being set.
    std::shared_ptr<CodeEntry> entry_;
};

} // namespace

AccountPagePtr CodePage(AccountFlow& flow) {
    return std::make_shared<CodeForm>(flow);
}

} // namespace burraco
