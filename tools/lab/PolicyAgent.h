#pragma once

#include "GameAI/Features/EncodedDecision.h"
#include "GameAI/Reriv/RerivAgentFactories.h"
#include "Platform/Inference/InferenceModel.h"

namespace burraco::lab {

/// Plays as the app's "AI move" does: the network in the play phase, the heuristic for the draw.
class PolicyAgent final : public IRerivAgent {
public:
    static constexpr char Spec[] = "policy";

    explicit PolicyAgent(std::shared_ptr<const IInferenceModel> model) : model_(std::move(model)) {}

    /// Agents that share the model shipped with the app. Raises when it is missing or unusable.
    static RerivAgentFactory Factory();

    std::string Version() const override { return "reriv-policy-v1"; }
    RerivMove Choose(const RerivChoices& choices) override;

    /// By class.
    std::vector<float> Scores(const EncodedDecision& decision) const;

private:
    std::shared_ptr<const IInferenceModel> model_;
};

} // namespace burraco::lab
