#pragma once

#include <QString>

namespace burraco {

/// The first `maxUnits` UTF-16 units of `text`, or one fewer where the cut would split a surrogate pair.
QString CutBetweenCharacters(const QString& text, qsizetype maxUnits);

/// The first character of `text`, with both halves of a surrogate pair; empty for an empty text.
QString FirstCharacter(const QString& text);

/// Whether `text` is empty or only white space.
bool IsBlank(QStringView text);

/// Whether `text` has a character of the Unicode control category.
bool HasControlCharacter(QStringView text);

bool HasSpaceOrControlCharacter(QStringView text);

/// Whether every character is one of 0-9, a-f and A-F.
bool IsHexadecimal(std::string_view text);

} // namespace burraco
