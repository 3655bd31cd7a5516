/*
 * Chooses a move by playing each class to the end of the round in sampled worlds. Choose prepares
 * a report, and Search fills it when there is more than one class: it derives a seed from the
 * decision, samples worlds through the determinizer and runs one rollout for each class in each
 * world. A rollout lets the heuristic play all seats and returns the margin of the acting team.
 * The class with the largest sum wins, and the finished report is stored and then shown to the
 * observer.
 */
#include "GameAI/Reriv/RerivMonteCarloAgent.h"

#include "Contracts/Wire.h"
#include "GameAI/AgentSpecs.h"
#include "GameAI/Reriv/RerivDeterminizer.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameAI/Seeds.h"
#include "GameAI/Stopwatch.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivScoring.h"

#include <fmt/core.h>

namespace burraco {

RerivMonteCarloOptions::RerivMonteCarloOptions(int samples, int rolloutCap)
    : samples_(samples), rolloutCap_(rolloutCap) {
    if (samples < 1 || samples > MaxSamples)
        throw OutOfRangeError(fmt::format("N must be in 1..{}.", MaxSamples), "samples");
    if (rolloutCap < 1 || rolloutCap > MaxRolloutCap)
        throw OutOfRangeError(fmt::format("The rollout action cap must be in 1..{}.", MaxRolloutCap), "rolloutCap");
}

// "reriv-mc:64:cap=500" splits into three fields and gives 64 samples and a cap of 500. Without a
// cap field the default applies.
RerivMonteCarloOptions RerivMonteCarloOptions::Parse(std::string_view spec) {
    const AgentSpecs::Refuser refuse{"RERiv Monte Carlo", Grammar, spec};
    if (!spec.starts_with(Prefix)) refuse.Malformed("it must start with reriv-mc:");
    const std::vector<std::string_view> fields = AgentSpecs::Split(spec, ':');
    // The prefix ends in a colon, so there is always a second field, though it may be empty.
    const std::optional<int> samples = AgentSpecs::Count(fields[1]);
    if (!samples) refuse.Malformed("N must be a positive integer");

    std::optional<int> cap;
    for (std::string_view field : std::span(fields).subspan(2)) {
        const std::optional<std::string_view> value = AgentSpecs::After("cap=", field);
        if (!value) refuse.Malformed(fmt::format("unknown option '{}'", field));
        if (cap) refuse.Malformed("option 'cap' repeats");
        cap = AgentSpecs::Count(*value);
        if (!cap) refuse.Malformed("cap must be a positive integer");
    }

    // The constructor alone knows the upper limits. Its range error is turned into the refusal
    // that bad specs get.
    try {
        return RerivMonteCarloOptions(*samples, cap.value_or(DefaultRolloutCap));
    } catch (const OutOfRangeError& error) {
        refuse.OutOfRange(error);
    }
}

// The default cap is left out, so "reriv-mc:64:cap=2048" and "reriv-mc:64" have the same spec.
std::string RerivMonteCarloOptions::Spec() const {
    const std::string cap = rolloutCap_ == DefaultRolloutCap ? "" : fmt::format(":cap={}", rolloutCap_);
    return fmt::format("{}{}{}", Prefix, samples_, cap);
}

std::string RerivMonteCarloOptions::Version() const {
    return fmt::format("reriv-mc-v1(n={},cap={},rollout={})", samples_, rolloutCap_, RerivHeuristicAgent::Name);
}

// The position is taken by value and played forward in place, so the caller's copy stays as it
// was. A cap of 0 scores the position as it stands.
RerivRolloutResult RerivMonteCarloRollout::Run(RerivPosition position, int team, int cap) {
    if (!IsTeam(team)) throw OutOfRangeError("There is no such team.", "team");
    if (cap < 0) throw OutOfRangeError("The cap must not be negative.", "cap");

    int actions = 0;
    // Kept outside the loop so that its storage is reused. The chosen move refers into this list,
    // which must not change until the move is applied.
    std::vector<RerivMove> moves;
    for (; !position.IsTerminal() && actions < cap; ++actions) {
        RerivEngine::GenerateMoves(position.Turn(), moves);
        RerivEngine::ApplyLegal(position, RerivHeuristicAgent::Best(position.Turn(), moves));
    }
    // Tested on the position and not on the count, so a round that ends with the last allowed
    // action is not truncated.
    const bool truncated = !position.IsTerminal();
    const auto scores = truncated ? RerivScoring::AtStockExhaustion(position) : RerivScoring::Calculate(position);
    // Scores of 300 and 120 give 180 for the first team and -180 for the other.
    return {scores[team] - scores[1 - team], truncated, actions};
}

double RerivMonteCarloDecisionReport::MeanValue(int index) const {
    return Searched() ? static_cast<double>(valueSums.at(index)) / worlds : std::numeric_limits<double>::quiet_NaN();
}

// The decision enters as its face document, so the seed follows what that document says and not
// card ids. A change in its JSON text would change the seeds, and with them the sampled worlds.
std::uint64_t RerivMonteCarloAgent::DecisionSeed(std::uint64_t agentSeed, const RerivFaceDecisionV3Dto& face) {
    const std::uint64_t position = Seeds::Digest("reriv-mc-v1/decision\n" + Wire::Json(face));
    return Seeds::Mix(Seeds::Mix(agentSeed ^ Seeds::Tag("reriv-mc")) ^ position);
}

RerivMove RerivMonteCarloAgent::Choose(const RerivChoices& choices) {
    const Stopwatch stopwatch;
    const RerivTable& table = choices.Turn().table;
    RerivMonteCarloDecisionReport report{.seat = table.currentPlayer,
                                         .turn = table.turn,
                                         .phase = table.phase,
                                         .legalCount = static_cast<int>(choices.LegalMoves().size()),
                                         .valueSums = std::vector<std::int64_t>(choices.ClassCount()),
                                         .classTruncations = std::vector<int>(choices.ClassCount())};
    for (int index = 0; index < choices.ClassCount(); ++index) report.classKeys.push_back(choices.ClassKey(index));
    // With a single class there is nothing to compare: `chosen` stays 0, which is that class, and
    // `worlds` stays 0 to show that no search ran.
    if (choices.ClassCount() > 1) Search(choices, report);
    report.elapsedMilliseconds = stopwatch.ElapsedMilliseconds();

    // Stored before the observer runs, so LastDecision already gives this decision from inside the
    // callback. From here on the report must be read through lastDecision_, as its contents have
    // been moved.
    lastDecision_ = std::move(report);
    if (observer_) observer_(*lastDecision_);
    return choices.Representatives()[lastDecision_->chosen];
}

void RerivMonteCarloAgent::Search(const RerivChoices& choices, RerivMonteCarloDecisionReport& report) const {
    const std::uint64_t seed = DecisionSeed(seed_, choices.Face());
    const RerivDeterminizer determinizer(choices.Observation());
    for (; report.worlds < options_.Samples(); ++report.worlds) {
        // The world's number is its stream, so raising N from 64 to 128 keeps the first 64 worlds
        // and adds new ones.
        SeededRandom random = RerivDeterminizer::SamplingRandom(seed, report.worlds);
        const RerivPosition world = determinizer.SamplePosition(random);
        for (int index = 0; index < choices.ClassCount(); ++index) {
            // All classes start from copies of the same world, so their margins differ by the move
            // and not by the luck of the deal.
            RerivPosition start = world;
            // The class's own move is made before the rollout, so it counts neither toward the cap
            // nor in rolloutActions.
            RerivEngine::ApplyLegal(start, choices.Representatives()[index]);
            const RerivRolloutResult rollout =
                RerivMonteCarloRollout::Run(start, TeamOf(report.seat), options_.RolloutCap());
            // The sum has 64 bits because a million samples with a margin of 3,000 would reach
            // 3,000,000,000, too much for 32 bits.
            report.valueSums[index] += rollout.value;
            report.classTruncations[index] += rollout.truncated;
            report.truncations += rollout.truncated;
            report.rolloutActions += rollout.actions;
            ++report.rollouts;
        }
    }
    // Every class has played the same number of worlds, so the sums rank the classes as their
    // means would. The first maximum is taken: sums of 400, 900 and 900 choose index 1.
    report.chosen = static_cast<int>(std::ranges::max_element(report.valueSums) - report.valueSums.begin());
}

} // namespace burraco
