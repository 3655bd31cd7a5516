#include "Platform/ReachabilityAnswer.h"

namespace burraco {

SystemReachability::SystemReachability() = default;
SystemReachability::~SystemReachability() = default;

NetworkKind SystemReachability::Current() {
    if (!listener_) Listen();
    const auto* network = QNetworkInformation::instance();
    if (!network) return NetworkKindOf(std::nullopt, QNetworkInformation::TransportMedium::Unknown);
    return NetworkKindOf(network->reachability(), network->transportMedium());
}

NetworkKind NetworkKindOf(std::optional<QNetworkInformation::Reachability> reachability,
                          QNetworkInformation::TransportMedium medium) {
    using enum QNetworkInformation::Reachability;
    // Qt has no backend for some desktops and containers, where the network is as good as a cable: to read that as
    // no network would shut the store for good.
    if (!reachability) return NetworkKind::LocalArea;
    if (*reachability != Local && *reachability != Site && *reachability != Online) return NetworkKind::Unavailable;
    return medium == QNetworkInformation::TransportMedium::Cellular ? NetworkKind::MobileData : NetworkKind::LocalArea;
}

void SystemReachability::Listen() {
    listener_ = std::make_unique<QObject>();
    if (!QNetworkInformation::loadDefaultBackend()) return;
    const auto* network = QNetworkInformation::instance();
    const auto announce = [this] { changed.Emit(); };
    QObject::connect(network, &QNetworkInformation::reachabilityChanged, listener_.get(), announce);
    QObject::connect(network, &QNetworkInformation::transportMediumChanged, listener_.get(), announce);
}

} // namespace burraco
