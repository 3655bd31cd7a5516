#include "Locale/TextFormat.h"

#include "Contracts/Errors.h"

#include <QRegularExpression>

namespace burraco {

QString FillPlaceholders(const QString& format, const QStringList& arguments) {
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\d+)\})"));

    QString text;
    qsizetype copied = 0;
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

} // namespace burraco
