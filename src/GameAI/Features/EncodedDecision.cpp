/*
 * Packs a map of class rows into one flat vector and cuts single rows back out. The cut divides
 * the total length by the number of keys, so the rows must all have the same length.
 */
#include "GameAI/Features/EncodedDecision.h"

#include "Contracts/Errors.h"

#include <string_view>
#include <unordered_set>

namespace burraco {

bool HasEqualRows(const RowsByClassKey& rows) {
    std::unordered_set<std::string_view> seen(rows.size());
    // The views point into the map's own rows, so nothing is copied.
    for (const auto& [key, row] : rows)
        if (!seen.emplace(reinterpret_cast<const char*>(row.data()), std::span(row).size_bytes()).second) return true;
    return false;
}

EncodedDecision EncodedDecision::From(std::vector<std::int16_t> observation, RowsByClassKey rows) {
    EncodedDecision encoded{.observation = std::move(observation)};
    if (!rows.empty()) encoded.classRows.reserve(rows.size() * rows.begin()->second.size());
    while (!rows.empty()) {
        // Map keys are const in place; extracting the node lets the string be moved out.
        auto entry = rows.extract(rows.begin());
        encoded.classKeys.push_back(std::move(entry.key()));
        encoded.classRows.insert(encoded.classRows.end(), entry.mapped().begin(), entry.mapped().end());
    }
    return encoded;
}

std::span<const std::int16_t> EncodedDecision::ClassRow(int index) const {
    if (index < 0 || index >= ClassCount()) throw OutOfRangeError("There is no such class.", "index");
    // The index check has already ruled out zero classes, hence a division by zero.
    const std::size_t size = classRows.size() / classKeys.size();
    return std::span(classRows).subspan(index * size, size);
}

} // namespace burraco
