/*
 * Shows the signed-in account and lets the person change the password, sign out or delete the
 * account. `Home` is the hub: it opens the other two pages, and both lead back to it. Each
 * operation goes through `Run`, and its result picks the next page or fills the error line. Text
 * for the next page travels as the journey's notice, which `Home` shows above its card. `Home`
 * reads the profile at every build, so without one it gives way to the access page.
 */
#include "Screens/Account/AccountForm.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

// The account's own page. It has no fields and no error line, so the result of signing out is told
// on the page that follows.
class Home final : public AccountForm {
public:
    using AccountForm::AccountForm;

    void Build() override {
        const auto profile = accounts_.Profile();
        // This replaces the page from within its own `Build`. The flow retires the old page
        // instead of destroying it at once, so returning from here is sound. A notice not yet
        // shown stays in the journey.
        if (!profile) return Show(AccessPage);

        const auto content = FormShell();
        // Before the card, since content is stacked in the order it is added.
        Notice(content);
        FormCard(content);
        Identity(*profile);
        if (IsPreview()) {
            const QString text = L("Anteprima sul telefono: questo account esiste solo su questo dispositivo.",
                                   "On-device preview: this account exists only on this device.");
            PreviewBanner(card_, text, u_)->Restyle().MarginTop(14 * u_);
        }
        Entries();
        WaysOut();
    }

private:
    // In the welcome flow this leads to the welcome-back page; otherwise it closes the flow.
    void Back() override { BackToOrClose(WelcomeBackPage); }

    void Identity(const AccountProfile& profile) const {
        const auto row = Row(card_);
        Avatar(row, 52, u_, InitialOf(profile.displayName));
        const auto texts = TextColumn(row, 12 * u_);
        Words(texts, AccountName(), 26 * u_, true);

        const auto address = Row(texts);
        // With wrapping, the "verified" pill moves to the next line when a long address leaves no
        // room beside it.
        address->Restyle().FlexWrap().MarginTop(2 * u_);
        Words(address, AccountTexts::Wrappable(profile.email), 14.5 * u_, false, Anchor::MiddleLeft, Mist(0.82))
            ->Restyle()
            .MarginRight(8 * u_);
        if (profile.emailVerified) Pill(address, L("verificata", "verified"), u_, Ok, OkInk);
    }

    void Entries() const {
        const auto list = Group(card_, u_);
        list->Restyle().MarginTop(14 * u_).Background(Mist(0.05)).BorderColor(Line);
        // The sheet lies over this page, and choosing a language builds the page again, so the
        // value shown in this row follows the choice.
        const auto chooseLanguage = [this] { OpenLanguageSheet(); };
        MenuRow(list, "key", L("Cambia password", "Change password"),
                L("Serve quella attuale", "Needs your current one"), Shows(ChangePasswordPage), u_);
        MenuRow(list, "globe", L("Lingua", "Language"), TableLocale::DisplayName(TableLocale::Current()),
                chooseLanguage, u_);
        MenuRow(list, "profile", L("Profilo e risultati", "Profile and results"),
                L("Nome al tavolo e partite", "Name at the table and rounds"), actions_.profile, u_, {.last = true});
    }

    void WaysOut() {
        const auto signOut =
            IconButton(card_, L("Esci da questo telefono", "Sign out on this phone"), "logout", [this] { SignOut(); });
        signOut->Restyle().MarginTop(18 * u_);
        Paragraph(card_,
                  L("Puoi rientrare quando vuoi con la tua email.", "You can sign back in any time with your email."),
                  13.5, 8, Anchor::MiddleCenter);
        DangerIcon(L("Elimina l'account", "Delete account"), Shows(DeletePage))->Restyle().MarginTop(18 * u_);
    }

    void SignOut() {
        // There is no button to relabel, but `busy_` still stops a second tap from starting
        // another logout. The member function fits `Operation` because `std::function` calls it on
        // the service with the stop token.
        Run(nullptr, {}, &IAccountService::LogoutAsync, [this](const AccountResult& result) {
            // A failed logout also leads to the access page, with the reason as its notice. A
            // cancelled one does not get here, so this page stays.
            Show(AccessPage, result.ok ? L("Sei uscito da questo telefono.", "You signed out on this phone.")
                                       : AccountTexts::Message(result.code));
        });
    }
};

