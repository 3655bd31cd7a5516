#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

namespace burraco {
namespace {

/// Takes every text and never says a word. As an engine without a sound device may do, it tells of no change; with
/// SILENT_SPEECH set to "begins" it tells that it has begun and never that it has ended, and with "speaks" it tells
/// of both, as though it had spoken.
class SilentSpeechEngine final : public QTextToSpeechEngine {
public:
    using QTextToSpeechEngine::QTextToSpeechEngine;

    QList<QLocale> availableLocales() const override { return {QLocale("en_US"), QLocale("it_IT")}; }
    QList<QVoice> availableVoices() const override { return {}; }

    void say(const QString&) override {
        const QString manner = qEnvironmentVariable("SILENT_SPEECH");
        if (manner == "begins" || manner == "speaks") Become(QTextToSpeech::Speaking);
        if (manner == "speaks") Become(QTextToSpeech::Ready);
    }
    void stop(QTextToSpeech::BoundaryHint) override {
        if (state_ == QTextToSpeech::Speaking) Become(QTextToSpeech::Ready);
    }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}

    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override {
        locale_ = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice&) override { return false; }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override { return QTextToSpeech::ErrorReason::NoError; }
    QString errorString() const override { return {}; }

private:
    /// Later, as an engine that speaks elsewhere tells it.
    void Become(QTextToSpeech::State state) {
        state_ = state;
        QMetaObject::invokeMethod(
            this, [this, state] { Q_EMIT stateChanged(state); }, Qt::QueuedConnection);
    }

    QLocale locale_{"en_US"};
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
};

} // namespace

class SilentSpeechPlugin final : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "SilentSpeech.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent, QString*) const override {
        return new SilentSpeechEngine(parent);
    }
};

} // namespace burraco

#include "SilentSpeechPlugin.moc"
