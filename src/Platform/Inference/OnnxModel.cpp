/*
 * Turns a parsed ONNX graph into a list of steps and runs them in order on the CPU. Loading gives
 * each named value a numbered slot, copies constants out of the file and translates each remaining
 * node into a function with its operand and result slots; a graph outside the supported subset is
 * refused. A run fills a table of pointers by slot from constants and inputs, then lets each step
 * read and extend it. Runs keep their working state in local variables and leave the model
 * unchanged, which is what lets threads share it.
 */
#include "Contracts/Errors.h"
#include "Platform/Inference/InferenceModel.h"
#include "Platform/Inference/TensorOperations.h"

#include <fmt/core.h>
#include <onnx/onnx_pb.h>

#include <bit>
#include <cstring>
#include <functional>

namespace burraco {
namespace {

namespace ops = TensorOperations;

using Operands = std::span<const Tensor* const>;
using Operation = std::function<Tensor(Operands)>;

constexpr int SupportedOperatorSet = 13;

// Used both while loading and, through the operations that read sizes from operands, during a run.
void Require(bool condition, std::string_view problem) {
    if (!condition) throw ArgumentError(fmt::format("Unusable model: {}.", problem));
}

// Numbers of either type end up as floats, so integers beyond 2^24 may be rounded. Twelve bytes of
// floats give three values, while ten are refused.
template <class Number>
std::vector<float> RawValues(const std::string& bytes) {
    static_assert(std::endian::native == std::endian::little, "ONNX stores numbers little-endian.");
    Require(bytes.size() % sizeof(Number) == 0, "a constant is cut short");
    std::vector<float> values(bytes.size() / sizeof(Number));
    for (std::size_t index = 0; index < values.size(); ++index) {
        Number number;
        // Copied rather than read through a cast pointer, since the bytes of a string need not be
        // aligned for `Number`.
        std::memcpy(&number, bytes.data() + index * sizeof(Number), sizeof(Number));
        values[index] = static_cast<float>(number);
    }
    return values;
}

Tensor ReadTensor(const onnx::TensorProto& tensor) {
    const bool isFloat = tensor.data_type() == onnx::TensorProto::FLOAT;
    Require(isFloat || tensor.data_type() == onnx::TensorProto::INT64, "a constant has an unsupported type");
    return {{tensor.dims().begin(), tensor.dims().end()},
            isFloat ? RawValues<float>(tensor.raw_data()) : RawValues<std::int64_t>(tensor.raw_data())};
}

ModelInput ReadInput(const onnx::ValueInfoProto& value) {
    const onnx::TypeProto::Tensor& type = value.type().tensor_type();
    ModelInput input{.name = value.name(), .isFloat = type.elem_type() == onnx::TensorProto::FLOAT};
    // An absent shape means an unknown rank, whereas a scalar has a shape that is present but
    // empty.
    if (!type.has_shape()) return input;
    input.shape.emplace();
    for (const auto& dimension : type.shape().dim())
        input.shape->push_back(dimension.has_dim_value() ? dimension.dim_value() : -1);
    return input;
}

// A missing attribute yields protobuf's shared default instance, whose integer is 0 and whose
// lists are empty. The reference is therefore valid in both cases, and a missing "axis" reads as
// 0.
const onnx::AttributeProto& Attribute(const onnx::NodeProto& node, std::string_view name) {
    const auto found = std::ranges::find(node.attribute(), name, &onnx::AttributeProto::name);
    return found != node.attribute().end() ? *found : onnx::AttributeProto::default_instance();
}

Tensor::Shape Integers(const Tensor& tensor) {
    // Checked before the conversion, because turning a float that is out of range into an integer
    // is undefined. NaN fails the comparison and is refused too.
    const auto modest = [](float value) { return std::abs(value) <= Tensor::MaximumElements; };
    Require(std::ranges::all_of(tensor.Values(), modest), "a size is out of range");
    return {tensor.Values().begin(), tensor.Values().end()};
}

std::int64_t Integer(const Tensor& tensor) {
    Require(tensor.Values().size() == 1, "a slice spans several axes");
    return Integers(tensor).front();
}

// Picks the operation by operator name and, except for Concat, operand count; a known operator
// with another count ends in the error below. The functions returned hold copies of the attributes
// they need, as the parsed model is gone by the time they run.
Operation ReadOperation(const onnx::NodeProto& node) {
    const auto is = [&](std::string_view type, int operands) {
        return node.op_type() == type && node.input_size() == operands;
    };
    const std::int64_t axis = Attribute(node, "axis").i();

    if (is("Add", 2)) return [](Operands x) { return ops::Add(*x[0], *x[1]); };
    if (is("Mul", 2)) return [](Operands x) { return ops::Mul(*x[0], *x[1]); };
    if (is("MatMul", 2)) return [](Operands x) { return ops::MatMul(*x[0], *x[1]); };
    if (is("Relu", 1)) return [](Operands x) { return ops::Relu(*x[0]); };
    if (is("Reshape", 2)) return [](Operands x) { return ops::Reshape(*x[0], Integers(*x[1])); };
    if (is("Gather", 2)) return [axis](Operands x) { return ops::Gather(*x[0], *x[1], axis); };
    if (node.op_type() == "Concat") return [axis](Operands x) { return ops::Concat(x, axis); };
    // Only a cast to INT64 is matched; a cast to another type falls through to the error at the
    // end.
    if (is("Cast", 1) && Attribute(node, "to").i() == onnx::TensorProto::INT64)
        return [](Operands x) { return ops::CastToInteger(*x[0]); };
    if (is("Transpose", 1)) {
        const auto& perm = Attribute(node, "perm").ints();
        return [order = Tensor::Shape(perm.begin(), perm.end())](Operands x) { return ops::Transpose(*x[0], order); };
    }
    if (is("Slice", 5)) {
        return [](Operands x) {
            // Checked at each run, since the step is an operand and may itself be computed.
            Require(Integer(*x[4]) == 1, "a slice has a step");
            // ONNX orders the operands as data, starts, ends, axes and steps, so the axis is taken
            // from 3, the start from 1 and the end from 2.
            return ops::Slice(*x[0], Integer(*x[3]), Integer(*x[1]), Integer(*x[2]));
        };
    }
    throw ArgumentError(fmt::format("Unusable model: the operator {} is not supported.", node.op_type()));
}

class OnnxModel final : public IInferenceModel {
public:
    // The order matters: a node may refer only to names defined before it, so constants and inputs
    // come first and the nodes must be listed in order of computation. A name that is both a
    // constant and an input is refused as a double definition.
    explicit OnnxModel(const onnx::ModelProto& model) {
        const onnx::GraphProto& graph = model.graph();
        for (const auto& entry : model.metadata_props()) description_.metadata[entry.key()] = entry.value();
        for (const auto& constant : graph.initializer()) AddConstant(constant.name(), constant);
        for (const auto& input : graph.input()) {
            description_.inputs.push_back(ReadInput(input));
            inputSlots_.push_back(Define(input.name()));
        }
        for (const auto& node : graph.node()) AddNode(node);
        for (const auto& output : graph.output()) {
            Require(slots_.contains(output.name()), "an output is never computed");
            description_.outputs.push_back(output.name());
        }
    }

