/*
 * Lists the possible moves as rows under a title and reports the picked one by its position. Build
 * makes one row for each entry of moves_, and its click passes the index to choose_. The back pill
 * and the button at the end both run close_.
 */
#include "Screens/Menus/MoveChoiceScreen.h"

namespace burraco {

namespace {

std::string_view GlyphOf(ActionKind kind) {
    switch (kind) {
        case ActionKind::DrawStock: return "draw";
        case ActionKind::CollectDiscard: return "cards";
        case ActionKind::Discard: return "discard";
        default: return "meld";
    }
}

} // namespace

MoveChoiceScreen::MoveChoiceScreen(const ui::ElementPtr& parent, double width, double height, QString subtitle,
                                   std::vector<MoveChoice> moves, std::function<void(std::size_t)> choose,
                                   ui::Action close)
    : MenuScreen(parent, width, height),
      subtitle_(std::move(subtitle)),
      moves_(std::move(moves)),
      choose_(std::move(choose)),
      close_(std::move(close)) {
    // Called here and not in the base constructor, where Build is still pure virtual. The members
    // that Build reads are set by now.
    Build();
}

void MoveChoiceScreen::Build() {
    const auto column = Frame(TableLabel(), close_, L("Scegli la tua mossa", "Choose your move"), subtitle_);
    const auto group = FormWidgets::Group(column, u_);
    group->Restyle().MarginTop(18 * u_);
    for (std::size_t index = 0; index < moves_.size(); ++index) {
        // Holds the index by value, since the loop variable is gone when the row is clicked.
        const auto pick = [this, index] { choose_(index); };
        FormWidgets::MenuRow(group, GlyphOf(moves_[index].kind), moves_[index].label, {}, pick, u_,
                             {.last = index + 1 == moves_.size()});
    }
    BackToTableButton(column, close_, 24);
}

} // namespace burraco
