/*
 * Turns keyring jobs into awaitable tasks. Perform has the job built and started on the keyring
 * thread; its outcome is posted to the main thread, where it settles a promise that the coroutine
 * waits for. A timer settles the same promise as failed if no answer comes in time. Load, Save and
 * Clear differ only in the job they make and in whether the text is passed on.
 */
#include "Platform/KeyringTokenStore.h"

#include "Platform/FrameLoop.h"
#include "Platform/MainThread.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>
#include <qt6keychain/keychain.h>

namespace burraco {

namespace {

constexpr double PatienceSeconds = 60;
const QString Service = QStringLiteral("Burraco");

using MakeJob = std::function<QKeychain::Job*()>;

/// The library makes blocking calls to the session bus, and its one job queue stays with the thread that first used
/// it. So every job of the process runs on this thread.
class KeyringThread {
public:
    static void Run(std::function<void()> action) {
        // The first call starts the thread. The queued call runs wherever `context_` lives, which
        // is that thread.
        static KeyringThread* const instance = Start();
        QMetaObject::invokeMethod(&instance->context_, std::move(action), Qt::QueuedConnection);
    }

private:
    static KeyringThread* Start() {
        static KeyringThread keyring;
        keyring.context_.moveToThread(&keyring.thread_);
        keyring.thread_.start();
        // A QThread must not be destroyed while it runs, so it is stopped as the application
        // object goes, ahead of the static's destruction.
        qAddPostRoutine([] {
            keyring.thread_.quit();
            keyring.thread_.wait();
        });
        return &keyring;
    }

    QThread thread_;
    QObject context_;
};

bool KeyringIsOnTheBus() {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus) return false;
    // Activatable names count too: the bus can start such a service on demand.
    const QStringList services = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    return services.contains(u"org.freedesktop.secrets") || services.contains(u"org.kde.kwalletd5");
}

/// Without a keyring service the library passes on the bus's complaint as an unspecific error.
bool ServiceIsMissing(const QKeychain::Job& job) {
    return job.error() == QKeychain::NoBackendAvailable ||
           (job.error() == QKeychain::OtherError && !KeyringIsOnTheBus());
}

StoredToken ResultOf(const QKeychain::Job& job) {
    if (job.error() == QKeychain::EntryNotFound) return {};
    if (job.error() != QKeychain::NoError) {
        return {ServiceIsMissing(job) ? TokenStoreOutcome::NoStore : TokenStoreOutcome::Failed};
    }
    // Null for write and delete jobs, which succeed with an empty text.
    const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(&job);
    return {TokenStoreOutcome::Done, read ? read->textData().toStdString() : std::string()};
}

Task<StoredToken> Perform(MakeJob makeJob, std::string key, std::stop_token token) {
    const Promise<StoredToken> result;
    // The answer and the timeout both end here; whichever comes second is dropped.
    const auto settle = [result](const StoredToken& value) {
        if (!result.IsSettled()) result.Resolve(value);
    };
    KeyringThread::Run([=] {
        // Made inside the action, so that the job belongs to the keyring thread.
        QKeychain::Job* job = makeJob();
        job->setKey(QString::fromStdString(key));
        // Makes the library fail rather than fall back to storing plain text.
        job->setInsecureFallback(false);
        // The result is taken on the keyring thread while the job still exists, and only the value
        // crosses over. The possible bus query in ResultOf therefore blocks that thread too.
        QObject::connect(job, &QKeychain::Job::finished,
                         [=] { MainThread::Post([settle, value = ResultOf(*job)] { settle(value); }); });
        job->start();
    });

    // Stays in the coroutine's frame for the length of the wait.
    const Subscription patience =
        FrameLoop::Current().After(PatienceSeconds, [=] { settle({TokenStoreOutcome::Failed}); });
    auto settled = result.Wait(token);
    co_return co_await settled;
}

Task<TokenStoreOutcome> OutcomeOf(Task<StoredToken> operation) {
    const StoredToken result = co_await operation;
    co_return result.outcome;
}

} // namespace

Task<StoredToken> KeyringTokenStore::Load(std::string key, std::stop_token token) {
    return Perform([] { return new QKeychain::ReadPasswordJob(Service); }, std::move(key), std::move(token));
}

Task<TokenStoreOutcome> KeyringTokenStore::Save(std::string key, std::string text, std::stop_token token) {
    const auto makeJob = [text = std::move(text)] {
        auto* job = new QKeychain::WritePasswordJob(Service);
        job->setTextData(QString::fromStdString(text));
        return job;
    };
    return OutcomeOf(Perform(makeJob, std::move(key), std::move(token)));
}

Task<TokenStoreOutcome> KeyringTokenStore::Clear(std::string key, std::stop_token token) {
    return OutcomeOf(
        Perform([] { return new QKeychain::DeletePasswordJob(Service); }, std::move(key), std::move(token)));
}

} // namespace burraco
