/*
 * Reads and writes the table's choices as entries in the preferences, one key for each. Nothing is
 * cached: a getter asks the preferences each time and supplies the default or corrects the value,
 * and a setter goes through Store, which saves at once. Changing a key makes the choice stored
 * under the old one unreachable.
 */
#include "App/TableSettings.h"

#include "DeckStore/DeckCatalog.h"
#include "Locale/TableLocale.h"
#include "Locale/TableRuleChoices.h"
#include "Platform/Preferences.h"

#include <QLocale>

#include <algorithm>

namespace burraco {
namespace {

constexpr std::string_view LanguagePreference = "table-language-v1";
constexpr std::string_view DeckPreference = "card-deck-v1";
constexpr std::string_view RulesPreference = "table-rules-v1";
constexpr std::string_view CardSizePreference = "card-size-v1";
constexpr std::string_view ReducedMotionPreference = "reduced-motion-v1";
constexpr std::string_view IdleHelpPreference = "coach-idle-help-v1";
constexpr std::string_view CoachWelcomePreference = "coach-welcome-v1";

} // namespace

Language TableSettings::GetLanguage() const {
    const char* const fallback = QLocale().language() == QLocale::English ? "en" : "it";
    return TableLocale::Normalize(preferences_.GetString(LanguagePreference, fallback));
}

void TableSettings::SetLanguage(Language language) {
    Store(LanguagePreference, TableLocale::Code(language));
}

std::string TableSettings::Deck() const {
    return preferences_.GetString(DeckPreference, DeckCatalog::Jumbo);
}

void TableSettings::SetDeck(const std::string& deck) {
    Store(DeckPreference, deck);
}

std::string TableSettings::Rules() const {
    // Normalised here as well as on writing, so a stored profile that is no longer offered still
    // gives a usable one.
    return std::string(TableRuleChoices::Normalize(preferences_.GetString(RulesPreference)));
}

bool TableSettings::RulesChosen() const {
    // Rules gives a profile even when none is stored, so only the key's presence tells whether one
    // was chosen.
    return preferences_.HasKey(RulesPreference);
}

void TableSettings::SetRules(std::string_view profile) {
    Store(RulesPreference, std::string(TableRuleChoices::Normalize(profile)));
}

ReadabilityMode TableSettings::CardSize() const {
    // The clamp comes before the cast, so that a stored 99 reads as XL and -3 as the mode numbered
    // 0.
    return static_cast<ReadabilityMode>(
        std::clamp(preferences_.GetInt(CardSizePreference), 0, static_cast<int>(ReadabilityMode::XL)));
}

void TableSettings::SetCardSize(ReadabilityMode mode) {
    Store(CardSizePreference, static_cast<int>(mode));
}

bool TableSettings::ReducedMotion() const {
    // Only 1 means on; a missing entry or another number reads as off.
    return preferences_.GetInt(ReducedMotionPreference) == 1;
}

void TableSettings::SetReducedMotion(bool on) {
    // The bool selects the int overload of Store and is kept as 1 or 0.
    Store(ReducedMotionPreference, on);
}

bool TableSettings::IdleHelp() const {
    return preferences_.GetInt(IdleHelpPreference) == 1;
}

void TableSettings::SetIdleHelp(bool on) {
    Store(IdleHelpPreference, on);
}

bool TableSettings::CoachWelcomeSeen() const {
    return preferences_.GetInt(CoachWelcomePreference) != 0;
}

void TableSettings::SetCoachWelcomeSeen() {
    Store(CoachWelcomePreference, 1);
}

void TableSettings::Store(std::string_view key, const std::string& value) {
    preferences_.SetString(key, value);
    preferences_.Save();
}

void TableSettings::Store(std::string_view key, int value) {
    preferences_.SetInt(key, value);
    preferences_.Save();
}

} // namespace burraco
