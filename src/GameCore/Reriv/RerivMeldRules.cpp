/*
 * Decides which melds may be opened or extended, lists the possible ones and prices them. Both
 * directions share the same tests: ValidateOpening picks among all readings of the given cards,
 * and AddOpenings keeps only melds that this choice reproduces; ValidateExtension and
 * AddExtensions both filter through Transition. RerivShapes produces the candidates and appends
 * them to the caller's vector, so the listing methods touch only entries past the size they found.
 * The rules hold no state but the two scoring settings.
 */
#include "GameCore/Reriv/RerivMeldRules.h"

#include "Contracts/Errors.h"
#include "GameCore/Reriv/RerivPerformance.h"
#include "GameCore/Reriv/RerivShapes.h"
#include "GameCore/Seats.h"
#include "GameCore/TextOrderKey.h"

namespace burraco {
namespace {

constexpr int CleanBonus = 200;
constexpr int SemiCleanBonus = 150;
constexpr int DirtyBonus = 100;

constexpr std::string_view IllegalTransition = "illegal-role-transition";

/// How well a meld agrees with the order in which its cards were laid down, best first.
enum class Declaration { Exact, WildAtOtherEnd, SuitTwoMoved, TwosSwapped, Contradicted };

// Finds an Ace laid between the King and the Two of its suit, as in K-A-2 or 2-A-K. A run uses the
// Ace at one end only, so no reading can honour that order.
bool TurnsTheCorner(std::span<const int> declared, int suit) {
    for (std::size_t index = 1; index + 1 < declared.size(); ++index) {
        const auto between = [&](int left, int right) {
            return CardCodes::FitsRun(declared[index - 1], suit, left) &&
                   CardCodes::FitsRun(declared[index + 1], suit, right);
        };
        if (CardCodes::FitsRun(declared[index], suit, 1) && (between(13, 2) || between(2, 13))) return true;
    }
    return false;
}

/// For a run with a wild card, and one direction of reading.
Declaration Agreement(const RerivMeld& run, std::span<const int> order) {
    const int wildIndex = run.WildIndex();
    const int wild = run.Layout()[wildIndex];
    // The wild card is found in `order` because ValidateOpening has checked that both lists hold
    // the same cards. Only its place is compared, not the order of the natural cards.
    const int declaredAt = static_cast<int>(std::ranges::find(order, wild) - order.begin());
    if (declaredAt == wildIndex) return Declaration::Exact;

    const bool free = run.Role(wildIndex).role == WildRoleV3::FreeWild;
    const std::optional<int> naturalTwo = run.NaturalAt(2);
    if (free && (declaredAt == 0 || declaredAt == run.Size() - 1)) return Declaration::WildAtOtherEnd;
    // The suit's own Two may be laid anywhere: 2-4-5-7 of one suit becomes 4-5-2-7 with the Two
    // standing for 6. A Two of another suit laid first there is contradicted.
    if (!free && !naturalTwo && CardCodes::FitsRun(wild, run.Suit(), 2)) return Declaration::SuitTwoMoved;
    // Covers the wild card and the natural Two laid in each other's places: A-wild-3-2-5 is read
    // as A-2-3-wild-5.
    if (naturalTwo == run.Layout()[declaredAt] && naturalTwo == order[wildIndex]) return Declaration::TwosSwapped;
    return Declaration::Contradicted;
}

Declaration OpeningDeclarationPriority(const RerivMeld& meld, std::span<const int> declared) {
    if (meld.Kind() == MeldKind::Set) return Declaration::Exact;
    if (TurnsTheCorner(declared, meld.Suit())) return Declaration::Contradicted;
    if (!meld.HasWild()) return Declaration::Exact;

    InlineVector<int, RerivMeld::MaximumRunLength> reversed;
    for (auto card = declared.rbegin(); card != declared.rend(); ++card) reversed.push_back(*card);
    // Cards may be laid from high to low as well, so the better of the two directions counts.
    return std::min(Agreement(meld, declared), Agreement(meld, reversed));
}

/// Every meld of exactly these cards, in the order that breaks ties between readings.
std::vector<RerivMeld> Readings(std::span<const int> cards, int team) {
    std::vector<RerivMeld> readings;
    const CardSet all = CardSet::Of(cards);
    const CardSet naturals = all - CardSet::Wilds();
    // A meld needs a natural card, and without one there would be no lowest card to take the rank
    // and suit from.
    if (naturals.Empty() || all.Count() < RerivMeld::MinimumLength) return readings;

    // The same cards are passed as the pool and as the cards to be used, with their count as the
    // minimum length, so that no card is left out.
    RerivShapes shapes(team, all, all, all.Count(), readings);
    // One natural card is enough to fix the rank of a set or the suit of a run, since all natural
    // cards of a meld share it.
    const int suit = CardCodes::Suit(naturals.Lowest());
    shapes.AddSets(CardCodes::Rank(naturals.Lowest()));
    shapes.AddRuns(suit, RerivMeld::NoWild);
    // The wilds are tried in the order of `cards`, not by id. ValidateOpening keeps the first of
    // equal readings, so this order decides ties.
    for (int card : cards)
        if (CardCodes::IsWild(card)) shapes.AddRuns(suit, card);
    return readings;
}

/// Only a Two of the run's own suit, or an Ace within reach of both ends, lets the same cards be read in two ways.
bool MayReadOtherwise(const RerivMeld& meld) {
    if (meld.Kind() == MeldKind::Set) return false;
    // Twelve is the shortest length at which the Ace can change ends: Ace, 3 to Queen and a wild
    // card read as A-wild-3…Q or as 3…Q-wild-A.
    return meld.Size() >= 12 ||
           std::ranges::any_of(meld.Layout(), [&](int card) { return CardCodes::FitsRun(card, meld.Suit(), 2); });
}

/// The meld that a player gets by laying down the shape's cards in its order, provided that this meld also reads as
/// itself from the ascending cards of a move. Of two mirrored placings of a suit's Twos only one does.
std::optional<RerivMeld> CanonicalOpening(const RerivMeld& shape) {
    const auto layoutOf = [](const RerivMeld& meld) {
        return std::vector<int>(meld.Layout().begin(), meld.Layout().end());
    };
    const std::vector<int> laid = layoutOf(shape);
    const std::optional<RerivMeld> meld = RerivMeldRules::ValidateOpening(laid, laid, shape.Team()).meld;
    if (!meld) return std::nullopt;
    // This repeats the call that JudgeMeld makes for a submitted move, with ascending cards and
    // the meld's layout. A meld that came out differently here would be listed and then refused.
    const RerivMeldResult again =
        RerivMeldRules::ValidateOpening(meld->Cards().ToVector(), layoutOf(*meld), shape.Team());
    return again.meld == meld ? meld : std::nullopt;
}

/// The natural Two at the bottom of a run may become its wild card, inside it. No other natural card turns wild.
std::string_view NaturalTransition(const RerivMeld& before, const RerivMeld& after) {
    if (!after.HasWild()) return {};
    const int wild = after.Layout()[after.WildIndex()];
    if (!before.Cards().Contains(wild) || before.RoleOf(wild).IsWild()) return {};
    // From 2-3-4, adding 6 may give 3-4-2-6 with the Two standing for 5. It is refused if the Two
    // was not the lowest card, if the run already had a wild card, or if the Two would end up at
    // an end.
    const bool allowed = wild == before.Layout().front() && !before.HasWild() &&
                         after.Role(after.WildIndex()).role == WildRoleV3::FixedWild;
    return allowed ? "" : IllegalTransition;
}

/// A wild card moves only when the card it stood for is added, and then only to an end or to its own place as a Two.
std::string_view WildTransition(const RerivMeld& before, const RerivMeld& after) {
    if (!before.HasWild()) return {};
    const RerivCardRole old = before.Role(before.WildIndex());
    const RerivCardRole now = after.RoleOf(before.Layout()[before.WildIndex()]);
    // A wild card that keeps its rank has not moved, even if it changes from free to fixed:
    // wild-5-6 with a 3 added becomes 3-wild-5-6, and the wild still stands for 4.
    if (now == old || now == RerivCardRole{WildRoleV3::FixedWild, old.representedRank}) return {};

    // In 5-wild-7 the wild stands for 6. Adding the natural 6 frees it, and the run becomes
    // wild-5-6-7.
    const auto replaces = [&](int card) {
        return CardCodes::FitsRun(card, before.Suit(), old.representedRank) && !after.RoleOf(card).IsWild();
    };
    if (std::ranges::none_of(after.Cards() - before.Cards(), replaces))
        return "fixed-wild-moved-without-natural-replacement";

    // Even when replaced, the wild may not settle at another inner place. As a natural Two it must
    // have a natural 3 above it and no natural Ace below.
    if (now.role == WildRoleV3::FixedWild) return IllegalTransition;
    if (now.role == WildRoleV3::NaturalTwo && (after.NaturalAt(1) || !after.NaturalAt(3))) return IllegalTransition;
    return {};
}

} // namespace

RerivMeldRules::RerivMeldRules(const RulesV3Dto& settings)
    : nineCardSetBonus_(settings.nineCardSetBonus), stalloScoring_(settings.stalloScoring) {
    if (!Accepts(settings)) throw ArgumentError("Unsupported provisional rules_v3 identity.", "settings");
}

bool RerivMeldRules::Accepts(const RulesV3Dto& settings) {
    // Every field but the two settings keeps its default here, so the equality refuses a document
    // that differs in any other field.
    const RulesV3Dto implemented{.nineCardSetBonus = settings.nineCardSetBonus,
                                 .stalloScoring = settings.stalloScoring};
    // A negative value turns into a large unsigned one, so a single comparison bounds it on both
    // sides.
    return settings == implemented && static_cast<unsigned>(settings.nineCardSetBonus) <= 1 &&
           static_cast<unsigned>(settings.stalloScoring) <= 1;
}

RulesV3Dto RerivMeldRules::Settings() const {
    return {.nineCardSetBonus = nineCardSetBonus_, .stalloScoring = stalloScoring_};
}

int RerivMeldRules::Bonus(const RerivMeld& meld) const {
    if (!meld.IsBurraco()) return 0;
    if (!meld.HasWild()) return CleanBonus;
    if (meld.Size() == RerivMeld::MaximumSetLength && meld.Kind() == MeldKind::Set &&
        nineCardSetBonus_ == NineCardSetBonusV3::Dirty100)
        return DirtyBonus;
    // The longer row of natural cards on either side of the wild counts. Eight cards with the wild
    // at an end have seven in a row and earn 150; seven with the wild at an end have six and earn
    // 100; nine with it at index 3 have five and earn 100.
    const int naturalStretch = std::max(meld.WildIndex(), meld.Size() - 1 - meld.WildIndex());
    return naturalStretch >= RerivMeld::BurracoLength ? SemiCleanBonus : DirtyBonus;
}

RerivMeldResult RerivMeldRules::ValidateOpening(std::span<const int> cards, std::span<const int> declaredLayout,
                                                int team) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::OpeningValidation);
    const std::optional<CardSet> distinct = CardSet::OfDistinct(cards);
    // Duplicates in the declared layout leave the right side without a value, which never equals
    // the set of `cards`, so they are refused too.
    if (!IsTeam(team) || !distinct || distinct != CardSet::OfDistinct(declaredLayout))
        return {.reason = "invalid-opening-cards"};

    RerivMeldResult result{.reason = "invalid-opening-layout"};
    Declaration best = Declaration::Contradicted;
    for (const RerivMeld& reading : Readings(cards, team)) {
        const Declaration priority = OpeningDeclarationPriority(reading, declaredLayout);
        // Only a strictly better reading replaces the last, so ties go to the earlier one. As the
        // search starts at Contradicted, a contradicted reading is never chosen and the layout
        // error stands.
        if (priority >= best) continue;
        best = priority;
        result = {.meld = reading};
    }
    return result;
}

