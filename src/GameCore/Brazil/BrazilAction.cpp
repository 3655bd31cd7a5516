#include "GameCore/Brazil/BrazilAction.h"

#include "GameCore/ActionKeys.h"
#include "GameCore/Cards.h"

#include <algorithm>

namespace burraco {
namespace {

/// For each number 0..107, where its text ranks when a comma follows it, and when a bracket does.
constexpr auto TextRanks = [] {
    constexpr auto order = [](int token) {
        const int number = token / 2;
        const int last = token % 2;
        return 2 * (last ? ActionKeys::LastNumberOrder(number) : ActionKeys::NumberOrder(number)) + last;
    };
    std::array<std::array<std::uint8_t, 2>, CardCodes::DeckSize> ranks{};
    std::array<int, 2 * CardCodes::DeckSize> tokens{};
    for (int token = 0; token < std::ssize(tokens); ++token) tokens[token] = token;
    std::ranges::sort(tokens, {}, order);
    for (std::uint8_t rank = 0; int token : tokens) ranks[token / 2][token % 2] = rank++;
    return ranks;
}();

/// One byte for each number of a move's text that can tell it from another move of the position. The cards of a meld
/// and their order settle its suit and its roles.
class TextKey {
public:
    explicit TextKey(const BrazilAction& action) {
        Put(static_cast<int>(action.kind));
        if (action.discardCard >= 0) PutNumber(action.discardCard);
        if (!action.result) return;
        PutList(action.addedCards, action.addedCards.Count());
        PutNumber(action.meldIndex);
        PutList(action.result->Layout(), action.result->Size());
    }

    bool operator<(const TextKey& other) const { return words_ < other.words_; }

private:
    void Put(std::uint64_t byte) {
        words_[size_ / 8] |= byte << (56 - 8 * (size_ % 8));
        ++size_;
    }
    void PutNumber(int number) { Put(TextRanks[number][0]); }
    void PutList(const auto& cards, int count) {
        for (int card : cards) Put(TextRanks[card][--count == 0]);
    }

    std::array<std::uint64_t, 4> words_{};
    int size_ = 0;
};

} // namespace

BrazilActionDto BrazilAction::ToDto(const BrazilProfile& profile) const {
    return {.rules = profile.Settings(),
            .kind = kind,
            .addedCards = addedCards.ToVector(),
            .meldIndex = meldIndex,
            .result = result ? std::optional(result->ToDto()) : std::nullopt,
            .discardCard = discardCard,
            .pickupTop = pickupTop};
}

std::vector<int> BrazilAction::AddedFaces() const {
    std::vector<int> faces = addedCards.ToVector();
    for (int& card : faces) card = CardFaces::Of(card);
    std::ranges::sort(faces);
    return faces;
}

void SortByText(std::vector<BrazilAction>& actions) {
    using Entry = std::pair<TextKey, const BrazilAction*>;
    std::vector<Entry> entries;
    entries.reserve(actions.size());
    for (const BrazilAction& action : actions) entries.emplace_back(TextKey(action), &action);
    std::ranges::sort(entries, std::less(), &Entry::first);

    std::vector<BrazilAction> sorted;
    sorted.reserve(actions.size());
    for (const Entry& entry : entries) sorted.push_back(*entry.second);
    actions = std::move(sorted);
}

} // namespace burraco
