/*
 * Takes an exclusive, non-blocking flock on the data folder itself and holds it while the object's
 * descriptor stays open.
 */
#include "Platform/InstanceLock.h"

#include "Platform/DiskFileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace burraco {

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const Path& dataFolder) {
    const auto failure = [&] {
        return IoError(
            fmt::format("Could not lock {}: {}", dataFolder.string(), std::generic_category().message(errno)));
    };

    DiskFileSystem().CreateFolders(dataFolder);
    const int descriptor = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw failure();

    // Owns the descriptor before the lock is tried, so that both failing exits below close it.
    std::unique_ptr<InstanceLock> lock(new InstanceLock(descriptor));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) return nullptr;
    throw failure();
}

// Closing the descriptor also releases the lock.
InstanceLock::~InstanceLock() {
    ::close(descriptor_);
}

} // namespace burraco
