/*
 * Makes, checks and compares ids as text, using Qt's random UUIDs and regular expressions.
 */
#include "Platform/Guid.h"

#include <QRegularExpression>
#include <QUuid>

namespace burraco::Guid {
namespace {

QString Digits(const std::string& text) {
    static const QRegularExpression punctuation("[^[:xdigit:]]");
    return QString::fromStdString(text).remove(punctuation).toLower();
}

} // namespace

std::string New() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

bool IsValid(const std::string& text) {
    // The hyphenated form replaces `%1` in all three places.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(R"([[:xdigit:]]{32}|%1|\{%1\}|\(%1\))")
                                              .arg("[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}"));
    return shape.match(QString::fromStdString(text).trimmed()).hasMatch();
}

bool Equal(const std::string& first, const std::string& second) {
    // Validity comes first because `Digits` drops everything but hexadecimal digits: without it,
    // "x1" and "1" would be equal.
    return IsValid(first) && IsValid(second) && Digits(first) == Digits(second);
}

} // namespace burraco::Guid
