#include "Platform/FreedMemory.h"

#include <malloc.h>

#include <atomic>

namespace burraco::FreedMemory {
namespace {

constexpr int KeptBytes = 32 << 20;
/// The allocator's own threshold, past which a free top of an arena goes back as soon as it grows.
constexpr int UsualBytes = 128 << 10;

std::atomic<bool> kept = false;

} // namespace

void Keep() {
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
    mallopt(M_MMAP_THRESHOLD, KeptBytes);
    kept = true;
}

void GiveBack(const std::function<void()>& release) {
    if (kept) mallopt(M_TRIM_THRESHOLD, UsualBytes);
    if (release) release();
    malloc_trim(0);
    if (kept) mallopt(M_TRIM_THRESHOLD, KeptBytes);
}

} // namespace burraco::FreedMemory
