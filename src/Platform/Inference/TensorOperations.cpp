/*
 * Computes tensor arithmetic over flat row-major arrays. An operation works out the result's
 * shape, lets the Tensor constructor bound its size, and then fills the values front to back. Work
 * along one axis goes through AroundAxis and copies whole runs, while broadcasting and transposing
 * step through the operands by strides, one result row at a time. Nothing is kept between calls.
 */
#include "Platform/Inference/TensorOperations.h"

#include "Contracts/Errors.h"

#include <Eigen/Core>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace burraco::TensorOperations {
namespace {

using Shape = Tensor::Shape;
using Matrix = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

void Require(bool condition, std::string_view operation) {
    if (!condition) throw ArgumentError(fmt::format("The operands of {} do not fit.", operation));
}

/// A tensor seen as `outer` groups of `size` runs of `inner` values.
struct AroundAxis {
    // For a shape of {2, 3, 4} and axis -2 this gives axis 1, outer 2, size 3 and inner 4.
    AroundAxis(const Tensor& tensor, std::int64_t signedAxis)
        : axis(signedAxis < 0 ? signedAxis + tensor.Rank() : signedAxis) {
        // Must come before the shape is cut at the axis, which is undefined out of range. A tensor
        // of rank 0 has no valid axis.
        Require(axis >= 0 && axis < tensor.Rank(), "an axis");
        const std::span<const std::int64_t> shape = tensor.Dimensions();
        outer = Tensor::ElementCount(shape.first(axis));
        size = shape[axis];
        inner = Tensor::ElementCount(shape.subspan(axis + 1));
    }

    std::int64_t axis, outer, size, inner;
};

// Pads with leading ones: {3, 4} at rank 4 becomes {1, 1, 3, 4}. The rank must not be below the
// shape's own, as the unsigned difference would wrap around.
Shape WithRank(Shape shape, std::size_t rank) {
    shape.insert(shape.begin(), rank - shape.size(), 1);
    return shape;
}

/// How far apart neighbours lie along each dimension; 0 along one of size 1, which thereby repeats.
Shape Strides(const Shape& shape) {
    Shape strides(shape.size());
    std::int64_t step = 1;
    // Walks from the last axis, where neighbours touch, to the first: {2, 1, 4} gives {4, 0, 1}.
    for (std::size_t axis = shape.size(); axis-- > 0; step *= shape[axis]) strides[axis] = shape[axis] == 1 ? 0 : step;
    return strides;
}

/// Where the n-th row of a result of this shape begins in an operand that is walked with these strides.
std::int64_t RowStart(std::int64_t row, const Shape& shape, const Shape& strides) {
    std::int64_t start = 0;
    // Splits the row number into one index per axis, the last but one running fastest; the last
    // axis is left to the caller's column loop. With shape {2, 3, 4} and strides {12, 4, 1}, row 4
    // is index 1 and 1, hence 4 + 12 = 16. The shape needs at least one dimension.
    for (std::size_t axis = shape.size() - 1; axis-- > 0; row /= shape[axis])
        start += row % shape[axis] * strides[axis];
    return start;
}

Tensor Broadcast(const Tensor& a, const Tensor& b, auto combine) {
    // At least 1, so that two scalars still have a last dimension to walk; their result has the
    // shape {1}.
    const std::size_t rank = std::max({a.Rank(), b.Rank(), 1});
    const Shape shapeA = WithRank(a.Dimensions(), rank), shapeB = WithRank(b.Dimensions(), rank);
    Shape shape(rank);
    for (std::size_t axis = 0; axis < rank; ++axis) {
        Require(shapeA[axis] == shapeB[axis] || shapeA[axis] == 1 || shapeB[axis] == 1, "a broadcast");
        // Takes the other size where one is 1, so 1 against 0 gives 0. {2, 1} with {3} becomes {2,
        // 3}.
        shape[axis] = shapeA[axis] == 1 ? shapeB[axis] : shapeA[axis];
    }

    Tensor result(shape);
    const Shape stridesA = Strides(shapeA), stridesB = Strides(shapeB);
    const std::int64_t columns = shape.back(), stepA = stridesA.back(), stepB = stridesB.back();
    const std::span<float> values = result.Mutable();
    // With no columns there are no values either, so the loop ends at once.
    for (std::int64_t row = 0; row * columns < std::ssize(values); ++row) {
        const float* rowA = a.Values().data() + RowStart(row, shape, stridesA);
        const float* rowB = b.Values().data() + RowStart(row, shape, stridesB);
        for (std::int64_t column = 0; column < columns; ++column)
            values[row * columns + column] = combine(rowA[column * stepA], rowB[column * stepB]);
    }
    return result;
}

} // namespace

Tensor Add(const Tensor& a, const Tensor& b) {
    return Broadcast(a, b, std::plus());
}

Tensor Mul(const Tensor& a, const Tensor& b) {
    return Broadcast(a, b, std::multiplies());
}

Tensor Relu(Tensor input) {
    // A NaN stays a NaN, because std::max returns its first argument when the comparison is false.
    for (float& value : input.Mutable()) value = std::max(value, 0.0F);
    return input;
}

Tensor CastToInteger(Tensor input) {
    // Rounds toward zero, so -1.7 becomes -1.
    for (float& value : input.Mutable()) value = std::trunc(value);
    return input;
}

