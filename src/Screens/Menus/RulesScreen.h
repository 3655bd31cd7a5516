#pragma once

#include "Locale/TableRuleChoices.h"
#include "Screens/Menus/MenuScreen.h"

namespace burraco {

class TableArt;

struct RulesActions {
    /// Also for the profile that is marked already.
    std::function<void(const std::string& profile)> choose;
    std::function<void(Language)> language;
    ui::Action close;
};

/// The choice of a rule profile, and of the language.
class RulesScreen final : public MenuScreen {
public:
    /// The `initial` form comes before the first game. `current` is the profile to mark, if any.
    RulesScreen(const ui::ElementPtr& parent, double width, double height, TableArt& art, bool initial,
                std::optional<std::string> current, RulesActions actions);

private:
    void Build() override;
    void RuleCard(const ui::ElementPtr& column, const TableRuleChoice& choice) const;
    void Facts(const ui::ElementPtr& texts, const TableRuleChoice& choice) const;
    void PlayHint(const ui::ElementPtr& texts) const;

    TableArt& art_;
    bool initial_;
    std::optional<std::string> current_;
    RulesActions actions_;
};

} // namespace burraco
