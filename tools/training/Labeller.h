#pragma once

#include "GameCore/SeededRandom.h"
#include "lab/PolicyAgent.h"

namespace burraco::training {

/// Plays a seat, and measures at each decision of the play phase what a few of the classes are worth: the team's
/// mean margin when the heuristic finishes the round, over worlds that all the classes share.
///
/// The classes worth measuring closely are found by a shorter search of them all, in the first of those worlds, so
/// that the best moves are among those measured.
///
/// Each decision becomes one record of 16-bit integers: the observation row, `Candidates` candidate rows, as many
/// values, and how many of the candidates are real; the others are zeros.
class Labeller final : public IRerivAgent {
public:
    /// `fit.py` reads records of this width.
    static constexpr int Candidates = 12;
    static constexpr int Worlds = 64;
    static constexpr int SearchWorlds = 16;

    /// With a policy it plays that policy's moves and looks hardest at its favourites; without, it plays the class that
    /// measured best.
    Labeller(const lab::PolicyAgent* policy, std::uint64_t seed, std::vector<std::int16_t>& records)
        : policy_(policy), random_(seed), records_(records) {}

    std::string Version() const override { return "reriv-labeller-v2"; }
    RerivMove Choose(const RerivChoices& choices) override;

private:
    std::vector<int> PickCandidates(const RerivChoices& choices, const EncodedDecision& encoded,
                                    const std::vector<int>& searched);
    void Record(const EncodedDecision& encoded, const std::vector<int>& candidates, std::vector<std::int16_t> values);

    const lab::PolicyAgent* policy_;
    SeededRandom random_;
    std::vector<std::int16_t>& records_;
};

} // namespace burraco::training
