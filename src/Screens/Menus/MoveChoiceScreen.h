#pragma once

#include "Contracts/TableDocuments.h"
#include "Screens/Menus/MenuScreen.h"

namespace burraco {

struct MoveChoice {
    ActionKind kind;
    QString label;
};

/// Lets the person pick one of several moves that a gesture or a button could mean.
class MoveChoiceScreen final : public MenuScreen {
public:
    /// `choose` gets an index into `moves`.
    MoveChoiceScreen(const ui::ElementPtr& parent, double width, double height, QString subtitle,
                     std::vector<MoveChoice> moves, std::function<void(std::size_t)> choose, ui::Action close);

private:
    void Build() override;

    QString subtitle_;
    std::vector<MoveChoice> moves_;
    std::function<void(std::size_t)> choose_;
    ui::Action close_;
};

} // namespace burraco
