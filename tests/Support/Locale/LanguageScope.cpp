/*
 * Remembers the language in force, switches to the wanted one and turns a reported missing
 * translation into a test failure; the destructor removes the listener before restoring the
 * language.
 */
#include "Support/Locale/LanguageScope.h"

#include "Locale/TableLocale.h"
#include "Locale/TableTranslations.h"

#include <gtest/gtest.h>

namespace burraco {

LanguageScope::LanguageScope(Language language) : previous_(TableLocale::Current()) {
    TableLocale::SetLanguage(language);
    TableTranslations::SetMissingListener(
        [](const QString& english) { ADD_FAILURE() << "No translation of \"" << english.toStdString() << '"'; });
}

LanguageScope::~LanguageScope() {
    TableTranslations::SetMissingListener({});
    TableLocale::SetLanguage(previous_);
}

} // namespace burraco
