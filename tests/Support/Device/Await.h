#pragma once

#include "Platform/Task.h"

namespace burraco {

/// Runs the event loop until `condition` holds, leaving the frame loop's clock alone. Throws when it never does.
void WaitUntil(const std::function<bool()>& condition);

/// The result of `task`, or its failure, once the event loop has carried it to its end.
template <typename T>
T Await(Task<T> task) {
    WaitUntil([&] { return task.isReady(); });
    return task.operator co_await().await_resume();
}

/// Lets `seconds` of the frame loop's clock pass, and every task that can go on do so.
void PassTime(double seconds);

} // namespace burraco
