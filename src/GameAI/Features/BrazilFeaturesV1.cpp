/*
 * Turns a Brazilian decision into the 16-bit rows that a model reads, one for the position and one
 * for each candidate move. A `BrazilFeatureContext` first checks the decision and works out what
 * both kinds of row need: the profile, the hand counted by face, the known part of the pile and
 * the facts of the melds. Two nested writers then fill the rows from it, and since some of their
 * steps read back blocks written earlier, the order of those steps matters. Inconsistent input
 * raises an error instead of being encoded.
 */
#include "GameAI/Features/BrazilFeaturesV1.h"

#include "Contracts/Errors.h"
#include "GameAI/Features/FeatureRow.h"
#include "GameCore/Deal.h"

#include <fmt/core.h>

#include <numeric>
#include <ranges>
#include <utility>

namespace burraco {
namespace {

using BrazilFeatureLayout::C;
using BrazilFeatureLayout::CandidateSize;
using BrazilFeatureLayout::O;
using Counts = std::array<int, CardFaces::Count>;

void Require(bool condition, const char* message) {
    if (!condition) throw ArgumentError(message, "d");
}

// Guards the use of a face as an index, so that a negative or too large one raises an error
// instead of reaching outside an array.
int Face(int face) {
    Require(CardFaces::IsValid(face), "Face out of range.");
    return face;
}

Counts Tally(std::span<const int> faces) {
    Counts counts{};
    for (int face : faces) ++counts[Face(face)];
    return counts;
}

/// This layout's bounds are a promise to models, not a check: any value that fits 16 bits is written.
template <class Block>
class Row {
public:
    Row(FeatureLayout layout, std::span<std::int16_t> values) : row_(layout, values) {}

    int Size(Block block) const { return row_.Bounds(block).size; }
    int Get(Block block, int index) const { return row_.Get(block, index); }