// Asks for the current and the new password and sends both in one call.
class ChangePassword final : public AccountForm {
public:
    using AccountForm::AccountForm;

    void Build() override {
        PlainForm();
        Head(L("Cambia password", "Change password"), "key");
        // Each build replaces both fields, so the lambdas in `Submit` reach them through `this`
        // and not through copies of the old widgets.
        current_ = PasswordInput(L("Password attuale", "Current password"));
        next_ = NewPasswordInput(L("Nuova password", "New password"));
        ErrorLine();
        SubmitButton(L("Salva la nuova password", "Save the new password"), 20);
    }

private:
    void Back() override { Show(AccountHomePage); }

    void Submit() override {
        // Both checks come before the call: an empty current password is reported first, and the
        // new one is judged only after that. Nothing is sent until both pass.
        if (current_.input->Value().isEmpty()) {
            return current_.Say(L("Scrivi la password attuale.", "Type your current password."), true);
        }
        if (!CheckNewPassword(next_)) return;
        const auto call = [this](IAccountService& service, std::stop_token token) {
            return service.ChangePasswordAsync(current_.input->Value(), next_.input->Value(), token);
        };
        Run(go_, L("Salvataggio…", "Saving…"), call, [this](const AccountResult& result) { Conclude(result); });
    }

    void Conclude(const AccountResult& result) const {
        if (result.ok) {
            Show(AccountHomePage, L("Password aggiornata.", "Password updated."));
        } else if (result.code == "session_expired" || result.code == "signed_out") {
            Show(LoginPage, AccountTexts::Message(result.code));
        } else if (result.code == "invalid_credentials") {
            Say(L("La password attuale non è corretta.", "The current password is not correct."));
        } else {
            SayFailure(result);
        }
    }

    Field current_, next_;
};

// Asks for confirmation before deleting the account. What it says will happen depends on whether
// the accounts are preview ones.
class Delete final : public AccountForm {
public:
    using AccountForm::AccountForm;

    void Build() override {
        PlainForm();
        Head(L("Eliminare l'account?", "Delete your account?"), "trash");
        Paragraph(card_, Consequences(), 16, 10);
        ErrorLine();
        // Calls `Submit` directly and not through `TrySubmit`, so it is `Run` that ignores a
        // second tap while the deletion is under way.
        const auto confirm = DangerIcon(L("Sì, elimina l'account", "Yes, delete the account"), [this] { Submit(); });
        confirm->Restyle().MarginTop(20 * u_);
        Secondary(card_, L("Annulla", "Cancel"), Shows(AccountHomePage), u_)->Restyle().MarginTop(12 * u_);
    }

private:
    void Back() override { Show(AccountHomePage); }

    QString Consequences() const {
        return IsPreview() ? L("In anteprima l'account viene cancellato solo da questo telefono. Le partite salvate "
                               "qui restano.",
                               "In the preview the account is erased only from this phone. Rounds saved here stay.")
                           : L("L'account viene disattivato subito e poi cancellato per sempre. Le partite salvate su "
                               "questo telefono restano qui.",
                               "The account is deactivated at once and then erased for good. Rounds saved on this "
                               "phone stay here.");
    }

    void Submit() override {
        // Cancel still works during the call. If the person has gone home by the time it succeeds,
        // the outcome still replaces that page with the access page.
        Run(nullptr, {}, &IAccountService::DeleteAccountAsync, [this](const AccountResult& result) {
            if (!result.ok) return SayFailure(result);
            Show(AccessPage, L("Account eliminato.", "Account deleted."));
        });
    }
};

} // namespace

// Pages must be made by `make_shared`, because `AccountPage::Run` calls `shared_from_this`. Each
// visit gets a new object, while a resize or a change of language builds the existing one again.
AccountPagePtr AccountHomePage(AccountFlow& flow) {
    return std::make_shared<Home>(flow);
}

AccountPagePtr ChangePasswordPage(AccountFlow& flow) {
    return std::make_shared<ChangePassword>(flow);
}

AccountPagePtr DeletePage(AccountFlow& flow) {
    return std::make_shared<Delete>(flow);
}

} // namespace burraco