Tensor MatMul(const Tensor& a, const Tensor& b) {
    Require(a.Rank() >= 2 && b.Rank() >= 2, "MatMul");
    // All leading dimensions of `a` are folded into rows. {2, 3, 4} times {4, 5} is computed as
    // 6x4 times 4x5 and takes the shape {2, 3, 5}.
    const AroundAxis left(a, -1), right(b, -2);
    Require(left.size == right.size && right.outer == 1, "MatMul");

    Shape shape = WithRank(a.Dimensions(), std::max(a.Rank(), b.Rank()));
    shape.back() = right.inner;
    Tensor result(std::move(shape));
    // The result has its own fresh storage, so Eigen can write into it without a temporary.
    Eigen::Map<Matrix>(result.Mutable().data(), left.outer, right.inner).noalias() =
        Eigen::Map<const Matrix>(a.Values().data(), left.outer, left.size) *
        Eigen::Map<const Matrix>(b.Values().data(), right.size, right.inner);
    return result;
}

Tensor Reshape(const Tensor& input, Shape shape) {
    // Zeros are settled before the -1, whose size depends on them. Twelve values of shape {3, 4}
    // reshaped to {0, 2, -1} give {3, 2, 12 / 6 = 2}.
    for (int axis = 0; axis < std::min<int>(input.Rank(), std::ssize(shape)); ++axis)
        if (shape[axis] == 0) shape[axis] = input.Dimensions()[axis];
    // The placeholder becomes 1 so that it does not count as a negative size, and the divisor is
    // at least 1 for shapes with an empty dimension. A second -1 is refused by ElementCount.
    if (const auto rest = std::ranges::find(shape, -1); rest != shape.end()) {
        *rest = 1;
        *rest = std::ssize(input.Values()) / std::max<std::int64_t>(Tensor::ElementCount(shape), 1);
    }
    // The constructor refuses a shape that does not hold exactly the input's values, including a
    // division above that left a remainder.
    return {std::move(shape), input.Values()};
}

Tensor Transpose(const Tensor& input, std::span<const std::int64_t> order) {
    Shape axes(input.Rank());
    std::iota(axes.begin(), axes.end(), 0);
    // The order must name each axis exactly once, counted from 0; negative axes are refused. Rank
    // 0 is refused because the loops need a last dimension.
    Require(!axes.empty() && std::ranges::is_permutation(order, axes), "Transpose");

    // Reorders the strides along with the shape. {2, 3} with order {1, 0} gives shape {3, 2} and
    // strides {1, 3}, so row 1 reads the input values 1 and 4.
    const Shape inputStrides = Strides(input.Dimensions());
    Shape shape, strides;
    for (std::int64_t axis : order) {
        shape.push_back(input.Dimensions()[axis]);
        strides.push_back(inputStrides[axis]);
    }

    Tensor result(shape);
    const std::span<float> values = result.Mutable();
    for (std::int64_t row = 0; row * shape.back() < std::ssize(values); ++row) {
        const std::int64_t start = RowStart(row, shape, strides);
        for (std::int64_t column = 0; column < shape.back(); ++column)
            values[row * shape.back() + column] = input.Values()[start + column * strides.back()];
    }
    return result;
}

Tensor Slice(const Tensor& input, std::int64_t axis, std::int64_t start, std::int64_t end) {
    const AroundAxis source(input, axis);
    Require(start >= 0 && start <= end && end <= source.size, "Slice");

    Shape shape = input.Dimensions();
    shape[source.axis] = end - start;
    Tensor result(std::move(shape));
    auto out = result.Mutable().begin();
    // Each group yields one contiguous piece. For {2, 4}, positions 1 to 3 of axis 1 are the two
    // values from 1 and the two from 5.
    for (std::int64_t group = 0; group < source.outer; ++group)
        out = std::copy_n(input.Values().begin() + (group * source.size + start) * source.inner,
                          (end - start) * source.inner, out);
    return result;
}

Tensor Gather(const Tensor& input, const Tensor& indices, std::int64_t axis) {
    const AroundAxis source(input, axis);
    // A NaN fails the first comparison, and negative indices are refused too. This keeps the cast
    // and the copy below within bounds.
    const auto inRange = [&](float index) { return index >= 0 && index < static_cast<double>(source.size); };
    Require(std::ranges::all_of(indices.Values(), inRange), "Gather");

    Shape shape = input.Dimensions();
    // The dimensions of the indices replace the axis: {5, 3} on axis 0 with indices {2, 2} gives
    // {2, 2, 3}. A scalar index removes the axis.
    const auto place = shape.erase(shape.begin() + source.axis);
    shape.insert(place, indices.Dimensions().begin(), indices.Dimensions().end());
    Tensor result(std::move(shape));
    auto out = result.Mutable().begin();
    for (std::int64_t group = 0; group < source.outer; ++group) {
        for (float index : indices.Values()) {
            const std::int64_t run = group * source.size + static_cast<std::int64_t>(index);
            out = std::copy_n(input.Values().begin() + run * source.inner, source.inner, out);
        }
    }
    return result;
}

Tensor Concat(std::span<const Tensor* const> inputs, std::int64_t axis) {
    Require(!inputs.empty(), "Concat");
    const AroundAxis first(*inputs.front(), axis);
    Shape shape = inputs.front()->Dimensions();
    // Starts from 0 because the loop adds the first input's size as well.
    shape[first.axis] = 0;
    for (const Tensor* input : inputs) {
        const AroundAxis part(*input, axis);
        Require(part.outer == first.outer && part.inner == first.inner, "Concat");
        shape[first.axis] += part.size;
    }

    Tensor result(std::move(shape));
    auto out = result.Mutable().begin();
    for (std::int64_t group = 0; group < first.outer; ++group) {
        for (const Tensor* input : inputs) {
            // What one input adds to each group. Joining {2, 1} and {2, 3} on axis 1 takes 1 and
            // then 3 values per group. The division is reached only when there is a group.
            const std::int64_t length = std::ssize(input->Values()) / first.outer;
            out = std::copy_n(input->Values().begin() + group * length, length, out);
        }
    }
    return result;
}

} // namespace burraco::TensorOperations
