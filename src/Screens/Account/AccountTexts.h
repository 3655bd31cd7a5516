#pragma once

#include "Ui/TextBlock.h"

#include <QStringList>

/// Texts that several account pages share, in the current language.
namespace burraco::AccountTexts {

/// What to tell the person about a result code. An unknown code means that the service is not responding.
QString Message(std::string_view code);

QString PreviewWarning();
QStringList SignUpSteps();
QStringList ResetSteps();

/// The address as shown, free to wrap after its "@": a long one would otherwise break wherever the line ends, even
/// before the full stop that follows it.
QString Wrappable(const QString& email);

/// `text` with `span` in the place of every `mark`. Neither is read as markup.
std::vector<ui::Span> Highlight(const QString& text, const QString& mark, const ui::Span& span);

} // namespace burraco::AccountTexts
