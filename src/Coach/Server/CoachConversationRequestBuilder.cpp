/*
 * Projects the visible table into the bounded context that goes out with a question, and checks
 * the answer against that same request. Project tests the bounds first, then writes hand, discard
 * pile and melds while taking their cards out of one shared set, and last adds a selection of the
 * legal moves. Build wraps the context with the question, the history and a new id. ValidateReply
 * hashes the context that was sent, so its fingerprint can be compared with ContextFingerprint of
 * the table as it stands later.
 */
#include "Coach/Server/CoachConversationRequestBuilder.h"

#include "Backend/CommerceClientException.h"
#include "Coach/Server/CoachAnalysisRequest.h"
#include "Contracts/Wire.h"
#include "GameCore/Brazil/BrazilProfile.h"
#include "GameCore/RuleProfile.h"
#include "GameCore/Seats.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/Guid.h"
#include "Session/LocalTableSession.h"

#include <algorithm>

namespace burraco {

VisibleTable VisibleTable::Of(const LocalTableSession& session) {
    return {session.Observation(), session.HumanActions(), session.DiscardCount()};
}

namespace CoachConversationRequestBuilder {
namespace {

constexpr char InvalidContext[] = "invalid_coach_context";
constexpr char InvalidAction[] = "invalid_coach_action";
constexpr char InvalidResponse[] = "invalid_coach_response";

constexpr int MaximumScore = 100'000;

void Require(bool holds, const char* code) {
    if (!holds) throw CommerceClientException(code);
}

// Both ends are included. The 64-bit parameters let int counts and std::ssize results be compared
// without narrowing.
bool Within(std::int64_t value, std::int64_t least, std::int64_t most) {
    return value >= least && value <= most;
}

/// What the projection needs to know of a supported profile.
struct ProfileTraits {
    explicit ProfileTraits(std::string_view profile) {
        // An undeclared profile keeps the defaults, the full deck and an open discard. That
        // includes unsupported names, which Project refuses by a separate check.
        if (!BrazilProfile::IsDeclared(profile)) return;
        deck = BrazilProfile::Resolve(profile).Deck();
        closedDiscard = BrazilProfile::Resolve(profile).ClosedDiscard();
    }

