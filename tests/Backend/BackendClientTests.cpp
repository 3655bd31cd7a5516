/*
 * Checks how the backend client obtains, restores, changes and loses a guest session, and which
 * code each failure reports. One test talks to a test server over TLS; the others use the fake
 * device, where the test decides when and how a request is answered, so that a cancellation, a
 * suspension or the passing of time can come in between. Token store, clock and requests belong to
 * the device and outlive a client, so a client made anew on the same device finds the session that
 * the last one stored.
 */
#include "Backend/CommerceRuntime.h"
#include "Platform/FrameLoop.h"
#include "Support/Backend/StandInBackend.h"
#include "Support/Device/Await.h"
#include "Support/Device/FakeDevice.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string Key = "https://example.org/api/";
const QByteArray Profile = R"({"user_id":"0f8fad5b-d9cb-469f-a165-70867728950e","account_type":"guest",)"
                           R"("billing_account_id":"c0ffee","language":"it"})";
// The expiry is chosen to fit the fake clock: the session is valid at the clock's start and no
// longer valid ten minutes on. The tests that advance the clock by 10min or take 600 seconds off
// the expiry depend on this.
const QByteArray Session =
    R"({"access_token":"secret","token_type":"bearer","expires_at":1791138725,"profile":)" + Profile + "}";

/// "ok", "cancelled" or the failure's code.
template <typename T>
std::string EndOf(Task<T> task) {
    // Awaiting uses the task up. An exception of another type is not caught here and fails the
    // test.
    try {
        Await(std::move(task));
        return "ok";
    } catch (const CommerceClientException& failure) {
        return failure.Code();
    } catch (const OperationCancelled&) {
        return "cancelled";
    }
}

struct Client : testing::Test {
    Client() { Restart(); }

    void Restart() {
        // Replaces the client but keeps the device, as a new start of the app would. The address
        // is untidy on purpose: without the blanks, the capitals, the default port 443 and the
        // extra slash it becomes the text in Key, under which the token is stored.
        client.emplace(device.Get(), " HTTPS://Example.org:443/api// ");
        // The signal belongs to the new client, so the subscription has to be made again. The
        // states seen so far are kept.
        watch = client->stateChanged.Connect([this](std::string code) { states.push_back(code); });
    }

    Task<ServerPlayerProfile> Connect(std::stop_token token = {}) {
        return client->ConnectGuestAsync(Language::Italian, token);
    }

    std::string Answered(Task<ServerPlayerProfile> task, int status, const QByteArray& body) {
        device.http.Answer(status, body);
        return EndOf(std::move(task));
    }

    // A failed ASSERT leaves only this function; the calling test goes on.
    void SignIn() { ASSERT_EQ(Answered(Connect(), 201, Session), "ok"); }

    FakeDevice device;
    std::optional<CommerceBackendClient> client;
    std::vector<std::string> states;
    Subscription watch;
};

TEST(GuestSession, IsCreatedRestoredUpdatedAndEndedOverTls) {
    FakeDevice device;
    StandInBackend backend(device.clock);
    const auto start = [&] { return CommerceRuntime(device.Get(backend.Client()), backend.Configuration()); };
    // This runtime is a temporary and is gone after the statement, so the next one can know the
    // user only from the token store.
    const std::string userId = Await(start().Backend().ConnectGuestAsync(Language::PortugueseBrazilian, {})).userId;
    EXPECT_EQ(backend.Requests()[0].body, R"({"language":"pt-BR"})");
    // A new guest has no token yet, so none may be sent.
    EXPECT_FALSE(backend.Requests()[0].headers.contains("authorization"));

    CommerceRuntime runtime = start();
    CommerceBackendClient& client = runtime.Backend();
    Await(client.ConnectGuestAsync(Language::Italian, {}));
    EXPECT_EQ(client.ServerAccountId(), userId);
    EXPECT_EQ(runtime.Status(), "connected");

    // A line break inside the alias is refused, while the blanks around the next one are merely
    // trimmed.
    EXPECT_EQ(EndOf(client.UpdateProfileAsync("a\nb", Language::Spanish, {}, {})), "invalid_profile");
    Await(client.UpdateProfileAsync(" Ana ", Language::Spanish, {.textSize = "xl"}, {}));
    EXPECT_EQ(client.Profile()->displayAlias, "Ana");
    EXPECT_EQ(client.Profile()->preferences.textSize, "xl");

    Await(client.SignOutAsync({}));
    EXPECT_EQ(backend.Requests().back().path, "/api/v1/sessions/current");
    EXPECT_EQ(runtime.Status(), "disconnected");
    EXPECT_THAT(device.tokens.texts, IsEmpty());
}

