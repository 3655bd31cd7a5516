#pragma once

#include "Ui/Element.h"
#include "Ui/TextBlock.h"

namespace burraco::ui {

/// Which on-screen keyboard a field asks for.
enum class Keyboard : std::uint8_t { Default, Email, NumberPad };

struct TextFieldOptions {
    /// Wraps, and takes Enter as a line feed.
    bool multiline = false;
    /// In UTF-16 units; 0 sets no limit.
    int maxLength = 0;
    Keyboard keyboard = Keyboard::Default;
};

/// Editable text with caret, selection, clipboard and input-method support. It has no look of its own.
class TextField : public Element {
public:
    using ChangeHandler = std::function<void(const QString& value, const QString& previous)>;

    explicit TextField(const QString& value = {}, const Style& style = {}, TextFieldOptions options = {});

    const QString& Value() const { return value_; }
    /// Tells the change handlers, if the value differs.
    void SetValue(const QString& value);
    void SetValueSilently(const QString& value);
    void OnChange(ChangeHandler handler);
    /// Enter was pressed in a single-line field.
    void OnSubmit(Action action);

    /// Shows bullets, and keeps the text from the clipboard and the input method.
    void SetMasked(bool masked);
    bool Masked() const { return masked_; }
    const TextFieldOptions& Options() const { return options_; }

    /// The caret in the panel's coordinates, for an input method to place its candidates by.
    QRectF CaretBounds() const;

protected:
    void StyleChanged() override { Remeasure(); }
    void PaintContent(DrawList& list, const QRectF& content) override;
    void DropCallbacks() override;

private:
    std::shared_ptr<const TextBlock> Block(double width) const;
    QPointF BlockPlace(const TextBlock& block, const QRectF& content) const;
    int PositionAt(QPointF world) const;
    int Neighbour(int direction, bool word) const;
    int LineNeighbour(int direction) const;

    void HandleKey(Event& event);
    bool HandleShortcut(int key);
    bool HandleMovement(int key, bool word, bool extend);
    void Replace(QString text);
    void Change(const QString& value, int caret);
    void MoveCaret(int position, bool extend);
    void RestartBlink();
    void KeepCaretInView(const TextBlock& block, const QRectF& content);

    TextFieldOptions options_;
    QString value_, composition_;
    /// The selection lies between the two.
    int caret_ = 0, anchor_ = 0;
    bool masked_ = false;
    bool caretLit_ = false;
    QPointF scroll_;
    Timer blink_;
    std::vector<ChangeHandler> changeHandlers_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace burraco::ui
