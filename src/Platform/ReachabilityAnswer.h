#pragma once

#include "Platform/Reachability.h"

#include <QNetworkInformation>

#include <optional>

namespace burraco {

/// What the system's answer means. Without a backend there is no answer at all.
NetworkKind NetworkKindOf(std::optional<QNetworkInformation::Reachability> reachability,
                          QNetworkInformation::TransportMedium medium);

} // namespace burraco
