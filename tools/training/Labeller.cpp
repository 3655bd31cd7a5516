/*
 * Chooses moves for a seat and values a selection of the classes by rollouts along the way.
 * `Choose` samples the worlds, searches all classes briefly if there are too many, lets
 * `PickCandidates` select, and completes the measurement of those selected. `Record` then appends
 * the result to the caller's vector. Worlds and shuffles come from one random stream, so changing
 * the order of these steps changes the records made from a seed.
 */
#include "Labeller.h"

#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Features/FeaturesV3.h"
#include "GameAI/Reriv/RerivDeterminizer.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameCore/Reriv/RerivEngine.h"

#include <numeric>

namespace burraco::training {
namespace {

constexpr int PolicyFavourites = 4;
constexpr int SearchFavourites = 6;

std::vector<int> Indices(int count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

std::vector<int> BestFirst(const auto& scores) {
    std::vector<int> order = Indices(static_cast<int>(scores.size()));
    // The stable sort keeps equal scores in index order, which makes the choice repeatable: scores
    // 3, 7, 7 give the order 1, 2, 0.
    std::ranges::stable_sort(order, std::greater(), [&](int index) { return scores[index]; });
    return order;
}

int Margin(const RerivChoices& choices, const RerivPosition& world, int index) {
    // The move is applied to a copy, because the other classes are measured from the same world.
    RerivPosition start = world;
    RerivEngine::ApplyLegal(start, choices.Representatives()[index]);
    return RerivMonteCarloRollout::Run(start, choices.Turn().Team(), RerivMonteCarloOptions::DefaultRolloutCap).value;
}

} // namespace

RerivMove Labeller::Choose(const RerivChoices& choices) {
    // A draw or a forced move leaves no record and takes nothing from the random stream.
    if (choices.Turn().table.phase == Phase::Draw || choices.ClassCount() == 1)
        return RerivHeuristicAgent().Choose(choices);

    const EncodedDecision encoded = FeatureEncoderV3::Encode(choices.Face());
    const RerivDeterminizer determinizer(choices.Observation());
    std::vector<RerivPosition> worlds;
    for (int sampled = 0; sampled < Worlds; ++sampled) worlds.push_back(determinizer.SamplePosition(random_));

    // With no more classes than a record holds, every class is measured in full and the search is not needed.
    const int searchedWorlds = choices.ClassCount() > Candidates ? SearchWorlds : 0;
    // Sums, not means, so that the full measurement can go on from them. With 20 classes, the
    // search costs 20 x 16 = 320 rollouts and the rest 12 x 48 = 576, against 1280 for measuring
    // all of them in full.
    std::vector<int> searched(choices.ClassCount());
    for (int world = 0; world < searchedWorlds; ++world)
        for (int index = 0; index < choices.ClassCount(); ++index)
            searched[index] += Margin(choices, worlds[world], index);

    const std::vector<int> candidates = PickCandidates(choices, encoded, searched);
    std::vector<std::int16_t> values;
    for (int index : candidates) {
        int sum = searched[index];
        for (int world = searchedWorlds; world < Worlds; ++world) sum += Margin(choices, worlds[world], index);
        // The sum covers all 64 worlds, searched ones included. The division drops the fraction
        // towards zero: -100 / 64 gives -1.
        values.push_back(static_cast<std::int16_t>(sum / Worlds));
    }
    Record(encoded, candidates, values);
    // With a policy, the first candidate is its top favourite, since `PickCandidates` starts with
    // those. Otherwise the best value wins, and the earlier candidate on a tie.
    return choices.Representatives()[candidates[policy_ ? 0 : BestFirst(values).front()]];
}

std::vector<int> Labeller::PickCandidates(const RerivChoices& choices, const EncodedDecision& encoded,
                                          const std::vector<int>& searched) {
    const std::vector<RerivMove>& moves = choices.Representatives();
    std::vector<int> picked;
    const auto pick = [&](const std::vector<int>& order, int count, auto&& wanted) {
        for (int index : order) {
            if (count == 0 || picked.size() == Candidates) return;
            // A class already picked does not use up the count; the next one in the order takes
            // its place.
            if (!wanted(moves[index]) || std::ranges::count(picked, index) > 0) continue;
            picked.push_back(index);
            --count;
        }
    };
    const auto any = [](const RerivMove&) { return true; };

    std::vector<int> shuffled = Indices(choices.ClassCount());
    random_.Shuffle(shuffled);
    // The policy's picks must stay first, as `Choose` plays candidate 0. The counts add up to 4 +
    // 1 + 6 + 1 = 12 with a policy, and to 1 + 6 + 3 = 10 without, which leaves two places for
    // melding moves.
    if (policy_) pick(BestFirst(policy_->Scores(encoded)), PolicyFavourites, any);
    pick(BestFirst(RerivHeuristicAgent::Utilities(choices.Turn(), moves)), 1, any);
    pick(BestFirst(searched), SearchFavourites, any);
    // Either kind of move can outnumber the other many times over.
    pick(shuffled, policy_ ? 1 : 3, [](const RerivMove& move) { return !move.Melds(); });
    pick(shuffled, Candidates, [](const RerivMove& move) { return move.Melds(); });
    // Fills the places still free, so with 12 classes or fewer every class is picked.
    pick(shuffled, Candidates, any);
    return picked;
}

void Labeller::Record(const EncodedDecision& encoded, const std::vector<int>& candidates,
                      std::vector<std::int16_t> values) {
    const auto append = [&](const auto& row) { records_.insert(records_.end(), row.begin(), row.end()); };
    append(encoded.observation);
    for (int index : candidates) append(encoded.ClassRow(index));
    // Keeps records equally wide: 5 candidates are followed by 7 rows of zeros, and later by 7
    // zero values. There must be no more than `Candidates`, or the unsigned subtraction would
    // wrap.
    records_.resize(records_.size() + (Candidates - candidates.size()) * FeaturesV3::CandidateSize);
    values.resize(Candidates);
    append(values);
    records_.push_back(static_cast<std::int16_t>(candidates.size()));
}

} // namespace burraco::training
