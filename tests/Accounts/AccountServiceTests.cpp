/*
 * Tests the account rules, the choice of account service, the preview service kept on the device
 * and the service that talks to a server. The fixtures run on a FakeDevice, whose clock,
 * preferences and token store the tests set and read directly; Server adds a backend whose replies
 * can be forced. Operations are tasks, awaited and then compared by their code, where an empty
 * code means success. Restart builds a new service over the same device, so what is still known
 * afterwards must have been stored.
 */
#include "Accounts/AccountRules.h"
#include "Accounts/AccountRuntime.h"
#include "Accounts/PreviewAccountService.h"
#include "Contracts/Errors.h"
#include "Support/Backend/StandInBackend.h"
#include "Support/Device/Await.h"
#include "Support/Device/FakeDevice.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using Manner = ServedReply::Manner;

const QString Email = "ana@example.org";
const QString Password = "tre carte in mano";

TEST(AccountRules, PasswordsAreJudgedByLengthVarietyAndCommonness) {
    // Each case holds a password, its strength and whether it is accepted. The two results are
    // separate: 129 letters score 4 and are refused, while ten score 2 and pass. The shortest
    // limit shows between "abc 123 !", with 9 characters, and "zzzz 12345", with 10.
    const std::tuple<QString, int, bool> cases[] = {
        {"", 0, false},
        {"abc 123 !", 1, false},
        {"zzzzzzzzzz", 2, true},
        {"zzzz 12345", 3, true},
        // A letter outside the first plane is still a letter, not a third kind of character.
        {QString::fromUtf8("zzz\U0001D400123456"), 2, true},
        {"zzzzzzzzzzzzz 12345", 4, true},
        {"  PassWord123 ", 1, false},
        {QString(128, u'z'), 4, true},
        {QString(129, u'z'), 4, false},
    };
    for (const auto& [password, strength, accepted] : cases) {
        EXPECT_EQ(PasswordPolicy::Strength(password), strength) << password.toStdString();
        // Check yields a value when it objects, hence the negation.
        EXPECT_EQ(!PasswordPolicy::Check(password), accepted) << password.toStdString();
    }
}

TEST(AccountRules, AddressesNeedOneAtAndADottedDomain) {
    for (const char* valid : {" Ana@Example.ORG ", "a@b.c.d"}) EXPECT_TRUE(EmailAddress::IsValid(valid)) << valid;
    // Spaces around an address are tolerated above, but a space inside it is not, even a no-break
    // one.
    for (const char* invalid : {"a@b.c", "a@@b.cd", "a\u00A0b@c.de", "@b.cd", "a@.cd"}) {
        EXPECT_FALSE(EmailAddress::IsValid(invalid)) << invalid;
    }
    // Well formed but too long: 250 letters and the 5 characters of "@b.cd" make 255.
    EXPECT_FALSE(EmailAddress::IsValid(QString(250, u'a') + "@b.cd"));
}

TEST(AccountRuntime, PrefersTheBackendThenThePreviewMarker) {
    FakeDevice device;
    // The plain http base address leaves no service although sign-in is enabled. Links follow the
    // same rule: the https one is trimmed and normalised, the http one becomes empty.
    const BackendConfiguration insecure{"http://a.org", " HTTPS://a.org ", "http://a.org/privacy", true};
    const AccountRuntime none(device.Get(), insecure);
    EXPECT_FALSE(none.Available());
    EXPECT_EQ(none.TermsUrl(), "https://a.org/");
    EXPECT_EQ(none.PrivacyUrl(), "");

    // The file may be empty, as its presence is what counts. It turns the preview on while no
    // usable backend is configured; the https backend below wins over it.
    device.files.Write(device.folder / "account-preview", "");
    EXPECT_TRUE(AccountRuntime(device.Get(), insecure).IsPreview());
    EXPECT_FALSE(AccountRuntime(device.Get(), {.baseUrl = "https://a.org", .authEnabled = true}).IsPreview());
}

struct Preview : testing::Test {
    static std::string Code(Task<AccountResult> operation) {
        PassTime(0.5);
        return Await(std::move(operation)).code;
    }

    std::string Register() { return Code(service->RegisterAsync(" ANA@example.org", Password, " Ana ", {}, {})); }
    std::string Verify(const QString& code) { return Code(service->VerifyEmailAsync(Email, code, {})); }
    void Restart() { service.emplace(device.Get()); }

