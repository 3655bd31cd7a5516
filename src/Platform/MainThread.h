#pragma once

#include <functional>

/// The thread of the application object, on which all game and screen code runs.
namespace burraco::MainThread {

bool IsCurrent();

/// Runs `action` later on the main thread, in the order of posting. Callable from any thread. An exception that
/// escapes the action is logged. Actions still waiting when the application object goes are run then.
void Post(std::function<void()> action);

/// Runs what was posted, and what that posts in turn, without waiting for the event loop.
void RunPosted();

} // namespace burraco::MainThread
