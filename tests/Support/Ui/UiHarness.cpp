/*
 * Drives a panel the way a user would: gestures and keys become events for panel_.Dispatch, and
 * time moves on through Advance, which steps the shared frame loop. Elements are looked up among
 * those shown, and tapping or filling a missing one throws an error that lists the texts on
 * screen. Taps, drags and pinches let frames pass themselves, whereas Wheel, Key, Type and single
 * pointer events leave that to the caller. Paint rebuilds list_ from the panel; Picture and Save
 * hand that list to a renderer made on first use.
 */
#include "Support/Ui/UiHarness.h"

#include "Platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Stays in the global namespace, where QString lives, because GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace burraco {
namespace {

using namespace ui;

// Searches backwards, so the last match in FindAll's order wins. Name, tooltip and text must each
// match whole, and text counts only for a Label. Gives null when nothing matches.
template <class T>
std::shared_ptr<T> FindShown(const Element& root, const QString& what) {
    const auto elements = root.FindAll<T>();
    const auto found = std::find_if(elements.rbegin(), elements.rend(), [&](const ElementPtr& element) {
        const auto label = std::dynamic_pointer_cast<Label>(element);
        return element->Shown() && (element->Name() == what.toStdString() || element->Tooltip() == what ||
                                    (label && label->Text() == what));
    });
    return found == elements.rend() ? nullptr : *found;
}

// Both strings go into one arg call, so a "%2" inside the first is not taken for a placeholder.
std::runtime_error Missing(const QString& what, const QStringList& texts) {
    return std::runtime_error(QString("No \"%1\" is shown, only: %2").arg(what, texts.join(" | ")).toStdString());
}

// Checks the text against the label's own box, then its left and right edges against the ancestors
// that bound it. Height is not compared with the ancestors.
bool CutOff(const Label& label) {
    constexpr double Slack = 1.5;
    const QRectF text = label.TextRect();
    // A line's box is taller than its letters.
    const double leading = 0.4 * label.GetStyle().font.size;
    // At font size 20 the text may be 8 taller than its box before it counts as cut off, but only
    // 1.5 wider.
    if (text.width() > label.Layout().width() + Slack || text.height() > label.Layout().height() + leading) return true;

    // A turned label can swap the two corners; normalized puts left before right again for the
    // comparisons below.
    const QRectF world = QRectF(label.ToWorld(text.topLeft()), label.ToWorld(text.bottomRight())).normalized();
    for (const Element* above = label.Parent(); above; above = above->Parent()) {
        const auto* const scroller = dynamic_cast<const ScrollView*>(above);
        // What sticks out of a sideways scroller can be scrolled into view, so the search ends
        // here and nothing further up is checked.
        if (scroller && scroller->GetStyle().direction == FlexDirection::Row) return false;
        // Bounds count for elements that clip, for buttons and for the root, the one without a
        // parent. Text may stick out of the others.
        if (!above->GetStyle().clip && above->Parent() && !dynamic_cast<const Button*>(above)) continue;
        const QRectF bounds = above->WorldBounds();
        if (world.left() < bounds.left() - Slack || world.right() > bounds.right() + Slack) return true;
    }
    return false;
}

} // namespace

// viewport_ is declared before panel_, so it is ready when panel_ needs its size. The subscription
// lasts until ExpectErrors drops it or the harness is destroyed.
UiHarness::UiHarness(QSize window)
    : viewport_(window), panel_(viewport_.LayoutSize()), failures_(FrameLoop::Current().failed.Connect([] {
          ADD_FAILURE() << "An error escaped a handler; the log has it.";
      })) {}

void UiHarness::Resize(QSize window) {
    viewport_ = Viewport(window);
    panel_.Resize(viewport_.LayoutSize());
    Advance();
}

// The loop is shared, so whatever else listens to it moves on too, not just this panel.
void UiHarness::Advance(double seconds) {
    FrameLoop::Current().Advance(seconds);
}

ElementPtr UiHarness::Find(const QString& what) const {
    return FindShown<Element>(*Root(), what);
}

bool UiHarness::Shows(const QString& piece) const {
    return !Texts().filter(piece).isEmpty();
}

QStringList UiHarness::Texts() const {
    QStringList texts;
    for (const auto& label : Root()->FindAll<Label>()) {
        if (label->Shown() && !label->Text().isEmpty()) texts << label->Text();
    }
    return texts;
}

QStringList UiHarness::ClippedTexts() const {
    QStringList texts;
    for (const auto& label : Root()->FindAll<Label>()) {
        if (label->Shown() && !label->Text().isEmpty() && CutOff(*label)) texts << label->Text();
    }
    return texts;
}

void UiHarness::Tap(const QString& what) {
    const ElementPtr element = Find(what);
    if (!element) throw Missing(what, Texts());
    Tap(element);
}

