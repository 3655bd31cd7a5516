#include "Platform/Reachability.h"

#include <QNetworkInformation>

namespace burraco {

SystemReachability::SystemReachability() = default;
SystemReachability::~SystemReachability() = default;

NetworkKind SystemReachability::Current() {
    if (!listener_) Listen();
    const auto* network = QNetworkInformation::instance();
    if (!network) return NetworkKind::LocalArea;
    if (network->reachability() == QNetworkInformation::Reachability::Disconnected) return NetworkKind::Unavailable;
    const bool cellular = network->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
    return cellular ? NetworkKind::MobileData : NetworkKind::LocalArea;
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
