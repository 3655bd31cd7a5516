#include "Screens/Account/AccountFlow.h"
#include "Support/Backend/StandInBackend.h"
#include "Support/Device/Await.h"
#include "Support/Locale/LanguageScope.h"
#include "Support/Main/LogCapture.h"
#include "Support/Screens/PageServices.h"
#include "Support/Ui/UiHarness.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Email = "ana@example.org";
const QString Password = "eleven cards each";

struct AccountPages : testing::Test, PageServices {
    // Calling this again replaces the accounts but keeps the device with its stored tokens, which
    // is how a test plays a restart of the app.
    void UseBackend(HttpClient& client) { accounts.emplace(device.Get(client), backend.Configuration()); }

    void Open() {
        const auto says = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        flow.emplace(screen.Root(), screen.Width(), screen.Height(), art, *accounts, profile,
                     AccountFlowActions{says("play"), says("close"), says("profile"), says("rules"), says("decks"),
                                        says("guide"), [](Language chosen) { TableLocale::SetLanguage(chosen); }});
        flow->ShowWelcome();
    }

    /// Taps `button` and waits for the page to show `text`.
    void Submit(const QString& button, const QString& text) {
        screen.Tap(button);
        PassTime(0.5);
        WaitUntil([&] { return screen.Shows(text); });
    }

    void FillSignIn(const QString& password) {
        // The leading space and the capitals are deliberate: the account is later expected under
        // the plain lower-case address.
        screen.Fill("Email", " Ana@Example.org");
        screen.Fill("Password", password);
    }

    /// On the sign-in page of a backend whose answers the test gives.
    void ReachSignIn() {
        UseBackend(device.http);
        Open();
        screen.Tap("Sign in");
        screen.Tap("Sign in with your email");
        FillSignIn(Password);
    }

    QString CurrentCode() const { return accounts->Service()->PreviewCode().value_or(StandInBackend::MailedCode); }

    /// Everything that the app has written to the log or the device, the keyring aside.
    std::string Traces() const { return log.Text() + device.Kept(); }

    LogCapture log;
    LanguageScope language{Language::English};
    StandInBackend backend{device.clock};
    UiHarness screen;
    // Declared after the screen, so that it is destroyed before the root it was built on.
    std::optional<AccountFlow> flow;
    std::vector<std::string> heard;
};

enum class Accounts { Preview, Backend };

struct Journey : AccountPages, testing::WithParamInterface<Accounts> {
    // Looks like markup, and must appear on the pages letter for letter.
    const QString name = "<b>Ana</noparse>";

    void RegisterAndConfirm() {
        screen.Tap("Sign in");
        screen.Tap("Create an account with email");
        screen.Fill("Name at the table", name);
        FillSignIn(Password);
        screen.Tap("I accept the Terms and the Privacy policy");
        Submit("Create account", "Paste the copied code");
        // Picks a code that is sure to be wrong, even if the right one happens to be all zeros.
        screen.Fill("code", CurrentCode() == "000000" ? "111111" : "000000");
        Submit("Confirm", "That code is not correct");
        // Copied text is rarely the bare code. A code 123456 is put here as "Your code: 123 456",
        // and pasting has to find the digits in it.
        QGuiApplication::clipboard()->setText("Your code: " + CurrentCode().insert(3, u' '));
        screen.Tap("Paste the copied code");
        Submit("Confirm", "Welcome to the table, " + name);
    }

    void ChangePassword() {
        screen.Tap("Your account");
        screen.Tap("Change password");
        screen.Fill("Current password", "not the right one");
        screen.Fill("New password", "a second " + Password);
        Submit("Save the new password", "The current password is not correct.");
        // Only the current password is typed again, so the refused attempt must have left the new
        // one in its field.
        screen.Fill("Current password", Password);
        Submit("Save the new password", "Password updated.");
    }

