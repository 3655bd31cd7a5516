#pragma once

#include <functional>

namespace burraco::FreedMemory {

/// Has the allocator hold on to large freed blocks, since software GL frees and maps large buffers in every frame
/// unless it does. Each decoding thread would otherwise hold an arena of its own too.
void Keep();

/// Gives back what the allocator holds free, with `release` run meanwhile. What `release` frees in the decoding
/// threads' arena goes back as well: a trim alone leaves the free top of that arena, which stays below what `Keep`
/// holds on to.
void GiveBack(const std::function<void()>& release = {});

} // namespace burraco::FreedMemory
