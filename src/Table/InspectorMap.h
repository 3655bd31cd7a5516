#pragma once

#include "Contracts/TableDocuments.h"
#include "Table/InspectionNavigation.h"
#include "Table/InspectorControls.h"
#include "Ui/Manipulator.h"

#include <map>

namespace burraco {

class TableArt;

/// Every meld of both teams on one board in the inspector's viewport. One finger pans, two zoom, and a tap opens a
/// meld.
class InspectorMap : public ui::Manipulator {
public:
    InspectorMap(TableArt& art, std::vector<MeldDto> melds, const InspectorControls& controls, QSizeF viewport,
                 double controlsTop, std::function<void(int meldIndex)> open);

    void CancelInputs();

private:
    void RegisterCallbacks() override;
    void BuildTeam(int team, double rowHeight);
    void BuildMeld(int index, const QRectF& box);
    void BuildControls();
    void ApplyMap() const;

    void Down(ui::Event& event);
    void Move(ui::Event& event);
    void Up(ui::Event& event);
    void Cancel(ui::Event& event);
    void Forget(int pointer);

    TableArt& art_;
    std::vector<MeldDto> melds_;
    InspectorControls controls_;
    QSizeF viewport_, content_;
    double controlsTop_;
    std::function<void(int)> open_;
    FeltViewport map_;
    ui::ElementPtr board_;
    std::vector<std::pair<QRectF, int>> targets_;
    /// At most two, in the viewport's coordinates.
    std::map<int, QPointF> fingers_;
    /// Where the touch began, for as long as it may still be a tap.
    std::optional<QPointF> tapStart_;
};

} // namespace burraco
