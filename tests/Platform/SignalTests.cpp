/*
 * Checks what dropping a subscription does while its listener is being called. A drop from another
 * thread has to wait until the running call ends, because the subscriber frees what the listener
 * uses right afterwards. A drop made inside the call, on the emitting thread, must return at once,
 * since it would otherwise wait for itself.
 */
#include "Platform/Signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>
#include <thread>

namespace burraco {
namespace {

using namespace std::chrono_literals;

TEST(SharedSignal, DroppingOnAnotherThreadWaitsForTheListenerThatIsRunning) {
    // What the listener uses; its subscriber frees it as soon as it has unsubscribed.
    struct Owner {
        std::atomic<bool>& gone;
        int calls = 0;
        ~Owner() { gone = true; }
    };
    std::atomic<bool> gone = false;
    auto owner = std::make_unique<Owner>(gone);
    std::binary_semaphore entered{0}, freed{0};
    bool ranPastItsOwner = false;

    SharedSignal<> signal;
    Subscription subscription = signal.Connect([&, user = owner.get()] {
        entered.release();
        // Time enough for the subscriber to drop and free, unless dropping waits for this call.
        (void)freed.try_acquire_for(100ms);
        ranPastItsOwner = gone;
        ++user->calls;
    });
    std::jthread subscriber([&] {
        // The drop starts only once the listener is known to be running.
        entered.acquire();
        subscription.reset();
        owner.reset();
        freed.release();
    });
    signal.Emit();
    subscriber.join();
    EXPECT_FALSE(ranPastItsOwner);
}

template <class Kind>
class Signals : public testing::Test {};
using Kinds = testing::Types<Signal<int>, SharedSignal<int>>;
TYPED_TEST_SUITE(Signals, Kinds);

TYPED_TEST(Signals, TheEmittingThreadDropsSubscriptionsInsideTheirOwnCallsWithoutWaitingForItself) {
    TypeParam signal;
    std::vector<int> heard;
    Subscription dropper, dropped;
    dropper = signal.Connect([&](int depth) {
        heard.push_back(depth);
        if (depth == 0) signal.Emit(1);
        dropper.reset();
        dropped.reset();
    });
    dropped = signal.Connect([&](int) { heard.push_back(-1); });
    signal.Emit(0);
    signal.Emit(0);
    // The first Emit(0) records 0 and nests Emit(1), which records 1 and drops both subscriptions
    // before the -1 listener has its turn. The second Emit(0) reaches nobody.
    EXPECT_EQ(heard, (std::vector{0, 1}));
}

} // namespace
} // namespace burraco
