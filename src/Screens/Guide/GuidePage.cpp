/*
 * Puts the numbers into the guide's texts, chooses which cards of an illustration are shown, and
 * gathers the texts of a page.
 */
#include "Screens/Guide/GuidePage.h"

#include "Screens/Guide/GameGuideFacts.h"

namespace burraco {

QString GuideText::In(Language language) const {
    QStringList values;
    for (const int argument : arguments) values << QString::number(argument);
    return FillPlaceholders(TableLocale::T(language, italian, english), values);
}

// Both conditions count: seven cards with a bonus of 200 fold, while seven without a bonus stay
// spread out.
bool GuideIllustration::Folded() const {
    return bonus > 0 && cards.size() >= GameGuideFacts::BurracoSize;
}

// Of seven cards, those at 0, 3 and 6 remain. Folding needs seven cards, so front() and back()
// exist here.
std::vector<int> GuideIllustration::VisibleCards() const {
    return Folded() ? std::vector{cards.front(), cards[cards.size() / 2], cards.back()} : cards;
}

std::vector<GuideText> GuidePage::AllText() const {
    std::vector texts{title};
    texts.insert(texts.end(), paragraphs.begin(), paragraphs.end());
    if (difference) texts.push_back(*difference);
    if (illustration) texts.push_back(illustration->caption);
    if (illustration && illustration->Folded())
        texts.insert(texts.end(), {illustration->Ribbon(), illustration->CountLabel()});
    return texts;
}

} // namespace burraco
