/*
 * Builds the shared exceptions and turns a stop request into one.
 */
#include "Contracts/Errors.h"

#include <utility>

namespace burraco {

ArgumentError::ArgumentError(const std::string& message, std::string parameter)
    : std::invalid_argument(message), parameter_(std::move(parameter)) {}

OperationCancelled::OperationCancelled() : std::runtime_error("The operation was cancelled.") {}

// A token without a stop source never reports a request, so this then does nothing.
void ThrowIfCancelled(const std::stop_token& token) {
    if (token.stop_requested()) throw OperationCancelled();
}

} // namespace burraco
