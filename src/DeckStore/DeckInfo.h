#pragma once

#include "Locale/Language.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace burraco {

/// One text in Italian, English, Brazilian Portuguese and Spanish, in that order.
using DeckTexts = std::array<QString, 4>;

/// `Free` and `Designer` decks are built in; the artwork of a `World` deck comes from the store.
enum class DeckCollection { Free, Designer, World };

struct DeckStoreEntry;

/// One deck design.
struct DeckInfo {
    std::string id;
    DeckCollection collection = DeckCollection::Free;
    DeckTexts names;
    DeckTexts themes;
    /// Set when the store catalogue in use lists the deck.
    std::shared_ptr<const DeckStoreEntry> store;

    bool Free() const { return collection == DeckCollection::Free; }
    QString Name(Language language) const { return Pick(names, language); }
    QString Theme(Language language) const { return Pick(themes, language); }

    static QString Pick(const DeckTexts& texts, Language language);
};

/// One downloadable deck of the signed catalogue. Digests are SHA-256 in lowercase hexadecimal.
struct DeckStoreEntry {
    std::string id;
    DeckTexts names;
    DeckTexts descriptions;
    std::string packUrl;
    std::string packSha256;
    std::int64_t packBytes = 0;
    /// The identity of the pack's version.
    std::string markerSha256;
    std::string previewUrl;
    std::string previewSha256;
    std::int64_t previewBytes = 0;

    DeckInfo ToDeckInfo() const;
};

struct DeckStoreCatalogData {
    std::int64_t revision = 0;
    std::vector<DeckStoreEntry> decks;

    /// Null when the deck is not listed.
    const DeckStoreEntry* Find(std::string_view id) const;
};

} // namespace burraco
