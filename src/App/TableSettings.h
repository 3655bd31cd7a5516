#pragma once

#include "Locale/Language.h"
#include "Widgets/ReadabilityMode.h"

#include <optional>
#include <string>
#include <string_view>

namespace burraco {

class Preferences;

/// The person's choices for the table. Each is saved the moment it changes; one that makes no sense reads as its
/// default.
class TableSettings {
public:
    explicit TableSettings(Preferences& preferences) : preferences_(preferences) {}

    /// English on a device set to English, otherwise Italian, until the person chooses.
    Language GetLanguage() const;
    void SetLanguage(Language language);

    std::string Deck() const;
    void SetDeck(const std::string& deck);

    /// Always one of the offered profiles.
    std::string Rules() const;
    bool RulesChosen() const;
    void SetRules(std::string_view profile);

    ReadabilityMode CardSize() const;
    void SetCardSize(ReadabilityMode mode);

    bool ReducedMotion() const;
    void SetReducedMotion(bool on);

    bool IdleHelp() const;
    void SetIdleHelp(bool on);

    bool CoachWelcomeSeen() const;
    void SetCoachWelcomeSeen();

private:
    void Store(std::string_view key, const std::string& value);
    void Store(std::string_view key, int value);

    Preferences& preferences_;
};

} // namespace burraco