    FakeDevice device;
    std::optional<PreviewAccountService> service{device.Get()};
};

TEST_F(Preview, ReadsAndWritesTheStoredFormat) {
    // The hash covers the salt in its stored text form, a newline and the password, so changing
    // that order would lock out stored accounts.
    const std::string hash = Sha256::Of("c2FsdA==\nold").toBase64().toStdString();
    // Left open after "signedIn", so that the test can close it with nobody signed in and later
    // with the expected address.
    const std::string accounts = R"({"accounts":[{"email":"ana@example.org","displayName":"Ana","salt":"c2FsdA==",)"
                                 R"("hash":")" +
                                 hash + R"(","verified":true}],"signedIn":)";
    device.preferences.SetString("account-preview-v1", accounts + R"(""})");
    Restart();
    EXPECT_EQ(Code(service->LoginAsync(Email, "wrong", {})), "invalid_credentials");
    EXPECT_EQ(Register(), "email_taken");

    Lifetime page;
    // Called without Code, which would let half a second pass before the page is stopped.
    auto abandoned = service->LoginAsync(Email, "old", page.Token());
    page.Stop();
    EXPECT_THROW(Await(std::move(abandoned)), OperationCancelled);
    // The caller gave up and got an exception, yet the sign-in itself went through and was stored.
    // The restart below finds it.
    EXPECT_EQ(device.preferences.saved["account-preview-v1"], accounts + R"("ana@example.org"})");
    Restart();
    EXPECT_EQ(service->Profile()->displayName, "Ana");
}

TEST_F(Preview, ACodeAllowsFiveAttempts) {
    ASSERT_EQ(Register(), "");
    // Copied now, because the fifth wrong attempt makes this code useless.
    const QString code = *service->PreviewCode();
    for (int attempt = 1; attempt <= 4; ++attempt) EXPECT_EQ(Verify("x"), "code_invalid");
    // The fifth wrong attempt ends the code and says so. After that even the right digits are
    // merely invalid.
    EXPECT_EQ(Verify("x"), "code_expired");
    EXPECT_EQ(Verify(code), "code_invalid");

    EXPECT_EQ(Code(service->LoginAsync(Email, Password, {})), "email_unverified");
    // After the refused login there is a working code again, and spaces around it do not matter.
    EXPECT_EQ(Verify(' ' + *service->PreviewCode() + ' '), "");
    EXPECT_EQ(service->State(), AccountState::SignedIn);
}

TEST_F(Preview, CodesExpireAndServeOnePurpose) {
    Register();
    // One second past the limit. The resent code below is used after exactly 24 hours and still
    // works.
    device.clock.now += 24h + 1s;
    EXPECT_EQ(Verify(*service->PreviewCode()), "code_expired");
    Restart();
    Code(service->ResendCodeAsync(Email, {}));
    device.clock.now += 24h;
    EXPECT_EQ(Verify(*service->PreviewCode()), "");

    Code(service->ForgotPasswordAsync(Email, {}));
    // A code for a new password does not verify an address. The refusal leaves it in place, so the
    // next step can still see it expire, after 30 minutes.
    EXPECT_EQ(Verify(*service->PreviewCode()), "code_invalid");
    device.clock.now += 30min + 1s;
    EXPECT_EQ(Code(service->ResetPasswordAsync(Email, *service->PreviewCode(), Password, {})), "code_expired");
    // An unknown address gets the same success as a known one, so the reply does not tell whether
    // an account exists.
    EXPECT_EQ(Code(service->ForgotPasswordAsync("nobody@example.org", {})), "");
    EXPECT_FALSE(service->PreviewCode());
}

struct Server : testing::Test {
    Server() {
        backend.AddAccount(Email, Password, "Ana");
        Restart(backend.Client());
    }

    void Restart(HttpClient& client) {
        // Emplacing destroys the previous runtime before building the next, so two never work on
        // the same token store.
        accounts.emplace(device.Get(client), backend.Configuration());
        PassTime(0);
    }