    void SignOutAndRecover() {
        Submit("Sign out on this phone", "You signed out on this phone.");
        screen.Tap("Sign in with your email");
        // ChangePassword has replaced this password, so the sign-in must be refused before the
        // recovery starts.
        FillSignIn(Password);
        Submit("Sign in", "The email or password is not correct.");
        screen.Tap("Forgot your password?");
        Submit(accounts->IsPreview() ? "Show me the code" : "Send me the code", "valid for 30 minutes; after");
        screen.Fill("code", CurrentCode());
        screen.Tap("Confirm");
        screen.Fill("New password", "a third " + Password);
        Submit("Save and sign in", "Welcome back, " + name);
    }

    void SignInAgainAndDelete() {
        screen.Tap("Your account");
        Submit("Sign out on this phone", "You signed out on this phone.");
        screen.Tap("Sign in with your email");
        FillSignIn("a third " + Password);
        Submit("Sign in", "Signed in as " + Email);
        screen.Tap("Your account");
        screen.Tap("Delete account");
        Submit("Yes, delete the account", "Account deleted.");
    }
};

TEST_P(Journey, LeadsFromRegistrationToDeletionAndLeavesNoSecretBehind) {
    GetParam() == Accounts::Preview ? UsePreviewAccounts() : UseBackend(backend.Client());
    Open();
    RegisterAndConfirm();
    EXPECT_EQ(profile.Nickname(), name);
    ChangePassword();
    SignOutAndRecover();
    // The changed passwords contain the first one, so one pattern finds all three. It is checked
    // before the deletion, which might clear away traces.
    EXPECT_THAT(Traces(), testing::Not(testing::ContainsRegex(Password.toStdString() + "|token-")));
    SignInAgainAndDelete();

    EXPECT_FALSE(accounts->SignedIn() || backend.HasAccount(Email));
    EXPECT_THAT(device.tokens.texts, IsEmpty());
    screen.Tap("Continue as a guest");
    EXPECT_THAT(heard, ElementsAre("play"));
}

INSTANTIATE_TEST_SUITE_P(AccountPages, Journey, testing::Values(Accounts::Preview, Accounts::Backend));

TEST_F(AccountPages, TheCoverLeadsOnAndItsLanguageSheetTakesBackFirst) {
    Open();
    // This test has set up neither preview accounts nor a backend, so the cover offers no sign-in.
    EXPECT_FALSE(screen.Find("Sign in"));
    for (const char* control : {"Play", "cover-guide", "Rules", "Decks"}) screen.Tap(control);
    EXPECT_THAT(heard, ElementsAre("play", "guide", "rules", "decks"));

    screen.Tap("Lingua · Language");
    // The second tap must neither close the sheet nor open another: one Back closes it, and the
    // next has nothing left to take.
    screen.Tap("Lingua · Language");
    EXPECT_TRUE(flow->Back());
    EXPECT_FALSE(flow->Back());
    screen.Tap("Lingua · Language");
    screen.Tap(QPointF(10, 10));
    EXPECT_FALSE(flow->SheetOpen());

    screen.Tap("Lingua · Language");
    screen.Tap("Italiano");
    EXPECT_TRUE(screen.Find("Gioca"));
    EXPECT_FALSE(flow->SheetOpen());
}

TEST_F(AccountPages, TheCoverLearnsOfASessionThatIsRestoredLate) {
    backend.AddAccount(Email, Password, "Ana");
    UseBackend(backend.Client());
    Await(accounts->Service()->LoginAsync(Email, Password, {}));
    // The second set of accounts finds the session that the login left on the device. The cover is
    // opened before the session is restored, so it first offers to sign in and has to change once
    // PassTime(0) lets the restoring finish.
    UseBackend(backend.Client());
    Open();
    EXPECT_TRUE(screen.Find("Sign in"));
    PassTime(0);
    screen.Tap("Your account");
    EXPECT_TRUE(screen.Shows("Welcome back, Ana"));
}

