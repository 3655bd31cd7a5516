/*
 * Passes actions from any thread to the main thread through one locked queue. Post adds an action
 * and queues an event that runs whichever action is then at the front; RunPosted empties the queue
 * directly.
 */
#include "Platform/MainThread.h"

#include "Platform/Log.h"

#include <QCoreApplication>
#include <QThread>

#include <deque>
#include <mutex>

namespace burraco::MainThread {

namespace {

class Mailbox {
public:
    void Add(std::function<void()> action) {
        const std::scoped_lock lock(mutex_);
        actions_.push_back(std::move(action));
    }

    /// False when nothing was waiting.
    bool RunNext() {
        // Take has released the lock by the time the action runs, so the action may post more.
        const auto action = Take();
        if (!action) return false;
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("[MainThread] {}", error.what());
        }
        return true;
    }

private:
    std::function<void()> Take() {
        const std::scoped_lock lock(mutex_);
        if (actions_.empty()) return {};
        auto action = std::move(actions_.front());
        actions_.pop_front();
        return action;
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

Mailbox& TheMailbox() {
    static Mailbox mailbox;
    return mailbox;
}

// Owners cancel their tasks as they go; this lets those tasks unwind although the event loop has ended.
void RunPostedAtExit() {
    // Registered once the application object exists, so that Qt calls it as that object is
    // destroyed.
    qAddPostRoutine(RunPosted);
}
Q_COREAPP_STARTUP_FUNCTION(RunPostedAtExit)

} // namespace

bool IsCurrent() {
    const auto* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

void Post(std::function<void()> action) {
    TheMailbox().Add(std::move(action));
    // Without an application object the action just waits in the mailbox. An event whose action
    // RunPosted already ran finds nothing, or runs a later one early, still in order.
    if (auto* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            application, [] { TheMailbox().RunNext(); }, Qt::QueuedConnection);
    }
}

void RunPosted() {
    while (TheMailbox().RunNext()) {
    }
}

} // namespace burraco::MainThread
