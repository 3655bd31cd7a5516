#pragma once

#include "Platform/Signal.h"

class QObject;

namespace burraco {

enum class NetworkKind { Unavailable, MobileData, LocalArea };

/// The way in which the device reaches the network. Main thread only.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual NetworkKind Current() = 0;

    /// The kind may have changed since `Current` was last read.
    Signal<> changed;
};

/// What the system reports, or a local network where it has no way to report. It asks only when first read.
class SystemReachability final : public Reachability {
public:
    SystemReachability();
    ~SystemReachability() override;

    NetworkKind Current() override;

private:
    void Listen();

    std::unique_ptr<QObject> listener_;
};

} // namespace burraco
