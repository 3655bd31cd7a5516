/*
 * Picks a deck text for a language, turns a store entry into a general deck description that
 * carries a shared copy of the entry, and looks entries up by id.
 */
#include "DeckStore/DeckInfo.h"

#include <algorithm>

namespace burraco {

QString DeckInfo::Pick(const DeckTexts& texts, Language language) {
    switch (language) {
        case Language::English: return texts[1];
        case Language::PortugueseBrazilian: return texts[2];
        case Language::Spanish: return texts[3];
        case Language::Italian: break;
    }
    return texts[0];
}

DeckInfo DeckStoreEntry::ToDeckInfo() const {
    return {id, DeckCollection::World, names, descriptions, std::make_shared<DeckStoreEntry>(*this)};
}

const DeckStoreEntry* DeckStoreCatalogData::Find(std::string_view id) const {
    const auto found = std::ranges::find(decks, id, &DeckStoreEntry::id);
    // Points into `decks`, so it is good only until that vector changes.
    return found != decks.end() ? &*found : nullptr;
}

} // namespace burraco
