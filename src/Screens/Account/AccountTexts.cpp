/*
 * Turns result codes into sentences in the current language and prepares text for display.
 * `Message` looks a code up in a fixed table and has a general answer for the rest, so a caller
 * can pass it any code. The language is chosen at the moment of the call, and a string made
 * earlier, such as a stored notice, keeps the language it had. `Wrappable` and `Highlight` work
 * together where an address stands inside a sentence.
 */
#include "Screens/Account/AccountTexts.h"

#include "Locale/TableLocale.h"

#include <algorithm>

namespace burraco::AccountTexts {

using TableLocale::T;

namespace {

// One code with its text in both languages; the choice between them is left to `Message`, since
// the table is a compile-time constant.
struct CodeText {
    std::string_view code;
    const char* italian;
    const char* english;
};

// The codes are matched exactly, so a changed spelling falls through to the general text without
// any error. If a code stood here twice, the first entry would win.
constexpr CodeText CodeTexts[] = {
    {"session_expired", "La sessione è scaduta: accedi di nuovo.", "Your session has expired: please sign in again."},
    {"signed_out", "La sessione è scaduta: accedi di nuovo.", "Your session has expired: please sign in again."},
    {"email_unverified", "L'email non è ancora confermata: ti abbiamo mandato un nuovo codice.",
     "Your email is not confirmed yet: we sent you a new code."},
    {"code_invalid", "Il codice non è corretto. Controlla le cifre e riprova.",
     "That code is not correct. Check the digits and try again."},
    {"code_expired", "Il codice è scaduto o ha superato i tentativi: chiedine uno nuovo.",
     "The code has expired or had too many attempts: ask for a new one."},
    {"secure_storage_unavailable", "Non riesco a salvare l'accesso in modo sicuro su questo telefono.",
     "The sign-in could not be stored securely on this phone."},
    {"invalid_email", "Controlla l'indirizzo email.", "Check the email address."},
    {"invalid_credentials", "Email o password non corretti.", "The email or password is not correct."},
    {"rate_limited", "Troppi tentativi. Aspetta qualche minuto e riprova.",
     "Too many attempts. Wait a few minutes and try again."},
    {"weak_password", "Password troppo debole: usa almeno 10 caratteri, va bene anche una frase.",
     "That password is too weak: use at least 10 characters, a phrase is fine."},
    {"email_taken", "Esiste già un account con questa email. Accedi o recupera la password.",
     "An account with this email already exists. Sign in or recover your password."},
    {"google_token_invalid", "Accesso con Google non riuscito. Riprova.",
     "Google sign-in did not work. Please try again."},
};

} // namespace

QString Message(std::string_view code) {
    const auto* known = std::ranges::find(CodeTexts, code, &CodeText::code);
    if (known != std::end(CodeTexts)) return T(known->italian, known->english);
    // For codes outside the table, such as the "service_unavailable" that `AccountFlow::Run`
    // reports when a call throws.
    return T("Il servizio non risponde. Riprova tra poco.", "The service is not responding. Please try again shortly.");
}

QString PreviewWarning() {
    return T("Anteprima sul telefono: gli account restano su questo dispositivo e nessuna email viene inviata.",
             "On-device preview: accounts stay on this device and no email is sent.");
}

// The labels are in the order of the steps. They are made at each call, so a page built again
// after a change of language gets them in the new one.
QStringList SignUpSteps() {
    return {T("Dati", "Details"), T("Codice", "Code"), T("Al tavolo", "Table")};
}

QStringList ResetSteps() {
    return {T("Email", "Email"), T("Codice", "Code"), T("Password", "Password")};
}

// Lets a long address break after the "@": "name@host" becomes "name@", an invisible space of no
// width, and "host". The result is for display only, as it no longer equals the address. Text
// without an "@" comes back unchanged.
QString Wrappable(const QString& email) {
    constexpr QChar ZeroWidthSpace(0x200B);
    QString shown = email;
    return shown.replace(u'@', QString(u'@') + ZeroWidthSpace);
}

std::vector<ui::Span> Highlight(const QString& text, const QString& mark, const ui::Span& span) {
    std::vector<ui::Span> spans;
    for (const QString& piece : text.split(mark)) {
        // The span goes before every piece but the first, that is, once for each mark. "Sent to
        // {0}." splits into "Sent to " and ".", which gives three spans with the highlighted one
        // in the middle. A mark at the very start yields an empty first piece, which is kept so
        // that the span after it is not lost. Text without the mark gives a single plain span.
        if (!spans.empty()) spans.push_back(span);
        spans.push_back({piece});
    }
    return spans;
}

} // namespace burraco::AccountTexts
