/*
 * Overwrites card ids with their faces in place, and can then sort them into an order that does
 * not depend on which copy was held. Ids are checked before the first write, so a refused list is
 * unchanged.
 */
#include "GameCore/Reriv/RerivFaces.h"

#include "Contracts/Errors.h"
#include "GameCore/Cards.h"

#include <algorithm>
#include <tuple>

namespace burraco::RerivFaces {
namespace {

// An insertion sort by face, role and represented rank. The later keys fix the order of equal
// faces, and both lists swap in step.
void OrderSet(std::span<int> faces, std::span<CardRoleV3Dto> roles) {
    const auto keyAt = [&](std::size_t index) {
        return std::tuple(faces[index], roles[index].role, roles[index].representedRank);
    };
    for (std::size_t next = 1; next < faces.size(); ++next) {
        for (std::size_t index = next; index > 0 && keyAt(index) < keyAt(index - 1); --index) {
            std::swap(faces[index], faces[index - 1]);
            std::swap(roles[index], roles[index - 1]);
        }
    }
}

} // namespace

void RequireCards(std::span<const int> cards) {
    if (!std::ranges::all_of(cards, CardCodes::IsValid)) throw ArgumentError("Invalid physical card array.");
}

void Project(std::span<int> cards) {
    RequireCards(cards);
    std::ranges::transform(cards, cards.begin(), CardFaces::Of);
}

void ProjectSorted(std::span<int> cards) {
    Project(cards);
    std::ranges::sort(cards);
}

void ProjectMeld(MeldKind kind, std::span<int> layout, std::span<CardRoleV3Dto> roles) {
    Project(layout);
    if (kind == MeldKind::Set) OrderSet(layout, roles);
}

} // namespace burraco::RerivFaces
