#pragma once

#include "DeckStore/DeckInfo.h"

#include <functional>
#include <optional>

namespace burraco {

/// The deck designs that the app knows: the built-in ones, merged with the store catalogue in use.
/// An instance belongs to the main thread; the static members may be used from any.
class DeckCatalog {
public:
    /// The default deck, and the fallback for any that cannot be used.
    static constexpr const char* Jumbo = "rosone-jumbo";
    static constexpr const char* Classic = "rosone-classico";
    static constexpr int WornBackVariants = 8;

    static const std::vector<DeckInfo>& BuiltIn();

    /// The names of the 65 pictures that every deck provides: the back, the faces, the jokers and the worn backs.
    static const std::vector<std::string>& RequiredArtwork();
    /// The name of the worn back that any integer stands for.
    static std::string WornBack(int slot);
    /// The first required name that `exists` denies.
    static std::optional<std::string> FirstMissingArtwork(const std::function<bool(const std::string&)>& exists);

    /// Valid until the next `ApplyStore`.
    const std::vector<DeckInfo>& All() const { return current_; }
    std::optional<DeckInfo> Find(std::string_view id) const;
    std::vector<DeckInfo> In(DeckCollection collection) const;

    /// 0 while no store catalogue is applied.
    std::int64_t StoreRevision() const { return storeRevision_; }
    /// Listed World decks take the store's entry in their place, and new decks follow the built-in ones.
    /// An absent catalogue restores the built-in list.
    void ApplyStore(const std::optional<DeckStoreCatalogData>& store);

private:
    std::vector<DeckInfo> current_ = BuiltIn();
    std::int64_t storeRevision_ = 0;
};

} // namespace burraco