    // The range is checked before the value is narrowed, so 40000 raises an error instead of
    // wrapping round to -25536.
    void Put(Block block, std::int64_t value, int index = 0) {
        if (!std::in_range<std::int16_t>(value))
            throw std::overflow_error(fmt::format("{} value {} at column {} exceeds int16.",
                                                  BrazilFeaturesV1::EncoderId, value, row_.Column(block, index)));
        row_.PutUnbounded(block, static_cast<std::int16_t>(value), index);
    }
    // The sum is formed in 64 bits and passes through `Put`, so a running total that outgrows 16
    // bits raises an error too.
    void Add(Block block, std::int64_t amount, int index) { Put(block, Get(block, index) + amount, index); }
    void Mark(Block block, auto index) { Put(block, 1, static_cast<int>(index)); }
    // A negative face stands for none and leaves the block as it is; one that is too large still
    // raises an error.
    void MarkFaceIfAny(Block block, int face) {
        if (face >= 0) Mark(block, Face(face));
    }
    /// Into the `group`-th stretch of 53 positions.
    void AddCounts(Block block, const Counts& counts, int group = 0) {
        // Group 2 starts at 2 * 53 = 106. Adding instead of overwriting lets the faces of several
        // melds build up in one block.
        for (int face = 0; face < CardFaces::Count; ++face) Add(block, counts[face], group * CardFaces::Count + face);
    }
    /// Into consecutive positions.
    void PutAll(Block block, std::initializer_list<std::int64_t> values, int first = 0) {
        for (std::int64_t value : values) Put(block, value, first++);
    }

private:
    FeatureRow<Block> row_;
};

/// The fourteen blocks that describe a meld, in their order.
enum class MeldPart {
    // The values are distances from the first meld block, so this order has to match both
    // `meld_present` to `meld_card_points` and `result_present` to `result_card_points`.
    Present,
    Team,
    Kind,
    RunSuit,
    SetRank,
    Occupied,
    SetSuits,
    WildRank,
    WildFace,
    NaturalTwo,
    Count,
    Status,
    Bonus,
    Points,
};

/// `present` is the first of the blocks, each of which has room for as many melds as that one has positions.
template <class Block>
void WriteMeld(Row<Block>& row, Block present, int slot, const BrazilMeldFacts& meld) {
    const auto put = [&](MeldPart part, int value, auto index) {
        const Block block = BlockAfter(present, static_cast<int>(part));
        // A block's share per meld is its size divided by that of the first block. For
        // `meld_set_rank` that is 468 / 36 = 13, so a set of rank 5 in slot 2 goes to 2 * 13 + 4 =
        // 30. In a candidate row the first block has one position, and the share is the whole
        // block.
        row.Put(block, value, slot * (row.Size(block) / row.Size(present)) + static_cast<int>(index));
    };
    put(MeldPart::Present, 1, 0);
    put(MeldPart::Team, 1, meld.teamRel);
    put(MeldPart::Kind, 1, meld.kind);
    // A negative suit or a rank of 0 means that the meld has none, and the block then gets no
    // mark.
    if (meld.suit >= 0) put(MeldPart::RunSuit, 1, meld.suit);
    if (meld.setRank > 0) put(MeldPart::SetRank, 1, meld.setRank - 1);
    // Bit r of `occupied` stands for rank r and goes to position r - 1; the shift binds tighter
    // than the `&`, which picks out the single bit.
    for (int rank = 1; rank <= CardCodes::HighAce; ++rank) put(MeldPart::Occupied, meld.occupied >> rank & 1, rank - 1);
    for (int suit = 0; suit < CardCodes::SuitCount; ++suit) put(MeldPart::SetSuits, meld.setSuitCounts[suit], suit);
    if (meld.wildRank > 0) put(MeldPart::WildRank, 1, meld.wildRank - 1);
    if (!meld.Clean()) put(MeldPart::WildFace, 1, meld.wildFace);
    put(MeldPart::NaturalTwo, meld.naturalTwo, 0);
    put(MeldPart::Count, meld.count, 0);
    // The four status positions do not exclude each other: a clean canastra sets the first two, a
    // dirty one the first and the third, and the last depends on `closureQualifies` alone.
    put(MeldPart::Status, meld.Canastra(), 0);
    put(MeldPart::Status, meld.Clean(), 1);
    put(MeldPart::Status, meld.Canastra() && !meld.Clean(), 2);
    put(MeldPart::Status, meld.closureQualifies, 3);
    put(MeldPart::Bonus, 1, meld.bonus);
    put(MeldPart::Points, meld.cardPoints, 0);
}

const BrazilProfile& CheckedProfile(const BrazilDecisionDto& decision) {
    const BrazilObservationDto& seen = decision.observation;
    const BrazilPublicStateDto& open = seen.publicState;
    const auto keyless = [](const BrazilCandidateDto& candidate) { return candidate.key.empty(); };
    Require(decision.version == 1 && seen.cardEncoding == BrazilObservationDto::FaceEncoding &&
                !decision.candidates.empty() && std::ranges::none_of(decision.candidates, keyless),
            "Expected a face-only brazil-decision-v1 acting decision.");
    const BrazilProfile& profile = BrazilProfile::Resolve(open.rules);
    // The row counts seats from the viewer and has no block for who is to move, so the viewer has
    // to be the acting seat. The phase block has room for these two phases only.
    Require(IsSeat(seen.viewer) && seen.viewer == open.currentPlayer &&
                (open.phase == Phase::Draw || open.phase == Phase::Play),
            "The decision must belong to the acting seat in a draw or play phase.");
    // After these checks the writers index hands, pots and scores by seat, pot and team without
    // testing again, and a meld's slot stays within the room of the meld blocks.
    Require(open.handCounts.size() == SeatCount && open.pots.size() == PotCount && open.scores.size() == TeamCount &&
                open.melds.size() <= BrazilFeaturesV1::MaxMelds && open.knownHandFaces.size() == SeatCount,
            "Incomplete Brazilian public state.");
    return profile;
}

} // namespace

class BrazilFeatureContext::ObservationWriter {
public:
    ObservationWriter(const BrazilFeatureContext& context, std::span<std::int16_t> values)
        : context_(context),
          seen_(context.decision_.observation),
          open_(seen_.publicState),
          row_(BrazilFeatureLayout::ObservationBlocks(), values) {}

