/*
 * Reduces a question to plain lower-case words so that stems can be found by simple substring
 * search. The two factories differ in the accents they drop, and both finish in the constructor,
 * which sets the spaces.
 */
#include "Coach/Offline/FoldedQuestion.h"

#include <algorithm>

namespace burraco {

// "L'asso?" becomes " l asso  ", so the stem " asso" matches.
FoldedQuestion::FoldedQuestion(const QString& lowered) : text_(u' ' + lowered + u' ') {
    for (QChar& character : text_) {
        if (!character.isLetter() && !character.isDigit()) character = u' ';
    }
}

FoldedQuestion FoldedQuestion::WithoutItalianAccents(const QString& question) {
    static constexpr QStringView Accented = u"àáèéìíòóùú";
    static constexpr QStringView Plain = u"aaeeiioouu";
    QString text = question.toLower();
    // The two strings pair up by position and must stay equally long.
    for (qsizetype vowel = 0; vowel < Accented.size(); ++vowel) text.replace(Accented[vowel], Plain[vowel]);
    return FoldedQuestion(text);
}

FoldedQuestion FoldedQuestion::WithoutAnyAccents(const QString& question) {
    QString text = question.normalized(QString::NormalizationForm_D).toLower();
    // The marks go before the constructor sees them, as it would turn each into a space and split
    // the word.
    text.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    return FoldedQuestion(text);
}

bool FoldedQuestion::Has(Stems stems) const {
    // Stems must be in lower case to match.
    return std::ranges::any_of(stems, [&](const char* stem) { return text_.contains(QLatin1String(stem)); });
}

} // namespace burraco
