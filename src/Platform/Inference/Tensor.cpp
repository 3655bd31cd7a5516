#include "Platform/Inference/Tensor.h"

#include "Contracts/Errors.h"

#include <algorithm>

namespace burraco {

std::int64_t Tensor::ElementCount(std::span<const std::int64_t> shape) {
    // An empty dimension counts as 1 here, so that the product of any of the dimensions is bounded too.
    std::int64_t bound = 1;
    for (std::int64_t size : shape) {
        if (size < 0 || size > MaximumElements / bound) throw ArgumentError("Unsupported tensor shape.");
        bound *= std::max<std::int64_t>(size, 1);
    }
    return std::ranges::count(shape, 0) > 0 ? 0 : bound;
}

Tensor::Tensor(Shape shape, std::vector<float> values) : shape_(std::move(shape)), values_(std::move(values)) {
    if (ElementCount(shape_) != std::ssize(values_)) throw ArgumentError("The values do not fill the tensor.");
}

Tensor Tensor::OfRows(std::span<const std::int16_t> values, std::int64_t columns) {
    return {{std::ssize(values) / columns, columns}, {values.begin(), values.end()}};
}

} // namespace burraco
