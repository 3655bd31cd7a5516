#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace burraco {

/// An array of floats in row-major order. Indices travel as floats too, which hold them exactly.
class Tensor {
public:
    using Shape = std::vector<std::int64_t>;

    /// No tensor is larger, so that a damaged model cannot exhaust the memory.
    static constexpr std::int64_t MaximumElements = std::int64_t{1} << 26;

    /// Raises `ArgumentError` for a negative dimension or too many elements.
    static std::int64_t ElementCount(std::span<const std::int64_t> shape);

    /// All zeros.
    explicit Tensor(Shape shape) : shape_(std::move(shape)), values_(ElementCount(shape_)) {}
    /// Raises `ArgumentError` unless the values fill the shape.
    Tensor(Shape shape, std::vector<float> values);
    /// A matrix of whole numbers laid row after row.
    static Tensor OfRows(std::span<const std::int16_t> values, std::int64_t columns);

    const Shape& Dimensions() const { return shape_; }
    int Rank() const { return static_cast<int>(shape_.size()); }
    const std::vector<float>& Values() const { return values_; }
    std::span<float> Mutable() { return values_; }

private:
    Shape shape_;
    std::vector<float> values_;
};

} // namespace burraco
