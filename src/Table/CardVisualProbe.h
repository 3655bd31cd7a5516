#pragma once

#include "Ui/Element.h"

namespace burraco {

class PaperCardRenderer;
class TableArt;

/// A page for checking the current deck's artwork on the device: one card at a time as the paper card, in three
/// lights. It is a developer's tool, reached through a marker file only, and its texts are not translated.
class CardVisualProbe {
public:
    /// `full` pages through every picture, otherwise through seven samples.
    CardVisualProbe(const ui::ElementPtr& parent, TableArt& art, PaperCardRenderer& paper, double width, double height,
                    bool full, ui::Action close);

    const ui::ElementPtr& Overlay() const { return overlay_; }
    void Resize(double width, double height);
    /// Gives the paper card its normal pose back.
    void Dispose();

private:
    using Control = std::pair<QString, ui::Action>;

    void Turn(int pages);
    void Build();
    void AddText(const QString& text, double top, double size, bool bold = false) const;
    void AddControls(double top, std::initializer_list<Control> controls) const;

    TableArt& art_;
    PaperCardRenderer& paper_;
    QSizeF size_;
    std::vector<int> cards_;
    int index_ = 0;
    ui::Action close_;
    ui::ElementPtr overlay_;
};

} // namespace burraco