    void Write() {
        WriteRound();
        WriteOwnCardsAndPile();
        WriteSeats();
        WriteHistoryTotals();
        WriteMelds();
        // Has to follow the own cards, the seats and the melds, whose blocks it reads back; run
        // earlier, it would count cards in plain sight as unseen.
        WriteUnseen();
        for (int team = 0; team < TeamCount; ++team) WriteTeam(team);
        for (int pot = 0; pot < PotCount; ++pot) WritePot(pot);
        WriteEventWindow();
    }

private:
    int Rel(int seat) const {
        Require(IsSeat(seat), "Seat out of range.");
        // For viewer 3, seat 1 becomes (1 - 3 + 4) % 4 = 2. Adding `SeatCount` keeps the remainder
        // from being negative.
        return (seat - seen_.viewer + SeatCount) % SeatCount;
    }

    void WriteRound() {
        const BrazilProfile& profile = context_.profile_;
        // The position in `Ids` is the column, so reordering that list would change what the
        // column tells a model.
        row_.Mark(O::profile_onehot, std::ranges::find(BrazilProfile::Ids, profile.Id()) - BrazilProfile::Ids.begin());
        row_.PutAll(O::profile_flags, {profile.HasJokers(), profile.AllowsSets(), profile.RequiresCleanCanastra(),
                                       profile.ClosedDiscard()});
        row_.Mark(O::phase_onehot, open_.phase);
        row_.Mark(O::dealer_rel, Rel(open_.dealer));
        row_.Put(O::turn, open_.turn);
        row_.PutAll(O::history_flags, {open_.historyIncluded, open_.historyFromDeal});
    }

    void WriteOwnCardsAndPile() {
        row_.AddCounts(O::own_hand, context_.hand_);
        row_.MarkFaceIfAny(O::own_blocked_face, seen_.blockedDiscard);
        row_.AddCounts(O::visible_discard, Tally(open_.visibleDiscard));
        if (!open_.visibleDiscard.empty()) row_.Mark(O::discard_top, open_.visibleDiscard.back());
        row_.AddCounts(O::remembered_discard, context_.knownPile_);

        const int known = std::accumulate(context_.knownPile_.begin(), context_.knownPile_.end(), 0);
        // The block's second number is the unknown rest, which must not be negative: 12 pile cards
        // with 9 known ones give 12 and 3, followed by the stock.
        Require(known <= open_.discardCount, "More known pile faces than pile cards.");
        row_.PutAll(O::pile_counts, {open_.discardCount, open_.discardCount - known, open_.stockCount});
    }

    void WriteSeats() {
        for (int seat = 0; seat < SeatCount; ++seat) {
            row_.AddCounts(O::known_hand_faces_rel, Tally(open_.knownHandFaces[seat]), Rel(seat));
            row_.Put(O::hand_counts_rel, open_.handCounts[seat], Rel(seat));
        }
    }

    void WriteHistoryTotals() {
        // The totals run over the whole event list, while the event window holds only the latest
        // ones.
        for (const BrazilEventDto& event : open_.events) {
            if (event.kind == BrazilEventKind::CollectDiscard) {
                row_.Add(O::pickups_rel, 1, Rel(event.seat));
                row_.Add(O::picked_cards_rel, event.pileCount, Rel(event.seat));
            } else if (event.kind == BrazilEventKind::Discard && event.cards.size() == 1) {
                // Each seat has a stretch of 53 faces: face 10 from relative seat 2 goes to 2 * 53
                // + 10 = 116. A discard that does not carry exactly one card adds nothing.
                row_.Add(O::discarded_faces_rel, 1, Rel(event.seat) * CardFaces::Count + Face(event.cards.front()));
            }
        }
    }

