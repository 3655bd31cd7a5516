#pragma once

#include "Locale/Language.h"
#include "Locale/TextFormat.h"

#include <QAnyStringView>
#include <QString>

#include <string>

/// The interface language of the process, and the picker that every text a person reads goes through.
///
/// A text is written at its call site in Italian and English. Spanish and Portuguese come from the English text
/// through `TableTranslations`, and fall back to it. Narrow strings are UTF-8. Main thread only.
namespace burraco::TableLocale {

/// Italian until `SetLanguage` is called.
Language Current();
bool IsEnglish();

/// Neither stores nor announces the change: the caller saves the choice and rebuilds what it shows.
void SetLanguage(Language language);
void SetLanguage(QAnyStringView code);

/// The language that a code or name such as "pt_BR" or "Español" means; Italian for anything unknown.
Language Normalize(QAnyStringView code);

/// "it", "en", "es" or "pt-BR".
std::string Code(Language language = Current());
/// The language's name in that language.
QString DisplayName(Language language);
/// The locale for speech output and dictation, such as "it-IT".
std::string SpeechLocale(Language language);
QString BetaCoachLabel(Language language);

QString T(Language language, QAnyStringView italian, QAnyStringView english);
QString T(QAnyStringView italian, QAnyStringView english);

/// Picks the text, then fills its {0}, {1}, ... with texts and numbers.
template <typename... Arguments>
QString FForLanguage(Language language, QAnyStringView italian, QAnyStringView english, const Arguments&... arguments) {
    return FillPlaceholders(T(language, italian, english), {FormatArgument(arguments)...});
}

template <typename... Arguments>
QString F(QAnyStringView italian, QAnyStringView english, const Arguments&... arguments) {
    return FForLanguage(Current(), italian, english, arguments...);
}

/// The count and its noun, as in "3 carte". Only exactly one takes the singular.
QString Plural(int count, QAnyStringView italianOne, QAnyStringView italianMany, QAnyStringView englishOne,
               QAnyStringView englishMany);

} // namespace burraco::TableLocale
