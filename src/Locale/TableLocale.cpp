/*
 * Holds the current language and supplies texts in it or in a language given by the caller. Codes
 * from outside pass through Normalize, which settles on one of the known languages for any input.
 * Texts are written in the code in Italian and English, and T looks up the other languages by the
 * English text. Changing the language affects later calls only, as the strings already returned
 * are copies.
 */
#include "Locale/TableLocale.h"

#include "Locale/TableTranslations.h"

#include <algorithm>
#include <initializer_list>

namespace burraco::TableLocale {
namespace {

struct LanguageNames {
    const char* code;
    const char* displayName;
    const char* speechLocale;
    const char* betaCoachLabel;
};

/// In the order of `Language`.
constexpr std::array<LanguageNames, AllLanguages.size()> Names{{
    {"it", "Italiano", "it-IT", "Coach AI sperimentale (beta)"},
    {"en", "English", "en-US", "Experimental AI Coach (beta)"},
    {"es", "Español", "es-ES", "Coach de IA experimental (beta)"},
    {"pt-BR", "Português (Brasil)", "pt-BR", "Coach de IA experimental (beta)"},
}};

const LanguageNames& NamesOf(Language language) {
    return Names[static_cast<std::size_t>(language)];
}

// Italian until SetLanguage is called, which is also what Normalize gives for an unknown code.
Language current = Language::Italian;

} // namespace

Language Current() {
    return current;
}

bool IsEnglish() {
    return current == Language::English;
}

void SetLanguage(Language language) {
    current = language;
}

void SetLanguage(QAnyStringView code) {
    current = Normalize(code);
}

Language Normalize(QAnyStringView code) {
    // Brings variants to one form before comparing: " EN_us " becomes "en-us". The names listed
    // below must therefore be in lower case.
    const QString text = code.toString().trimmed().replace(u'_', u'-').toLower();
    const auto means = [&](const QString& tag, std::initializer_list<const char*> names) {
        // The hyphen keeps longer words from matching by their first letters: "es-mx" is Spanish,
        // but "est" is not.
        return text == tag || text.startsWith(tag + u'-') ||
               std::ranges::any_of(names, [&](const char* name) { return text == name; });
    };
    if (means("en", {"english"})) return Language::English;
    // Any regional form of Portuguese ends here, so "pt-PT" also gives the Brazilian texts.
    if (means("pt", {"português", "portugues", "portuguese", "português (brasil)", "brazilian portuguese"})) {
        return Language::PortugueseBrazilian;
    }
    if (means("es", {"español", "espanol", "spanish"})) return Language::Spanish;
    return Language::Italian;
}

std::string Code(Language language) {
    return NamesOf(language).code;
}

QString DisplayName(Language language) {
    return NamesOf(language).displayName;
}

std::string SpeechLocale(Language language) {
    return NamesOf(language).speechLocale;
}

QString BetaCoachLabel(Language language) {
    return NamesOf(language).betaCoachLabel;
}

QString T(Language language, QAnyStringView italian, QAnyStringView english) {
    if (language == Language::Italian) return italian.toString();
    const QString text = english.toString();
    // The English text is the lookup key, so rewording it at a call also needs the matching change
    // in the translations. Without an entry the English text itself is shown.
    return TableTranslations::TryTranslate(language, text).value_or(text);
}

QString T(QAnyStringView italian, QAnyStringView english) {
    return T(current, italian, english);
}

QString Plural(int count, QAnyStringView italianOne, QAnyStringView italianMany, QAnyStringView englishOne,
               QAnyStringView englishMany) {
    // Only 1 takes the singular, so 0 reads as a plural. The language is the current one, as there
    // is no parameter for another.
    return QString::number(count) + u' ' + (count == 1 ? T(italianOne, englishOne) : T(italianMany, englishMany));
}

} // namespace burraco::TableLocale
