/*
 * Works out which discards, new melds and extensions the acting seat may make with its present
 * hand. The three tests combine the shape rules of `MeldRules` with the rule that a turn must
 * still be able to end, which `CanRunLow` decides once a meld leaves fewer than two cards. `Moves`
 * runs a `Generator` that proposes plausible candidates, passes each through those same tests and
 * sorts the survivors by key. The tests therefore have the last word, and the generator only has
 * to avoid missing or repeating a move.
 */
#include "GameCore/Classic/PlayRules.h"

#include "GameCore/ActionKeys.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Seats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace burraco {

// The members are initialised in the order of their declaration, which matters here: `team_` reads
// `data_`, and `potTaken_` reads both.
PlayRules::PlayRules(const GameState& state)
    : data_(state.Data()),
      profile_(state.Rules()),
      team_(TeamOf(data_.currentPlayer)),
      hand_(CardSet::Of(data_.hands[data_.currentPlayer])),
      potTaken_(data_.pozzettoTaken[team_]) {}

bool PlayRules::CanDiscard(int card) const {
    if (!CardCodes::IsValid(card) || !hand_.Contains(card) || card == data_.blockedDiscard) return false;
    // The last card closes the round only if the team has its pot already; otherwise emptying the
    // hand brings the pot, and neither a wild nor a missing burraco stands in the way.
    const bool closes = potTaken_ && hand_ == CardSet::Single(card);
    return !closes || (!CardCodes::IsWild(card) && GameEngine::HasBurraco(data_.melds, team_));
}

bool PlayRules::CanOpen(MeldKind kind, std::span<const int> cards, int startRank, int suit) const {
    // A meld opens with exactly three cards and grows by extensions. Validity comes first, so the
    // set operations below work on distinct cards.
    if (cards.size() != 3 || !MeldRules::IsValid(team_, kind, cards, startRank, suit, profile_)) return false;
    if (!hand_.ContainsAll(CardSet::Of(cards))) return false;
    const CardSet rest = hand_ - CardSet::Of(cards);
    // Two cards left are enough to end the turn, because at most one of them is the blocked card.
    // The index passed is the one that the new meld would get.
    return rest.Count() > 1 || CanRunLow(rest, {team_, kind, {cards.begin(), cards.end()}, startRank, suit},
                                         static_cast<int>(data_.melds.size()));
}

bool PlayRules::CanExtend(int meldIndex, int card, bool prepend) const {
    if (meldIndex < 0 || meldIndex >= std::ssize(data_.melds)) return false;
    const MeldDto& meld = data_.melds[meldIndex];
    // `MeldRules::CanExtend` ignores `prepend` for a set, so it is refused here; otherwise one
    // extension would count as two moves.
    if (meld.team != team_ || (prepend && meld.kind == MeldKind::Set)) return false;
    if (!MeldRules::CanExtend(meld, card, prepend, profile_) || !hand_.Contains(card)) return false;
    const CardSet rest = hand_ - CardSet::Single(card);
    return rest.Count() > 1 || CanRunLow(rest, MeldRules::Extend(meld, card, prepend), meldIndex);
}

bool PlayRules::CanRunLow(CardSet rest, const MeldDto& meld, int meldIndex) const {
    // Only a discard closes the round.
    if (rest.Empty()) return !potTaken_;

    std::vector<MeldDto> melds = data_.melds;
    // The trial list grows by one for a new meld, whose index equals the present size, and keeps
    // its size for an extension.
    melds.resize(std::max<std::size_t>(melds.size(), meldIndex + 1));
    melds[meldIndex] = meld;

    const int last = rest.Lowest();
    // The last card may not be discarded this turn, so it has to be laid off on a team meld, the
    // one just changed included. That empties the hand without a discard, which is allowed only
    // while the pot is still to come.
    if (last == data_.blockedDiscard) return !potTaken_ && CanLayOff(last, melds);
    // The burraco is looked for in the trial list, so one that this very move completes already
    // counts for the closing discard.
    return !potTaken_ || (!CardCodes::IsWild(last) && GameEngine::HasBurraco(melds, team_));
}

bool PlayRules::CanLayOff(int card, std::span<const MeldDto> melds) const {
    return std::ranges::any_of(melds, [&](const MeldDto& meld) {
        return meld.team == team_ &&
               (MeldRules::CanExtend(meld, card, false, profile_) || MeldRules::CanExtend(meld, card, true, profile_));
    });
}

/// Proposes the moves that could be legal and keeps those that are.
class PlayRules::Generator {
public:
    explicit Generator(const PlayRules& rules)
        : rules_(rules), hand_(rules.hand_), wilds_(rules.hand_ & CardSet::Wilds()) {
        found_.reserve(2 * hand_.Count());
    }

    // Callable only on an expiring generator, because it gives its results away.
    std::vector<GameAction> Run() && {
        AddDiscards();
        for (int index = 0; index < std::ssize(rules_.data_.melds); ++index) AddExtensions(index);
        for (int rank = 1; rank <= CardCodes::RankCount; ++rank) AddSets(rank);
        for (int suit = 0; suit < CardCodes::SuitCount; ++suit) AddRuns(suit);

        // Only the small pairs of key and position are sorted, and equal keys fall back on the
        // position. The larger moves are then shifted once, by `PutInOrder`.
        std::ranges::sort(order_);
        PutInOrder();
        // Emptied before it is handed back, since the next generator starts appending to it at
        // once.
        order_.clear();
        SpareOrder() = std::move(order_);
        return std::move(found_);
    }

private:
    /// Moves each move to its place in `order_` by following the permutation's cycles.
    void PutInOrder() {
        constexpr std::size_t Placed = SIZE_MAX;
        for (std::size_t start = 0; start < order_.size(); ++start) {
            if (order_[start].second == Placed) continue;
            // With positions 2, 0, 1 the first move is set aside, place 0 takes move 2, place 2
            // takes move 1, and place 1, whose source is the start, gets the move set aside.
            // `Placed` marks finished places so that no cycle is walked twice.
            GameAction first = std::move(found_[start]);
            std::size_t place = start;
            for (std::size_t from = order_[place].second; from != start; from = order_[place].second) {
                found_[place] = std::move(found_[from]);
                order_[place].second = Placed;
                place = from;
            }
            found_[place] = std::move(first);
            order_[place].second = Placed;
        }
    }

