/*
 * Refuses to register or unregister a back callback on a desktop by throwing, so callers should
 * check `ApiLevel`, which is 0 there, first.
 */
#include "Platform/AndroidBridge.h"

#include "Contracts/Errors.h"

namespace burraco {

namespace {

constexpr const char* NoDispatcher = "This system has no back dispatcher.";

} // namespace

void DesktopBridge::RegisterBackCallback(int, std::shared_ptr<BackCallback>) {
    throw InvalidOperationError(NoDispatcher);
}

void DesktopBridge::UnregisterBackCallback(const std::shared_ptr<BackCallback>&) {
    throw InvalidOperationError(NoDispatcher);
}

} // namespace burraco
