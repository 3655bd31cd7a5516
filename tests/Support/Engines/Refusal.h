#pragma once

#include <exception>
#include <string>

namespace burraco {

/// The message of the error that the call raises; empty when it raises none.
template <class Error = std::exception>
std::string RefusalOf(auto&& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

} // namespace burraco