RerivMeldResult RerivMeldRules::ValidateExtension(const RerivMeld& before, std::span<const int> addedCards,
                                                  const std::vector<int>& proposedLayout,
                                                  const std::vector<CardRoleV3Dto>& proposedRoles) {
    const CardSet held = before.Cards();
    const std::optional<CardSet> added = CardSet::OfDistinct(addedCards);
    // The proposed layout must hold exactly the old and the added cards, so no card can be dropped
    // from the table or slipped in.
    if (!added || added->Empty() || !(*added & held).Empty() || CardSet::OfDistinct(proposedLayout) != (held | *added))
        return {.reason = "invalid-extension-cards"};

    // Team, kind and suit are taken from the old meld, so an extension cannot change them.
    const std::optional<RerivMeld> after =
        RerivMeld::Read({before.Team(), before.Kind(), before.Suit(), proposedLayout, proposedRoles});
    if (!after) return {.reason = "invalid-meld-shape"};
    if (const std::string_view reason = Transition(before, *after); !reason.empty()) return {.reason = reason};
    return {.meld = after};
}

std::string_view RerivMeldRules::Transition(const RerivMeld& before, const RerivMeld& after) {
    // In a set, a card's role does not depend on its place, so growing it changes no role.
    if (before.Kind() == MeldKind::Set) return {};
    // The card that comes first in the meld names the fault, and a natural Two precedes every wild card but the lowest.
    const std::string_view natural = NaturalTransition(before, after);
    const std::string_view wild = WildTransition(before, after);
    if (before.WildIndex() == 0) return wild.empty() ? natural : wild;
    return natural.empty() ? wild : natural;
}

