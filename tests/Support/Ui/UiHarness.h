#pragma once

#include "Ui/Panel.h"
#include "Ui/Render/Renderer.h"
#include "Ui/Ui.h"
#include "Ui/Viewport.h"

#include <QStringList>

#include <iosfwd>

/// Lets GoogleTest show a QString as text.
void PrintTo(const QString& text, std::ostream* out);

namespace burraco {

/// A window without a screen. It hosts a page or the whole app on the test's clock and drives it through the real
/// event dispatch. Positions are layout pixels. An error that escapes a handler fails the test, unless expected.
class UiHarness {
public:
    static constexpr QSize Phone{430, 932};
    static constexpr QSize SmallPhone{360, 640};

    explicit UiHarness(QSize window = Phone);

    ui::Panel& Panel() { return panel_; }
    const ui::ElementPtr& Root() const { return panel_.Root(); }
    double Width() const { return viewport_.LayoutSize().width(); }
    double Height() const { return viewport_.LayoutSize().height(); }
    void Resize(QSize window);
    void ExpectErrors() { failures_.reset(); }

    /// Lets time pass; by default one frame.
    void Advance(double seconds = 1.0 / 60);

    /// The last shown element with this name, text or tooltip, or null. The last is the one on top.
    ui::ElementPtr Find(const QString& what) const;
    /// Whether some shown label contains `piece`.
    bool Shows(const QString& piece) const;
    QStringList Texts() const;
    /// Shown texts that a player could not read whole: wider or taller than their box, or cut off sideways.
    QStringList ClippedTexts() const;

    /// Scrolls the element into view and taps its middle. Throws if it is missing.
    void Tap(const QString& what);
    void Tap(const ui::ElementPtr& element);
    void Tap(QPointF position);
    /// Presses, moves over `seconds`, and lifts.
    void Drag(QPointF from, QPointF to, double seconds = 0.2);
    /// Two fingers either side of `centre`, from the offset `from` to the offset `to`.
    void Pinch(QPointF centre, QPointF from, QPointF to);
    void Wheel(QPointF position, double lines);
    void Key(int key, Qt::KeyboardModifiers modifiers = {});
    /// Into the focused field.
    void Type(const QString& text);
    /// Taps the text field with this name or tooltip and replaces what it holds.
    void Fill(const QString& field, const QString& text);

    /// Single events. Fingers count from 1; `ui::MousePointer` is the mouse.
    void Down(QPointF position, int pointer = 1) { Pointer(ui::EventType::PointerDown, position, pointer); }
    void Move(QPointF position, int pointer = 1) { Pointer(ui::EventType::PointerMove, position, pointer); }
    void Up(QPointF position, int pointer = 1) { Pointer(ui::EventType::PointerUp, position, pointer); }
    void Cancel(int pointer = 1) { Pointer(ui::EventType::PointerCancel, {}, pointer); }
    /// Moves a pointer that is down, a step a frame.
    void Slide(QPointF from, QPointF to, double seconds = 0.2, int pointer = 1);

    /// Builds the frame's triangles, which runs all painting code but needs no display.
    const ui::DrawList& Paint();
    /// Draws the frame. These need a display.
    QImage Picture();
    void Save(const QString& path);
    ui::Renderer& Renderer();

private:
    void Pointer(ui::EventType type, QPointF position, int pointer);

    ui::Viewport viewport_;
    ui::Panel panel_;
    ui::DrawList list_;
    std::unique_ptr<ui::Renderer> renderer_;
    Subscription failures_;
};

/// While it lives, the GL contexts made have the coarser levels of render targets made by `maker`, whatever GL runs
/// on.
class ForcedTargetLevels {
public:
    explicit ForcedTargetLevels(ui::Gpu::LevelMaker maker);
    ~ForcedTargetLevels();
    ForcedTargetLevels(const ForcedTargetLevels&) = delete;
    ForcedTargetLevels& operator=(const ForcedTargetLevels&) = delete;
};

} // namespace burraco
