/*
 * Builds the tables that turn a number and the character after it into a one-byte place in text
 * order, and card ids into their order and back.
 */
#include "GameCore/TextOrderKey.h"

#include "GameCore/ActionKeys.h"

namespace burraco {

constexpr TextOrderKey::PlaceTable TextOrderKey::CountPlaces() {
    std::array<std::uint64_t, SlotCount> order{};
    for (int number = -1; number < CardCodes::DeckSize; ++number) {
        // Doubling frees the lowest bit for the ending, even before a comma and odd before a
        // bracket, so the two kinds never tie.
        order[Slot(number, false)] = 2 * ActionKeys::NumberOrder(number);
        order[Slot(number, true)] = 2 * ActionKeys::LastNumberOrder(number) + 1;
    }
    PlaceTable places{};
    for (int slot = 0; slot < SlotCount; ++slot)
        for (std::uint64_t other : order) places[slot] += other < order[slot];
    return places;
}

constexpr TextOrderKey::IdList TextOrderKey::OrderIds(bool last) {
    const PlaceTable places = CountPlaces();
    // Places count both endings and the number -1, so the ids of one ending leave gaps, which stay
    // -1 and are skipped below.
    std::array<int, SlotCount> byPlace{};
    byPlace.fill(-1);
    for (int id = 0; id < CardCodes::DeckSize; ++id) byPlace[places[Slot(id, last)]] = id;
    IdList ids{};
    int next = 0;
    for (int id : byPlace)
        if (id >= 0) ids[next++] = static_cast<std::uint8_t>(id);
    return ids;
}

constexpr TextOrderKey::IdList TextOrderKey::PlaceIds(bool last) {
    const IdList ids = OrderIds(last);
    IdList places{};
    for (int place = 0; place < CardCodes::DeckSize; ++place) places[ids[place]] = static_cast<std::uint8_t>(place);
    return places;
}

constinit const TextOrderKey::PlaceTable TextOrderKey::Places = CountPlaces();
constinit const TextOrderKey::IdTable TextOrderKey::IdInPlace{OrderIds(false), OrderIds(true)};
constinit const TextOrderKey::IdTable TextOrderKey::PlaceOfId{PlaceIds(false), PlaceIds(true)};

} // namespace burraco
