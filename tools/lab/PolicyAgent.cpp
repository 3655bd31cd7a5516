/*
 * Lets a neural network choose moves in the play phase and leaves the draw to the heuristic. A
 * choice is encoded into an observation and one row per class, the model scores the rows, and the
 * representative of the best class is played.
 */
#include "lab/PolicyAgent.h"

#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Features/FeaturesV3.h"
#include "GameAI/Models/RerivModel.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "Platform/Resources.h"

namespace burraco::lab {

RerivAgentFactory PolicyAgent::Factory() {
    const std::optional<std::string> file = Resources::LoadBytes(RerivModel::ResourcePath, RerivModel::Extension);
    if (!file) throw std::runtime_error(std::string("Missing resource ") + RerivModel::ResourcePath + ".");
    // The model is loaded once and captured, so the agents made here share it. The seed is
    // ignored, as the choice involves no chance.
    return {Spec, [model = LoadOnnxModel(*file)](std::uint64_t) { return std::make_shared<PolicyAgent>(model); }};
}

RerivMove PolicyAgent::Choose(const RerivChoices& choices) {
    if (choices.Turn().table.phase == Phase::Draw) return RerivHeuristicAgent().Choose(choices);
    const std::vector<float> scores = Scores(FeatureEncoderV3::Encode(choices.Face()));
    // The position of a score is the index of its class, so rows and representatives must be in
    // the same order. On a tie the first class wins.
    return choices.Representatives().at(std::ranges::max_element(scores) - scores.begin());
}

std::vector<float> PolicyAgent::Scores(const EncodedDecision& decision) const {
    NamedTensors inputs;
    inputs.emplace(RerivModel::ObservationInput, Tensor::OfRows(decision.observation, FeaturesV3::ObservationSize));
    inputs.emplace(RerivModel::CandidateInput, Tensor::OfRows(decision.classRows, FeaturesV3::CandidateSize));
    return model_->Run(inputs, RerivModel::ScoreOutput).Values();
}

} // namespace burraco::lab
