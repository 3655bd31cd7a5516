/*
 * Checks that the encoders turn decisions into the expected rows of small integers and refuse what
 * they cannot represent. Most tests take a real opening position, overwrite selected fields and
 * encode the result. CellsOf then translates the non-zero numbers of a row back into block names
 * through the layout, so that expectations do not depend on column offsets. The refusal tests
 * damage one field per case and compare the whole message.
 */
#include "GameAI/Features/BrazilFeaturesV1.h"
#include "GameAI/Features/FeatureEncoderV2.h"
#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Features/FeaturesV2.h"
#include "GameCore/Brazil/BrazilObservation.h"
#include "GameCore/Classic/CandidateFacts.h"
#include "GameCore/Reriv/RerivObservation.h"
#include "Support/Engines/CardNotation.h"
#include "Support/Engines/Refusal.h"

#include <gmock/gmock.h>

#include <map>

namespace burraco {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Cells = std::map<std::string, int>;

/// The values of a row that are not 0, by "block" or "block[position]".
Cells CellsOf(FeatureLayout layout, std::span<const std::int16_t> row) {
    // Zeros are left out, so comparing with EXPECT_EQ also proves the remaining cells are 0, while
    // IsSupersetOf checks just the listed ones. The row must be as long as the layout, since
    // nothing here checks the index.
    Cells cells;
    for (const FeatureBlock& block : layout) {
        for (int index = 0; index < block.size; ++index) {
            const std::string position = block.size == 1 ? "" : "[" + std::to_string(index) + "]";
            if (const int value = row[block.offset + index]) cells[std::string(block.name) + position] = value;
        }
    }
    return cells;
}

TEST(FeatureEncoderV3, RefusesADecisionThatDoesNotFitItsRows) {
    using Change = void (*)(RerivFaceDecisionV3Dto&, PublicStateV3Dto&);
    // Several values lie just past a limit or break a fixed size: face 53 follows the joker's 52,
    // and a layout of 3 slots stands where 14 are required.
    const std::pair<std::string, Change> cases[] = {
        {"Expected acting-seat v3 face decision.", [](auto&, auto& open) { open.handCounts.clear(); }},
        {"Unsupported rules.", [](auto&, auto& open) { open.rules.tableMode = "other"; }},
        {"Invalid face.", [](auto&, auto& open) { open.discard = {53}; }},
        {"Too many melds.", [](auto&, auto& open) { open.melds.resize(37); }},
        {"Invalid 14-slot face/role/rank layout.",
         [](auto&, auto& open) {
             open.melds = {{.layout = {1, 2, 3}}};
         }},
        {"Out of range: phase", [](auto&, auto& open) { open.phase = Phase{-1}; }},
        {"Out of range: discard_face", [](auto& face, auto&) { face.classes[0].facts.classKey.discardFace = INT_MAX; }},
    };
    for (const auto& [message, change] : cases) {
        // Projected afresh for each case so that no damage carries over to the next.
        RerivFaceDecisionV3Dto face = RerivObservation::ProjectFaces(RerivGameState::New(1));
        // The second argument is part of the first, so a change through either one reaches the
        // encoder.
        change(face, face.observation.publicState);
        EXPECT_EQ(RefusalOf<ArgumentError>([&] { FeatureEncoderV3::Encode(face); }), message);
    }
}

TEST(FeatureEncoderV2, DescribesThePositionFromTheActingSeatAndMergesLikeMoves) {
    ObservationV2Dto view = TrackedGame::New(1).ObserveV2(0);
    // Seat 3 plays for team 1, so relative blocks must turn round: the next seat is seat 0, and
    // the team's own score is the second one.
    view.viewer = view.currentPlayer = 3;
    view.phase = Phase::Play;
    // Both nines of hearts are the same face, 2 x 13 + 8 = 34, which gives own_hand[34] the value
    // 2.
    view.ownHand = CardsNamed("9H 9H' KS");
    view.discard = CardsNamed("KS' JK");
    view.handCounts = {7, 8, 9, 3};
    // The first score is below the range of int16 and must be clamped to -32768 rather than wrap.
    view.scores = {-40'000, 35};
    view.melds = {{1, MeldKind::Run, CardsNamed("3H 4H 5H 6H 7H 8H"), 3, 2}};
    // Seat 0 is known to hold one copy of face 0, so one of its two copies remains unseen.
    view.knownFaces[0] = {0};
    std::vector<ActionDto> legal{DiscardAction(CardNamed("KS")).ToDto()};
    // The two extensions differ only in the physical copy of the card, so they must merge into
    // class 1 with multiplicity 2, while the king's discard stays class 0.
    for (int nine : CardsNamed("9H 9H'")) legal.push_back(ExtendMeldAction(0, nine, false).ToDto());

    // The 300 exceeds what partner_type can hold and comes out as 255.
    const EncodedDecisionV2 encoded = FeatureEncoderV2::Encode(CandidateFacts::WithFacts({view, legal}), 300);
    EXPECT_THAT(encoded.classOf, ElementsAre(0, 1, 1));
    EXPECT_THAT(encoded.multiplicities, ElementsAre(1, 2));
    EXPECT_THAT(CellsOf(FeaturesV2::ObservationBlocks(), encoded.observation),
                IsSupersetOf(Cells{{"own_hand[34]", 2},
                                   {"discard_top[52]", 1},
                                   {"own_team_meld_faces[28]", 1},
                                   {"known_next[0]", 1},
                                   {"unseen_faces[0]", 1},
                                   {"unseen_faces[52]", 3},
                                   {"ext_faces_own[34]", 1},
                                   {"hand_counts_rel[1]", 7},
                                   {"scores_rel[0]", 35},
                                   {"scores_rel[1]", -32768},
                                   {"closing_team_rel[0]", 1},
                                   {"partner_type", 255}}));
    // The nine turns a clean run of six into one of seven: 10 points for the card and 200 for the
    // burraco make 210. The hand falls from 3 cards to 2, and the pile keeps its 2.
    EXPECT_EQ(CellsOf(FeaturesV2::CandidateBlocks(), encoded.ClassRow(1)), (Cells{{"kind[3]", 1},
                                                                                  {"card_faces[34]", 1},
                                                                                  {"extend_target_kind[1]", 1},
                                                                                  {"extend_target_length", 6},
                                                                                  {"target_suit[2]", 1},
                                                                                  {"target_start", 3},
                                                                                  {"target_end", 8},
                                                                                  {"result_length", 7},
                                                                                  {"result_burraco", 1},
                                                                                  {"result_bonus[1]", 1},
                                                                                  {"points_delta", 210},
                                                                                  {"hand_size_after", 2},
                                                                                  {"pile_size_after", 2}}));
    EXPECT_THROW(encoded.ClassRow(2), OutOfRangeError);
}

/// Seat 0, after the deal and its draw, can add a joker to its team's clean run of six.
BrazilDecisionDto JokerForARunOfSix() {
    BrazilDecisionDto decision =
        BrazilObservation::Decision(BrazilGameState::New(1, BrazilProfile::FechadoId), PublicHistory::Included);
    BrazilPublicStateDto& open = decision.observation.publicState;
    BrazilMeldDto run{.suit = 2, .layout = CardsNamed("3H 4H 5H 6H 7H 8H")};
    // Roles run parallel to the layout, one for each card, so whatever adds a card must add its
    // role too.
    for (int rank = 3; rank <= 8; ++rank) run.roles.push_back({BrazilCardRole::Natural, rank});
    // Team 1 gets a copy of the same run at index 0 and seat 0's team has its own at index 1.
    // Together they use up both copies of these six faces.
    open.melds = {{1, run.kind, run.suit, run.layout, run.roles}, run};
    open.visibleDiscard = open.rememberedDiscardFaces = {0};
    open.events.push_back({.kind = BrazilEventKind::DrawStock, .seat = 0});
    decision.observation.ownHand = {5, CardFaces::Joker};

    // Extends the local run after the melds were copied, so the table keeps six cards and the
    // candidate's result has seven.
    run.layout.push_back(CardFaces::Joker);
    run.roles.push_back({BrazilCardRole::Wild, 9});
    decision.candidates = {{"k", ActionKind::ExtendMeld, {CardFaces::Joker}, 1, run}};
    return decision;
}

TEST(BrazilFeaturesV1, EncodesMeldsEventsAndTransitions) {
    const BrazilDecisionDto decision = JokerForARunOfSix();
    // The rows start full of 7s, so a cell the encoder forgot to clear would show up as a value.
    std::vector<std::int16_t> obs(BrazilFeatureLayout::ObservationSize, 7), cand(BrazilFeatureLayout::CandidateSize, 7);
    BrazilFeaturesV1::EncodeObservation(decision, obs);
    BrazilFeaturesV1::EncodeCandidates(decision, cand);

    const Cells seen = CellsOf(BrazilFeatureLayout::ObservationBlocks(), obs);
    // Each meld has two team cells, so the other team's meld 0 sets 0 x 2 + 1 and the own meld 1
    // sets 1 x 2 + 0. The card points are five cards at 5 and the eight at 10, which makes 35.
    EXPECT_THAT(seen, IsSupersetOf(Cells{{"profile_onehot[1]", 1},
                                         {"dealer_rel[3]", 1},
                                         {"unseen_faces[52]", 3},
                                         {"meld_team_rel[1]", 1},
                                         {"meld_team_rel[2]", 1},
                                         {"meld_occupied[16]", 1},
                                         {"meld_card_points[1]", 35},
                                         {"team_meld_counts_rel[7]", 1},
                                         {"event_kind[0]", 1},
                                         {"untaken_pots", 2}}));
    // There is one event, so slot 1 stays empty, and both copies of face 28, the three of hearts,
    // lie in the melds.
    EXPECT_FALSE(seen.contains("event_present[1]") || seen.contains("unseen_faces[28]"));
    // Rank cells count from 0, so the joker standing for the nine sets cell 8. Once it is played,
    // face 5 is what remains of the known hand.
    EXPECT_THAT(CellsOf(BrazilFeatureLayout::CandidateBlocks(), cand),
                IsSupersetOf(Cells{{"target_meld_index[1]", 1},
                                   {"result_wild_rank[8]", 1},
                                   {"result_wild_face[4]", 1},
                                   {"result_status[2]", 1},
                                   {"result_status[3]", 1},
                                   {"result_bonus[1]", 1},
                                   {"before_card_count", 6},
                                   {"transition_flags[0]", 1},
                                   {"transition_flags[1]", 1},
                                   {"own_hand_after_known[5]", 1}}));
    EXPECT_THAT(LayoutJson(BrazilFeatureLayout::CandidateBlocks()),
                testing::StartsWith(R"([{"name":"cand_kind","offset":0,"size":5,"divisor":1},)"));
}

TEST(BrazilFeaturesV1, RefusesWhatItCannotEncode) {
    using Change = void (*)(BrazilCandidateDto&, BrazilPublicStateDto&);
    // The cases contradict the position from JokerForARunOfSix: it has two melds, holds faces 5
    // and the joker, and shows both copies of face 28 already. The turn of 40000 is refused here,
    // not clamped as the V2 encoder does with scores.
    const std::pair<std::string, Change> cases[] = {
        {"Unknown candidate kind.", [](auto& move, auto&) { move.kind = ActionKind{-1}; }},
        {"Unknown pot status.", [](auto&, auto& open) { open.pots[1].status = BrazilPotStatus{-1}; }},
        {"Candidate target meld out of range.", [](auto& move, auto&) { move.meldIndex = 3; }},
        {"Candidate consumes a face that is not known to be held.", [](auto& move, auto&) { move.discardFace = 6; }},
        {"Inconsistent public card counts for face 28.", [](auto&, auto& open) { open.knownHandFaces[1] = {28}; }},
        {"brazil-features-v1 value 40000 at column 13 exceeds int16.", [](auto&, auto& open) { open.turn = 40'000; }},
    };
    for (const auto& [message, change] : cases) {
        BrazilDecisionDto decision = JokerForARunOfSix();
        change(decision.candidates[0], decision.observation.publicState);
        std::vector<std::int16_t> row(BrazilFeatureLayout::ObservationSize);
        // Either encoder may be the one to refuse, so both run, the observation first.
        const auto encode = [&] {
            BrazilFeaturesV1::EncodeObservation(decision, row);
            BrazilFeaturesV1::EncodeCandidates(decision, row);
        };
        EXPECT_EQ(RefusalOf(encode), message);
    }
}

} // namespace
} // namespace burraco
