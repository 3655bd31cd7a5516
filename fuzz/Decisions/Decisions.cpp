/*
 * Tries each input as four kinds of decision document in turn, and hands whatever parses to the
 * code that takes that kind. The kinds are independent: a refusal of one does not keep the next
 * from being tried. The seeds come from table sessions moved on by their own suggestions and from
 * one tracked game that is documented at several stages.
 */
#include "Contracts/Wire.h"
#include "Driver/EngineFuzzing.h"
#include "Driver/FuzzTarget.h"
#include "GameAI/Brazil/BrazilDeterminizer.h"
#include "GameAI/Brazil/BrazilExploringAgent.h"
#include "GameAI/Classic/Determinizer.h"
#include "GameAI/Classic/Simulator.h"
#include "GameAI/Features/BrazilFeaturesV1.h"
#include "GameAI/Features/FeatureEncoderV2.h"
#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Reriv/RerivDeterminizer.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameCore/Classic/CandidateFacts.h"
#include "GameCore/Classic/PolicyView.h"

// Decision documents of all three families, as the encoders, the determinizers and the agents receive them.

namespace burraco::fuzz {
namespace {

/// Hands the input, if it is such a document, to each of its readers.
template <class Document>
void ReadWith(std::string_view input, auto... readers) {
    const std::optional<Document> document = Accepted([&] { return Wire::Read<Document>(input); });
    // The fold runs the readers from left to right, each within its own `Accepted`, so that a
    // refusal by one still lets the later ones see the document.
    if (document) (Accepted([&] { return readers(*document); }), ...);
}

// The try block spans the whole function. `Accepted` does not catch `std::overflow_error`, so
// without this handler a number that does not fit the features would end the run as a finding.
bool EncodeBrazilian(const BrazilDecisionDto& decision) try {
    std::vector<std::int16_t> obs(BrazilFeatureLayout::ObservationSize);
    // The encoder writes into a buffer sized here, one block of `CandidateSize` values for each
    // candidate. With no candidates it is empty.
    std::vector<std::int16_t> cand(decision.candidates.size() * BrazilFeatureLayout::CandidateSize);
    BrazilFeaturesV1::EncodeObservation(decision, obs);
    BrazilFeaturesV1::EncodeCandidates(decision, cand);
    return true;
} catch (const std::overflow_error&) {
    return false;
}

} // namespace

std::vector<std::string> SeedInputs() {
    std::vector<std::string> seeds;
    for (int turns : {0, 4, 8}) {
        for (const char* profile : {RuleProfile::Reriv2026Id, BrazilProfile::AbertoId, BrazilProfile::FechadoId}) {
            LocalTableSession session(42, true, profile, turns);
            // The suggested move is committed after the documents are taken, so the first pass
            // shows the position as the session starts. Three turn counts, three profiles, two
            // moves and three documents give 54 seeds.
            for (int move = 0; move < 2; ++move, session.CommitHuman(session.SuggestHuman())) {
                seeds.push_back(Wire::Json(session.HumanRerivDecision()));
                seeds.push_back(Wire::Json(session.HumanRerivFaceDecision()));
                seeds.push_back(Wire::Json(session.HumanBrazilDecision()));
            }
        }
    }
    TrackedGame game = TrackedGame::New(42);
    for (int part = 0; part < 6; ++part) {
        // The same game goes through all six runs, and its documents are taken after each.
        Simulator::Run(game, Simulator::RandomAgents(part), 7);
        seeds.push_back(Wire::Json(game.DecisionV2()));
        // The seat goes round with `part`, and the remainder keeps it below `SeatCount`.
        seeds.push_back(Wire::Json(DecisionV2Dto{game.ObserveV2(part % SeatCount)}));
    }
    return seeds;
}

void Exercise(std::string_view input) {
    // Made anew with a fixed seed for each input, so that an input repeats its draws when it is
    // run again. The sampling readers share it, so what one draws shifts what the next one gets.
    SeededRandom random(1);
    ReadWith<DecisionV3Dto>(
        input, [](const auto& decision) { return FeatureEncoderV3::Encode(decision); },
        [](const auto& decision) {
            return RerivHeuristicAgent().Choose({decision, decision.legalActions});
        },
        [&](const auto& decision) { return RerivDeterminizer(decision).SamplePosition(random); });
    ReadWith<RerivFaceDecisionV3Dto>(input, [](const auto& face) { return FeatureEncoderV3::Encode(face); });
    ReadWith<DecisionV2Dto>(
        input, CandidateFacts::WithFacts, [](const auto& decision) { return PolicyView::Project(decision); },
        [](const auto& decision) { return FeatureEncoderV2::Encode(decision); },
        [&](const auto& decision) { return Determinizer(decision.observation).SampleTracked(random); });
    ReadWith<BrazilDecisionDto>(
        input, EncodeBrazilian,
        [&](const auto& decision) { return BrazilExploringAgent(1, 0.1).Choose(decision, random); },
        [&](const auto& decision) { return BrazilDeterminizer(decision).Sample(random); });
}

} // namespace burraco::fuzz
