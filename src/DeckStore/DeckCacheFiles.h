#pragma once

#include "Platform/FileSystem.h"

#include <chrono>
#include <functional>

namespace burraco {

/// The changes that the deck cache makes on disk: patient with a passing lock, and confined to the cache's folder.
class DeckCacheFiles {
public:
    /// Waits between two attempts at a step.
    using Pause = std::function<void(std::chrono::milliseconds)>;

    /// Without a `pause` the thread sleeps.
    DeckCacheFiles(FileSystem& files, const Path& root, Pause pause = {});

    const Path& Root() const { return root_; }

    /// Both throw `IoError`.
    void Move(const Path& from, const Path& to) const;
    void WriteAtomic(const Path& path, QByteArrayView bytes) const;
    /// Whether `path` has the name that `WriteAtomic` gives a file before it takes the place of another.
    static bool IsTemporary(const Path& path);

    /// True when `target` is gone afterwards. It is left alone unless it lies strictly inside `folder`, and that in
    /// the cache, with no link on the way.
    bool DeleteInside(const Path& folder, const Path& target) const;

private:
    void Retry(const std::function<void()>& step) const;
    bool PassesThroughLink(const Path& target) const;

    FileSystem& files_;
    Path root_;
    Pause pause_;
};

} // namespace burraco
