#pragma once

#include "Screens/Menus/MenuScreen.h"
#include "Widgets/ReadabilityMode.h"

namespace burraco {

class AccountRuntime;
class DeckCatalog;
class TableArt;

/// The page changes no setting itself. A choice that is already in use calls nothing.
struct SettingsActions {
    ui::Action close, profile, decks, account, rules, guide;
    std::function<void(Language)> language;
    std::function<void(ReadabilityMode)> cardSize;
    std::function<void(bool)> reducedMotion, idleHelp;
};

struct SettingsValues {
    ReadabilityMode size = ReadabilityMode::Standard;
    bool reducedMotion = false;
    /// The table can only show a still pose on this device.
    bool motionUnavailable = false;
    bool idleHelp = false;
    /// Of the profile in play, in the current language.
    QString rulesName;
};

/// "Your table": the guide, the account, the deck, the language, the card size and the game's options.
class SettingsScreen final : public MenuScreen {
public:
    SettingsScreen(const ui::ElementPtr& parent, double width, double height, TableArt& art, const DeckCatalog& decks,
                   const AccountRuntime& accounts, SettingsValues values, SettingsActions actions);

private:
    void Build() override;
    void Account(const ui::ElementPtr& column) const;
    void Deck(const ui::ElementPtr& column) const;
    void Sizes(const ui::ElementPtr& column) const;
    void SizeTile(const ui::ElementPtr& row, ReadabilityMode mode, const QString& name, const QString& label,
                  double cardWidth) const;
    void Options(const ui::ElementPtr& column);

    TableArt& art_;
    const DeckCatalog& decks_;
    const AccountRuntime& accounts_;
    /// The two switches write here, so that a rebuild shows them as they were left.
    SettingsValues values_;
    SettingsActions actions_;
};

} // namespace burraco