    void WriteMelds() {
        for (int slot = 0; slot < std::ssize(context_.melds_); ++slot) {
            const BrazilMeldFacts& meld = context_.melds_[slot];
            const bool run = meld.kind == BrazilMeldKind::Run;
            // Six counters for each team: all melds, runs, sets, canastras, clean canastras and
            // dirty ones. A clean canastra that is a run adds to the first, second, fourth and
            // fifth. The other team's counters start at position 6.
            const std::array counted{
                true, run, !run, meld.Canastra(), meld.Canastra() && meld.Clean(), meld.Canastra() && !meld.Clean()};
            for (int place = meld.teamRel * std::ssize(counted); bool counts : counted)
                row_.Add(O::team_meld_counts_rel, counts, place++);
            // `table_faces_opp` directly follows `table_faces_own`, so the relative team, 0 or 1,
            // leads to the right block.
            row_.AddCounts(BlockAfter(O::table_faces_own, meld.teamRel), Tally(open_.melds[slot].layout));
            WriteMeld(row_, O::meld_present, slot, meld);
        }
    }

    void WriteUnseen() {
        for (int face = 0; face < CardFaces::Count; ++face) {
            // Starts from the copies of the face in this profile's deck and takes away those whose
            // place is known. Of two copies, one in the hand and one on the table leave 0.
            int unseen = (context_.profile_.Deck() & CardSet::OfFace(face)).Count();
            for (O seen : {O::own_hand, O::table_faces_own, O::table_faces_opp, O::remembered_discard})
                unseen -= row_.Get(seen, face);
            // Starts at 1 because the viewer's own cards have already been taken away through
            // `own_hand`.
            for (int other = 1; other < SeatCount; ++other)
                unseen -= row_.Get(O::known_hand_faces_rel, other * CardFaces::Count + face);
            // A negative rest means that the decision places more copies of the face than the deck
            // has.
            if (unseen < 0) throw ArgumentError(fmt::format("Inconsistent public card counts for face {}.", face));
            row_.Put(O::unseen_faces, unseen, face);
        }
    }

    std::ptrdiff_t PotsThatAre(BrazilPotStatus status) const {
        return std::ranges::count(open_.pots, status, &BrazilPotDto::status);
    }

    void WriteTeam(int team) {
        const int relative = team == TeamOf(seen_.viewer) ? 0 : 1;
        const bool qualifies = std::ranges::any_of(context_.melds_, [&](const BrazilMeldFacts& meld) {
            return meld.teamRel == relative && meld.closureQualifies;
        });
        const bool holdsPot = std::ranges::any_of(open_.pots, [&](const BrazilPotDto& pot) {
            const bool won = pot.status == BrazilPotStatus::Covered || pot.status == BrazilPotStatus::Released;
            return won && pot.recipient >= 0 && TeamOf(pot.recipient) == team;
        });
        // The pots allow closing if the team has won one, or if none is left to take and at least
        // one was recycled.
        const bool potsAllow =
            holdsPot || (PotsThatAre(BrazilPotStatus::Untaken) == 0 && PotsThatAre(BrazilPotStatus::Recycled) > 0);
        // The flags are a qualifying meld, the pots' consent, both together and a pot won; the
        // other team's start at position 4.
        row_.PutAll(O::team_closure_flags_rel, {qualifies, potsAllow, qualifies && potsAllow, holdsPot}, 4 * relative);
        row_.Put(O::scores_rel, open_.scores[team], relative);
    }

    void WritePot(int index) {
        const BrazilPotDto& pot = open_.pots[index];
        // The status becomes part of a column number, so an unknown one could mark a position that
        // belongs to another pot.
        Require(pot.status >= BrazilPotStatus::Untaken && pot.status <= BrazilPotStatus::Recycled,
                "Unknown pot status.");
        row_.Mark(O::pot_status, 4 * index + static_cast<int>(pot.status));
        row_.Add(O::untaken_pots, pot.status == BrazilPotStatus::Untaken, 0);
        if (pot.recipient >= 0) row_.Mark(O::pot_recipient_rel, SeatCount * index + Rel(pot.recipient));
        // The rest concerns a covered pot, which still waits for its release: due on turn 14, it
        // gets the value 3 on turn 11.
        if (pot.status != BrazilPotStatus::Covered) return;
        if (pot.recipient >= 0) row_.Mark(O::covered_pot_pending_rel, Rel(pot.recipient));
        row_.Put(O::pot_release_in, std::int64_t{pot.releaseTurn} - open_.turn, index);
    }

