/*
 * Analyses one RERIV decision at a time with a loaded network and settles it with a reason code.
 * AnalyzeAsync refuses on the spot or hands over to an Analysis, which encodes the decision,
 * starts the network on a worker and sets two coroutines racing: AnswerAtDeadline for the time
 * limit and interruptions, Drain for the scores. The first to settle the answer wins, and Drain
 * frees the worker when the network ends, even if the answer went out earlier. They share the
 * Runtime with the policy. Its fields have no lock, which is why AnalyzeAsync and Dispose insist
 * on the main thread.
 */
#include "Coach/OnboardRerivPolicy.h"

#include "Contracts/Wire.h"
#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Features/FeaturesV3.h"
#include "GameAI/Models/RerivModel.h"
#include "GameAI/Models/RuleIdentity.h"
#include "GameCore/Reriv/RerivObservation.h"
#include "Platform/FrameLoop.h"
#include "Platform/Inference/InferenceModel.h"
#include "Platform/MainThread.h"
#include "Platform/Resources.h"

#include <cmath>

namespace burraco {

constexpr std::string_view OnboardRerivPolicy::ExpectedModelSha256 =
    "db1cebbbc81b2e5adf81d09d9fe12f9bd4bc385e84888c9601b665cfa430fcfc";
constexpr std::string_view OnboardRerivPolicy::ExpectedRulesSha256 =
    "fd0f324e8974be2ace71eb8b776dd60af6c36f2afeb79d515cfe53531959a781";

namespace {

using Result = OnboardRerivAnalysisResult;
/// A reason code; empty when there is nothing against going on.
using Obstacle = std::string_view;

bool MatchesInput(const ModelDescription& model, std::string_view name, std::int64_t rows, std::int64_t columns) {
    const auto input = std::ranges::find(model.inputs, name, &ModelInput::name);
    return input != model.inputs.end() && input->isFloat && input->shape == Tensor::Shape{rows, columns};
}

// The -1 stands for a number of rows that varies from run to run, which the candidates need
// because their count changes with the decision.
bool HasSignature(const ModelDescription& model) {
    return model.inputs.size() == 2 &&
           MatchesInput(model, RerivModel::ObservationInput, 1, FeaturesV3::ObservationSize) &&
           MatchesInput(model, RerivModel::CandidateInput, -1, FeaturesV3::CandidateSize) &&
           std::ranges::count(model.outputs, std::string(RerivModel::ScoreOutput)) == 1;
}

Task<Result> RefusedAtOnce(std::string reason) {
    Result result{.reason = std::move(reason)};
    co_return result;
}

} // namespace

/// What the policy shares with an analysis that may outlive it.
struct OnboardRerivPolicy::Runtime {
    /// Null once disposed; a running network keeps its own reference.
    std::shared_ptr<const IInferenceModel> model;
    Lifetime lifetime;
    bool occupied = false;
    std::optional<Worker<Tensor>> network;
    /// An analysis cut short by quitting ends after the frame loop and its clock have gone.
    std::optional<double> interruptedAt;

    double Now() const { return interruptedAt ? *interruptedAt : FrameLoop::Current().Now(); }

    // The time is kept only for an analysis under way, and a second call keeps the first time
    // because Now() then returns it. The model goes before the stop, so that a coroutine woken by
    // the stop finds it null and answers "disposed".
    void Dispose() {
        if (occupied) interruptedAt = Now();
        model.reset();
        lifetime.Stop();
    }
};

class OnboardRerivPolicy::Analysis {
public:
    Analysis(std::shared_ptr<Runtime> runtime, CurrentFingerprint current, int budgetMs, std::stop_token token)
        : runtime_(std::move(runtime)), current_(std::move(current)), budgetMs_(budgetMs), token_(std::move(token)) {}

