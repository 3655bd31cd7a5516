/*
 * Sends requests from the real client to a server on the same machine and checks which outcome
 * each kind of answer leads to. A test changes the fixture's reply and request, fetches, and then
 * looks at the response and at what the server saw. Failures of the connection, the size limit and
 * the sink come back as outcomes, while a cancelled request throws. The last test needs no server
 * and checks how a network's state is classified.
 */
#include "Contracts/Errors.h"
#include "Platform/FileSystem.h"
#include "Platform/ReachabilityAnswer.h"
#include "Support/Device/Await.h"
#include "Support/Loopback/LoopbackServer.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

using Manner = ServedReply::Manner;

// The order of the members matters: the server's handler reads reply, and the client and the
// request are built from the server. The handler copies reply anew for each request, so a change
// counts from the next Fetch.
struct Http : testing::Test {
    HttpResponse Fetch() { return Await(client.Send(request, {})); }

    ServedReply reply{200, "hello"};
    LoopbackServer server{[this](const ServedRequest&) { return reply; }};
    QtHttpClient client{server.Authority()};
    HttpRequest request{.url = server.Url("/path?x=1")};
};

TEST_F(Http, CarriesMethodHeadersAndBodyBothWays) {
    request.method = "PATCH";
    request.headers = {{"Authorization", "Bearer t"}, {"Content-Type", "application/json"}};
    request.body = "{}";
    // An error status is still an answer, with its body intact. The 401 comes with a challenge,
    // and five requests for five statuses show that the client doesn't try again by itself.
    for (const int status : {200, 400, 401, 404, 500}) {
        reply = {status, "hello", {{"WWW-Authenticate", "Bearer"}}};
        const HttpResponse response = Fetch();
        EXPECT_EQ(response.outcome, HttpOutcome::Answered) << status;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "hello") << status;
    }
    ASSERT_EQ(server.Requests().size(), 5u);
    const ServedRequest& seen = server.Requests().back();
    EXPECT_EQ(seen.method + ' ' + seen.path + ' ' + seen.body.toStdString(), "PATCH /path?x=1 {}");
    EXPECT_EQ(seen.headers.at("authorization"), "Bearer t");
}

// The first client doesn't know the server's authority, and the second request isn't encrypted.
// The empty request list shows that both were refused before anything was sent.
TEST_F(Http, SendsNothingToAServerItCannotTrust) {
    EXPECT_EQ(Await(QtHttpClient().Send(request, {})).outcome, HttpOutcome::ConnectionFailed);
    request.url.setScheme("http");
    EXPECT_EQ(Fetch().outcome, HttpOutcome::ConnectionFailed);
    EXPECT_TRUE(server.Requests().empty());

    // This client does know the authority, but the certificate is made out to another host, so
    // only the check of the name can refuse it.
    const LoopbackServer impostor([](const ServedRequest&) { return ServedReply(); }, "DNS:example.org");
    QtHttpClient trusting(impostor.Authority());
    EXPECT_EQ(Await(trusting.Send({.url = impostor.Url()}, {})).outcome, HttpOutcome::ConnectionFailed);
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Http, FollowsNoRedirect) {
    reply = {302, "", {{"Location", server.Url("/elsewhere").toString().toStdString()}}};
    EXPECT_EQ(Fetch().status, 302);
    // A single request shows that the new location was never asked for.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Http, ABodyCutOffIsAFailedConnection) {
    reply.manner = Manner::CutOff;
    // The status has arrived by then, yet a partial body must not pass for a complete one.
    EXPECT_EQ(Fetch().outcome, HttpOutcome::ConnectionFailed);
}

TEST_F(Http, AbandonsAnEndlessBodyAtTheLimit) {
    // The limit is inclusive: the five bytes of "hello" still fit. The second body never ends, so
    // Fetch returns only because the client gives up once the limit is passed.
    request.maxBytes = 5;
    EXPECT_TRUE(Fetch().Succeeded());
    reply = {200, QByteArray(4096, 'x'), {}, Manner::Endless};
    request.maxBytes = 100'000;
    EXPECT_EQ(Fetch().outcome, HttpOutcome::TooLarge);
}

