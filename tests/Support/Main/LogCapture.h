/*
 * Redirects the log into a string and puts the earlier sink back at the end; writing and reading
 * share one lock.
 */
#pragma once

#include "Platform/Log.h"

#include <mutex>
#include <string>

namespace burraco {

/// Collects everything that is logged while it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(Log::Redirect([this](Log::Level, std::string_view line) {
              const std::lock_guard lock(gate_);
              text_.append(line).push_back('\n');
          })) {}
    ~LogCapture() { Log::Redirect(previous_); }

    std::string Text() const {
        const std::lock_guard lock(gate_);
        return text_;
    }
    bool Contains(std::string_view piece) const { return Text().find(piece) != std::string::npos; }

private:
    mutable std::mutex gate_;
    std::string text_;
    // Declared last, since its initialiser installs a sink that uses the lock and the text.
    Log::Sink previous_;
};

} // namespace burraco
