/*
 * Picks the account service when it is constructed and passes its changes on. A usable backend
 * address with accounts enabled wins over the preview marker, and without either there is no
 * service. The addresses of the legal texts are cleaned by the same https check.
 */
#include "Accounts/AccountRuntime.h"

#include "Accounts/BackendAccountService.h"
#include "Accounts/PreviewAccountService.h"
#include "Platform/FileSystem.h"

namespace burraco {

namespace {

QString Https(const QString& value) {
    // A value that fails the check becomes an empty `QUrl` and so an empty string.
    return BackendHttp::ParseHttps(value).value_or(QUrl()).toString(QUrl::FullyEncoded);
}

bool HasPreviewMarker(const Device& device) {
    try {
        // A folder that cannot be read counts as one without the marker, so the failure does not
        // leave the constructor.
        return device.files.Exists(device.dataFolder / AccountRuntime::PreviewMarker);
    } catch (const IoError&) {
        return false;
    }
}

std::unique_ptr<IAccountService> ChooseService(const Device& device, const BackendConfiguration& config) {
    if (const auto address = BackendHttp::ParseHttps(config.baseUrl); address && config.authEnabled) {
        return std::make_unique<BackendAccountService>(device, *address);
    }
    return HasPreviewMarker(device) ? std::make_unique<PreviewAccountService>(device) : nullptr;
}

} // namespace

AccountRuntime::AccountRuntime(const Device& device, const BackendConfiguration& config)
    : termsUrl_(Https(config.termsUrl)),
      privacyUrl_(Https(config.privacyUrl)),
      service_(ChooseService(device, config)) {
    // The subscription is declared after the service and so is destroyed before it.
    if (service_) serviceWatch_ = service_->changed.Connect([this] { changed.Emit(); });
}

} // namespace burraco