    static Task<Result> Start(const std::shared_ptr<Analysis>& self, const DecisionV3Dto& decision, int maxK) {
        // Set before Prepare, which calls back for the fingerprint: an analysis asked for from
        // there is refused as busy.
        self->runtime_->occupied = true;
        try {
            if (const Obstacle obstacle = self->Prepare(decision, maxK); obstacle.empty()) {
                Detach(AnswerAtDeadline(self));
                Detach(Drain(self));
            } else {
                self->Finish(obstacle);
            }
        } catch (const std::exception&) {
            self->Fail();
        }
        return self->answer_.Wait({});
    }

private:
    /// Starts the network, unless something stands in the way.
    Obstacle Prepare(const DecisionV3Dto& decision, int maxK) {
        if (RuleIdentity::FromRulesV3(decision.observation.publicState.rules).Sha256() != ExpectedRulesSha256)
            return "rules_mismatch";

        const RerivFaceDecisionV3Dto face = RerivObservation::ProjectFaces(decision);
        result_.faceFingerprint = Wire::Hash(face);
        result_.k = static_cast<int>(face.classes.size());
        if (result_.k == 0) return "no_candidates";
        if (result_.k > maxK) return "candidate_limit";

        EncodedDecisionV3 encoded = FeatureEncoderV3::Encode(face);
        if (!FitsTheModel(encoded, result_.k)) return "encoder_shape_mismatch";
        if (const Obstacle obstacle = InterruptedOrStale(); !obstacle.empty()) return obstacle;

        // Taken out first, because the rest of the encoded decision moves into the worker in the
        // next statement.
        classKeys_ = std::move(encoded.classKeys);
        // The worker owns its rows and a reference to the model, so it touches neither the
        // Analysis nor the Runtime from its thread, and Dispose can drop the model meanwhile. It
        // ignores its stop token, so stopping does not cut a run short.
        runtime_->network.emplace([model = runtime_->model, rows = std::move(encoded)](const std::stop_token&) {
            NamedTensors inputs;
            inputs.emplace(RerivModel::ObservationInput, Tensor::OfRows(rows.observation, FeaturesV3::ObservationSize));
            inputs.emplace(RerivModel::CandidateInput, Tensor::OfRows(rows.classRows, FeaturesV3::CandidateSize));
            return model->Run(inputs, RerivModel::ScoreOutput);
        });
        return {};
    }

    // Takes the pointer by value, as Drain does, so that the frame of the detached coroutine keeps
    // the Analysis alive while it waits.
    static Task<> AnswerAtDeadline(std::shared_ptr<Analysis> self) {
        const LinkedStop interrupted(self->token_, self->runtime_->lifetime.Token());
        const LinkedStop over(interrupted.Token(), self->unanswered_.Token());
        try {
            // Time spent in Prepare counts against the budget: with 800 ms allowed and 50 used,
            // the delay is 0.75 s. A budget already used up still gives 1 ms, not a negative
            // delay.
            auto deadline = Delay(std::max(1.0, self->budgetMs_ - self->ElapsedMs()) / 1000, over.Token());
            co_await deadline;
        } catch (const OperationCancelled&) {
            // An interruption brings the deadline forward.
        }
        if (self->answer_.IsSettled()) co_return;
        const Obstacle interruption = self->Interruption();
        // A timer that fires slightly early finds no interruption yet, and the answer must still
        // name the budget.
        self->Answer(interruption.empty() ? "budget_exceeded" : interruption);
    }

    static Task<> Drain(std::shared_ptr<Analysis> self) {
        try {
            auto running = self->runtime_->network->Result({});
            const Tensor scores = co_await running;
            // Scores that come after the answer are dropped; Finish then only frees the worker and
            // the busy mark.
            self->Finish(self->answer_.IsSettled() ? Obstacle() : self->Choose(scores));
        } catch (const std::exception&) {
            self->Fail();
        }
    }

    // The finite check comes before the choice because NaN has no order for max_element. Of equal
    // scores the first wins: 0.2, 0.9, 0.9 gives index 1 and so classKeys_[1]. Prepare has refused
    // k = 0, so there is a maximum to find.
    Obstacle Choose(const Tensor& output) {
        if (const Obstacle interruption = Interruption(); !interruption.empty()) return interruption;
        if (output.Dimensions() != Tensor::Shape{result_.k}) return "output_shape_mismatch";
        const std::vector<float>& scores = output.Values();
        if (!std::ranges::all_of(scores, [](float score) { return std::isfinite(score); })) return "non_finite_score";
        if (const Obstacle obstacle = InterruptedOrStale(); !obstacle.empty()) return obstacle;

        const auto best = std::ranges::max_element(scores);
        result_.chosenClassKey = classKeys_[best - scores.begin()];
        result_.rawScore = *best;
        return {};
    }

    // The order decides which reason is given when several hold: disposal, then cancellation, then
    // the budget.
    Obstacle Interruption() const {
        if (!runtime_->model) return "disposed";
        if (token_.stop_requested()) return "cancelled";
        return ElapsedMs() >= budgetMs_ ? "budget_exceeded" : "";
    }

    /// Asking for the fingerprint takes time too, and must not reach an owner that has gone.
    Obstacle InterruptedOrStale() const {
        if (const Obstacle interruption = Interruption(); !interruption.empty()) return interruption;
        return current_() != result_.faceFingerprint ? "stale_decision" : Interruption();
    }

    double ElapsedMs() const { return (runtime_->Now() - started_) * 1000; }

    // Finish goes first, so that the answer reads "inference_failed" and not "disposed". A failure
    // after the deadline no longer changes the answer but still disposes the policy.
    void Fail() {
        Finish("inference_failed");
        runtime_->Dispose();
    }

