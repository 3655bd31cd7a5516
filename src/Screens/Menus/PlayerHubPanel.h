#pragma once

#include "Screens/Menus/MenuScreen.h"

namespace burraco {

class AccountRuntime;
class LocalPlayerProfile;
struct LocalMatchResult;

/// "Your profile": the name at the table, which it saves itself, and the results against the computer players.
class PlayerHubPanel final : public MenuScreen {
public:
    PlayerHubPanel(const ui::ElementPtr& parent, double width, double height, LocalPlayerProfile& profile,
                   const AccountRuntime& accounts, ui::Action close);

private:
    void Build() override;
    void Identity(const ui::ElementPtr& card) const;
    void NameEditor(const ui::ElementPtr& card) const;
    void Statistics(const ui::ElementPtr& column) const;
    void Stat(const ui::ElementPtr& row, int value, const QString& caption) const;
    void RecentRounds(const ui::ElementPtr& column) const;
    void RoundRow(const ui::ElementPtr& group, const LocalMatchResult& round, bool last) const;

    LocalPlayerProfile& profile_;
    const AccountRuntime& accounts_;
    ui::Action close_;
};

} // namespace burraco
