#include "GameCore/TextOrderKey.h"

#include "GameCore/ActionKeys.h"

namespace burraco {

constinit const TextOrderKey::PlaceTable TextOrderKey::Places = [] {
    std::array<std::uint64_t, SlotCount> order{};
    for (int number = -1; number < CardCodes::DeckSize; ++number) {
        order[Slot(number, false)] = 2 * ActionKeys::NumberOrder(number);
        order[Slot(number, true)] = 2 * ActionKeys::LastNumberOrder(number) + 1;
    }
    PlaceTable places{};
    for (int slot = 0; slot < SlotCount; ++slot)
        for (std::uint64_t other : order) places[slot] += other < order[slot];
    return places;
}();

} // namespace burraco
