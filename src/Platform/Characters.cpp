/*
 * Cuts and tests short texts. Both cutting functions ask `SplitsPair` whether the cut falls inside
 * a surrogate pair; one then keeps a unit less, the other a unit more.
 */
#include "Platform/Characters.h"

#include <algorithm>

namespace burraco {

namespace {

// The bounds are tested first, so neither index can leave the text.
bool SplitsPair(const QString& text, qsizetype position) {
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
           text[position].isLowSurrogate();
}

} // namespace

// An "a" followed by an emoji has three units, so a limit of 2 gives just "a".
QString CutBetweenCharacters(const QString& text, qsizetype maxUnits) {
    return text.left(SplitsPair(text, maxUnits) ? maxUnits - 1 : maxUnits);
}

QString FirstCharacter(const QString& text) {
    return text.left(SplitsPair(text, 1) ? 2 : 1);
}

bool IsBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

bool HasControlCharacter(QStringView text) {
    return std::ranges::any_of(text, [](QChar unit) { return unit.category() == QChar::Other_Control; });
}

bool HasSpaceOrControlCharacter(QStringView text) {
    return HasControlCharacter(text) || std::ranges::any_of(text, [](QChar unit) { return unit.isSpace(); });
}

// An empty text passes, so a caller that needs digits must check the length too.
bool IsHexadecimal(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

} // namespace burraco