    void Add(std::uint64_t key, GameAction move) {
        // The position is read before the move is appended, so it is the move's own index.
        order_.emplace_back(key, found_.size());
        found_.push_back(std::move(move));
    }

    void AddDiscards() {
        for (int card : hand_) {
            if (rules_.CanDiscard(card)) Add(ActionKeys::DiscardOrder(card), DiscardAction(card));
        }
    }

    void AddExtensions(int index) {
        const MeldDto& meld = rules_.data_.melds[index];
        if (meld.team != rules_.team_) return;
        if (meld.kind == MeldKind::Set) {
            // The rank comes from a natural, since the lowest card of the set could be its wild.
            const int natural = (CardSet::Of(meld.cards) - CardSet::Wilds()).Lowest();
            return TryExtend(index, CardSet::OfRank(CardCodes::Rank(natural)), false);
        }
        // The rank just past the run: four cards from rank 3 end at 6, so this is 7. Nothing goes
        // above `HighAce` or below rank 1.
        const int above = meld.startRank + static_cast<int>(meld.cards.size());
        if (above <= CardCodes::HighAce) TryExtend(index, CardSet::OfRunPlace(meld.suit, above), false);
        if (meld.startRank > 1) TryExtend(index, CardSet::OfRunPlace(meld.suit, meld.startRank - 1), true);
    }

    void TryExtend(int index, CardSet naturals, bool prepend) {
        // The union offers the suit's own Two once, though at rank 2 it is both a natural and a
        // member of `wilds_`.
        for (int card : (hand_ & naturals) | wilds_) {
            if (rules_.CanExtend(index, card, prepend))
                Add(ActionKeys::ExtendOrder(index, card, prepend), ExtendMeldAction(index, card, prepend));
        }
    }

    void AddSets(int rank) {
        // Taking out the wilds leaves nothing at their own rank, so no set of Twos is proposed.
        const CardSet naturals = (hand_ & CardSet::OfRank(rank)) - wilds_;
        for (CardSet later = naturals; int first : naturals) {
            // `later` keeps the naturals after `first`, and `latest` those after `second`, so each
            // combination comes up once. Naturals a, b, c give abc, and with a wild w also abw,
            // acw and bcw.
            later.RemoveLowest();
            for (CardSet latest = later; int second : later) {
                latest.RemoveLowest();
                for (int third : latest | wilds_) {
                    std::array cards{first, second, third};
                    // `IsValid` accepts a set only in sorted order, and a wild may sort before the
                    // naturals.
                    std::ranges::sort(cards);
                    TryOpen(MeldKind::Set, cards, 0, -1);
                }
            }
        }
    }

    void AddRuns(int suit) {
        const unsigned ranks = hand_.RunRanksOfSuit(suit);
        for (int start = 1; start + 2 <= CardCodes::HighAce; ++start) {
            // Bit k is set when no natural stands at rank start + k. Holding ranks 4 and 6, start
            // 4 gives 010, a gap that one wild can fill; two gaps would need two wilds.
            const unsigned missing = ~(ranks >> (start - 1)) & 0b111;
            if (missing != 0 && !std::has_single_bit(missing)) continue;

            std::array<CardSet, 3> naturals;
            for (int place = 0; place < 3; ++place) naturals[place] = hand_ & CardSet::OfRunPlace(suit, start + place);
            TryRuns(naturals, start, suit);
            for (int place = 0; place < 3; ++place) {
                std::array choices = naturals;
                // Naturals of this place are left out because the call above has tried them. One
                // Two may still be offered both at rank 2 and as the wild elsewhere; `CanOpen`
                // refuses that, as the cards are not distinct.
                choices[place] = wilds_ - naturals[place];
                TryRuns(choices, start, suit);
            }
        }
    }

    void TryRuns(const std::array<CardSet, 3>& choices, int start, int suit) {
        for (int first : choices[0]) {
            for (int second : choices[1]) {
                for (int third : choices[2]) TryOpen(MeldKind::Run, {first, second, third}, start, suit);
            }
        }
    }

    void TryOpen(MeldKind kind, const std::array<int, 3>& cards, int start, int suit) {
        if (!rules_.CanOpen(kind, cards, start, suit)) return;
        Add(ActionKeys::CreateOrder(cards[0], cards[1], cards[2], kind, start, suit),
            CreateMeldAction(kind, {cards.begin(), cards.end()}, start, suit));
    }

    const PlayRules& rules_;
    CardSet hand_;
    CardSet wilds_;
    std::vector<GameAction> found_;
    using Order = std::vector<std::pair<std::uint64_t, std::size_t>>;

    /// The storage that the last generator to run on this thread gave back, so that listing the moves allocates for
    /// the moves alone.
    static Order& SpareOrder() {
        thread_local Order spare;
        return spare;
    }

    /// The order key and the position in `found_` of each move. Each generator owns its list, so two on one thread
    /// cannot disturb each other; it takes the thread's spare storage and gives it back once it has run.
    Order order_ = std::exchange(SpareOrder(), {});
};

std::vector<GameAction> PlayRules::Moves() const {
    return Generator(*this).Run();
}

} // namespace burraco
