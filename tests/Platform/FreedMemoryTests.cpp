#include "Platform/FreedMemory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace burraco {
namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(getpagesize()) / 1e6;
}

/// Blocks as a decoding thread leaves them for others to free: in its own arena, each written to.
std::vector<void*> AllocatedOnAThread() {
    constexpr std::size_t Block = 256 << 10, Count = 96;
    std::vector<void*> blocks;
    std::thread([&] {
        for (std::size_t i = 0; i < Count; ++i) blocks.push_back(std::memset(std::malloc(Block), 1, Block));
    }).join();
    return blocks;
}

void Free(const std::vector<void*>& blocks) {
    for (void* block : blocks) std::free(block);
}

TEST(FreedMemory, WhatAThreadsArenaHeldGoesBackThoughTheAllocatorKeepsWhatIsFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's allocator stands in for the one that this tunes.";
#endif
    FreedMemory::Keep();
    const double before = ResidentMegabytes();
    const auto blocks = AllocatedOnAThread();
    ASSERT_GT(ResidentMegabytes() - before, 20);
    FreedMemory::GiveBack([&] { Free(blocks); });
    EXPECT_LT(ResidentMegabytes() - before, 4);

    // What is freed afterwards is kept again, as drawing needs.
    const auto more = AllocatedOnAThread();
    Free(more);
    EXPECT_GT(ResidentMegabytes() - before, 20);
    FreedMemory::GiveBack();
}

} // namespace
} // namespace burraco
