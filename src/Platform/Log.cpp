/*
 * Turns each message into a single line and hands it to the redirected sink or to standard error.
 * One mutex guards the sink and the output, so lines from several threads do not mix.
 */
#include "Platform/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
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
    // Compares as unsigned, since the bytes of non-ASCII UTF-8 text may be negative as char and
    // would be blanked.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    const std::lock_guard lock(gate);
    // Runs under the lock, so a sink must not log or call Redirect itself.
    if (redirected) return redirected(level, line);
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

Sink Redirect(Sink sink) {
    const std::lock_guard lock(gate);
    return std::exchange(redirected, std::move(sink));
}

std::string TypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    // The demangled name is allocated with malloc, hence std::free; it is null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view qualified = name ? name.get() : mangled;
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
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
