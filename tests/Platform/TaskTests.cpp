/*
 * Checks when asynchronous results reach those who wait for them: delays by the frame loop's
 * clock, promises and workers by way of a later delivery. A token that is stopped before the
 * delivery turns the result into a cancellation. The last test covers the keyring where no session
 * bus can be reached.
 */
#include "Contracts/Errors.h"
#include "Platform/KeyringTokenStore.h"
#include "Platform/MainThread.h"
#include "Support/Device/Await.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

TEST(Tasks, ADelayFollowsTheFrameLoopsClock) {
    auto delay = Delay(0.45, {});
    PassTime(0.4);
    EXPECT_FALSE(delay.isReady());
    PassTime(0.1);
    EXPECT_TRUE(delay.isReady());
}

TEST(Tasks, AStopWinsOverAResultThatWasNotYetDelivered) {
    const Promise<int> promise;
    auto owner = std::make_unique<Lifetime>();
    auto abandoned = promise.Wait(owner->Token());
    auto patient = promise.Wait({});

    promise.Resolve(7);
    EXPECT_FALSE(patient.isReady());
    // The promise is resolved but nothing has been delivered, so ending the lifetime still cancels
    // its waiter, while the one without a token gets 7.
    owner.reset();
    EXPECT_THROW(Await(std::move(abandoned)), OperationCancelled);
    EXPECT_EQ(Await(std::move(patient)), 7);
}

TEST(Tasks, AWorkerHandsItsResultOrFailureToTheMainThread) {
    const Worker<bool> where([](const std::stop_token&) { return MainThread::IsCurrent(); });
    EXPECT_FALSE(Await(where.Result({})));

    const Worker<int> failing([](const std::stop_token&) -> int { throw ArgumentError("no"); });
    EXPECT_THROW(Await(failing.Result({})), ArgumentError);
}

TEST(Tasks, DestroyingAWorkerStopsAndJoinsIt) {
    bool ended = false;
    {
        const Worker<bool> worker([&](const std::stop_token& token) {
            while (!token.stop_requested()) std::this_thread::yield();
            return ended = true;
        });
    }
    EXPECT_TRUE(ended);
}

TEST(Keyring, WithoutASessionBusThereIsNoStore) {
    // This holds for the whole process and must be set before the store is built.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    KeyringTokenStore store;
    EXPECT_EQ(Await(store.Save("key", "secret", {})), TokenStoreOutcome::NoStore);
    EXPECT_EQ(Await(store.Load("key", {})).outcome, TokenStoreOutcome::NoStore);
    EXPECT_EQ(Await(store.Clear("key", {})), TokenStoreOutcome::NoStore);
}

} // namespace
} // namespace burraco
