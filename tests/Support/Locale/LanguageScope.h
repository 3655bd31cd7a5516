#pragma once

#include "Locale/Language.h"

namespace burraco {

/// Switches the interface language for as long as it lives. Meanwhile the running test fails on any English text
/// that is wanted in Spanish or Portuguese and has no row in translations.tsv. Scopes do not nest.
class LanguageScope {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();

    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    Language previous_;
};

} // namespace burraco
