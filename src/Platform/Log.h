#pragma once

#include <QString>

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// Diagnostics: one line each, on standard error, from any thread. Numbers ignore the process locale.
namespace burraco::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Line breaks and other control characters in `message` become spaces.
void Write(Level level, std::string_view message);

/// Sends the lines to `sink` instead (an empty one restores standard error) and returns the sink it replaces.
Sink Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception_ptr& error);

/// The name of the error's class, for lines that must not repeat its message.
std::string TypeName(const std::exception& error);

/// How log lines spell a truth value.
constexpr std::string_view Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace burraco::Log

template <>
struct fmt::formatter<QString> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(const QString& text, Context& context) const {
        return fmt::formatter<fmt::string_view>::format(text.toStdString(), context);
    }
};
