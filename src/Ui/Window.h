#pragma once

#include "Ui/Panel.h"
#include "Ui/Render/Renderer.h"
#include "Ui/Viewport.h"

#include <QWindow>

class QInputMethodQueryEvent;
class QSinglePointEvent;

namespace burraco::ui {

/// Shows a panel on the desktop and feeds it the window's input. It draws only in frames in which something changed,
/// or in which the window system asks for the whole window again, and pauses the frame loop while it is minimised or
/// the app is suspended.
class Window : public QWindow {
public:
    explicit Window(QSize size);

    /// Shows the window. Throws `InvalidOperationError` when the machine cannot draw into it.
    void Open();

    Panel& GetPanel() { return panel_; }
    /// After each frame that was drawn.
    Signal<> drawn;

protected:
    bool event(QEvent* event) override;

private:
    Viewport CurrentViewport() const;
    QPointF ToLayout(QPointF windowPosition) const;
    void Draw();
    /// After the window system lost what the window showed, or changed its size or screen: lays the panel out for the
    /// size, and shows all of it.
    void ShowWhole();
    void UpdatePause();
    void UpdateScreen();
    void UpdateInputMethod();

    void Mouse(EventType type, const QSinglePointEvent& event);
    void Touch(const QTouchEvent& event);
    void Key(const QKeyEvent& event);
    void Answer(QInputMethodQueryEvent& query);

    Panel panel_;
    Renderer renderer_;
    DrawList list_;
    std::vector<Subscription> subscriptions_;
};

} // namespace burraco::ui