    const ModelDescription& Description() const override { return description_; }

    Tensor Run(const NamedTensors& inputs, const std::string& output) const override {
        std::vector<const Tensor*> values(slots_.size());
        // The table points at the model's constants and the caller's inputs without copying them,
        // so `inputs` must stay unchanged during the run.
        for (const auto& [slot, constant] : constants_) values[slot] = &constant;
        for (std::size_t index = 0; index < inputSlots_.size(); ++index)
            values[inputSlots_[index]] = &inputs.at(description_.inputs[index].name);

        // Looked up before the steps, so that an unknown output name fails before anything is
        // computed.
        const int wanted = SlotOf(output);
        // Sized once for all slots and never grown, because `values` keeps pointers to its
        // elements.
        std::vector<std::optional<Tensor>> results(slots_.size());
        std::vector<const Tensor*> operands;
        // Each step runs, whether or not the wanted output depends on it.
        for (const Step& step : steps_) {
            operands.clear();
            for (int slot : step.operands) operands.push_back(values[slot]);
            values[step.result] = &results[step.result].emplace(step.operation(operands));
            // Reusing this memory is far cheaper than touching fresh pages for every step.
            for (int slot : step.operands)
                if (slot != wanted && lastReader_[slot] == step.result) results[slot].reset();
        }
        // Returns a copy, since the wanted value may be a constant or an input as well as a
        // result.
        return *values[wanted];
    }

private:
    /// Every named value of the graph has a numbered slot.
    struct Step {
        Operation operation;
        std::vector<int> operands;
        int result = 0;
    };

    // Slots count up from 0 in order of definition, and `lastReader_` grows along with them, so
    // that a slot is also its index there. The -1 matches no result, so a value that no step reads
    // is kept until the run ends.
    int Define(const std::string& name) {
        const auto [entry, fresh] = slots_.emplace(name, static_cast<int>(slots_.size()));
        Require(fresh, "a value is defined twice");
        lastReader_.push_back(-1);
        return entry->second;
    }

    int SlotOf(const std::string& name) const {
        const auto entry = slots_.find(name);
        Require(entry != slots_.end(), "a value is used before it is defined");
        return entry->second;
    }

    void AddConstant(const std::string& name, const onnx::TensorProto& tensor) {
        constants_.emplace(Define(name), ReadTensor(tensor));
    }

    void AddNode(const onnx::NodeProto& node) {
        Require(node.domain().empty() && node.output_size() == 1, "an operator is not a plain one");
        // Becomes a constant at loading and adds no step. If "value" is missing, the default
        // tensor has no supported type and `ReadTensor` refuses it.
        if (node.op_type() == "Constant") return AddConstant(node.output(0), Attribute(node, "value").t());

        Step step{ReadOperation(node)};
        // Operands are looked up before the result is defined, so a node cannot read its own
        // output.
        for (const std::string& name : node.input()) step.operands.push_back(SlotOf(name));
        step.result = Define(node.output(0));
        // Later steps overwrite earlier ones: if slot 5 is read by the steps that yield 6 and 8,
        // its entry ends as 8, and `Run` frees the value after that second step.
        for (int slot : step.operands) lastReader_[slot] = step.result;
        steps_.push_back(std::move(step));
    }

    ModelDescription description_;
    std::map<std::string, int> slots_;
    std::map<int, Tensor> constants_;
    std::vector<int> inputSlots_;
    std::vector<Step> steps_;
    /// By slot: the result of the last step that reads it.
    std::vector<int> lastReader_;
};

} // namespace

std::shared_ptr<const IInferenceModel> LoadOnnxModel(std::string_view bytes) {
    onnx::ModelProto model;
    Require(model.ParseFromString(std::string(bytes)) && model.has_graph(), "the file is damaged");
    // Exactly one operator set may be imported, so a model that adds a set of custom operators is
    // refused here.
    Require(model.opset_import_size() == 1 && model.opset_import(0).version() == SupportedOperatorSet,
            "the operator set is not supported");
    return std::make_shared<OnnxModel>(model);
}

} // namespace burraco
