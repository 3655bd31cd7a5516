#pragma once

#include <stdexcept>
#include <stop_token>
#include <string>

namespace burraco {

/// A caller passed a value that the operation does not accept, or a document breaks an invariant.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {});

    /// The name of the offending parameter; empty when the message says it all.
    const std::string& Parameter() const { return parameter_; }

private:
    std::string parameter_;
};

/// An argument lies outside its range.
class OutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// A text is not JSON, or not the document it was read as.
class SerializationError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// The operation is not possible in the object's present state.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Work was stopped through its `std::stop_token`. It is no failure and is never shown.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled();
};

void ThrowIfCancelled(const std::stop_token& token);

} // namespace burraco
