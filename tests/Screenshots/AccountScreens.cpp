/*
 * Tours the account pages twice, once on preview accounts and once on a backend whose HTTP answers
 * are canned, and takes a picture at each stop. AccountTour drives an AccountFlow by tapping
 * labels in the current language and hands the picture names to a camera callback. The two tests
 * differ in the accounts they set up and in the prefix of the names, which keeps their pictures
 * apart.
 */
#include "Screens/Account/AccountFlow.h"
#include "Screenshots/Screenshots.h"
#include "Support/Screens/PageServices.h"

namespace burraco {
namespace {

using TableLocale::T;

// One body serves as the answer to every request of the backend tour. Its email and alias are the
// ones typed in Register.
const QByteArray Session = R"({"access_token":"a","refresh_token":"r","expires_at":9999999999,"profile":{)"
                           R"("email":"maria.fernanda.albuquerque@example.org","display_alias":"Maria Fernanda",)"
                           R"("email_verified":true}})";

/// Walks through every account page, shooting each.
class AccountTour {
public:
    using Camera = std::function<void(const QString& name)>;

    // Dereferences app.accounts, so the accounts must be set up before the tour is built. The tour
    // keeps references to screen and app, which must outlive it.
    AccountTour(UiHarness& screen, PageServices& app, Camera shoot)
        : screen_(screen),
          app_(app),
          shoot_(std::move(shoot)),
          flow_(screen.Root(), screen.Width(), screen.Height(), app.art, *app.accounts, app.profile, {}) {
        app.Play({{1240, 315}, {985, 1130}});
    }

    // The steps depend on this order. Register ends signed in, Manage needs that account and signs
    // out at its end, and Recover starts from the page shown after signing out.
    void Run() {
        flow_.ShowWelcome();
        shoot_("cover");
        Visit("Lingua · Language", "languages");
        flow_.Back();
        Visit(T("Accedi", "Sign in"), "access");
        Register();
        Manage();
        Recover();
    }

private:
    void Visit(const QString& control, const QString& name) {
        screen_.Tap(control);
        screen_.Advance(0.5);
        shoot_(name);
    }

    // Only the preview service can tell its code. The fixed one will do for the backend, where the
    // canned answer accepts whatever is sent.
    void EnterCode() { screen_.Fill("code", app_.accounts->Service()->PreviewCode().value_or("246810")); }

    void Register() {
        screen_.Tap(T("Crea un account con email", "Create an account with email"));
        // The first attempt has a five-letter password and no name or email, so the form stays
        // open for its picture and is then filled in properly.
        screen_.Fill(T("Password", "Password"), "short");
        Visit(T("Crea account", "Create account"), "register");
        screen_.Fill(T("Nome al tavolo", "Name at the table"), "Maria Fernanda");
        screen_.Fill(T("Email", "Email"), "maria.fernanda.albuquerque@example.org");
        screen_.Fill(T("Password", "Password"), "eleven cards each");
        screen_.Tap(T("Accetto i Termini e l'Informativa privacy", "I accept the Terms and the Privacy policy"));
        Visit(T("Crea account", "Create account"), "code");
        EnterCode();
        Visit(T("Conferma", "Confirm"), "welcome");
    }

    void Manage() {
        Visit(T("Il tuo account", "Your account"), "home");
        Visit(T("Cambia password", "Change password"), "change-password");
        flow_.Back();
        Visit(T("Elimina l'account", "Delete account"), "delete");
        flow_.Back();
        screen_.Tap(T("Esci da questo telefono", "Sign out on this phone"));
        screen_.Advance(0.5);
    }

    void Recover() {
        Visit(T("Accedi con la tua email", "Sign in with your email"), "sign-in");
        Visit(T("Password dimenticata?", "Forgot your password?"), "recover");
        // The label depends on the accounts: a preview shows the code on the device, a backend
        // sends it.
        Visit(app_.accounts->IsPreview() ? T("Mostrami il codice", "Show me the code")
                                         : T("Inviami il codice", "Send me the code"),
              "reset-code");
        EnterCode();
        Visit(T("Conferma", "Confirm"), "new-password");
    }

    UiHarness& screen_;
    PageServices& app_;
    Camera shoot_;
    AccountFlow flow_;
};

TEST_P(Screens, AccountPreview) {
    PageServices app;
    app.UsePreviewAccounts();
    AccountTour(screen, app, [&](const QString& name) { ShootScrolling("preview-" + name); }).Run();
}

TEST_P(Screens, AccountBackend) {
    PageServices app;
    app.device.http.responder = [](const HttpRequest&) { return HttpResponse{HttpOutcome::Answered, 200, Session}; };
    // Must come before the tour, whose flow holds on to these accounts from its construction.
    app.accounts.emplace(app.device.Get(),
                         BackendConfiguration{"https://a.org", "https://a.org", "https://a.org", true});
    AccountTour(screen, app, [&](const QString& name) { ShootScrolling("account-" + name); }).Run();
}

} // namespace
} // namespace burraco
