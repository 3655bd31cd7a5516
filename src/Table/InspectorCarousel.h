#pragma once

#include "Table/InspectionNavigation.h"
#include "Table/InspectorControls.h"
#include "Ui/Manipulator.h"

#include <map>
#include <set>

namespace burraco {

class PaperCardRenderer;
class TableArt;

/// A row of large cards in the inspector's viewport, with its name line, arrows and indicator. The card in front is the
/// paper card. At most five card elements exist at a time.
class InspectorCarousel : public ui::Manipulator {
public:
    struct Content {
        std::vector<int> cards;
        int index = 0;
        /// The line under the card at an index.
        std::function<QString(int index)> position;
        QString whenEmpty;
        bool reducedMotion = false;
    };

    /// The controls go in the row whose top is `controlsTop`.
    InspectorCarousel(TableArt& art, PaperCardRenderer& paper, Content content, const InspectorControls& controls,
                      QSizeF viewport, double controlsTop);

    int Index() const { return pager_.Index(); }
    void Choose(int index);
    void CancelInputs();

private:
    void RegisterCallbacks() override;
    void BuildControls();
    void Down(ui::Event& event);
    void Move(ui::Event& event);
    void Up(ui::Event& event);
    void Cancel(ui::Event& event);
    void EndTouch(int pointer, bool cancel, int tapStep);
    double ItemsAt(const ui::Event& event) const;

    void Settle();
    void RenderCards();
    ui::ElementPtr MakeCard(int index);
    void PlaceCard(ui::Element& card, double distance) const;
    void PaintIndicator(ui::Canvas& canvas) const;

    TableArt& art_;
    PaperCardRenderer& paper_;
    Content content_;
    InspectorControls controls_;
    QSizeF viewport_, card_;
    double controlsTop_;
    SwipeFocus pager_;
    std::map<int, ui::ElementPtr> slots_;
    std::optional<int> boundIndex_;
    std::set<int> touches_;
    /// A second finger has landed; nothing moves until all are up.
    bool blocked_ = false;
    ui::LabelPtr cardName_, position_;
    ui::ElementPtr previous_, next_, indicator_;
    ui::Timer settling_;
};

} // namespace burraco
