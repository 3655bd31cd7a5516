#pragma once

#include "Contracts/TableDocuments.h"
#include "Table/InspectorControls.h"

namespace burraco {

class InspectorCarousel;
class InspectorMap;
class PaperCardRenderer;
class TableArt;

enum class InspectionView { Discard, Overview, Meld, Selection };

/// The page on which the person reads the public cards, and their own selection, at full size. It works on copies and
/// never changes the game.
class TableInspector {
public:
    struct Content {
        /// The visible pile, top card last.
        std::vector<int> discard;
        int discardCount = 0;
        bool closedDiscard = false;
        std::vector<MeldDto> melds;
        std::vector<int> ownSelection;
        bool reducedMotion = false;
    };

    struct Callbacks {
        ui::Action close;
        /// Which meld is being read.
        std::function<void(int meldIndex)> focusMeld;
    };

    /// Shows nothing until `Show`.
    TableInspector(const ui::ElementPtr& parent, TableArt& art, PaperCardRenderer& paper, double width, double height,
                   Content content, Callbacks callbacks);
    ~TableInspector() { Dispose(); }
    TableInspector(const TableInspector&) = delete;
    TableInspector& operator=(const TableInspector&) = delete;

    const ui::ElementPtr& Overlay() const { return overlay_; }
    /// The index names a meld, and is clamped. Without melds, `Meld` shows the `Overview`.
    void Show(InspectionView view, int index = 0);
    void Resize(double width, double height);
    void CancelInputs();
    void Dispose();
    bool PaperVisible() const { return !Cards().empty(); }

private:
    std::vector<int> Cards() const;
    std::pair<QString, QString> TitleAndSubtitle() const;
    QString Position(int index) const;

    void Build(int cardIndex);
    void BuildHeader(const InspectorControls& controls, double top);
    void BuildTabs(const InspectorControls& controls, double top);
    void BuildMeldRow(const InspectorControls& controls, double top);
    void BuildViewport(const InspectorControls& controls, double top, double controlsTop, int cardIndex);
    void HandleKey(ui::Event& event);
    ui::Action Opens(InspectionView view, int index = 0);

    TableArt& art_;
    PaperCardRenderer& paper_;
    QSizeF size_;
    Content content_;
    Callbacks callbacks_;
    ui::ElementPtr overlay_;
    InspectionView view_ = InspectionView::Overview;
    int meldIndex_ = 0;
    /// One of the two, for the view that is shown.
    std::shared_ptr<InspectorCarousel> carousel_;
    std::shared_ptr<InspectorMap> map_;
};

} // namespace burraco
