#pragma once

#include "Platform/Inference/Tensor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace burraco {

struct ModelInput {
    std::string name;
    bool isFloat = false;
    /// Absent when even the rank is unknown; a dimension that varies is -1.
    std::optional<Tensor::Shape> shape;
};

struct ModelDescription {
    std::vector<ModelInput> inputs;
    std::vector<std::string> outputs;
    std::map<std::string, std::string> metadata;
};

using NamedTensors = std::map<std::string, Tensor>;

/// A neural network that runs on the CPU. Any number of threads may use it at once.
class IInferenceModel {
public:
    virtual ~IInferenceModel() = default;

    virtual const ModelDescription& Description() const = 0;
    /// Computes one output on the calling thread. Raises when the inputs do not fit the network.
    virtual Tensor Run(const NamedTensors& inputs, const std::string& output) const = 0;
};

/// Reads an ONNX file. Raises `ArgumentError` when it is damaged or needs more than `TensorOperations` offers.
std::shared_ptr<const IInferenceModel> LoadOnnxModel(std::string_view bytes);

} // namespace burraco