    void WriteEventWindow() {
        constexpr int FirstKind = static_cast<int>(BrazilEventKind::DrawStock);
        // `RoundEnded` is the first kind left out, so the difference is the number of kinds that
        // have a column.
        constexpr int KindCount = static_cast<int>(BrazilEventKind::RoundEnded) - FirstKind;
        int slot = 0;
        // Goes from the newest event backwards, so slot 0 is the latest. Kinds without a column
        // are skipped and use up no slot, and the walk ends when the window is full.
        for (const BrazilEventDto& event : std::views::reverse(open_.events)) {
            if (event.kind < BrazilEventKind::DrawStock || event.kind >= BrazilEventKind::RoundEnded) continue;
            row_.Mark(O::event_present, slot);
            row_.Mark(O::event_kind, KindCount * slot + static_cast<int>(event.kind) - FirstKind);
            row_.Mark(O::event_seat_rel, SeatCount * slot + Rel(event.seat));
            row_.AddCounts(O::event_faces, Tally(event.cards), slot);
            row_.Put(O::event_pile_count, event.pileCount, slot);
            // A pot number outside the range stands for no pot here and is not an error.
            if (event.pot >= 0 && event.pot < PotCount) row_.Mark(O::event_pot, PotCount * slot + event.pot);
            row_.Put(O::event_age, std::int64_t{open_.turn} - event.turn, slot);
            if (++slot == BrazilFeaturesV1::EventWindow) return;
        }
    }

    const BrazilFeatureContext& context_;
    const BrazilObservationDto& seen_;
    const BrazilPublicStateDto& open_;
    Row<O> row_;
};

class BrazilFeatureContext::CandidateWriter {
public:
    CandidateWriter(const BrazilFeatureContext& context, const BrazilCandidateDto& candidate,
                    std::span<std::int16_t> values)
        : context_(context), candidate_(candidate), row_(BrazilFeatureLayout::CandidateBlocks(), values) {}

    void Write() {
        WriteMove();
        if (candidate_.result) WriteResult(*candidate_.result);
        WriteOutcome();
        // Comes after the move, because it reads the added and the discarded faces back from the
        // row.
        WriteHandAfter();
    }

private:
    bool Collects() const { return candidate_.kind == ActionKind::CollectDiscard; }

    void WriteMove() {
        Require(candidate_.kind >= ActionKind::DrawStock && candidate_.kind <= ActionKind::Discard,
                "Unknown candidate kind.");
        row_.Mark(C::cand_kind, candidate_.kind);
        row_.AddCounts(C::added_faces, Tally(candidate_.addedFaces));
        row_.Put(C::added_count, std::ssize(candidate_.addedFaces));
        row_.MarkFaceIfAny(C::discard_face, candidate_.discardFace);
        row_.MarkFaceIfAny(C::pickup_top_face, candidate_.pickupTopFace);
        if (Collects()) row_.Put(C::pickup_pile_count, context_.decision_.observation.publicState.discardCount);
    }

    void WriteResult(const BrazilMeldDto& meld) {
        const int index = candidate_.meldIndex;
        // An index equal to the number of melds is valid and means a new one: with 3 melds on the
        // table, 0 to 3 are accepted.
        Require(index >= 0 && index <= std::ssize(context_.melds_), "Candidate target meld out of range.");
        const auto after =
            BrazilMeldFacts::Read(meld, TeamOf(context_.decision_.observation.viewer), context_.profile_);
        WriteMeld(row_, C::result_present, 0, after);
        // A new meld has no earlier state, so the blocks for the target's index, the state before
        // and the transition are left out.
        if (index == std::ssize(context_.melds_)) return row_.Put(C::target_new_meld, 1);

        const BrazilMeldFacts& before = context_.melds_[index];
        // A clean meld has no wild card that could change; its first one shows in the second
        // transition flag instead.
        const bool wildChanges =
            !before.Clean() && (before.wildFace != after.wildFace || before.wildRank != after.wildRank);
        row_.Mark(C::target_meld_index, index);
        row_.Put(C::before_card_count, before.count);
        row_.Mark(C::before_bonus, before.bonus);
        // In order: became a canastra, stopped being clean, had its wild card replaced or moved,
        // became clean.
        row_.PutAll(C::transition_flags, {!before.Canastra() && after.Canastra(), before.Clean() && !after.Clean(),
                                          wildChanges, !before.Clean() && after.Clean()});
    }

