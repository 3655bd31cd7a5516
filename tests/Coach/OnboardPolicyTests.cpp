/*
 * Tests the policy that lets a neural network choose a move on the device. A fake network blocks
 * until a test hands it scores, so the tests decide what happens while an analysis runs: time runs
 * out, the position changes, or the policy is cancelled, disposed or destroyed. The caller gets
 * its answer at once in such cases, but the network cannot be interrupted, so the policy stays
 * busy until it returns. The last tests load model files, including the one that ships.
 */
#include "Coach/OnboardRerivPolicy.h"
#include "Contracts/Sha256.h"
#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Models/RerivModel.h"
#include "GameAI/Models/RuleModelCompatibility.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivObservation.h"
#include "Platform/Inference/InferenceModel.h"
#include "Platform/Resources.h"
#include "Support/Device/Await.h"
#include "Support/Device/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <semaphore>

namespace burraco {
namespace {

/// A network that answers only when the test lets it.
struct SlowModel final : IInferenceModel {
    const ModelDescription& Description() const override { return description; }
    Tensor Run(const NamedTensors&, const std::string&) const override {
        // Waits on the thread that runs the network until Answer has stored the scores. The
        // semaphore also makes those scores visible to this thread, so they need no lock.
        turnstile.acquire();
        // Empty scores stand for a network that fails, so a test can cause an exception through
        // Answer as well.
        if (scores.empty()) throw std::runtime_error("The network broke.");
        return {{std::ssize(scores)}, scores};
    }
    void Answer(std::vector<float> values) {
        scores = std::move(values);
        // The semaphore counts, so an answer given before the network runs is kept for it.
        turnstile.release();
    }

    // One observation of 1482 values and any number of candidate rows of 198; -1 marks the size
    // left open.
    ModelDescription description{{{"obs", true, Tensor::Shape{1, 1482}}, {"cand", true, Tensor::Shape{-1, 198}}},
                                 {"q"}};
    std::vector<float> scores;
    mutable std::counting_semaphore<> turnstile{0};
};

class OnboardPolicy : public testing::Test {
protected:
    /// The first decision of a round has two classes: drawing and collecting.
    Task<OnboardRerivAnalysisResult> Analyze(int budgetMs = 750, int maxK = 4096) {
        // The fingerprint is read anew at each call, so a test can move the table on while the
        // analysis runs. The cancel token comes from the fixture and stays cancelled once stopped.
        return policy->AnalyzeAsync(
            decision, [this] { return onTable; }, budgetMs, maxK, cancel.get_token());
    }
    // Starts the analysis before it releases the network, then waits for the result; this works
    // while the policy accepts a new request.
    std::string ReasonFor(std::vector<float> scores) {
        auto analysis = Analyze();
        model->Answer(std::move(scores));
        return Await(std::move(analysis)).reason;
    }
    // For use after the caller already has its answer: the network is still blocked, so it is
    // released and given time to finish.
    void Drain() {
        EXPECT_TRUE(policy->IsBusy());
        model->Answer({1, 2});
        WaitUntil([&] { return !policy->IsBusy(); });
    }