TEST_F(Http, TheTimeOutCoversTheWholeExchange) {
    reply.manner = Manner::Stalling;
    request.timeoutSeconds = 20;
    auto response = client.Send(request, {});
    // The request must have reached the server first, so that the time runs out during the
    // exchange. 19.9 seconds are within the limit of 20, and the next 0.2 make 20.1.
    WaitUntil([&] { return !server.Requests().empty(); });
    PassTime(19.9);
    EXPECT_FALSE(response.isReady());
    PassTime(0.2);
    EXPECT_EQ(Await(std::move(response)).status, 0);
}

TEST_F(Http, AStopOrTheClientsEndCancels) {
    reply.manner = Manner::Silent;
    Lifetime caller;
    auto doomed = std::make_unique<QtHttpClient>(server.Authority());
    auto stopped = client.Send(request, caller.Token());
    auto orphaned = doomed->Send(request, {});
    // Both requests must be under way, or this would only test cancelling before the start. One is
    // then ended by its token, the other by the destruction of its client, which its future
    // outlives.
    WaitUntil([&] { return server.Requests().size() == 2; });
    caller.Stop();
    doomed.reset();
    EXPECT_THROW(Await(std::move(stopped)), OperationCancelled);
    EXPECT_THROW(Await(std::move(orphaned)), OperationCancelled);
}

TEST_F(Http, StreamsOnlyASuccessfulBodyIntoTheSink) {
    QByteArray streamed;
    request.sink = [&](QByteArrayView piece) { streamed.append(piece); };
    reply.body = QByteArray(3'000'000, 'x');
    EXPECT_TRUE(Fetch().Succeeded());
    reply = {404, "missing"};
    Fetch();
    // The size hasn't grown by the seven bytes of "missing", so the body of the 404 stayed out of
    // the sink.
    EXPECT_EQ(streamed.size(), 3'000'000);

    reply.status = 200;
    // An exception from the sink must not escape through the client; it ends the transfer and
    // becomes an outcome.
    request.sink = [](QByteArrayView) { throw IoError("full"); };
    EXPECT_EQ(Fetch().outcome, HttpOutcome::SinkFailed);
}

TEST(Reachability, TakesOnlyAKnownAnswerForANetwork) {
    using enum QNetworkInformation::Reachability;
    using Medium = QNetworkInformation::TransportMedium;
    // With no information at all, a local network is assumed. Otherwise the reachability decides
    // first: Disconnected is unavailable even on a cellular medium, and so are Unknown and a value
    // outside the enumeration, here 9. The medium only separates mobile data from the rest.
    const std::tuple<std::optional<QNetworkInformation::Reachability>, Medium, NetworkKind> answers[] = {
        {std::nullopt, Medium::Unknown, NetworkKind::LocalArea},
        {Online, Medium::WiFi, NetworkKind::LocalArea},
        {Site, Medium::Ethernet, NetworkKind::LocalArea},
        {Local, Medium::Unknown, NetworkKind::LocalArea},
        {Online, Medium::Cellular, NetworkKind::MobileData},
        {Disconnected, Medium::Cellular, NetworkKind::Unavailable},
        {Unknown, Medium::WiFi, NetworkKind::Unavailable},
        {static_cast<QNetworkInformation::Reachability>(9), Medium::Ethernet, NetworkKind::Unavailable},
    };
    for (const auto& [reachability, medium, kind] : answers) {
        EXPECT_EQ(NetworkKindOf(reachability, medium), kind)
            << (reachability ? static_cast<int>(*reachability) : -1) << " " << static_cast<int>(medium);
    }
}

} // namespace
} // namespace burraco
