#include "Platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace burraco::Log {
namespace {

std::mutex gate;
Sink redirected;

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

} // namespace

void Write(Level level, std::string_view message) {
    std::string line(message);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    const std::lock_guard lock(gate);
    if (redirected) return redirected(level, line);
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

Sink Redirect(Sink sink) {
    const std::lock_guard lock(gate);
    return std::exchange(redirected, std::move(sink));
}

void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error("[Exception] {}", exception.what());
    } catch (...) {
        Error("[Exception] unknown error");
    }
}

} // namespace burraco::Log
