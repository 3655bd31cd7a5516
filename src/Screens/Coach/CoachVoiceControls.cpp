/*
 * Builds the foot of the coach's chat and turns taps into calls on the voice service. The service
 * reports back through `statusChanged` with short codes, which `ShowStatus` looks up in a fixed
 * table and writes to one label in the current language; `ShowText` puts other text on that same
 * label. Whether replies are spoken is kept only in the preferences and read anew each time it
 * matters, so there is no second copy to keep in step. The voice, the preferences and the
 * conversation are held by reference and must outlive this object.
 */
#include "Screens/Coach/CoachVoiceControls.h"

#include "Locale/TableLocale.h"
#include "Screens/Coach/CoachWidgets.h"
#include "Screens/PageParts.h"

#include <algorithm>

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using TableLocale::T;

namespace {

// Key of a stored integer: 0 keeps replies silent, and any other value, or none stored yet, has
// them spoken. Changing the key would lose the choice already saved on a device.
constexpr std::string_view VoicePreference = "coach-voice-v1";

// The fields only point at their text, so entries must refer to text that lives as long as the
// program, as literals do.
struct StatusText {
    std::string_view code;
    const char* italian;
    const char* english;
};

// The search takes the first match, so a second row with the same code would never show. No row
// has an empty code, and `Announce` relies on that to get the hint.
constexpr StatusText StatusTexts[] = {
    {"voice_loading", "Sto preparando la voce del coach…", "Preparing your coach's voice…"},
    {"speaking", "Il coach sta parlando. Tocca l'altoparlante per fermarlo.",
     "Your coach is speaking. Tap the speaker to stop."},
    {"speaking_network", "Voce Android in riproduzione; può usare la rete. Tocca per fermarla.",
     "Android voice is playing and may use the network. Tap the speaker to stop."},
    {"voice_unavailable", "Voce non disponibile: la risposta resta leggibile.",
     "Voice is unavailable; the reply remains readable."},
    {"voice_language_missing", "Voce italiana non installata. Aggiungila nelle impostazioni vocali Android.",
     "English voice data is missing. Install it in Android speech settings."},
    {"listening", "Ti ascolto… Tocca il microfono per annullare.", "Listening… Tap the microphone to cancel."},
    {"listening_network", "Ti ascolto con il servizio Android, che può usare la rete.",
     "Listening with the Android speech service, which may use the network."},
    {"processing", "Sto riconoscendo le parole…", "Recognizing your words…"},
    {"processing_network", "Il servizio Android sta riconoscendo le parole; può usare la rete.",
     "Android is recognizing your words; the service may use the network."},
    {"mic_permission", "Consenti il microfono per dettare la domanda.",
     "Allow microphone access to dictate your question."},
    {"mic_denied", "Microfono non consentito. Toccalo di nuovo per aprire le impostazioni Android, oppure scrivi.",
     "Microphone access was denied. Tap it again for Android settings, or type instead."},
    {"recognition_unavailable", "Dettatura non disponibile su questo dispositivo. Puoi scrivere.",
     "Dictation is unavailable on this device. You can type instead."},
    {"recognition_language_missing", "Italiano non disponibile per la dettatura sul dispositivo. Puoi scrivere.",
     "English dictation is unavailable on this device. You can type instead."},
    {"recognition_network", "Il servizio vocale richiede la connessione. Puoi scrivere.",
     "The speech service needs a connection. You can type instead."},
    {"recognition_timeout", "Non ho sentito una domanda. Tocca il microfono per riprovare.",
     "I didn't hear a question. Tap the microphone to try again."},
    {"recognition_no_match", "Non ho riconosciuto le parole. Riprova o scrivi.",
     "I couldn't recognize the words. Try again or type."},
    {"recognition_error", "Dettatura interrotta. Riprova o scrivi.", "Dictation stopped. Try again or type."},
    {"transcript_ready", "Controlla il testo, poi invia la domanda.", "Check the text, then send your question."},
    {"transcript_long", "Testo lungo: scorri il riquadro per rileggerlo, poi invia.",
     "Long text: scroll the box to review it, then send."},
    {"unsupported", "Funzioni vocali disponibili nell'app Android.",
     "Voice features are available in the Android app."},
};

// Falls back to the general hint for a code without a row, so a new code from the service goes
// unnoticed until it is added to the table. "speaking" gives its own text, for instance, while an
// empty code gives the hint.
QString StatusTextOf(std::string_view code) {
    const auto* found = std::ranges::find(StatusTexts, code, &StatusText::code);
    if (found != std::end(StatusTexts)) return T(found->italian, found->english);
    return T("Tocca il microfono per dettare, l'altoparlante per riascoltare.",
             "Tap the microphone to dictate or the speaker to replay.");
}

} // namespace

