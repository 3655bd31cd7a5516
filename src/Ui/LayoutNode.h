#pragma once

#include "Ui/Style.h"

#include <functional>
#include <optional>

struct YGNode;

namespace burraco::ui {

/// One element's node in the flex layout; the only class that knows Yoga.
class LayoutNode {
public:
    /// The size of a leaf's content, given the width that it may take (infinite when there is no limit).
    using Measure = std::function<QSizeF(double availableWidth)>;

    LayoutNode();
    ~LayoutNode();
    LayoutNode(const LayoutNode&) = delete;
    LayoutNode& operator=(const LayoutNode&) = delete;

    void Insert(LayoutNode& child, std::size_t index);
    void Remove(LayoutNode& child);

    /// Invalidates the layout only if a property that it depends on has changed.
    void Apply(const Style& style);
    /// Used while the node has no children.
    void SetMeasure(Measure measure);
    void Remeasure();

    /// Lays out the tree below this root, if anything in it has changed.
    void Calculate();
    /// The rectangle in the parent, if the last calculation visited this node and it has not been taken since.
    std::optional<QRectF> TakeNewRect();

private:
    void UpdateMeasureHook(bool leaf);

    YGNode* node_;
    Measure measure_;
};

} // namespace burraco::ui
