/*
 * Makes the deck cache's moves, writes and deletions on top of `FileSystem`. A write goes to a
 * temporary neighbour first and then moves over the target, so readers meet the old or the new
 * file but not half of one. Moves and deletions share one retry loop, and deletions first compare
 * normalised paths with the cache root.
 */
#include "DeckStore/DeckCacheFiles.h"

#include "Platform/Crypto.h"

#include <algorithm>
#include <thread>

namespace burraco {

namespace {

constexpr int Attempts = 5;
constexpr std::chrono::milliseconds PauseStep{25};
/// Between the name of the file that a temporary file will replace and the random id that keeps writers apart.
constexpr std::string_view TemporaryMark = ".tmp-";

/// Absolute, without dot names and without a separator at the end.
Path Normal(const Path& path) {
    // The added empty part ends the path in a separator whether or not it had one, and
    // `parent_path` then strips just that: `/c/a/../b` and `/c/b/` both become `/c/b`.
    return (std::filesystem::absolute(path) / "").lexically_normal().parent_path();
}

bool IsInside(const Path& folder, const Path& target) {
    // The separator matters: without it `/c/deck2` would count as inside `/c/deck`. It also keeps
    // a folder from being inside itself.
    return target.native().starts_with((folder / "").native());
}

void Sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

} // namespace

DeckCacheFiles::DeckCacheFiles(FileSystem& files, const Path& root, Pause pause)
    : files_(files), root_(Normal(root)), pause_(pause ? std::move(pause) : Sleep) {}

void DeckCacheFiles::Move(const Path& from, const Path& to) const {
    Retry([&] { files_.Move(from, to); });
}

void DeckCacheFiles::WriteAtomic(const Path& path, QByteArrayView bytes) const {
    files_.CreateFolders(path.parent_path());
    const Path temporary = WithSuffix(path, std::string(TemporaryMark) + Crypto::RandomId());
    try {
        files_.WriteDurably(temporary, bytes, CreateMode::Exclusive);
        Move(temporary, path);
    } catch (...) {
        // Covers a failed write as well as a failed move, so that no temporary file is left if it
        // can be removed; the first error still reaches the caller.
        files_.TryRemove(temporary);
        throw;
    }
}

bool DeckCacheFiles::IsTemporary(const Path& path) {
    const std::string name = path.filename().string();
    const std::size_t at = name.rfind(TemporaryMark);
    // A mark at position 0 leaves no name for the file to replace, so it does not count.
    if (at == std::string::npos || at == 0) return false;
    const std::string_view guid = std::string_view(name).substr(at + TemporaryMark.size());
    const auto lowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return guid.size() == 32 && std::ranges::all_of(guid, lowerHex);
}

bool DeckCacheFiles::DeleteInside(const Path& folder, const Path& target) const {
    const Path doomed = Normal(target);
    // Must come before the link check, whose walk up the parents ends only because the target lies
    // below `root_`.
    if (!IsInside(Normal(folder), doomed) || !IsInside(root_, doomed)) return false;
    try {
        if (PassesThroughLink(doomed)) return false;
        Retry([&] { files_.Remove(doomed); });
        return true;
    } catch (const IoError&) {
        return false;
    }
}

// Four tries are followed by pauses of 25, 50, 75 and 100 ms, 250 ms in all. The fifth stands
// outside the `try`, so its `IoError` goes to the caller.
void DeckCacheFiles::Retry(const std::function<void()>& step) const {
    for (int attempt = 1; attempt < Attempts; ++attempt) {
        try {
            return step();
        } catch (const IoError&) {
            pause_(attempt * PauseStep);
        }
    }
    step();
}

bool DeckCacheFiles::PassesThroughLink(const Path& target) const {
    for (Path folder = target.parent_path(); folder != root_; folder = folder.parent_path()) {
        if (files_.IsLink(folder)) return true;
    }
    return false;
}

} // namespace burraco
