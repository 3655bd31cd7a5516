/*
 * Fills numbered placeholders and writes floating-point numbers as plain digits. Both overloads
 * for such numbers share one template, so `float` and `double` differ just in the precision that
 * the digits must preserve.
 */
#include "Locale/TextFormat.h"

#include "Contracts/Errors.h"

#include <QRegularExpression>

#include <charconv>

namespace burraco {
namespace {

template <std::floating_point Number>
QString PlainDigits(Number number) {
    // The longest is the smallest subnormal double, below 330 characters in fixed notation.
    char digits[400];
    // Without a precision this gives the shortest digits that read back: 0.1 becomes "0.1", and
    // 1e21 a 1 with 21 zeros.
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed);
    if (error != std::errc()) throw InvalidOperationError("A number did not fit its digits.");
    return QString::fromLatin1(digits, end - digits);
}

} // namespace

QString FillPlaceholders(const QString& format, const QStringList& arguments) {
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\d+)\})"));

    QString text;
    qsizetype copied = 0;
    // One pass copies the stretch before each match, then the argument. For "run {0}!" the match
    // covers 4 to 7, so "run " is copied first and "!" after the loop.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(format)) {
        const qsizetype index = match.capturedView(1).toInt();
        if (index >= arguments.size()) throw ArgumentError("Missing format argument: " + format.toStdString());
        text += QStringView(format).sliced(copied, match.capturedStart() - copied);
        text += arguments[index];
        copied = match.capturedEnd();
    }
    text += QStringView(format).sliced(copied);
    return text;
}

QString FormatArgument(double number) {
    return PlainDigits(number);
}

// Widened to `double`, 0.1f would come out as 0.10000000149011612.
QString FormatArgument(float number) {
    return PlainDigits(number);
}

} // namespace burraco
