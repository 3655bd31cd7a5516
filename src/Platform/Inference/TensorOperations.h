#pragma once

#include "Platform/Inference/Tensor.h"

/// The arithmetic of the app's one network, after the ONNX operators of the same names. A negative axis counts from
/// the last. Operands that do not fit raise `ArgumentError`.
namespace burraco::TensorOperations {

/// Both broadcast.
Tensor Add(const Tensor& a, const Tensor& b);
Tensor Mul(const Tensor& a, const Tensor& b);
Tensor Relu(Tensor input);
/// Cuts the fractions off.
Tensor CastToInteger(Tensor input);
/// `b` is one matrix, whatever dimensions of size 1 lead it.
Tensor MatMul(const Tensor& a, const Tensor& b);

/// A size of 0 keeps that dimension, and -1 takes what is left.
Tensor Reshape(const Tensor& input, Tensor::Shape shape);
Tensor Transpose(const Tensor& input, std::span<const std::int64_t> order);
/// The positions from `start` up to `end` of one axis.
Tensor Slice(const Tensor& input, std::int64_t axis, std::int64_t start, std::int64_t end);
Tensor Gather(const Tensor& input, const Tensor& indices, std::int64_t axis);
Tensor Concat(std::span<const Tensor* const> inputs, std::int64_t axis);

} // namespace burraco::TensorOperations
