#pragma once

#include "Locale/TableLocale.h"

#include <optional>
#include <vector>

namespace burraco {

/// One text of the guide, with the numbers for its placeholders.
struct GuideText {
    const char* italian = "";
    const char* english = "";
    std::vector<int> arguments;

    QString In(Language language = TableLocale::Current()) const;
};

/// A row of cards; `CardArtwork::BackId` is a card that lies face down.
struct GuideIllustration {
    std::vector<int> cards;
    GuideText caption;
    /// With a bonus, a row long enough for a burraco is folded as it is on the table.
    int bonus = 0;

    bool Folded() const;
    std::vector<int> VisibleCards() const;
    /// These two are shown only on a folded row.
    GuideText Ribbon() const { return {"PULITO {0}", "CLEAN {0}", {bonus}}; }
    GuideText CountLabel() const { return {"{0} carte", "{0} cards", {static_cast<int>(cards.size())}}; }
};

struct GuidePage {
    std::string_view id;
    GuideText title;
    std::vector<GuideText> paragraphs;
    std::optional<GuideIllustration> illustration;
    /// How a Brazilian profile departs from the Italian rules here.
    std::optional<GuideText> difference;

    /// Appends a paragraph.
    void Add(const char* italian, const char* english, auto... arguments) {
        paragraphs.push_back({italian, english, {arguments...}});
    }
    std::vector<GuideText> AllText() const;
};

} // namespace burraco