    CardSet deck = CardSet::All();
    bool closedDiscard = false;
};

bool IsWithinBounds(const VisibleTable& table, const ProfileTraits& traits) {
    const ObservationDto& view = table.observation;
    const auto isCount = [](int count) { return Within(count, 0, CardCodes::DeckSize); };
    const auto isScore = [](int score) { return Within(score, -MaximumScore, MaximumScore); };
    // Later code indexes by these values without a test: ProjectTable reads handCounts by seat,
    // and Project reads its phase names by phase. A given discard count may not be below the
    // visible cards: with one card visible, 0 fails and 1 passes.
    return IsSeat(view.viewer) && IsSeat(view.currentPlayer) && view.phase >= Phase::Draw &&
           view.phase <= Phase::Ended && view.handCounts.size() == SeatCount &&
           std::ranges::all_of(view.handCounts, isCount) && view.scores.size() == TeamCount &&
           std::ranges::all_of(view.scores, isScore) && Within(view.stockCount, 0, traits.deck.Count()) &&
           (!table.discardCount || Within(*table.discardCount, std::ssize(view.discard), CardCodes::DeckSize)) &&
           (!traits.closedDiscard || view.discard.size() <= 1);
}

/// Takes the cards out of `unused`, so that none can be sent twice.
std::vector<CoachCardWire> ProjectCards(const std::vector<int>& ids, CardSet& unused) {
    // Indexed by CardCodes::Suit, so the names have to stay in the order of its values.
    static constexpr std::array SuitNames{"clubs", "diamonds", "hearts", "spades", "joker"};
    std::vector<CoachCardWire> cards;
    for (int id : ids) {
        // `unused` starts as the profile's deck, so this refuses a card outside that deck as well
        // as a repeated one. If card 12 is in the hand and again in a meld, the second fails.
        Require(CardCodes::IsValid(id) && unused.Contains(id), InvalidContext);
        unused.Remove(id);
        cards.push_back({id, CardCodes::Rank(id), SuitNames[CardCodes::Suit(id)]});
    }
    return cards;
}

CoachPublicTableWire ProjectTable(const VisibleTable& table, CardSet& unused) {
    const ObservationDto& view = table.observation;
    CoachPublicTableWire wire{.discardCount = table.discardCount,
                              .discardPile = ProjectCards(view.discard, unused),
                              .stockCount = view.stockCount,
                              .teamScores = view.scores};
    // The id is the meld's position in the observation, so the third meld gets 2. ProjectMove uses
    // the same positions for its targets, so leaving out a meld here would make them point to the
    // wrong one.
    for (int id = 0; const MeldDto& meld : view.melds) {
        Require(meld.cards.size() >= 3 && IsTeam(meld.team), InvalidContext);
        wire.melds.push_back({ProjectCards(meld.cards, unused), id++, meld.team});
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat != view.viewer) wire.handCounts.push_back({view.handCounts[seat], seat});
    }
    return wire;
}

// The first pass takes one move of each kind, and the second fills up in the given order. With 28
// different melds and then 2 discards, the first pass takes meld 1 and discard 1, and the second
// adds melds 2 to 19. A plain cut after 20 would have lost every discard.
std::vector<GameAction> ChooseMoves(const std::vector<GameAction>& legal) {
    std::vector<GameAction> chosen;
    for (const GameAction& move : legal) {
        if (std::ranges::count(chosen, move.Kind(), &GameAction::Kind) == 0) chosen.push_back(move);
    }
    for (const GameAction& move : legal) {
        if (chosen.size() >= MaximumActions) break;
        if (std::ranges::count(chosen, move) == 0) chosen.push_back(move);
    }
    return chosen;
}

// Checks that cards, meld index and phase fit the kind of move; an index of -1 means that no meld
// is named. Whether the rules allow the move is not tested here.
bool HasShapeOfItsKind(const ActionDto& move, const ObservationDto& view, bool closedDiscard) {
    const auto meldCount = std::ssize(view.melds);
    const bool drawing = view.phase == Phase::Draw;
    const bool bare = move.cards.empty() && move.meldIndex == -1;
    switch (move.kind) {
        case ActionKind::DrawStock: return drawing && bare;
        case ActionKind::CollectDiscard:
            // With a closed discard the move may name cards, and its index may be -1, an existing
            // meld or one past the last: with 3 melds, -1 to 3.
            return drawing && (closedDiscard ? Within(move.meldIndex, -1, meldCount) : bare);
        case ActionKind::CreateMeld:
            return !drawing && move.cards.size() >= 3 && (move.meldIndex == -1 || move.meldIndex == meldCount);
        // Without melds the range is 0 to -1, which holds no number, so there is nothing to
        // extend.
        case ActionKind::ExtendMeld: return !drawing && !move.cards.empty() && Within(move.meldIndex, 0, meldCount - 1);
        case ActionKind::Discard: return !drawing && move.cards.size() == 1 && move.meldIndex == -1;
    }
    // Reached by a kind outside the five cases. Refusing it also keeps the index into KindNames in
    // range.
    return false;
}

CoachActionWire ProjectMove(const GameAction& action, const ObservationDto& view, bool closedDiscard) {
    static constexpr std::array KindNames{"draw_stock", "take_discard", "meld", "extend_meld", "discard"};
    const ActionDto& move = action.ToDto();
    const std::optional<CardSet> cards = CardSet::OfDistinct(move.cards);
    // The order of the tests matters: `cards` is dereferenced only once it is known to hold a
    // value.
    Require(HasShapeOfItsKind(move, view, closedDiscard) && cards && CardSet::Of(view.ownHand).ContainsAll(*cards),
            InvalidAction);

    CoachActionWire wire{ActionId(action), move.cards, KindNames[static_cast<std::size_t>(move.kind)]};
    // Only an existing meld becomes a target. With 3 melds, index 2 is written, while -1 and 3
    // leave the target empty.
    if (Within(move.meldIndex, 0, std::ssize(view.melds) - 1)) {
        Require(view.melds[move.meldIndex].team == TeamOf(view.viewer), InvalidAction);
        wire.targetMeldId = move.meldIndex;
    }
    return wire;
}

/// How long an answer may be, given who wrote it; 0 for a source that the app does not accept.
int AnswerLimit(const CoachReplyWire& reply) {
    // The mode is settled first, so an online reply from another model gets 0 and does not fall
    // through to the wider rule for local previews.
    if (reply.mode == "online_beta_unmetered")
        return reply.provider == "gemini" && reply.model == "gemini-3.8-flash" ? 1000 : 0;
    const bool known = (reply.provider == "openai" || reply.provider == "gemini") && !IsBlank(reply.model) &&
                       reply.model.size() <= 200;
    return reply.mode == "local_preview_unmetered" && known ? 2000 : 0;
}

} // namespace

// Depends only on the move's key, so a move can be found again from an answer's selected id by
// hashing the keys of the legal moves.
std::string ActionId(const GameAction& action) {
    return Sha256Hex(action.Key());
}

bool SupportedProfile(std::string_view profile) {
    return profile == RuleProfile::ExperimentalId || CoachAnalysisRequestBuilder::WireProfile(profile);
}

CoachContextWire Project(const VisibleTable& table) {
    static constexpr std::array PhaseNames{"draw", "play", "ended"};
    const ObservationDto& view = table.observation;
    const ProfileTraits traits(view.ruleProfile);
    Require(SupportedProfile(view.ruleProfile) && IsWithinBounds(table, traits), InvalidContext);
    // An empty list passes at any time; moves are accepted only on the viewer's own turn and
    // before the end.
    Require(table.legalActions.empty() || (view.viewer == view.currentPlayer && view.phase != Phase::Ended),
            "coach_actions_outside_turn");

    // The initialisers below run in the order written, so the hand takes its cards first and the
    // table draws on what is left.
    CardSet unused = traits.deck;
    CoachContextWire context{.currentSeat = view.currentPlayer,
                             .ownHand = ProjectCards(view.ownHand, unused),
                             .ownSeat = view.viewer,
                             .phase = PhaseNames[static_cast<std::size_t>(view.phase)],
                             .publicTable = ProjectTable(table, unused),
                             .ruleProfile = view.ruleProfile};
    // One chosen move of the wrong shape refuses the whole context; it is not skipped.
    for (const GameAction& move : ChooseMoves(table.legalActions))
        context.legalActions.push_back(ProjectMove(move, view, traits.closedDiscard));
    return context;
}

std::string ContextFingerprint(const VisibleTable& table) {
    return Wire::Hash(Project(table));
}

CoachRequestWire Build(const QString& question, Language language, const VisibleTable& table,
                       const CoachHistory& history) {
    CoachRequestWire request{.context = Project(table),
                             .language = TableLocale::Code(language),
                             .question = CoachText::Question(question),
                             .requestId = Guid::New()};
    request.history = CoachText::RecentHistory(history);
    // Measured on the complete JSON, after the history is set, so that everything sent counts:
    // 22,000 bytes pass and 22,001 fail.
    Require(Wire::Json(request).size() <= MaximumRequestBytes, "coach_context_too_large");
    return request;
}

CoachConversationReply ValidateReply(CoachReplyWire reply, const CoachRequestWire& request,
                                     const std::string& accountId) {
    Require(Guid::Equal(reply.requestId, request.requestId) && Guid::Equal(reply.accountId, accountId) &&
                reply.language == request.language && reply.grounding == "client_reported_visible_context",
            InvalidResponse);
    // An answer need not select a move. If it does, the move must be among those sent, so a legal
    // move that ChooseMoves left out is refused too.
    Require(!reply.selectedActionId || std::ranges::count(request.context.legalActions, *reply.selectedActionId,
                                                          &CoachActionWire::actionId) > 0,
            InvalidResponse);
    reply.text = CoachText::PlainAnswer(reply.text, AnswerLimit(reply), InvalidResponse);
    return {std::move(reply), Wire::Hash(request.context)};
}

} // namespace CoachConversationRequestBuilder

} // namespace burraco