// The callbacks capture `this`, so the object must outlive the elements that can still call it.
CoachVoiceControls::CoachVoiceControls(const ElementPtr& column, AndroidCoachVoice& voice, Preferences& preferences,
                                       const CoachConversation& messages, double u)
    : voice_(voice), preferences_(preferences), messages_(messages), row_(PageParts::Row(column)) {
    row_->Restyle().NoShrink().MarginTop(10 * u);
    switch_ = Secondary(
        row_, SwitchLabel(), [this] { FlipSwitch(); }, u, 42, false, 14.5);
    // With a minimum width of 0 the switch can shrink below its text in a narrow column, so the
    // round button beside it, which does not shrink, keeps its full size.
    switch_->Restyle().Grow().Shrink(1).MinWidth(0);
    CoachWidgets::RoundIcon(
        row_, TableGlyph::Speaker, T("Ascolta o interrompi la risposta", "Play or stop the reply"),
        [this] { ToggleReplay(); }, CoachWidgets::Finish::Plain, 42, u);

    const QString hint =
        T("Il microfono si attiva solo quando lo tocchi.", "The microphone starts only when you tap it.");
    // The label must exist before the handler is connected, since the handler writes to it.
    status_ = Words(column, hint, 12.5 * u, false, Anchor::MiddleLeft, PageParts::Soft);
    status_->Restyle().NoShrink().MarginTop(8 * u).MinHeight(18 * u);
    status_->Keep(voice_.statusChanged.Connect([this](const std::string& code) { ShowStatus(code); }));

    const QString note = T("Servizi vocali Android: possono usare la rete. Nessun audio salvato dall'app.",
                           "Android speech services may use the network. The app does not save audio.");
    note_ = Words(column, note, 11 * u, false, Anchor::MiddleLeft, Mist(0.55));
    note_->Restyle().NoShrink().MarginTop(2 * u);
}

// The order matters: a tap while listening stops that, and only then is a denied permission looked
// at, which leads to the settings instead of a new attempt. The language is read at each tap, so
// dictation follows a change of language.
void CoachVoiceControls::ToggleDictation() const {
    if (voice_.IsListening()) return voice_.Stop();
    if (voice_.MicrophonePermissionDenied()) return voice_.OpenMicrophoneSettings();
    voice_.Listen(TableLocale::Current());
}

// The hint goes up before speech starts, so that a status reported by `Speak` replaces the hint
// and is not overwritten by it.
void CoachVoiceControls::Announce(const QString& answer) const {
    ShowStatus({});
    if (SpokenReplies()) voice_.Speak(answer, TableLocale::Current());
}

void CoachVoiceControls::ShowStatus(std::string_view code) const {
    ShowText(StatusTextOf(code));
}

// The elements are hidden, not removed, so leaving the compact form brings them back with their
// current text.
void CoachVoiceControls::SetCompact(bool compact) const {
    row_->Restyle().Display(!compact);
    note_->Restyle().Display(!compact);
}

bool CoachVoiceControls::SpokenReplies() const {
    return preferences_.GetInt(VoicePreference, 1) != 0;
}

QString CoachVoiceControls::SwitchLabel() const {
    return SpokenReplies() ? T("Voce del coach: attiva", "Coach voice: on")
                           : T("Voce del coach: spenta", "Coach voice: off");
}

// Each call to `SpokenReplies` reads the preference again, so those after `SetInt` see the new
// value. From 1, say, it stores 0, the label turns to "off" and the voice is stopped; from 0 it
// stores 1 and nothing is stopped.
void CoachVoiceControls::FlipSwitch() const {
    preferences_.SetInt(VoicePreference, SpokenReplies() ? 0 : 1);
    preferences_.Save();
    switch_->SetText(SwitchLabel());
    switch_->SetTooltip(SwitchLabel());
    if (!SpokenReplies()) voice_.Stop();
}

// A tap during speech or dictation only stops it; the next one replays. The search runs from the
// newest message back, so a question still without an answer is skipped and the coach's reply
// before it is read. With no reply yet nothing happens. The switch is not consulted, so replay
// works even when spoken replies are off.
void CoachVoiceControls::ToggleReplay() const {
    if (voice_.IsSpeaking() || voice_.IsListening()) return voice_.Stop();
    const auto last = std::ranges::find(messages_.rbegin(), messages_.rend(), Speaker::Coach, &CoachMessage::speaker);
    if (last != messages_.rend()) voice_.Speak(last->content, TableLocale::Current());
}

} // namespace burraco
