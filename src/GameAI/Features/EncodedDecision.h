#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace burraco {

using RowsByClassKey = std::map<std::string, std::vector<std::int16_t>>;

/// Whether a model could not tell two of the classes apart.
bool HasEqualRows(const RowsByClassKey& rows);

/// A decision as a model sees it: one observation row, and one candidate row for each class.
struct EncodedDecision {
    std::vector<std::int16_t> observation;
    /// In ordinal order.
    std::vector<std::string> classKeys;
    /// The classes' rows, end to end.
    std::vector<std::int16_t> classRows;

    static EncodedDecision From(std::vector<std::int16_t> observation, RowsByClassKey rows);

    int ClassCount() const { return static_cast<int>(classKeys.size()); }
    /// Raises `OutOfRangeError`.
    std::span<const std::int16_t> ClassRow(int index) const;
};

} // namespace burraco