TEST(CommerceRuntime, AnUnusableAddressSwitchesTheBackendOff) {
    FakeDevice device;
    EXPECT_FALSE(CommerceRuntime(device.Get()).IsConfigured());
    // In order: blank, without TLS, with a user name, with a query, with a fragment, and without a
    // scheme.
    for (const char* address :
         {" ", "http://a.org", "https://me@a.org", "https://a.org?x", "https://a.org#x", "a.org"}) {
        // The conversation is switched on here, so that only the address can be the reason for it
        // being off.
        CommerceRuntime runtime(device.Get(), {.baseUrl = address, .coachConversationEnabled = true});
        EXPECT_FALSE(runtime.ConversationEnabled()) << address;
        EXPECT_EQ(EndOf(runtime.Backend().ConnectGuestAsync(Language::Italian, {})), "backend_unconfigured");
    }
}

TEST(CommerceRuntime, PausingCancelsWhatIsInFlight) {
    FakeDevice device;
    CommerceRuntime runtime(device.Get(), {.baseUrl = "https://a.org"});
    auto connecting = runtime.Backend().ConnectGuestAsync(Language::Italian, {});
    // The request must be open before the pause, or there would be nothing in flight to cancel.
    WaitUntil([&] { return device.http.OpenCount() == 1; });
    FrameLoop::Current().SetPaused(true);
    EXPECT_EQ(EndOf(std::move(connecting)), "cancelled");
    EXPECT_EQ(runtime.Status(), "cancelled");
}

TEST_F(Client, CallersShareOneAttemptWhichNoneOfThemCanCancel) {
    Lifetime impatient;
    auto first = Connect(impatient.Token());
    auto second = Connect();
    // Ends only the first caller's wait. The shared request stays open and serves the second,
    // hence one request and one pair of states below.
    impatient.Stop();
    EXPECT_EQ(EndOf(std::move(first)), "cancelled");
    EXPECT_EQ(Answered(std::move(second), 201, Session), "ok");

    ASSERT_EQ(device.http.requests.size(), 1u);
    EXPECT_EQ(device.http.requests[0].url, QUrl("https://example.org/api/v1/sessions/guest"));
    EXPECT_THAT(states, ElementsAre("connecting", "connected"));
    EXPECT_TRUE(device.tokens.texts.contains(Key));
}

TEST_F(Client, EveryBadAnswerHasItsCodeAndLeavesNoSession) {
    // Changes one piece of a good answer, so that each case fails for a single reason.
    const auto with = [](const char* from, const QByteArray& to) { return QByteArray(Session).replace(from, to); };
    // Padding with blanks keeps the JSON valid, so those cases fail by size alone: 1,048,577 bytes
    // are one too many, and the 1,048,576 after the loop are accepted. The escaped line break
    // becomes a real one when the JSON is read, which a header cannot carry.
    const std::tuple<int, QByteArray, std::string> cases[] = {
        {0, "", "connection_unavailable"},
        {401, Session, "http_error"},
        {302, Session, "http_error"},
        {200, " ", "invalid_response"},
        {200, "null", "invalid_response"},
        {200, Session.chopped(1), "invalid_response"},
        {200, Session.leftJustified(1'048'577), "invalid_response"},
        {200, Session.leftJustified(5'000'000), "invalid_response"},
        {204, "", "invalid_session_response"},
        {200, with("bearer", "Bearer"), "invalid_session_response"},
        {200, with("secret", "a\\r\\nb"), "invalid_session_response"},
        {200, with("secret", QByteArray(257, 'x')), "invalid_session_response"},
        {200, with("1791138725", "1791138125"), "invalid_session_response"},
        {200, with("0f8fad5b", "0f8fad5"), "invalid_profile_response"},
        {200, with("guest", "member"), "invalid_profile_response"},
        {200, with("\"it\"", "\"fr\""), "invalid_profile_response"},
        {200, with("c0ffee", QByteArray(65, 'f')), "invalid_profile_response"},
    };
    for (const auto& [status, body, code] : cases) {
        EXPECT_EQ(Answered(Connect(), status, body), code) << body.left(200).toStdString();
        EXPECT_FALSE(client->HasSession());
    }
    EXPECT_EQ(Answered(Connect(), 200, Session.leftJustified(1'048'576)), "ok");
}