// Asks each scroll view above, innermost first, as an inner view may itself be out of sight in an
// outer one. The position is read only afterwards, because scrolling changes it.
void UiHarness::Tap(const ElementPtr& element) {
    if (!element) throw Missing("such element", Texts());
    for (Element* above = element->Parent(); above; above = above->Parent()) {
        if (auto* const view = dynamic_cast<ScrollView*>(above)) view->ScrollTo(*element);
    }
    Tap(element->WorldBounds().center());
}

void UiHarness::Tap(QPointF position) {
    Down(position);
    Advance();
    Up(position);
    Advance();
}

// At 60 frames a second, 0.2 s makes 12 steps; even a time of zero makes one, which lands on the
// target. Time passes before each move and not after the last, so Drag lifts at the moment of its
// final move, without a rest that would take the speed out of a fling.
void UiHarness::Slide(QPointF from, QPointF to, double seconds, int pointer) {
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / FrameLoop::FramePeriod)));
    for (int step = 1; step <= steps; ++step) {
        Advance();
        Move(from + (to - from) * step / steps, pointer);
    }
}

void UiHarness::Drag(QPointF from, QPointF to, double seconds) {
    Down(from);
    Slide(from, to, seconds);
    Up(to);
    Advance();
}

// The fingers mirror each other about the centre. From offset (50, 0) to (100, 0) their gap grows
// from 100 to 200, by 10 in each of the ten frames.
void UiHarness::Pinch(QPointF centre, QPointF from, QPointF to) {
    constexpr int Steps = 10;
    Down(centre - from, 1);
    Down(centre + from, 2);
    for (int step = 1; step <= Steps; ++step) {
        const QPointF offset = from + (to - from) * step / Steps;
        Move(centre - offset, 1);
        Move(centre + offset, 2);
        Advance();
    }
    Up(centre - to, 1);
    Up(centre + to, 2);
    Advance();
}

void UiHarness::Wheel(QPointF position, double lines) {
    panel_.Dispatch({.type = EventType::Wheel, .position = position, .wheel = {0, lines}});
}

void UiHarness::Key(int key, Qt::KeyboardModifiers modifiers) {
    panel_.Dispatch({.type = EventType::KeyDown, .key = key, .modifiers = modifiers});
}

void UiHarness::Type(const QString& text) {
    panel_.Dispatch({.type = EventType::TextInput, .text = text});
}

// The tap gives the field the focus and Ctrl+A selects what it holds, so the typed text replaces
// it. No frame passes after the typing.
void UiHarness::Fill(const QString& field, const QString& text) {
    const ElementPtr input = FindShown<TextField>(*Root(), field);
    if (!input) throw Missing(field, Texts());
    Tap(input);
    Key(Qt::Key_A, Qt::ControlModifier);
    // Empty text has nothing to put in place of the selection, so Delete clears it.
    text.isEmpty() ? Key(Qt::Key_Delete) : Type(text);
}

void UiHarness::Pointer(EventType type, QPointF position, int pointer) {
    const PointerKind kind = pointer == MousePointer ? PointerKind::Mouse : PointerKind::Touch;
    panel_.Dispatch({.type = type, .position = position, .pointer = pointer, .pointerKind = kind});
}

// The reference is to list_, which the next Paint, Picture or Save overwrites.
const DrawList& UiHarness::Paint() {
    panel_.Update();
    list_.Begin(viewport_.surface, viewport_.pixels, viewport_.scale);
    panel_.Paint(list_);
    return list_;
}

QImage UiHarness::Picture() {
    // A list that comes out stale is built once more, and that second one is drawn whatever its
    // state.
    if (Paint().Stale()) Paint();
    Renderer().DrawOffscreen(list_);
    return Renderer().ReadPixels();
}

void UiHarness::Save(const QString& path) {
    if (!Picture().save(path, "PNG")) throw std::runtime_error("Cannot write " + path.toStdString());
}

// Made on first use, so a harness that only calls Paint never needs a display.
ui::Renderer& UiHarness::Renderer() {
    if (!renderer_) renderer_ = std::make_unique<ui::Renderer>();
    return *renderer_;
}

// An environment variable belongs to the whole process, so this reaches every context made
// meanwhile, not just those of one harness.
ForcedTargetLevels::ForcedTargetLevels(ui::Gpu::LevelMaker maker) {
    qputenv("BURRACO_TARGET_LEVELS", maker == ui::Gpu::LevelMaker::Driver ? "driver" : "processor");
}

// Removes the variable instead of restoring an earlier value, so these objects must not be nested.
ForcedTargetLevels::~ForcedTargetLevels() {
    qunsetenv("BURRACO_TARGET_LEVELS");
}

} // namespace burraco