    // The order matters: the policy is created from the model, and the fingerprint is computed
    // from the decision above it.
    std::shared_ptr<SlowModel> model = std::make_shared<SlowModel>();
    std::unique_ptr<OnboardRerivPolicy> policy = OnboardRerivPolicy::TryCreate(model).policy;
    DecisionV3Dto decision = RerivCandidateFacts::DecisionV3(RerivGameState::New(1));
    std::string onTable = OnboardRerivPolicy::ComputeFaceFingerprint(decision);
    std::stop_source cancel;
};

TEST_F(OnboardPolicy, ChoosesTheHighestScoreAndTheFirstOfEquals) {
    const std::vector<RerivCandidateClassV3Dto> classes = RerivObservation::ProjectFaces(decision).classes;
    // Against a first score of 1, a 2 wins for the second class, while another 1 is a tie and
    // keeps the first.
    for (const auto& [second, chosen] : {std::pair(2.0F, 1), std::pair(1.0F, 0)}) {
        model->Answer({1, second});
        const OnboardRerivAnalysisResult result = Await(Analyze());
        EXPECT_EQ(result.chosenClassKey, classes[chosen].Key());
        EXPECT_EQ(result.rawScore, second);
        EXPECT_EQ(result.faceFingerprint, onTable);
    }
}

// The network is never released here, so a request that reached it would not complete. The faults
// pile up and show which check comes first: a zero budget before a zero limit, and wrong rules
// before the stale fingerprint left from the step above.
TEST_F(OnboardPolicy, RefusesWithoutRunningTheNetwork) {
    EXPECT_EQ(Await(Analyze(0, 0)).reason, "invalid_budget");
    // The decision has two classes, one more than this limit allows.
    EXPECT_EQ(Await(Analyze(750, 1)).reason, "candidate_limit");
    onTable.clear();
    EXPECT_EQ(Await(Analyze()).reason, "stale_decision");
    decision.observation.publicState.rules.nineCardSetBonus = NineCardSetBonusV3::Dirty100;
    EXPECT_EQ(Await(Analyze()).reason, "rules_mismatch");
    // Disposing from a foreign thread is refused; the join makes sure the check is over before the
    // fixture goes away.
    std::jthread([&] { EXPECT_THROW(policy->Dispose(), InvalidOperationError); }).join();
}

TEST_F(OnboardPolicy, LetsOnlyRowsOfTheModelsSizesReachTheNetwork) {
    const EncodedDecision encoded = FeatureEncoderV3::Encode(RerivObservation::ProjectFaces(decision));
    EXPECT_TRUE(OnboardRerivPolicy::FitsTheModel(encoded, 2));
    const std::pair<const char*, void (*)(EncodedDecision&)> misfits[] = {
        {"a class too few", [](EncodedDecision& rows) { rows.classKeys.pop_back(); }},
        {"a short observation", [](EncodedDecision& rows) { rows.observation.pop_back(); }},
        {"a long observation", [](EncodedDecision& rows) { rows.observation.push_back(0); }},
        {"a class row too many values", [](EncodedDecision& rows) { rows.classRows.push_back(0); }},
        {"narrow class rows", [](EncodedDecision& rows) { rows.classRows.resize(2 * 197); }},
    };
    for (const auto& [misfit, change] : misfits) {
        EncodedDecision wrong = encoded;
        change(wrong);
        EXPECT_FALSE(OnboardRerivPolicy::FitsTheModel(wrong, 2)) << misfit;
    }
}

TEST_F(OnboardPolicy, DistrustsTheNetworkAndSwitchesOffWhenItFails) {
    // Three scores for two classes are refused, and so is a NaN, but the policy goes on working.
    // An exception from the network switches it off, so the last request is turned away without an
    // answer being supplied.
    EXPECT_EQ(ReasonFor({1, 2, 3}), "output_shape_mismatch");
    EXPECT_EQ(ReasonFor({1, NAN}), "non_finite_score");
    EXPECT_EQ(ReasonFor({}), "inference_failed");
    EXPECT_EQ(Await(Analyze()).reason, "disposed");
}

TEST_F(OnboardPolicy, DropsAResultWhenThePositionHasMovedOn) {
    auto analysis = Analyze();
    // Changed after the start, when the first check has already passed, so the fingerprint has to
    // be compared again once the scores are in.
    onTable = "another";
    model->Answer({1, 2});
    const OnboardRerivAnalysisResult result = Await(std::move(analysis));
    EXPECT_EQ(result.reason, "stale_decision");
    EXPECT_EQ(result.chosenClassKey, "");
}

TEST_F(OnboardPolicy, AnswersAtItsBudgetAndStaysBusyUntilTheNetworkIsDone) {
    auto analysis = Analyze();
    PassTime(0.7);
    EXPECT_FALSE(analysis.isReady());
    // Now 0.8 seconds have passed, more than the budget of 750 ms, so the caller is answered
    // although the network is still blocked.
    PassTime(0.1);
    EXPECT_EQ(Await(std::move(analysis)).reason, "budget_exceeded");
    EXPECT_EQ(Await(Analyze()).reason, "busy");
    Drain();
    // After the late scores are drained, the same policy serves a new request, and the old result
    // does not turn up in it.
    EXPECT_EQ(ReasonFor({1, 2}), "completed");
}

TEST_F(OnboardPolicy, AnswersAtOnceWhenCancelled) {
    auto analysis = Analyze();
    cancel.request_stop();
    EXPECT_EQ(Await(std::move(analysis)).reason, "cancelled");
    Drain();
}

TEST_F(OnboardPolicy, AnswersAtOnceWhenDisposedAndKeepsTheModelUntilTheNetworkIsDone) {
    auto analysis = Analyze();
    policy->Dispose();
    EXPECT_EQ(Await(std::move(analysis)).reason, "disposed");
    // The running network still needs the model, so disposing must not free it. Once the work is
    // drained, the test holds the only reference.
    EXPECT_GT(model.use_count(), 1);
    Drain();
    EXPECT_EQ(model.use_count(), 1);
}

TEST_F(OnboardPolicy, CanBeDestroyedWhileItAnalyses) {
    auto analysis = Analyze();
    // The network is released first, so it can finish while the policy is being destroyed. The
    // waiting caller is still told "disposed", even with scores available.
    model->Answer({1, 2});
    policy.reset();
    EXPECT_EQ(Await(std::move(analysis)).reason, "disposed");
}

TEST_F(OnboardPolicy, SaysWhyItCannotBeCreated) {
    // A model fixed at four candidate rows could not take decisions with another number of
    // classes, so its signature is refused.
    model->description.inputs[1].shape = {4, 198};
    EXPECT_EQ(OnboardRerivPolicy::TryCreate(model).reason, "model_signature_mismatch");

    const QString shipped = Resources::Folder();
    const TempFolder folder;
    Resources::SetFolder(QString::fromStdString(folder.Root()));
    EXPECT_EQ(OnboardRerivPolicy::TryCreate().reason, "model_missing");
    std::filesystem::create_directory(folder / "Models");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(folder / "Models/reriv-beta.onnx") << "no model";
    EXPECT_EQ(OnboardRerivPolicy::TryCreate().reason, "model_load_failed");
    // Done before the temporary folder is destroyed, so the process is not left pointing at a
    // folder that is gone.
    Resources::SetFolder(shipped);
}

TEST_F(OnboardPolicy, ShipsTheModelThatItExpects) {
    const std::string file = Resources::LoadBytes(RerivModel::ResourcePath, RerivModel::Extension).value();
    const RuleIdentity rules = RuleIdentity::FromRulesV3({});
    // Replacing the model or changing the default rules breaks these checks until the expected
    // hashes are updated with them.
    EXPECT_EQ(Sha256Hex(file), OnboardRerivPolicy::ExpectedModelSha256);
    EXPECT_EQ(rules.Sha256(), OnboardRerivPolicy::ExpectedRulesSha256);

    // The last of the checks: everything else fits, but the model claims no verified strategy.
    const auto metadata = RuleModelMetadata::FromProperties(LoadOnnxModel(file)->Description().metadata);
    EXPECT_EQ(RuleModelCompatibility::Check(RuleModelRequirements::ForRerivCoach(rules), metadata).field,
              "model.strategy_capability");

    // Replaces the fake with the real model. The decision must complete within the usual budget,
    // even though the capability check above does not pass.
    policy = OnboardRerivPolicy::TryCreate().policy;
    EXPECT_TRUE(Await(Analyze()).Completed());
}

} // namespace
} // namespace burraco