TEST_F(AccountPages, AFormMarksEveryFaultAndSendsNothing) {
    ReachSignIn();
    screen.Fill("Email", "ana@");
    // The faulty address goes along to the registration page, where it is complained about without
    // being typed again.
    screen.Tap("Create one");
    screen.Fill("Password", "password123");
    screen.Tap("Create account");
    for (const char* complaint : {"Choose a name", "Check the email", "Weak", "too weak", "please accept the Terms"}) {
        EXPECT_TRUE(screen.Shows(complaint)) << complaint;
    }
    screen.Fill("Email", Email);
    // Correcting one field also takes back the complaint about the Terms, although they are still
    // not accepted.
    EXPECT_FALSE(screen.Shows("Check the email") || screen.Shows("please accept the Terms"));
    EXPECT_THAT(device.http.requests, IsEmpty());
}

TEST_F(AccountPages, OneOperationRunsAtATimeAndItsAnswerSurvivesAResize) {
    ReachSignIn();
    screen.Tap("Sign in");
    // The button now carries this label, and tapping it must not send a second request. Back is
    // taken too, yet the form is still there to be filled in and sent again after the resize.
    screen.Tap("Signing in…");
    EXPECT_TRUE(flow->Back());
    flow->Resize(screen.Width(), screen.Height());
    FillSignIn(Password);
    screen.Tap("Sign in");
    EXPECT_EQ(device.http.requests.size(), 1u);

    // The answer belongs to the request made before the resize, and must show on the page as it is
    // now.
    device.http.Answer(429);
    EXPECT_TRUE(screen.Shows("Too many attempts"));
}

TEST_F(AccountPages, ClosingInMidRequestDropsIt) {
    ReachSignIn();
    screen.Tap("Sign in");
    EXPECT_EQ(device.http.OpenCount(), 1u);
    flow.reset();
    PassTime(1);
    EXPECT_EQ(device.http.OpenCount(), 0u);
    // Dropping a request because the page closed is no failure, so nothing is logged.
    EXPECT_EQ(log.Text(), "");
}

TEST_F(AccountPages, ANewCodeCanBeAskedForAfterAMinute) {
    ReachSignIn();
    screen.Tap("Sign in");
    device.http.Answer(403);
    EXPECT_TRUE(screen.Shows("not confirmed yet") && screen.Shows("0:60"));
    screen.Fill("code", "12345");
    // Five digits are too few; the sixth, typed below, enables the button.
    EXPECT_FALSE(screen.Find("Confirm")->Enabled());
    screen.Type("6");
    screen.Tap("Confirm");
    device.http.Answer(400, R"({"code":"code_expired"})");
    EXPECT_TRUE(screen.Shows("The code has expired"));
    EXPECT_FALSE(screen.Find("Confirm")->Enabled());

    // The wait is 60 seconds. After 58 the button is still missing, and after 62 it is there,
    // which leaves a margin on both sides.
    PassTime(58);
    EXPECT_FALSE(screen.Find("Send a new code"));
    PassTime(4);
    screen.Tap("Send a new code");
    device.http.Answer(204);
    EXPECT_TRUE(screen.Shows("We sent you a new code.") && screen.Shows("0:60"));
    // A resize does not bring the notice back: it belongs to the moment, not to the state of the
    // page.
    flow->Resize(screen.Width(), screen.Height());
    EXPECT_FALSE(screen.Shows("We sent you a new code."));
}

TEST_F(AccountPages, TheFocusedFieldStaysClearOfTheKeyboard) {
    ReachSignIn();
    const double keyboardTop = 0.3 * screen.Height();
    screen.Panel().SetScreen({.keyboardHeight = screen.Height() - keyboardTop});
    screen.Advance(0.5);
    // The last text field is the password, which FillSignIn filled last and which therefore has
    // the focus. The keyboard covers the lower 70 percent of the screen, so the page must move to
    // keep the field in view.
    EXPECT_LT(screen.Root()->FindAll<ui::TextField>().back()->WorldBounds().bottom(), keyboardTop);
}

} // namespace
} // namespace burraco
