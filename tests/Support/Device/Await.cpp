/*
 * Drives the event loop and the frame clock by hand, so that a test can wait for asynchronous
 * work.
 */
#include "Support/Device/Await.h"

#include "Platform/FrameLoop.h"
#include "Platform/MainThread.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace burraco {

void WaitUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const QDeadlineTimer giveUp(60s);
    QTimer lookAgain; // For conditions that another thread fulfils without posting anything.
    lookAgain.start(2ms);
    while (!condition()) {
        if (giveUp.hasExpired()) throw std::runtime_error("The awaited condition never came true.");
        // Sleeps until an event comes; the timer's ticks also let the deadline be checked.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void PassTime(double seconds) {
    // Posted work runs first, so that waits it begins are there when the clock moves.
    MainThread::RunPosted();
    FrameLoop::Current().Advance(seconds);
    MainThread::RunPosted();
}

} // namespace burraco