void RerivMeldRules::AddOpenings(int team, CardSet hand, std::vector<RerivMeld>& found) {
    const std::size_t first = found.size();
    RerivShapes shapes(team, hand, {}, RerivMeld::MinimumLength, found);
    for (int rank = 1; rank <= CardCodes::RankCount; ++rank) shapes.AddSets(rank);
    for (int suit = 0; suit < CardCodes::SuitCount; ++suit) shapes.AddRuns(suit);

    // Taken only after all shapes are added, since growing the vector may invalidate iterators.
    // Survivors are written at or before the entry being read, so no unread shape is overwritten.
    auto kept = found.begin() + first;
    for (const RerivMeld& shape : std::span(found).subspan(first))
        if (const std::optional<RerivMeld> meld = MayReadOtherwise(shape) ? CanonicalOpening(shape) : shape)
            *kept++ = *meld;
    found.erase(kept, found.end());
}

void RerivMeldRules::AddExtensions(const RerivMeld& before, CardSet hand, std::vector<RerivMeld>& found) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::Extensions);
    const bool set = before.Kind() == MeldKind::Set;
    const CardSet useful =
        hand & (CardSet::Wilds() | (set ? CardSet::OfRank(before.StartRank()) : CardSet::OfSuit(before.Suit())));
    // Without a wild card or one of the meld's rank or suit nothing can be added, and the costlier
    // search for shapes is skipped.
    if (useful.Empty()) return;

    const std::size_t first = found.size();
    const CardSet held = before.Cards();
    // The held cards are required and the minimum is one above the present size, so each shape
    // keeps the whole meld and adds at least one card.
    RerivShapes shapes(before.Team(), held | useful, held, before.Size() + 1, found);
    if (set)
        shapes.AddSets(before.StartRank());
    else
        shapes.AddRuns(before.Suit());

    const auto illegal = [&](const RerivMeld& after) { return !Transition(before, after).empty(); };
    found.erase(std::remove_if(found.begin() + first, found.end(), illegal), found.end());
}

std::vector<RerivMeld> RerivMeldRules::CanonicalExtensions(const RerivMeld& before, std::span<const int> hand) {
    const std::optional<CardSet> cards = CardSet::OfDistinct(hand);
    if (!cards || !(*cards & before.Cards()).Empty())
        throw ArgumentError("Hand must contain distinct off-table physical IDs.", "hand");

    std::vector<RerivMeld> extensions;
    AddExtensions(before, *cards, extensions);
    // The layout alone serves as the key, because all extensions of one meld share its team, kind
    // and suit.
    std::ranges::sort(extensions, {}, [](const RerivMeld& meld) {
        TextOrderKey key;
        key.AddArray(meld.Layout());
        return key;
    });
    return extensions;
}

} // namespace burraco
