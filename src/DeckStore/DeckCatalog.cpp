/*
 * Keeps the current deck list and answers lookups on it, and names the pictures that a deck needs.
 * Each change of store catalogue rebuilds the list from the built-in decks, so nothing of an
 * earlier catalogue remains. The picture names do not depend on the decks and are worked out once.
 */
#include "DeckStore/DeckCatalog.h"

#include "DeckStore/CardArtwork.h"
#include "GameCore/CardCodes.h"

#include <algorithm>

namespace burraco {

namespace {

std::vector<std::string> ListRequiredArtwork() {
    std::vector<std::string> names;
    for (int id = CardArtwork::BackId; id < CardCodes::DeckSize; ++id) {
        std::string name = CardArtwork::Name(id);
        // Both packs give the same names for their faces, so a name is added only the first time;
        // the jokers differ and all stay.
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    for (int slot = 0; slot < DeckCatalog::WornBackVariants; ++slot) names.push_back(DeckCatalog::WornBack(slot));
    return names;
}

// Works on its own copy of the built-in list. An unknown id is appended, a World deck without
// store data is replaced in place, and an entry that matches any other deck is dropped.
std::vector<DeckInfo> Merge(std::vector<DeckInfo> decks, const DeckStoreCatalogData& store) {
    for (const DeckStoreEntry& entry : store.decks) {
        const auto known = std::ranges::find(decks, entry.id, &DeckInfo::id);
        if (known == decks.end()) {
            decks.push_back(entry.ToDeckInfo());
        } else if (known->collection == DeckCollection::World && !known->store) {
            *known = entry.ToDeckInfo();
        }
    }
    return decks;
}

} // namespace

const std::vector<std::string>& DeckCatalog::RequiredArtwork() {
    static const std::vector<std::string> names = ListRequiredArtwork();
    return names;
}

std::string DeckCatalog::WornBack(int slot) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
    // then 7, and 8 gives 0.
    return "back-worn-" + std::to_string((slot % WornBackVariants + WornBackVariants) % WornBackVariants);
}

std::optional<std::string> DeckCatalog::FirstMissingArtwork(const std::function<bool(const std::string&)>& exists) {
    const auto missing = std::ranges::find_if_not(RequiredArtwork(), exists);
    return missing != RequiredArtwork().end() ? std::optional(*missing) : std::nullopt;
}

std::optional<DeckInfo> DeckCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find(current_, id, &DeckInfo::id);
    return found != current_.end() ? std::optional(*found) : std::nullopt;
}

std::vector<DeckInfo> DeckCatalog::In(DeckCollection collection) const {
    // Filters a copy, so the result outlives the next `ApplyStore`.
    std::vector<DeckInfo> decks = current_;
    std::erase_if(decks, [&](const DeckInfo& deck) { return deck.collection != collection; });
    return decks;
}

void DeckCatalog::ApplyStore(const std::optional<DeckStoreCatalogData>& store) {
    current_ = store ? Merge(BuiltIn(), *store) : BuiltIn();
    storeRevision_ = store ? store->revision : 0;
}

} // namespace burraco
