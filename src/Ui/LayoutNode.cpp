/*
 * Turns styles into Yoga properties and reads the resulting rectangles back. Apply fills in a
 * node, Calculate lays out the tree from its root, and TakeNewRect hands out each result once.
 * Yoga forbids children on a node with a measure function, so Insert, Remove and SetMeasure switch
 * that hook on and off as children come and go.
 */
#include "Ui/LayoutNode.h"

#include <yoga/Yoga.h>

#include <cmath>
#include <limits>

namespace burraco::ui {
namespace {

// One configuration, made on first use and shared by all nodes.
YGConfigRef Config() {
    static const YGConfigRef config = [] {
        const YGConfigRef made = YGConfigNew();
        // Layout pixels are not device pixels, so there is no grid to round to.
        YGConfigSetPointScaleFactor(made, 0);
        return made;
    }();
    return config;
}

// These tables are indexed by the numeric value of the style's enums, so their entries must keep
// the order of the enumerators.
constexpr YGFlexDirection Directions[] = {YGFlexDirectionColumn, YGFlexDirectionColumnReverse, YGFlexDirectionRow,
                                          YGFlexDirectionRowReverse};
constexpr YGJustify Justifications[] = {YGJustifyFlexStart,    YGJustifyCenter,      YGJustifyFlexEnd,
                                        YGJustifySpaceBetween, YGJustifySpaceAround, YGJustifySpaceEvenly};
constexpr YGAlign Alignments[] = {YGAlignAuto, YGAlignFlexStart, YGAlignCenter, YGAlignFlexEnd, YGAlignStretch};

// The setters are template arguments, and the optional edge goes between node and value as Yoga
// expects: a width passes no edge, an inset passes one.
template <auto SetPixels, auto SetPercent, class... Edge>
void SetLength(YGNodeRef node, Length length, Edge... edge) {
    if (length.unit == Length::Unit::Percent) return SetPercent(node, edge..., length.value);
    // Undefined takes back an earlier value, so a length that returns to Auto leaves nothing
    // behind.
    SetPixels(node, edge..., length.unit == Length::Unit::Auto ? YGUndefined : length.value);
}

void SetEdge(YGNodeRef node, YGEdge edge, Length inset, Length margin, double border, double padding) {
    SetLength<YGNodeStyleSetPosition, YGNodeStyleSetPositionPercent>(node, inset, edge);
    // An automatic margin takes up free space, while an undefined one would merely be no margin,
    // so it needs its own setter.
    if (margin == Auto) {
        YGNodeStyleSetMarginAuto(node, edge);
    } else {
        SetLength<YGNodeStyleSetMargin, YGNodeStyleSetMarginPercent>(node, margin, edge);
    }
    YGNodeStyleSetBorder(node, edge, static_cast<float>(border));
    YGNodeStyleSetPadding(node, edge, static_cast<float>(padding));
}

// Yoga's undefined value is NaN; as 0 it cannot spread into rectangles and transforms.
double Finite(float value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace

LayoutNode::LayoutNode() : node_(YGNodeNewWithConfig(Config())) {
    // Lets the measure hook find its way back from the Yoga node to this object, which must
    // therefore stay at its address.
    YGNodeSetContext(node_, this);
}

LayoutNode::~LayoutNode() {
    // Frees this node alone; each child's node belongs to its own LayoutNode.
    YGNodeFree(node_);
}

void LayoutNode::Insert(LayoutNode& child, std::size_t index) {
    // Must come before the insertion, because Yoga aborts when a child is added to a node that has
    // a measure function.
    UpdateMeasureHook(false);
    YGNodeInsertChild(node_, child.node_, index);
}

void LayoutNode::Remove(LayoutNode& child) {
    YGNodeRemoveChild(node_, child.node_);
    // Once the last child has gone, the node is a leaf again and its content decides its size.
    UpdateMeasureHook(YGNodeGetChildCount(node_) == 0);
}

// Writes every property each time. Yoga's setters compare with the stored value and mark the node
// dirty just when it differs.
void LayoutNode::Apply(const Style& s) {
    SetLength<YGNodeStyleSetWidth, YGNodeStyleSetWidthPercent>(node_, s.width);
    SetLength<YGNodeStyleSetHeight, YGNodeStyleSetHeightPercent>(node_, s.height);
    SetLength<YGNodeStyleSetMinWidth, YGNodeStyleSetMinWidthPercent>(node_, s.minWidth);
    SetLength<YGNodeStyleSetMinHeight, YGNodeStyleSetMinHeightPercent>(node_, s.minHeight);
    SetLength<YGNodeStyleSetMaxWidth, YGNodeStyleSetMaxWidthPercent>(node_, s.maxWidth);
    SetLength<YGNodeStyleSetMaxHeight, YGNodeStyleSetMaxHeightPercent>(node_, s.maxHeight);
    SetLength<YGNodeStyleSetFlexBasis, YGNodeStyleSetFlexBasisPercent>(node_, s.basis);
    SetEdge(node_, YGEdgeLeft, s.inset.left, s.margin.left, s.border.left, s.padding.left);
    SetEdge(node_, YGEdgeTop, s.inset.top, s.margin.top, s.border.top, s.padding.top);
    SetEdge(node_, YGEdgeRight, s.inset.right, s.margin.right, s.border.right, s.padding.right);
    SetEdge(node_, YGEdgeBottom, s.inset.bottom, s.margin.bottom, s.border.bottom, s.padding.bottom);
    YGNodeStyleSetPositionType(node_, s.absolute ? YGPositionTypeAbsolute : YGPositionTypeRelative);
    YGNodeStyleSetDisplay(node_, s.displayed ? YGDisplayFlex : YGDisplayNone);
    YGNodeStyleSetFlexDirection(node_, Directions[static_cast<int>(s.direction)]);
    YGNodeStyleSetFlexWrap(node_, s.flexWrap ? YGWrapWrap : YGWrapNoWrap);
    YGNodeStyleSetJustifyContent(node_, Justifications[static_cast<int>(s.justify)]);
    YGNodeStyleSetAlignItems(node_, Alignments[static_cast<int>(s.alignItems)]);
    YGNodeStyleSetAlignSelf(node_, Alignments[static_cast<int>(s.alignSelf)]);
    YGNodeStyleSetFlexGrow(node_, static_cast<float>(s.grow));
    YGNodeStyleSetFlexShrink(node_, static_cast<float>(s.shrink));
    // A clipping box offers its children all the room they want along its main axis, as a scroll view must.
    YGNodeStyleSetOverflow(node_, s.clip ? YGOverflowScroll : YGOverflowVisible);
}

void LayoutNode::SetMeasure(Measure measure) {
    measure_ = std::move(measure);
    UpdateMeasureHook(YGNodeGetChildCount(node_) == 0);
}

void LayoutNode::UpdateMeasureHook(bool leaf) {
    if (!measure_) return;
    // Yoga takes a plain function pointer, so the lambda captures nothing and reaches measure_
    // through the node's context. The height on offer is ignored.
    const YGMeasureFunc hook = [](YGNodeConstRef node, float width, YGMeasureMode mode, float, YGMeasureMode) {
        const double available = mode == YGMeasureModeUndefined ? std::numeric_limits<double>::infinity() : width;
        const QSizeF size = static_cast<LayoutNode*>(YGNodeGetContext(node))->measure_(available);
        // Content 120 wide with 100 available reports 100; with no limit it reports 120. The
        // height is not capped, so wrapped text can grow downwards.
        return YGSize{static_cast<float>(std::min(size.width(), available)), static_cast<float>(size.height())};
    };
    YGNodeSetMeasureFunc(node_, leaf ? hook : nullptr);
}

void LayoutNode::Remeasure() {
    // Yoga accepts this call just for nodes with a measure function, so a node with children
    // ignores it.
    if (YGNodeHasMeasureFunc(node_)) YGNodeMarkDirty(node_);
}

void LayoutNode::Calculate() {
    // Yoga passes the dirty mark up to the ancestors, so the root's mark stands for the whole
    // tree. The undefined sizes leave the root to its own style.
    if (YGNodeIsDirty(node_)) YGNodeCalculateLayout(node_, YGUndefined, YGUndefined, YGDirectionLTR);
}

std::optional<QRectF> LayoutNode::TakeNewRect() {
    if (!YGNodeGetHasNewLayout(node_)) return std::nullopt;
    // Yoga sets this flag but leaves clearing it to the caller; otherwise the same rectangle would
    // be taken again.
    YGNodeSetHasNewLayout(node_, false);
    return QRectF(Finite(YGNodeLayoutGetLeft(node_)), Finite(YGNodeLayoutGetTop(node_)),
                  Finite(YGNodeLayoutGetWidth(node_)), Finite(YGNodeLayoutGetHeight(node_)));
}

} // namespace burraco::ui
