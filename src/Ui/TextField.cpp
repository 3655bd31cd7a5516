/*
 * Edits a string through a caret and an anchor, both counted in UTF-16 units, and paints it with
 * selection, composition and caret. Typing, deleting and pasting end in Replace, which filters and
 * limits the text and hands a whole new value to Change; Change stores it, moves the caret and
 * tells the handlers. The composition of an input method stays out of the value and is merely
 * inserted at the caret when Block shapes the text. Pointers and line movement run the other way,
 * from a point through the shaped block to a position. MoveCaret clamps to the current value, so
 * value_ must be set first.
 */
#include "Ui/TextField.h"

#include "Ui/Render/DrawList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace burraco::ui {
namespace {

constexpr double BlinkPeriod = 0.53;
// A share of the font size: at size 40 the caret is 2.8 wide, and the line under a composition is
// as thick.
constexpr double CaretWidthOfFont = 0.07;
constexpr Color SelectionColor(0.84, 0.68, 0.35, 0.45);
constexpr QChar Bullet(0x2022);

int LengthOf(const QString& text) {
    return static_cast<int>(text.size());
}

// Cuts to at most `units` without splitting a surrogate pair: an "a" followed by an emoji is three
// units long, and a limit of 2 leaves just the "a". A count below zero is raised to 0, because
// left() returns the whole string for a negative one.
QString Limited(const QString& text, int units) {
    if (text.size() <= units) return text;
    return text.left(units > 0 && text[units - 1].isHighSurrogate() ? units - 1 : std::max(0, units));
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TextField::TextField(const QString& value, const Style& style, TextFieldOptions options)
    : Element(style), options_(options) {
    Restyle().Clip().TextFit(options.multiline ? Fit::Wrap : Fit::Overflow);
    SetFocusable(true);
    SetMeasure([this](double width) { return Block(width)->Size(); });
    SetValueSilently(value);

    On(EventType::PointerDown, [this](Event& event) {
        if (event.button != 0 || !Enabled()) return;
        const int position = PositionAt(event.position);
        Focus();
        CapturePointer(event.pointer);
        MoveCaret(position, event.modifiers & Qt::ShiftModifier);
    });
    On(EventType::PointerMove, [this](Event& event) {
        if (HasPointer(event.pointer)) MoveCaret(PositionAt(event.position), true);
    });
    On(EventType::KeyDown, [this](Event& event) { HandleKey(event); });
    On(EventType::TextInput, [this](Event& event) {
        event.Stop();
        composition_ = event.composition;
        Remeasure();
        // A composition that begins without committed text still calls Replace, to delete the
        // selection it takes the place of. If both are empty, as when a composition is abandoned,
        // the selection stays.
        if (!event.text.isEmpty() || !composition_.isEmpty()) Replace(event.text);
    });
    On(EventType::FocusIn, [this] { RestartBlink(); });
    On(EventType::FocusOut, [this] {
        composition_.clear();
        MoveCaret(caret_, false);
    });
}

void TextField::SetValue(const QString& value) {
    const QString limited = options_.maxLength > 0 ? Limited(value, options_.maxLength) : value;
    Change(limited, LengthOf(limited));
}

void TextField::SetValueSilently(const QString& value) {
    value_ = options_.maxLength > 0 ? Limited(value, options_.maxLength) : value;
    MoveCaret(LengthOf(value_), false);
    Remeasure();
}

void TextField::OnChange(ChangeHandler handler) {
    changeHandlers_.push_back(std::move(handler));
}

void TextField::OnSubmit(Action action) {
    On(EventType::KeyDown, [action = std::move(action)](Event& event) {
        // A held key repeats, and only its first press submits.
        if (!IsEnter(event.key) || event.repeat) return;
        event.Stop();
        action();
    });
}

void TextField::SetMasked(bool masked) {
    masked_ = masked;
    Remeasure();
}

// The empty list also tells a Change in progress to skip the rest of its copied handlers.
void TextField::DropCallbacks() {
    changeHandlers_.clear();
}

std::shared_ptr<const TextBlock> TextField::Block(double width) const {
    QString shown = QString(value_).insert(caret_, composition_);
    // One bullet per UTF-16 unit keeps positions in the shown text equal to those in the value.
    if (masked_) shown.fill(Bullet);
    return TextBlock::For({Span{shown}}, GetStyle(), width);
}

QPointF TextField::BlockPlace(const TextBlock& block, const QRectF& content) const {
    const QPointF place = block.Place(content, GetStyle().textAnchor);
    // Text that overflows starts at the edge and scrolls, whatever its anchor.
    const double y = options_.multiline ? std::max(place.y(), content.y()) : place.y();
    return QPointF(std::max(place.x(), content.x()), y) - scroll_;
}

int TextField::PositionAt(QPointF world) const {
    const QRectF content = ContentRect();
    const auto block = Block(content.width());
    // The block also contains the composition, so a point behind it can yield a position past the
    // end of the value.
    const int position = std::min(block->PositionAt(ToLocal(world) - BlockPlace(*block, content)), LengthOf(value_));
    // Behind a mask the two halves of a character look like two.
    return position < value_.size() && value_[position].isLowSurrogate() ? position + 1 : position;
}

QRectF TextField::CaretBounds() const {
    const QRectF content = ContentRect();
    const auto block = Block(content.width());
    const QRectF caret = block->CaretRect(caret_).translated(BlockPlace(*block, content));
    return {ToWorld(caret.topLeft()), ToWorld(caret.bottomRight())};
}

// Steps from the caret to the next boundary, or to the end of the text if the finder runs out and
// returns -1. By words, it goes on until a word starts: in "ab cd", forward from 0 passes the
// boundary at 2 and stops at 3, and the next step reaches 5. A masked text has no word stops,
// which would give away its spaces.
int TextField::Neighbour(int direction, bool word) const {
    const int end = direction < 0 ? 0 : LengthOf(value_);
    if (word && masked_) return end;
    QTextBoundaryFinder finder(word ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, value_);
    finder.setPosition(caret_);
    qsizetype position = 0;
    do {
        position = direction < 0 ? finder.toPreviousBoundary() : finder.toNextBoundary();
    } while (position >= 0 && word && !(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem));
    return position < 0 ? end : static_cast<int>(position);
}

// Aims one caret height above or below the caret's centre and takes the position found there, so
// wrapped lines count like those ended by a line feed.
int TextField::LineNeighbour(int direction) const {
    const QRectF caret = CaretBounds();
    return PositionAt(caret.center() + QPointF(0, direction * caret.height()));
}

void TextField::HandleKey(Event& event) {
    const bool control = event.modifiers & Qt::ControlModifier;
    if (event.key == Qt::Key_Backspace || event.key == Qt::Key_Delete) {
        // With nothing selected, the anchor is moved across the neighbouring character or word,
        // which gives Replace a selection to delete. At the edge of the text it stays on the caret
        // and the value is unchanged.
        if (caret_ == anchor_) anchor_ = Neighbour(event.key == Qt::Key_Delete ? 1 : -1, control);
        Replace({});
    } else if (IsEnter(event.key) && options_.multiline) {
        Replace("\n");
    } else if (!(control && HandleShortcut(event.key)) &&
               !HandleMovement(event.key, control, event.modifiers & Qt::ShiftModifier)) {
        // The event stays unstopped for keys without a use here, among them Enter in a single-line
        // field.
        return;
    }
    event.Stop();
}

bool TextField::HandleShortcut(int key) {
    // minmax returns references, so these two names follow caret_ and anchor_ and have to be read
    // before either moves.
    const auto [from, to] = std::minmax(caret_, anchor_);
    switch (key) {
        case Qt::Key_A:
            anchor_ = 0;
            MoveCaret(LengthOf(value_), true);
            return true;
        case Qt::Key_C:
        case Qt::Key_X:
            // Still counts as handled, but leaves the clipboard as it was.
            if (masked_ || from == to) return true;
            QGuiApplication::clipboard()->setText(value_.mid(from, to - from));
            if (key == Qt::Key_X) Replace({});
            return true;
        case Qt::Key_V: Replace(QGuiApplication::clipboard()->text()); return true;
        default: return false;
    }
}

bool TextField::HandleMovement(int key, bool word, bool extend) {
    // An arrow without Shift first drops the selection at its edge: with 2 to 5 selected, Left
    // goes to 2 and Right to 5.
    const bool collapses = caret_ != anchor_ && !extend;
    switch (key) {
        case Qt::Key_Left: MoveCaret(collapses ? std::min(caret_, anchor_) : Neighbour(-1, word), extend); break;
        case Qt::Key_Right: MoveCaret(collapses ? std::max(caret_, anchor_) : Neighbour(1, word), extend); break;
        case Qt::Key_Up: MoveCaret(LineNeighbour(-1), extend); break;
        case Qt::Key_Down: MoveCaret(LineNeighbour(1), extend); break;
        case Qt::Key_Home: MoveCaret(0, extend); break;
        case Qt::Key_End: MoveCaret(LengthOf(value_), extend); break;
        default: return false;
    }
    return true;
}

// Puts `text` in place of the selection, or at the caret if there is none. Control characters are
// dropped, so a pasted CR LF becomes a single line feed in a multiline field and vanishes in
// others. The selection's length counts as free room: with a limit of 10, a value of 8 and 3
// selected, 5 units fit.
void TextField::Replace(QString text) {
    text.removeIf(
        [this](QChar c) { return c.category() == QChar::Other_Control && !(options_.multiline && c == '\n'); });
    const int from = std::min(caret_, anchor_), selected = std::abs(caret_ - anchor_);
    if (options_.maxLength > 0) text = Limited(text, options_.maxLength - LengthOf(value_) + selected);
    Change(QString(value_).replace(from, selected, text), from + LengthOf(text));
}

void TextField::Change(const QString& value, int caret) {
    const QString previous = std::exchange(value_, value);
    MoveCaret(caret, false);
    if (value == previous) return;
    Remeasure();
    // Handlers run on a copy of the list, since they may add to it, and the field is held so that
    // it outlives the loop even if one of them releases it.
    const auto keepAlive = weak_from_this().lock();
    for (const auto& handler : std::vector(changeHandlers_)) {
        // An earlier handler may have removed the field.
        if (!changeHandlers_.empty()) handler(value, previous);
    }
}

void TextField::MoveCaret(int position, bool extend) {
    caret_ = std::clamp(position, 0, LengthOf(value_));
    if (!extend) anchor_ = caret_;
    RestartBlink();
}

void TextField::RestartBlink() {
    blink_.Stop();
    // Any caret movement starts a new period with the caret lit, so it doesn't vanish while it is
    // being moved.
    caretLit_ = Focused();
    Repaint();
    if (!caretLit_) return;
    blink_ = Every(BlinkPeriod, [this] {
        caretLit_ = !caretLit_;
        Repaint();
    });
}

void TextField::KeepCaretInView(const TextBlock& block, const QRectF& content) {
    const QRectF caret = block.CaretRect(caret_ + LengthOf(composition_));
    const double room = content.width() - GetStyle().font.size * CaretWidthOfFont;
    // Changes the scroll no more than needed to show start to end, and leaves no gap behind the
    // text. In a view of 100 over a whole of 300, a caret at 150 moves scroll 0 to 50, and a caret
    // then at 20 moves it back to 20. Text shorter than the view gives a negative limit, which
    // becomes 0.
    const auto follow = [](double scroll, double start, double end, double view, double whole) {
        return std::max(0.0, std::min({std::max(scroll, end - view), start, whole - view}));
    };
    if (options_.multiline) {
        scroll_.setY(follow(scroll_.y(), caret.top(), caret.bottom(), content.height(), block.Size().height()));
    } else {
        const double width = std::max(block.Size().width(), caret.x());
        scroll_.setX(Focused() ? follow(scroll_.x(), caret.x(), caret.x(), room, width) : 0);
    }
}

void TextField::PaintContent(DrawList& list, const QRectF& content) {
    const Style& style = GetStyle();
    const auto block = Block(content.width());
    // Comes before BlockPlace, which subtracts the scroll that is set here.
    KeepCaretInView(*block, content);
    const QPointF place = BlockPlace(*block, content);
    const double stroke = style.font.size * CaretWidthOfFont;
    const int composed = caret_ + LengthOf(composition_);

    for (const QRectF& rect : block->RangeRects(std::min(caret_, anchor_), std::max(caret_, anchor_))) {
        list.Box(rect.translated(place), {}, SelectionColor);
    }
    block->Paint(list, place, style.textColor);
    for (const QRectF& rect : block->RangeRects(caret_, composed)) {
        list.Box(QRectF(rect.bottomLeft() + place, QSizeF(rect.width(), stroke)), {}, style.textColor);
    }
    if (caretLit_)
        list.Box(block->CaretRect(composed).translated(place).adjusted(0, 0, stroke, 0), {}, style.textColor);
}

} // namespace burraco::ui
