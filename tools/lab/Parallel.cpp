/*
 * Deals out indices from one shared counter, so a thread that finishes early simply takes the next
 * one.
 */
#include "lab/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace burraco::lab {

void ForEachInParallel(int count, int jobs, const std::function<void(int index)>& work) {
    // Each thread steps once past `count` before it stops; 64 bits keep that from overflowing for
    // a large `count`.
    std::atomic<std::int64_t> next = 0;
    const auto drain = [&] {
        try {
            for (std::int64_t index = next++; index < count; index = next++) work(static_cast<int>(index));
        } catch (...) {
            // The other threads finish the call they are in, then find no index left.
            next = count;
            throw;
        }
    };

    std::vector<std::future<void>> threads;
    for (int job = 0; job < std::min(jobs, count); ++job) threads.push_back(std::async(std::launch::async, drain));
    // `get` raises a thread's error again. The remaining futures, made by `std::async`, wait for
    // their threads when destroyed, so `next` and `work` outlive their users.
    for (std::future<void>& thread : threads) thread.get();
}

int DefaultJobs() {
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

} // namespace burraco::lab
