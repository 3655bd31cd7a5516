#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <variant>

namespace burraco {

/// The first rule that some input breaks, in English for the log.
struct Refusal {
    std::string text;
    /// The input could not be read, which says nothing against it.
    bool diskFailed = false;
};

template <typename... Arguments>
Refusal Refuse(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    return {fmt::format(format, std::forward<Arguments>(arguments)...)};
}

/// What a check of untrusted input gives: a value, or the reason why there is none.
template <typename T>
class [[nodiscard]] Checked {
public:
    Checked(T value) : value_(std::move(value)) {}
    Checked(Refusal refusal) : refusal_(std::move(refusal)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return value_.value(); }
    T operator*() && { return std::move(value_).value(); }
    const T* operator->() const { return &value_.value(); }

    /// Empty when there is a value.
    const std::string& Error() const { return refusal_.text; }
    const Refusal& Refused() const { return refusal_; }

private:
    std::optional<T> value_;
    Refusal refusal_;
};

/// The result of a check that yields nothing else.
using Verdict = Checked<std::monostate>;
inline constexpr std::monostate Accepted;

} // namespace burraco