    void WriteOutcome() {
        row_.Put(C::table_points_delta, candidate_.tablePointsDelta);
        row_.Put(C::bonus_after, candidate_.bonusAfter);
        row_.Put(C::hand_count_after, candidate_.handCountAfter);
        Require(candidate_.handCountAfter >= 0, "Negative hand count.");
        // The buckets are 0, 1, 2 and 3 or more, so a hand of 7 falls into the last.
        row_.Mark(C::hand_after_bucket, std::min(3, candidate_.handCountAfter));
        row_.PutAll(C::outcome_flags, {candidate_.takesPot, candidate_.closes});
        row_.MarkFaceIfAny(C::blocked_after, candidate_.blockedDiscardAfter);
    }

    void WriteHandAfter() {
        for (int face = 0; face < CardFaces::Count; ++face) {
            // A pickup brings in only the pile faces that are known. One copy held and one known
            // in the pile, with two laid down, leave 0; without the pickup the result would be -1
            // and raise an error.
            const int held = context_.hand_[face] + (Collects() ? context_.knownPile_[face] : 0) -
                             row_.Get(C::added_faces, face) - row_.Get(C::discard_face, face);
            Require(held >= 0, "Candidate consumes a face that is not known to be held.");
            row_.Put(C::own_hand_after_known, held, face);
        }
    }

    const BrazilFeatureContext& context_;
    const BrazilCandidateDto& candidate_;
    Row<C> row_;
};

BrazilFeatureContext::BrazilFeatureContext(const BrazilDecisionDto& decision)
    : decision_(decision), profile_(CheckedProfile(decision)), hand_(Tally(decision.observation.ownHand)) {
    const BrazilPublicStateDto& open = decision.observation.publicState;
    // With the history included, the remembered faces replace the visible ones. Their entries of
    // -1 name no face and have to go, since `Tally` refuses them.
    std::vector<int> known = open.historyIncluded ? open.rememberedDiscardFaces : open.visibleDiscard;
    if (open.historyIncluded) std::erase(known, -1);
    knownPile_ = Tally(known);
    for (const BrazilMeldDto& meld : open.melds)
        melds_.push_back(BrazilMeldFacts::Read(meld, TeamOf(decision.observation.viewer), profile_));
}

void BrazilFeatureContext::WriteObservation(std::span<std::int16_t> obs) const {
    if (obs.size() < BrazilFeatureLayout::ObservationSize) throw ArgumentError("Expected obs[ObservationSize].", "obs");
    ObservationWriter(*this, obs).Write();
}

void BrazilFeatureContext::WriteCandidate(int index, std::span<std::int16_t> row) const {
    // Checked before the index reaches `candidates`, which is read without a test of its own.
    if (index < 0 || index >= Count()) throw OutOfRangeError("There is no such candidate.", "index");
    if (row.size() < CandidateSize) throw ArgumentError("Expected cand[CandidateSize].", "row");
    CandidateWriter(*this, decision_.candidates[index], row).Write();
}

void BrazilFeaturesV1::EncodeObservation(const BrazilDecisionDto& decision, std::span<std::int16_t> obs) {
    BrazilFeatureContext(decision).WriteObservation(obs);
}

void BrazilFeaturesV1::EncodeCandidates(const BrazilDecisionDto& decision, std::span<std::int16_t> cand) {
    // One context serves all the candidates, so the decision is checked and its melds are read
    // only once.
    const BrazilFeatureContext context(decision);
    // Dividing the buffer's size avoids a product that could overflow, and the test comes before
    // the first row is written.
    if (cand.size() / CandidateSize < decision.candidates.size())
        throw ArgumentError("Expected cand[K * CandidateSize].", "cand");
    // Rows lie one after the other: candidate 2 starts at 2 * 399 = 798.
    for (int index = 0; index < context.Count(); ++index)
        context.WriteCandidate(index, cand.subspan(static_cast<std::size_t>(index) * CandidateSize));
}

} // namespace burraco
