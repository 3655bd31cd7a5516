/*
 * Checks the tensor arithmetic behind the network against results worked out by hand, then the
 * refusal of operands and model files that don't fit. Each refusal must be an ArgumentError, so
 * that bad input ends in an exception instead of a wrong result.
 */
#include "Contracts/Errors.h"
#include "Platform/Inference/InferenceModel.h"
#include "Platform/Inference/TensorOperations.h"
#include "Platform/Resources.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

namespace ops = TensorOperations;

const Tensor Matrix({2, 3}, {1, 2, 3, 4, 5, 6});
const Tensor Column({2, 1}, {10, -20});

TEST(TensorOperations, ComputeAsTheirOnnxNamesakes) {
    // Add stretches the single column over three: 1 + 10 = 11 and 4 - 20 = -16. MatMul gives 1·1 +
    // 2·0 - 3·2 = -5 for the first row. In Reshape, 0 keeps the dimension 2 and -1 is worked out
    // as 6 / 2 = 3. Slice counts axis -1 from the end and leaves out its stop.
    const std::pair<Tensor, Tensor> cases[] = {
        {ops::Add(Matrix, Column), {{2, 3}, {11, 12, 13, -16, -15, -14}}},
        {ops::Mul(Column, {{1, 1, 2}, {1, 2}}), {{1, 2, 2}, {10, 20, -20, -40}}},
        {ops::Relu(Column), {{2, 1}, {10, 0}}},
        {ops::MatMul(Matrix, {{1, 3, 1}, {1, 0, -2}}), {{1, 2, 1}, {-5, -8}}},
        {ops::Reshape(Matrix, {0, -1, 1}), {{2, 3, 1}, Matrix.Values()}},
        {ops::Transpose(ops::Reshape(Matrix, {2, 1, 3}), Tensor::Shape{2, 0, 1}), {{3, 2, 1}, {1, 4, 2, 5, 3, 6}}},
        {ops::Slice(Matrix, -1, 1, 3), {{2, 2}, {2, 3, 5, 6}}},
        {ops::Gather(Matrix, {{1, 2}, {2, 0}}, 1), {{2, 1, 2}, {3, 1, 6, 4}}},
        {ops::Concat(std::array{&Column, &Matrix}, 1), {{2, 4}, {10, 1, 2, 3, -20, 4, 5, 6}}},
    };
    for (const auto& [result, expected] : cases) {
        // The shape is compared too, since the same values in another shape would be a different
        // tensor.
        EXPECT_EQ(result.Dimensions(), expected.Dimensions());
        EXPECT_EQ(result.Values(), expected.Values());
    }
}

TEST(TensorOperations, RefuseOperandsThatDoNotFit) {
    EXPECT_THROW(ops::Add(Matrix, Tensor({2})), ArgumentError);
    EXPECT_THROW(ops::MatMul(Matrix, Matrix), ArgumentError);
    EXPECT_THROW(ops::Reshape(Matrix, {4, -1}), ArgumentError);
    EXPECT_THROW(ops::Transpose(Matrix, Tensor::Shape{1, 1}), ArgumentError);
    EXPECT_THROW(ops::Slice(Matrix, 2, 0, 1), ArgumentError);
    // Column serves as the indices here, and its 10 and -20 lie outside the two rows.
    EXPECT_THROW(ops::Gather(Matrix, Column, 0), ArgumentError);
    EXPECT_THROW(ops::Concat(std::array{&Column, &Matrix}, 0), ArgumentError);
    // This asks for 2^40 elements, which must be refused before memory is reserved for them.
    EXPECT_THROW(Tensor({1 << 20, 1 << 20}), ArgumentError);
}

TEST(OnnxModel, RefusesADamagedFileAndAnUnknownOperator) {
    std::string file = Resources::LoadBytes("Models/reriv-beta", ".onnx").value();
    EXPECT_THROW(LoadOnnxModel(""), ArgumentError);
    EXPECT_THROW(LoadOnnxModel(file.substr(0, file.size() / 2)), ArgumentError);

    // In the ONNX format a node's operator is stored as a tag byte, a length byte and the name.
    // "Tanh" is as long as "Relu", so the lengths around it stay right and the file still parses;
    // only the operator is unknown.
    const std::string reluType = "\x22\x04Relu";
    file.replace(file.find(reluType), reluType.size(), "\x22\x04Tanh");
    EXPECT_THROW(LoadOnnxModel(file), ArgumentError);
}

} // namespace
} // namespace burraco
