#pragma once

#include "Platform/FileSystem.h"

namespace burraco {

/// Keeps a second instance of the app out of a data folder. The system lets go of it when the process ends in any way.
class InstanceLock {
public:
    /// Creates the folder if need be. Null when another instance holds it; `IoError` when it cannot be used at all.
    static std::unique_ptr<InstanceLock> TryAcquire(const Path& dataFolder);

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

} // namespace burraco