    IAccountService& Service() { return *accounts->Service(); }
    std::string Login() { return Await(Service().LoginAsync(Email, Password, {})).code; }
    // The new password equals the old one, so Login still works after a change.
    std::string Change() { return Await(Service().ChangePasswordAsync(Password, Password, {})).code; }
    std::string Logout() { return Await(Service().LogoutAsync({})).code; }

    FakeDevice device;
    // Shares the device's clock, so moving it ages the session for both sides.
    StandInBackend backend{device.clock};
    // Declared last so that it is destroyed before the device and the backend it uses.
    std::optional<AccountRuntime> accounts;
};

TEST_F(Server, RegisteringSendsNormalisedFieldsAndDoesNotSignIn) {
    EXPECT_TRUE(Await(Service().RegisterAsync(" Bea@Example.org", " p\"w ", " Bea ", Language::Spanish, {})).ok);
    // The address and the name are trimmed, but the password keeps its spaces, since they are part
    // of it.
    EXPECT_EQ(backend.Requests()[0].body,
              R"({"email":"bea@example.org","password":" p\"w ","display_alias":"Bea","language":"es"})");
    EXPECT_FALSE(accounts->SignedIn());
}

TEST_F(Server, EveryBadReplyHasItsCodeAndSignsNobodyIn) {
    const QByteArray session = R"({"access_token":"a","refresh_token":"r","profile":{}})";
    // Edits a copy, so each case starts from the same good session.
    const auto with = [&](const char* from, const char* to) { return QByteArray(session).replace(from, to); };
    // The first ten fail by status or in transfer. The last four arrive whole with status 200 but
    // hold no usable session: broken JSON, an empty refresh token, a null profile, and an access
    // token with a line break, which cannot go into a header.
    const std::pair<ServedReply, std::string> cases[] = {
        {{400, R"({"code":"weak_password"})"}, "weak_password"},
        {{401}, "invalid_credentials"},
        {{403}, "email_unverified"},
        {{404}, "auth_unavailable"},
        {{409}, "email_taken"},
        {{429}, "rate_limited"},
        {{500, "<html>"}, "service_unavailable"},
        {{302, "", {{"Location", "/api/v1/auth/refresh"}}}, "service_unavailable"},
        {{200, session, {}, Manner::CutOff}, "service_unavailable"},
        {{200, QByteArray(100'000, ' '), {}, Manner::Endless}, "service_unavailable"},
        {{200, "{"}, "invalid_session"},
        {{200, with("\"r\"", "\"\"")}, "invalid_session"},
        {{200, with("{}", "null")}, "invalid_session"},
        {{200, with("\"a\"", R"("a\r\nX-Evil: 1")")}, "invalid_session"},
    };
    for (const auto& [reply, code] : cases) {
        backend.Force("POST v1/auth/login", reply);
        EXPECT_EQ(Login(), code) << reply.status;
        EXPECT_FALSE(accounts->SignedIn());
    }
    // One request for each of the 14 cases shows that the redirect is not followed and no failure
    // is retried.
    EXPECT_EQ(backend.Requests().size(), std::size(cases));
}

TEST_F(Server, AnUntrustedOrSilentServerIsUnavailable) {
    // This client is not the one the backend hands out, and its request must never get as far as
    // the backend.
    QtHttpClient suspicious;
    Restart(suspicious);
    EXPECT_EQ(Login(), "service_unavailable");
    EXPECT_THAT(backend.Requests(), IsEmpty());

    Restart(backend.Client());
    backend.Force("POST v1/auth/login", {.manner = Manner::Silent});
    auto stalled = Service().LoginAsync(Email, Password, {});
    // The request has to reach the server first, so that the time that passes next is spent
    // waiting for the reply.
    WaitUntil([&] { return backend.Requests().size() == 1; });
    PassTime(20.1);
    EXPECT_EQ(Await(std::move(stalled)).code, "service_unavailable");

    auto orphaned = Service().LoginAsync(Email, Password, {});
    // The task outlives the runtime that started it and must still end, with a code instead of an
    // exception.
    accounts.reset();
    EXPECT_EQ(Await(std::move(orphaned)).code, "cancelled");
}

TEST_F(Server, TheSessionSurvivesARestartAndIsRefreshedJustBeforeItExpires) {
    Login();
    // The key contains the server's address, so sessions of different servers are kept apart.
    EXPECT_EQ(device.tokens.texts.begin()->first,
              "auth-session-v1:" + backend.Configuration().baseUrl.toStdString() + '/');
    Restart(backend.Client());
    EXPECT_EQ(accounts->Profile()->email, Email);

    // With 31 seconds left of the hour the token is still used as it is, so the requests are the
    // login and the change. One second later 30 are left, and the logout refreshes first.
    device.clock.now += 1h - 31s;
    EXPECT_EQ(Change(), "");
    EXPECT_EQ(backend.Requests().size(), 2u);
    device.clock.now += 1s;
    EXPECT_EQ(Logout(), "");
    EXPECT_EQ(backend.Requests()[2].path, "/api/v1/auth/refresh");
    EXPECT_EQ(backend.LiveRefreshTokens(), 0u) << "the token that the refresh issued must be the one revoked";
    EXPECT_THAT(device.tokens.texts, IsEmpty());
}

TEST_F(Server, AFailedRefreshOrA401SignsOutButAFailedDeleteDoesNot) {
    EXPECT_EQ(Change(), "signed_out");
    Login();
    // A server error says nothing about the session, so it is kept, unlike after the 401 below.
    backend.Force("DELETE v1/me", {500});
    EXPECT_EQ(Await(Service().DeleteAccountAsync({})).code, "service_unavailable");
    EXPECT_TRUE(accounts->SignedIn());

    backend.Force("POST v1/auth/password/change", {401});
    EXPECT_EQ(Change(), "invalid_credentials");
    EXPECT_FALSE(accounts->SignedIn());

    Login();
    device.clock.now += 2h;
    backend.Force("POST v1/auth/refresh", {500});
    EXPECT_EQ(Change(), "session_expired");
    EXPECT_THAT(device.tokens.texts, IsEmpty());
}

TEST_F(Server, ARefreshCutShortByTheCallerOrByTheServiceEndsTheSession) {
    backend.Force("POST v1/auth/refresh", {.manner = Manner::Silent});
    std::stop_source caller;
    // Returns once the refresh has been sent and is still unanswered. The operation is a parameter
    // so that deleting and logging out can be cut short at the same point.
    const auto refreshing = [&](Task<AccountResult> (IAccountService::*operation)(std::stop_token)) {
        Restart(backend.Client());
        Login();
        device.clock.now += 2h;
        // A stop source that has been used stays stopped, so each run needs a new one.
        caller = {};
        auto task = (Service().*operation)(caller.get_token());
        WaitUntil([&] { return backend.Requests().back().path == "/api/v1/auth/refresh"; });
        return task;
    };

    auto deleting = refreshing(&IAccountService::DeleteAccountAsync);
    caller.request_stop();
    // The refresh may already have used up the old token on the server, so the session cannot be
    // kept and the code is not "cancelled".
    EXPECT_EQ(Await(std::move(deleting)).code, "session_expired");
    EXPECT_FALSE(accounts->SignedIn());
    EXPECT_THAT(device.tokens.texts, IsEmpty());

    deleting = refreshing(&IAccountService::DeleteAccountAsync);
    accounts.reset();
    EXPECT_EQ(Await(std::move(deleting)).code, "session_expired");
    EXPECT_THAT(device.tokens.texts, IsEmpty());

    auto loggingOut = refreshing(&IAccountService::LogoutAsync);
    accounts.reset();
    // Logging out counts as done here, since the session is gone from the device.
    EXPECT_EQ(Await(std::move(loggingOut)).code, "");
    EXPECT_THAT(device.tokens.texts, IsEmpty());
    EXPECT_EQ(backend.Requests().back().path, "/api/v1/auth/refresh") << "nothing goes out after the refresh";
}

TEST_F(Server, TheTokenStoreMustTakeAndGiveUpTheSession) {
    device.tokens.outcome = TokenStoreOutcome::NoStore;
    // A session that cannot be stored is not used either: the login fails as a whole.
    EXPECT_EQ(Login(), "secure_storage_unavailable");
    EXPECT_FALSE(accounts->SignedIn());

    device.tokens.outcome = TokenStoreOutcome::Done;
    Login();
    device.tokens.outcome = TokenStoreOutcome::Failed;
    // The stored session could not be removed, so the logout must not report success.
    EXPECT_EQ(Logout(), "secure_storage_unavailable");
}

} // namespace
} // namespace burraco