TEST_F(Client, ASessionThatEndsNeedsANewGuestAtTheNextStart) {
    // Each function ends the session made by SignIn in its own way and returns the code that this
    // gave.
    const std::pair<std::string, std::function<std::string()>> endings[] = {
        {"session_expired_new_guest_required", [&] { return Answered(Connect(), 401, ""); }},
        {"account_mismatch", [&] { return Answered(Connect(), 200, QByteArray(Profile).replace("c0ffee", "beef")); }},
        {"session_expired_new_guest_required",
         [&] {
             // The request starts while the session is valid, but it expires before the good
             // answer arrives, so the answer no longer counts.
             auto inFlight = Connect();
             device.clock.now += 10min;
             return Answered(std::move(inFlight), 200, Profile);
         }},
        {"secure_session_invalid",
         [&] {
             // The stored session is already out of date when the new client reads it, so this
             // ends without an answer from the server.
             Restart();
             device.clock.now += 10min;
             return EndOf(Connect());
         }},
    };
    for (const auto& [code, end] : endings) {
        // Some endings move the clock, which would make the next session expired from the
        // beginning.
        device.clock = {};
        Restart();
        SignIn();
        EXPECT_EQ(end(), code);
        EXPECT_EQ(states.back(), "session_expired");
        EXPECT_THAT(device.tokens.texts, IsEmpty());
        // The same client does not create a new guest by itself; the Restart of the next pass
        // makes that possible again.
        EXPECT_EQ(EndOf(Connect()), "session_expired_new_guest_required");
    }
}

TEST_F(Client, WithoutAKeyringTheGuestLivesInMemoryButABrokenOneIsAFailure) {
    device.tokens.outcome = TokenStoreOutcome::NoStore;
    SignIn();
    // The answer is a bare profile and not a session: the client already has a token in memory and
    // sends it, as the header shows.
    EXPECT_EQ(Answered(Connect(), 200, Profile), "ok");
    EXPECT_EQ(device.http.requests.back().headers.at("Authorization"), "Bearer secret");

    device.tokens.outcome = TokenStoreOutcome::Failed;
    states.clear();
    // The stored token could not be removed, so the failure is reported and no state is announced,
    // yet the client will not go on with the old guest.
    EXPECT_EQ(EndOf(client->ForgetSession()), "secure_storage_unavailable");
    EXPECT_THAT(states, IsEmpty());
    EXPECT_TRUE(client->NeedsNewGuest());
}

TEST_F(Client, LateAnswersAreDropped) {
    SignIn();
    auto suspended = client->RefreshProfileAsync({});
    // Suspending drops the refresh but keeps the session, unlike signing out.
    client->Suspend();
    EXPECT_EQ(EndOf(std::move(suspended)), "cancelled");
    EXPECT_TRUE(client->HasSession());

    auto orphaned = Connect();
    auto leaving = client->SignOutAsync({});
    // Both tasks outlive their client. They must end as cancelled instead of waiting for ever, and
    // leave no request open.
    client.reset();
    EXPECT_EQ(EndOf(std::move(orphaned)), "cancelled");
    EXPECT_EQ(EndOf(std::move(leaving)), "cancelled");
    EXPECT_EQ(device.http.OpenCount(), 0u);
}

} // namespace
} // namespace burraco
