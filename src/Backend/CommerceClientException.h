#pragma once

#include <stdexcept>
#include <string>

namespace burraco {

/// A failure of the backend client or of a coach protocol. Cancellation is never one.
class CommerceClientException : public std::runtime_error {
public:
    explicit CommerceClientException(const std::string& code, int httpStatus = 0)
        : std::runtime_error(code), httpStatus_(httpStatus) {}

    /// In snake_case, such as "connection_unavailable".
    std::string Code() const { return what(); }
    /// 0 when the failure arose in the app.
    int HttpStatus() const { return httpStatus_; }

private:
    int httpStatus_;
};

} // namespace burraco