    // Frees the worker and the busy mark before answering, so that whoever the answer wakes is not
    // refused as busy.
    void Finish(Obstacle obstacle) {
        runtime_->network.reset();
        runtime_->occupied = false;
        if (!answer_.IsSettled()) Answer(obstacle.empty() ? "completed" : obstacle);
    }

    void Answer(std::string_view reason) {
        result_.reason = reason;
        result_.elapsedMilliseconds = static_cast<std::int64_t>(ElapsedMs());
        answer_.Resolve(result_);
        unanswered_.Stop();
    }

    std::shared_ptr<Runtime> runtime_;
    CurrentFingerprint current_;
    int budgetMs_;
    std::stop_token token_;
    // Members are initialised in the order of declaration, so runtime_ has to stay above this
    // line.
    double started_ = runtime_->Now();
    std::vector<std::string> classKeys_;
    Result result_;
    Promise<Result> answer_;
    Lifetime unanswered_;
};

std::string_view OnboardRerivAnalysisResult::ModelSha256() {
    return OnboardRerivPolicy::ExpectedModelSha256;
}

OnboardRerivPolicy::OnboardRerivPolicy(std::shared_ptr<const IInferenceModel> model)
    : runtime_(std::make_shared<Runtime>()) {
    runtime_->model = std::move(model);
}

// A detached coroutine may still hold the Runtime, so letting go of runtime_ would not be enough
// to end the worker; it is reset here.
OnboardRerivPolicy::~OnboardRerivPolicy() {
    runtime_->Dispose();
    runtime_->network.reset();
}

// An absent file passes on as a null model and gives "model_missing"; an exception while reading
// or loading gives "model_load_failed".
OnboardRerivPolicy::Creation OnboardRerivPolicy::TryCreate() {
    if (!MainThread::IsCurrent()) return {nullptr, "main_thread_required"};
    try {
        const std::optional<std::string> file = Resources::LoadBytes(RerivModel::ResourcePath, RerivModel::Extension);
        return TryCreate(file ? LoadOnnxModel(*file) : nullptr);
    } catch (const std::exception&) {
        return {nullptr, "model_load_failed"};
    }
}

OnboardRerivPolicy::Creation OnboardRerivPolicy::TryCreate(std::shared_ptr<const IInferenceModel> model) {
    if (!model) return {nullptr, "model_missing"};
    if (!HasSignature(model->Description())) return {nullptr, "model_signature_mismatch"};
    return {std::unique_ptr<OnboardRerivPolicy>(new OnboardRerivPolicy(std::move(model))), "ready"};
}

// With three classes, classRows must hold 3 * CandidateSize numbers. The product is taken in 64
// bits so that a large count does not overflow an int.
bool OnboardRerivPolicy::FitsTheModel(const EncodedDecision& encoded, int classCount) {
    return encoded.ClassCount() == classCount && std::ssize(encoded.observation) == FeaturesV3::ObservationSize &&
           std::ssize(encoded.classRows) == std::int64_t{classCount} * FeaturesV3::CandidateSize;
}

std::string OnboardRerivPolicy::ComputeFaceFingerprint(const DecisionV3Dto& decision) {
    return Wire::Hash(RerivObservation::ProjectFaces(decision));
}

// The thread is checked first because the checks after it read the unguarded Runtime. A second
// analysis is refused, not queued.
Task<Result> OnboardRerivPolicy::AnalyzeAsync(const DecisionV3Dto& decision, CurrentFingerprint currentFaceFingerprint,
                                              int budgetMs, int maxK, std::stop_token token) {
    if (!MainThread::IsCurrent()) return RefusedAtOnce("main_thread_required");
    if (!runtime_->model) return RefusedAtOnce("disposed");
    if (runtime_->occupied) return RefusedAtOnce("busy");
    if (budgetMs <= 0) return RefusedAtOnce("invalid_budget");
    if (maxK <= 0) return RefusedAtOnce("invalid_class_limit");
    if (!currentFaceFingerprint) return RefusedAtOnce("invalid_decision");
    if (token.stop_requested()) return RefusedAtOnce("cancelled");

    const auto analysis =
        std::make_shared<Analysis>(runtime_, std::move(currentFaceFingerprint), budgetMs, std::move(token));
    return Analysis::Start(analysis, decision, std::min(maxK, MaximumClasses));
}

bool OnboardRerivPolicy::IsBusy() const {
    return runtime_->occupied;
}

void OnboardRerivPolicy::Dispose() {
    if (!MainThread::IsCurrent()) throw InvalidOperationError("Dispose the policy on its main thread.");
    runtime_->Dispose();
}

} // namespace burraco
