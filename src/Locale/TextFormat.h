#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include <concepts>

namespace burraco {

/// Replaces {0}, {1}, ... in `format` by the arguments, which are never searched for placeholders themselves.
/// Throws `ArgumentError` when the format refers to an argument that was not given.
QString FillPlaceholders(const QString& format, const QStringList& arguments);

/// A format argument as text. Numbers ignore the process locale; narrow strings are UTF-8.
inline QString FormatArgument(QAnyStringView text) {
    return text.toString();
}

template <std::integral Number>
QString FormatArgument(Number number) {
    return QString::number(number);
}

/// In plain digits however large or small, never with an exponent: the fewest that read back as the same number.
QString FormatArgument(double number);
QString FormatArgument(float number);

} // namespace burraco
