/*
 * Collects name, address, password and consent, and creates an account from them. CheckAll must
 * pass before the service is called, and a success leads to the code page, where the address is
 * confirmed. Address and name are kept in the shared `journey_`: the code page needs the address
 * for its call and makes the name the nickname once the code is accepted.
 */
#include "Accounts/AccountRules.h"
#include "Screens/Account/AccountForm.h"

#include <QDesktopServices>
#include <QUrl>

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

class Register final : public AccountForm {
public:
    using AccountForm::AccountForm;

    void Build() override {
        PlainForm();
        Stepper(card_, AccountTexts::SignUpSteps(), 0, u_);
        Title(L("Crea il tuo account", "Create your account"));
        Fields();
        Consent();
        LegalLinks();
        // Takes the three fields, so Fields must have run before.
        ErrorLine({name_, mail_, password_});
        SubmitButton(L("Crea account", "Create account"), 18);
        Paragraph(card_,
                  IsPreview() ? L("In anteprima il codice compare sullo schermo: nessuna email viene inviata.",
                                  "In the preview the code appears on screen: no email is sent.")
                              : L("Ti invieremo un codice di 6 cifre per confermare l'email.",
                                  "We will send you a 6-digit code to confirm your email."),
                  14, 12, Anchor::MiddleCenter);
    }

private:
    void Back() override { Show(AccessPage); }

    void Fields() {
        name_ = Input(L("Nome al tavolo", "Name at the table"),
                      journey_.displayName.isEmpty() ? guest_.Nickname() : journey_.displayName,
                      {.maxLength = LocalPlayerProfile::MaxNicknameLength,
                       .hint = L("come ti chiameranno gli altri", "what others will call you")});
        mail_ = EmailInput();
        password_ = NewPasswordInput(L("Password", "Password"),
                                     L("Almeno 10 caratteri. Va benissimo una frase facile da ricordare.",
                                       "At least 10 characters. An easy-to-remember phrase is perfect."));
    }

    // Builds a tick box from a button that holds a box and a text. The inner box lets touches
    // through, so that a tap on it reaches the button as well.
    void Consent() {
        const QString text =
            L("Accetto i Termini e l'Informativa privacy", "I accept the Terms and the Privacy policy");
        // Starts with an empty action: the real one needs `set`, which needs the box and the tick,
        // and these can only be added once the button exists.
        const auto control = card_->Add<Button>(Action(), QString(), Style().Row().AlignItems(Align::Center));
        control->SetTooltip(text);
        control->Restyle().MarginTop(16 * u_).MinHeight(48 * u_);
        const auto box = control->Add(Style().Size(30 * u_).Radius(8 * u_).NoShrink().Centered().PassThrough());
        const auto tick = Glyph(box, "tick", 20 * u_, {0.14, 0.086, 0.02});
        Words(TextColumn(control, 12 * u_), text, 15.5 * u_);

        // The one place that writes `agreed_` after its initial value, so the stored consent and
        // the drawn box stay in step. The call with false below draws the unticked state, which
        // also means that consent must be given again whenever the page is rebuilt.
        const auto set = [this, box, tick](bool agreed) {
            agreed_ = agreed;
            box->Restyle()
                .Background(agreed ? Brass : Transparent)
                .Border(agreed ? Brass : Mist(0.6), Hairline(2 * u_));
            tick->Restyle().Visible(agreed);
        };
        set(false);
        control->SetAction([this, set] { set(!agreed_); });
    }

    // With no address at all a notice takes the place of the links. With only one, just that link
    // appears, as the inner function skips an empty address.
    void LegalLinks() const {
        if (accounts_.TermsUrl().isEmpty() && accounts_.PrivacyUrl().isEmpty()) {
            Paragraph(card_,
                      L("I testi definitivi di Termini e privacy saranno pubblicati prima del lancio.",
                        "The final Terms and Privacy texts will be published before launch."),
                      13, 6);
            return;
        }
        const auto row = Row(card_, Justify::Center);
        const auto link = [&](const QString& text, const QString& address, double gap) {
            // Copies the address, because the tap comes long after this method and its references
            // are gone.
            const auto open = [address] { QDesktopServices::openUrl(QUrl(address)); };
            if (!address.isEmpty()) Link(row, text, open, u_, 13)->Restyle().MarginLeft(gap * u_);
        };
        link(L("Termini", "Terms"), accounts_.TermsUrl(), 0);
        link(L("Informativa privacy", "Privacy policy"), accounts_.PrivacyUrl(), 16);
    }

    /// Marks every fault at once.
    bool CheckAll() const {
        const bool named = !name_.input->Value().trimmed().isEmpty();
        if (!named) name_.Say(L("Scegli un nome da mostrare al tavolo.", "Choose a name to show at the table."), true);
        // Each result is kept in a variable first. Joined directly with &&, the checks would stop
        // at the first fault and leave the later ones unmarked.
        const bool emailValid = CheckEmail(mail_);
        const bool passwordValid = CheckNewPassword(password_);
        // Consent has no input field to carry a message, so this one goes to the error line of the
        // form.
        if (!agreed_) {
            Say(L("Per creare l'account serve accettare Termini e privacy.",
                  "To create an account, please accept the Terms and Privacy policy."));
        }
        return named && emailValid && passwordValid && agreed_;
    }

    void Submit() override {
        if (!CheckAll()) return;
        journey_.email = EmailAddress::Normalize(mail_.input->Value());
        // Trimmed in the same way as in CheckAll, so what is sent is the name that was found not
        // to be empty.
        journey_.displayName = name_.input->Value().trimmed();
        const auto call = [this](IAccountService& service, std::stop_token token) {
            return service.RegisterAsync(journey_.email, password_.input->Value(), journey_.displayName,
                                         TableLocale::Current(), token);
        };
        Run(go_, L("Creazione in corso…", "Creating…"), call, [this](const AccountResult& result) {
            if (!result.ok) return SayFailure(result);
            // These values steer the pages that follow: the first picks the greeting for a new
            // person, the second makes the code page confirm the address, and the cleared code
            // lets its entry start empty. They must be set before Show.
            journey_.newAccount = true;
            journey_.resetFlow = false;
            journey_.code.clear();
            Show(CodePage);
        });
    }

    Field name_, mail_, password_;
    bool agreed_ = false;
};

} // namespace

AccountPagePtr RegisterPage(AccountFlow& flow) {
    return std::make_shared<Register>(flow);
}

} // namespace burraco
