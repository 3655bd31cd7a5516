#pragma once

#include "Ui/TextField.h"
#include "Widgets/FormBasics.h"

#include <QStringList>

namespace burraco::FormWidgets {

struct FieldOptions {
    /// Masks the text, and adds a button that shows it.
    bool password = false;
    ui::Keyboard keyboard = ui::Keyboard::Default;
    /// In UTF-16 units; unset, enough for any password or address.
    std::optional<int> maxLength;
    /// Small text opposite the caption.
    QString hint;
    QString showLabel = QStringLiteral("Show");
    QString hideLabel = QStringLiteral("Hide");
};

/// The parts of a labelled text field. Copies refer to the same field.
struct Field {
    ui::ElementPtr root, box;
    ui::LabelPtr caption, status;
    ui::TextFieldPtr input;
    /// Null unless it is a password field.
    ui::ButtonPtr toggle;

    /// Writes the line under the box; an empty text hides it.
    void Say(const QString& text, bool error = false) const;
};

Field TextInput(const ui::ElementPtr& parent, const QString& caption, const QString& value, double u,
                const FieldOptions& options = {});

/// Some on-screen keyboards, as they close, set a field back to what it held when it got the focus. This undoes that
/// change, and no other.
void KeepTypedText(const ui::TextFieldPtr& input);

/// Six boxes that show the digits typed into an invisible field over them.
class CodeEntry final : public ui::Element {
public:
    static constexpr int Length = 6;

    explicit CodeEntry(double u);

    const ui::TextFieldPtr& Input() const { return input_; }
    QString Digits() const;
    /// Takes the first six digits of `text`.
    void Set(const QString& text);
    /// `changed` gets the digits after every edit and every `Set`.
    void OnChanged(std::function<void(const QString& digits)> changed) { changed_ = std::move(changed); }

protected:
    void DropCallbacks() override { changed_ = nullptr; }

private:
    void Refresh();

    std::array<ui::LabelPtr, Length> boxes_;
    ui::TextFieldPtr input_;
    std::function<void(const QString&)> changed_;
};

std::shared_ptr<CodeEntry> Code(const ui::ElementPtr& parent, double u);

/// Four bars that show a password's strength, and a label for the caller's word for it.
struct StrengthMeter {
    ui::ElementPtr row;
    ui::LabelPtr grade;
};

StrengthMeter Meter(const ui::ElementPtr& parent, double u);
/// Lights the first `strength` bars.
void SetMeter(const StrengthMeter& meter, int strength);

/// The steps of a form as pills; those before `current` are ticked.
ui::ElementPtr Stepper(const ui::ElementPtr& parent, const QStringList& steps, int current, double u);

} // namespace burraco::FormWidgets
